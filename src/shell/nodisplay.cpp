// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/nodisplay.h"

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vantre {
namespace {

QtMessageHandler previousHandler = nullptr;

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};
QList<HeldMessage> heldMessages;

// "DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0, DISPLAY=:1", or why there was nothing to try.
QString displaysTried()
{
    QStringList tried;
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (qEnvironmentVariableIsSet(variable)) {
            tried << QStringLiteral("%1=%2").arg(QLatin1String(variable),
                                                 qEnvironmentVariable(variable));
        }
    }
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && !qEnvironmentVariableIsSet("DISPLAY")) {
        tried << QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    return tried.join(QStringLiteral(", "));
}

// Whether the platform plugin failed because its display could not be reached (X11, Wayland).
bool displayUnreachable()
{
    return std::any_of(heldMessages.cbegin(), heldMessages.cend(), [](const HeldMessage& held) {
        return held.text.contains(QLatin1String("could not connect to display")) ||
               held.text.startsWith(QLatin1String("Failed to create wl_display"));
    });
}

// Qt's own reason when the platform plugin itself is at fault (unknown, or found but failing to
// load), with the plugins it has, from its fatal message.
QString pluginTrouble(const QString& fatal)
{
    QStringList said;
    for (const HeldMessage& held : std::as_const(heldMessages)) {
        if (held.category == QLatin1String("qt.qpa.plugin")) {
            said << held.text.trimmed();
        }
    }
    if (said.isEmpty()) {
        said << fatal.section(QLatin1Char('\n'), 0, 0).trimmed();
    }
    const QLatin1String availableLabel("Available platform plugins are: ");
    const qsizetype available = fatal.indexOf(availableLabel);
    if (available >= 0) {
        said << QStringLiteral("Available platform plugins: %1")
                    .arg(fatal.mid(available + availableLabel.size()).trimmed());
    }
    QString reason = said.join(QStringLiteral(". "));
    while (reason.endsWith(QLatin1Char('.'))) {
        reason.chop(1);
    }
    return reason;
}

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, QString::fromUtf8(context.category), text});
        return;
    }
    // Qt's only fatal end while the application object is made: no platform could start.
    const QString reason =
        displayUnreachable()
            ? QStringLiteral("no display could be opened (%1)").arg(displaysTried())
            : pluginTrouble(text);
    std::fprintf(stderr, "Vantre cannot start: %s.\n", qPrintable(reason));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

NoDisplayExit::NoDisplayExit()
{
    previousHandler = qInstallMessageHandler(holdOrExit);
}

NoDisplayExit::~NoDisplayExit()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace vantre
