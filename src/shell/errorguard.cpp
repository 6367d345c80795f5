// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/errorguard.h"

#include <QDebug>

#include <csignal>
#include <exception>

namespace vantre {

void reportUncaughtError(const QString& text)
{
    qWarning().noquote() << text;
}

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QGuiApplication(argc, argv)
{
#if defined(SIGPIPE)
    // Writing a report to a pipe whose reader has gone would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportUncaughtError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportUncaughtError(QStringLiteral("unknown error"));
    }
    return false;
}

} // namespace vantre
