// Runs the QML tests of the home screen in the Material style, in US English, with the
// application's QML modules linked in.

#include "home/phrasecopier.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPromise>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Vantre_HomePlugin)

namespace {

// Stands in for the system clipboard: keeps the text of the last completed write. While
// `holding`, writes stay pending until release() or releaseFirst(); with `failing`, writes fail.
class FakeClipboard : public QObject, public vantre::Clipboard {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(bool holding MEMBER m_holding)
    Q_PROPERTY(bool failing MEMBER m_failing)

public:
    QFuture<void> setText(const QString& text) override
    {
        auto write = std::make_shared<QPromise<void>>();
        write->start();
        m_pending.append({text, write});
        if (!m_holding) {
            release();
        }
        return write->future();
    }

    Q_INVOKABLE void reset()
    {
        m_text.clear();
        m_holding = m_failing = false;
        m_pending.clear();
    }

    Q_INVOKABLE void release()
    {
        while (!m_pending.isEmpty()) {
            releaseFirst();
        }
    }

    /// Completes the oldest pending write.
    Q_INVOKABLE void releaseFirst()
    {
        auto [text, write] = m_pending.takeFirst();
        if (m_failing) {
            write->setException(std::make_exception_ptr(
                vantre::ClipboardError("The clipboard did not take the text.")));
        } else {
            m_text = text;
            emit textChanged();
        }
        write->finish();
    }

signals:
    void textChanged();

private:
    QString m_text;
    bool m_holding = false;
    bool m_failing = false;
    QList<std::pair<QString, std::shared_ptr<QPromise<void>>>> m_pending;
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

} // namespace

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterSingletonInstance("VantreTest", 1, 0, "FakeClipboard", &m_clipboard);
        qmlRegisterSingletonInstance("VantreTest", 1, 0, "HeldKeys", &m_heldKeys);
        vantre::PhraseCopier::useClipboard(&m_clipboard);
    }

private:
    FakeClipboard m_clipboard;
    HeldKeys m_heldKeys;
};

QUICK_TEST_MAIN_WITH_SETUP(home, Setup)

#include "quick_test_main.moc"
