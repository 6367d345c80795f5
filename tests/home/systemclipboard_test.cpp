// SPDX-License-Identifier: GPL-3.0-or-later
// The system clipboard as the copy action uses it, on whatever platform the test runs on: a
// write the platform took returns with the text in place, and one that another writer kept
// throws.

#include "services/clipboard.h"
#include "support/in_process_clipboard_rival.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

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

    // X11: another client keeps the selection with later timestamps than this one's.
    void writeKeptByAnotherProgramFails()
    {
        QProcess rival;
        rival.start(QStringLiteral(CLIPBOARD_RIVAL), {});
        QVERIFY(rival.waitForReadyRead(5000));
        QCOMPARE(rival.readLine().trimmed(), QByteArray("ready"));

        try {
            vantre::setClipboardText(QStringLiteral("zoo,zone"));
            QFAIL("the write was taken as done");
        } catch (const vantre::ClipboardError& error) {
            QCOMPARE(error.what(),
                     "The clipboard did not take the text: another X client owns the selection.");
        }
        rival.kill();
        rival.waitForFinished();
    }
};

QTEST_MAIN(SystemClipboardTest)

#include "systemclipboard_test.moc"
