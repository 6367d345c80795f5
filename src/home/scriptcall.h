// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDebug>
#include <QJSEngine>
#include <QObject>
#include <QString>

#include <concepts>
#include <exception>

namespace vantre {

/// Runs `action` for a method that QML calls on `receiver`, and returns whether it completed.
/// An exception must not unwind through the QML engine: when `action` throws, the failure is
/// printed here, at the boundary, as its text alone and as one message, as the application's
/// error guard prints what escapes it; the script that called goes on. Called from C++
/// (`receiver` belongs to no engine), the exception propagates.
template <std::invocable Action> bool runForScript(const QObject& receiver, Action&& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        if (!qjsEngine(&receiver)) {
            throw;
        }
        qWarning().noquote() << QString::fromUtf8(error.what());
        return false;
    }
}

} // namespace vantre
