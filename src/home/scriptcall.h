// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJSEngine>
#include <QObject>
#include <QString>

#include <concepts>
#include <exception>

namespace vantre {

/// Runs `action` for a method that QML calls on `receiver`, and returns whether it completed.
/// An exception must not unwind through the QML engine: when `action` throws, its text is thrown
/// into the calling script instead, where it is an uncaught error that the engine reports. Called
/// from C++ (`receiver` belongs to no engine), the exception propagates.
template <std::invocable Action> bool runForScript(const QObject& receiver, Action&& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        QJSEngine* engine = qjsEngine(&receiver);
        if (!engine) {
            throw;
        }
        engine->throwError(engine->toScriptValue(QString::fromUtf8(error.what())));
        return false;
    }
}

} // namespace vantre
