// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the QML tests of the home screen in US English, with the application's QML modules
// linked in.

#include "linkedqmlmodule.h"
#include "shell/startup.h"
#include "support/in_process_clipboard_rival.h"
#include "support/look.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtQuickTest>

#include <optional>

VANTRE_LINK_QML_MODULE(Vantre_Home)
VANTRE_LINK_QML_MODULE(Vantre_Services)
VANTRE_LINK_QML_MODULE(Vantre_Style)

namespace {

// The system clipboard as the tests see it: its text, and a rival writer in this process that,
// while `rivalKeeping`, replaces any other text the moment it is written.
class ClipboardProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool rivalKeeping READ rivalKeeping WRITE setRivalKeeping)

public:
    ClipboardProbe()
    {
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                &ClipboardProbe::textChanged);
    }

    [[nodiscard]] static QString text() { return QGuiApplication::clipboard()->text(); }

    [[nodiscard]] bool rivalKeeping() const { return m_rival.has_value(); }
    void setRivalKeeping(bool keeping)
    {
        if (!keeping) {
            m_rival.reset();
        } else if (!m_rival) {
            m_rival.emplace();
        }
    }

    /// No rival, and a text that no test copies.
    Q_INVOKABLE void reset()
    {
        m_rival.reset();
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    }

signals:
    void textChanged();

private:
    std::optional<InProcessClipboardRival> m_rival;
};

// What QML's test API cannot send: a key held down until the keyboard repeats it.
class HeldKeys : public QObject {
    Q_OBJECT

public:
    /// Presses `key` in `window`, lets the keyboard repeat it `repeats` times, and releases it.
    Q_INVOKABLE void hold(QWindow* window, int key, int repeats)
    {
        const auto send = [window, key](QEvent::Type type, bool repeated) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(), repeated);
            QGuiApplication::sendEvent(window, &event);
        };
        send(QEvent::KeyPress, false);
        // Repeats come as further presses, as X11 (with detectable repeat, which Qt asks for)
        // and Windows send them.
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
    }
};

QString hexColour(unsigned rgb)
{
    return QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

// What the C++ tests assume of the look (support/look.h), named as the shell tests name it.
QVariantMap cppLook()
{
    using namespace vantre::look;
    return {{QStringLiteral("width"), kWidth},
            {QStringLiteral("height"), kHeight},
            {QStringLiteral("bar_height"), kBarHeight},
            {QStringLiteral("button_size"), kButtonSize},
            {QStringLiteral("keyline"), kKeyline},
            {QStringLiteral("primary"), hexColour(kPrimary)},
            {QStringLiteral("background"), hexColour(kBackground)},
            {QStringLiteral("snackbar"), hexColour(kSnackbar)}};
}

// What the shell tests assume of the look: the look_NAME=VALUE lines of support/look.sh, each
// value as its text.
QVariantMap shellLook()
{
    QFile file(QStringLiteral(LOOK_SH));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    const QRegularExpression line(QStringLiteral("^look_(\\w+)=(\\w+)$"),
                                  QRegularExpression::MultilineOption);
    QVariantMap look;
    for (const QRegularExpressionMatch& match :
         line.globalMatch(QString::fromUtf8(file.readAll()))) {
        look.insert(match.captured(1), match.captured(2));
    }
    return look;
}

} // namespace

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // Made by the engine, once the application and its clipboard exist.
        qmlRegisterSingletonType<ClipboardProbe>(
            "VantreTest", 1, 0, "SystemClipboard",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new ClipboardProbe; });
        qmlRegisterSingletonInstance("VantreTest", 1, 0, "HeldKeys", &m_heldKeys);
        // What the other tests assume of the look, and the window's start-up size.
        qmlRegisterSingletonType("VantreTest", 1, 0, "AssumedLook", [](QQmlEngine*, QJSEngine* js) {
            QJSValue assumed = js->newObject();
            assumed.setProperty(QStringLiteral("cpp"), js->toScriptValue(cppLook()));
            assumed.setProperty(QStringLiteral("shell"), js->toScriptValue(shellLook()));
            assumed.setProperty(QStringLiteral("startupWidth"), vantre::kInitialWindowSize.width());
            assumed.setProperty(QStringLiteral("startupHeight"),
                                vantre::kInitialWindowSize.height());
            return assumed;
        });
    }

private:
    HeldKeys m_heldKeys;
};

QUICK_TEST_MAIN_WITH_SETUP(home, Setup)

#include "quick_test_main.moc"
