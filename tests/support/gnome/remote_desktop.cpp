// SPDX-License-Identifier: GPL-3.0-or-later
// remote_desktop FRAMES
// Drives a headless GNOME compositor (mutter) as a remote desktop client does: it opens a
// remote desktop session on mutter's session bus, with a screen cast of the primary monitor
// linked to it, and keeps the monitor's latest frame in the file FRAMES (a binary PPM, rewritten
// in place: frame_watch reads its pixels, ImageMagick the whole picture). Commands on standard
// input, one a line: "X Y" moves the pointer to (X, Y) on the monitor, "click" presses and
// releases the left button. Prints "ready" once FRAMES is made (it fills as the screen changes:
// start the programs to be seen after), and one "ok" a command once mutter has taken it; exits
// at the end of input, which ends the session, and with an error at the first command after
// FRAMES stopped following the screen (its size changed). The frames arrive through PipeWire,
// whose daemon and session manager must be running.

#include "frame_keeper.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <linux/input-event-codes.h>
#include <optional>
#include <string>

namespace {

const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString kScreenCast = QStringLiteral("org.gnome.Mutter.ScreenCast");

int failed(const QString& what)
{
    std::fprintf(stderr, "remote_desktop: %s\n", qPrintable(what));
    return 2;
}

// The error of a call, or nothing when it succeeded.
QString errorOf(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ErrorMessage ? reply.errorMessage() : QString();
}

// Takes the number of the PipeWire node mutter announces for a stream.
class StreamWaiter : public QObject {
    Q_OBJECT
public:
    std::optional<uint> node;
signals:
    void added();
public slots:
    void streamAdded(uint node)
    {
        this->node = node;
        emit added();
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        return failed(QStringLiteral("usage: remote_desktop FRAMES"));
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return failed(QStringLiteral("no session bus"));
    }

    QDBusInterface desktop(kService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), kService,
                           bus);
    const QDBusReply<QDBusObjectPath> sessionPath = desktop.call(QStringLiteral("CreateSession"));
    if (!sessionPath.isValid()) {
        return failed(QStringLiteral("no remote desktop session: ") +
                      sessionPath.error().message());
    }
    const QString session = sessionPath.value().path();
    QDBusInterface properties(kService, session, QStringLiteral("org.freedesktop.DBus.Properties"),
                              bus);
    const QDBusReply<QDBusVariant> sessionId = properties.call(
        QStringLiteral("Get"), kService + QStringLiteral(".Session"), QStringLiteral("SessionId"));
    if (!sessionId.isValid()) {
        return failed(QStringLiteral("no session id: ") + sessionId.error().message());
    }

    QDBusInterface screenCast(kScreenCast, QStringLiteral("/org/gnome/Mutter/ScreenCast"),
                              kScreenCast, bus);
    const QDBusReply<QDBusObjectPath> castPath = screenCast.call(
        QStringLiteral("CreateSession"),
        QVariantMap{{QStringLiteral("remote-desktop-session-id"), sessionId.value().variant()}});
    if (!castPath.isValid()) {
        return failed(QStringLiteral("no screen cast session: ") + castPath.error().message());
    }
    QDBusInterface cast(kScreenCast, castPath.value().path(),
                        kScreenCast + QStringLiteral(".Session"), bus);
    // The primary monitor (no connector named), without the pointer drawn into the frames.
    const QDBusReply<QDBusObjectPath> streamPath =
        cast.call(QStringLiteral("RecordMonitor"), QString(),
                  QVariantMap{{QStringLiteral("cursor-mode"), QVariant::fromValue(0u)}});
    if (!streamPath.isValid()) {
        return failed(QStringLiteral("no screen cast of the monitor: ") +
                      streamPath.error().message());
    }
    const QString stream = streamPath.value().path();

    StreamWaiter waiter;
    bus.connect(kScreenCast, stream, kScreenCast + QStringLiteral(".Stream"),
                QStringLiteral("PipeWireStreamAdded"), &waiter, SLOT(streamAdded(uint)));
    QDBusInterface remote(kService, session, kService + QStringLiteral(".Session"), bus);
    const QString notStarted = errorOf(remote.call(QStringLiteral("Start")));
    if (!notStarted.isEmpty()) {
        return failed(QStringLiteral("the session did not start: ") + notStarted);
    }
    if (!waiter.node) {
        QEventLoop loop;
        QObject::connect(&waiter, &StreamWaiter::added, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!waiter.node) {
        return failed(QStringLiteral("mutter gave no PipeWire stream within 10 s"));
    }
    // mutter gives the session its keyboard at the first key, and a seat without one gives no
    // window the keyboard focus, which its clipboard asks of a client that sets it: a shift
    // pressed and released, before any window is there to take it.
    for (const bool pressed : {true, false}) {
        const QString error = errorOf(
            remote.call(QStringLiteral("NotifyKeyboardKeycode"), uint(KEY_LEFTSHIFT), pressed));
        if (!error.isEmpty()) {
            return failed(QStringLiteral("no keyboard: ") + error);
        }
    }

    FrameKeeper frames(argv[1]);
    const std::string notKept = frames.start(*waiter.node);
    if (!notKept.empty()) {
        return failed(QString::fromStdString(notKept));
    }
    std::puts("ready");
    std::fflush(stdout);

    std::string line;
    while (std::getline(std::cin, line)) {
        QString error;
        if (line == "click") {
            for (const bool pressed : {true, false}) {
                error = errorOf(
                    remote.call(QStringLiteral("NotifyPointerButton"), int(BTN_LEFT), pressed));
                if (!error.isEmpty()) {
                    break;
                }
            }
        } else {
            double x = 0;
            double y = 0;
            if (std::sscanf(line.c_str(), "%lf %lf", &x, &y) != 2) {
                return failed(QStringLiteral("unknown command: ") + QString::fromStdString(line));
            }
            error =
                errorOf(remote.call(QStringLiteral("NotifyPointerMotionAbsolute"), stream, x, y));
        }
        if (!error.isEmpty()) {
            return failed(
                QStringLiteral("mutter refused '%1': %2").arg(QString::fromStdString(line), error));
        }
        if (!frames.fault().empty()) {
            break;
        }
        std::puts("ok");
        std::fflush(stdout);
    }
    remote.call(QStringLiteral("Stop"));
    if (const std::string fault = frames.fault(); !fault.empty()) {
        return failed(QString::fromStdString("frames no longer kept: " + fault));
    }
    return 0;
}

#include "remote_desktop.moc"
