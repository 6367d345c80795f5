// SPDX-License-Identifier: GPL-3.0-or-later
// The system clipboard as the copy action uses it, on whatever platform the test runs on: a
// write the platform took returns with the text in place, and one that another writer kept
// throws.

#include "services/clipboard.h"
#include "support/clipboard_front_process.h"
#include "support/in_process_clipboard_rival.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <optional>

class SystemClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void takenWriteCompletes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a phrase") << QStringLiteral("zoo,abandon,able,about,above,absent,absorb,"
                                                    "abstract,absurd,abuse,access,accident");
        QTest::newRow("the empty text") << QString();
    }

    void takenWriteCompletes()
    {
        QFETCH(QString, text);
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
        vantre::setClipboardText(text); // throws if the write failed
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    // Another writer in this process replaces the text the moment it changes: refused on every
    // platform, also where the write is confirmed by reading the text back (Qt's in-process
    // clipboard).
    void writeReplacedAtOnceFails()
    {
        const InProcessClipboardRival rival;
        try {
            vantre::setClipboardText(QStringLiteral("zoo,zone"));
            QFAIL("the write was taken as done");
        } catch (const vantre::ClipboardError& error) {
            // What each platform lets the program observe: the X server names another owner,
            // Qt's in-process clipboard only shows other text.
            QCOMPARE(
                error.what(),
                QGuiApplication::platformName() == QLatin1String("xcb")
                    ? "The clipboard did not take the text: another X client owns the selection."
                    : "The clipboard did not take the text: it holds other text.");
        }
    }

    // X11: a write another client takes over before this one has checked it (the front's rival,
    // told to) is refused.
    void writeTakenOverByAnotherClientFails()
    {
        QVERIFY2(m_front, "no display to put a front before");
        m_front->tell("contest", "contesting");
        try {
            vantre::setClipboardText(QStringLiteral("zoo,zone"));
            QFAIL("the write was taken as done");
        } catch (const vantre::ClipboardError& error) {
            QCOMPARE(error.what(),
                     "The clipboard did not take the text: another X client owns the selection.");
        }
    }

public:
    explicit SystemClipboardTest(ClipboardFront* front)
        : m_front(front)
    {
    }

private:
    ClipboardFront* m_front;
};

// On an X display the test connects through a clipboard front, whose rival takes writes over
// when told to: started before Qt connects.
int main(int argc, char** argv)
{
    std::optional<ClipboardFront> front;
    if (qEnvironmentVariableIsSet("DISPLAY")) {
        front.emplace(CLIPBOARD_FRONT);
        qputenv("DISPLAY", front->address());
    }
    QGuiApplication app(argc, argv);
    SystemClipboardTest test(front ? &*front : nullptr);
    return QTest::qExec(&test, argc, argv);
}
#include "systemclipboard_test.moc"
