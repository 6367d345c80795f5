// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>

class QString;

namespace vantre {

/// Prints an error that escaped the running application to the debug console: its text alone,
/// as one message, without a stack trace. The application goes on.
void reportUncaughtError(const QString& text);

/// A QGuiApplication that catches every exception an event handler lets escape and reports it
/// with reportUncaughtError(), so that the event loop carries on with the next event. A report
/// to a console that has gone away (a closed pipe) is lost, and the application goes on.
class GuardedApplication final : public QGuiApplication {
    Q_OBJECT

public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vantre
