#include "shell/nodisplay.h"

#include <QStringList>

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

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, QString::fromUtf8(context.category), text});
        return;
    }
    // Qt's only fatal end while the application object is made: no platform could start.
    std::fprintf(stderr, "Vantre cannot start: no display could be opened (%s).\n",
                 qPrintable(displaysTried()));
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
