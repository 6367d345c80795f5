// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/errorguard.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <stdexcept>
#include <unistd.h>

using namespace vantre;

namespace {

// Checks that an exception thrown in an event handler or an error raised in QML is printed while
// the program goes on. main() builds the GuardedApplication before running the tests, so events
// delivered by the test's event loop pass through it. Messages reach the tests through this one
// list: init() empties it and installs capture() before each test or data row, and cleanup() puts
// the earlier handler back.
QStringList messages;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    messages << message;
}

// Throws from its event handler for the first event it gets, and counts every event.
class ThrowingObject : public QObject {
public:
    int events = 0;

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        // The count goes up before the throw, so the failing event is counted too: of two events,
        // the first leaves 1 and throws, the second leaves 2 and returns true.
        if (++events == 1) {
            throw std::runtime_error("the handler failed");
        }
        return true;
    }
};

} // namespace

class ErrorGuardTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        messages.clear();
        m_previousHandler = qInstallMessageHandler(capture);
    }

    void cleanup() { qInstallMessageHandler(m_previousHandler); }

    void handlerExceptionIsPrintedAndEventsGoOn()
    {
        ThrowingObject object;
        QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        // Spins the event loop until both posted events have arrived. Reaching 2 shows that the
        // exception from the first did not stop delivery of the second.
        QTRY_COMPARE(object.events, 2);

        // Compares the whole list, so a repeated report or any extra message fails the test as
        // well.
        QCOMPARE(messages, QStringList{QStringLiteral("the handler failed")});
    }

    // A mistake in QML is shown where it is: the guard leaves the engine's own warnings alone.
    void qmlErrorIsPrintedWithItsFileAndLine_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("printed");
        QTest::newRow("an Error thrown by a handler")
            << QByteArray("import QtQml\nQtObject {\n    Component.onCompleted: { throw new "
                          "Error(\"the script failed\") }\n}")
            << QStringLiteral("qrc:/guarded.qml:3: Error: the script failed");
        QTest::newRow("a binding that reads what is not there")
            << QByteArray("import QtQml\nQtObject {\n    property int answer: missing.value\n}")
            << QStringLiteral("qrc:/guarded.qml:3: ReferenceError: missing is not defined");
    }

    void qmlErrorIsPrintedWithItsFileAndLine()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, printed);
        QQmlEngine engine;

        QQmlComponent component(&engine);
        // The source comes from `qml`; the URL gives it the name that the expected messages start
        // with. The faulty statement follows two line breaks, hence the ":3:".
        component.setData(qml, QUrl(QStringLiteral("qrc:/guarded.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));

        QCOMPARE(messages, QStringList{printed});

        // The engine keeps working afterwards.
        QQmlComponent next(&engine);
        next.setData("import QtQml\nQtObject { property int answer: 6 * 7 }", QUrl());
        std::unique_ptr<QObject> nextObject(next.create());
        QCOMPARE(nextObject->property("answer").toInt(), 42);
    }

    void reportToAClosedPipeIsLostAndTheApplicationGoesOn()
    {
        // Qt's default output (not the test log's), to a standard error whose reader has gone.
        qInstallMessageHandler(nullptr);
        int ends[2];
        QCOMPARE(pipe(ends), 0);
        // With no reader left, a write to the pipe fails with EPIPE and raises SIGPIPE, whose
        // default action ends the process.
        close(ends[0]);
        const int savedStderr = dup(STDERR_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);

        reportUncaughtError(QStringLiteral("nobody reads this"));

        // Standard error must be back in place before the checks below, so that their output can
        // be seen.
        dup2(savedStderr, STDERR_FILENO);
        close(savedStderr);
        ThrowingObject object;
        QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        QTRY_COMPARE(object.events, 1);
    }

private:
    QtMessageHandler m_previousHandler = nullptr;
};

int main(int argc, char* argv[])
{
    GuardedApplication app(argc, argv);
    ErrorGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "errorguard_test.moc"
