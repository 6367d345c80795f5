// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"
#include "shell/windowmanager.h"
#include "support/look.h"

#include <QPromise>
#include <QTest>

#include <thread>

using namespace vantre;

namespace {

// Records the requests made of it. Readiness completes only when the test says so;
// initialisation completes on another thread after a short delay, so a caller that did not
// wait for it would be seen going on too early.
class FakeWindowManager final : public WindowManager {
public:
    QStringList calls;
    QList<QSize> sizes;
    bool initialised = false;
    // Copied at the moment readiness is asked for. Reading initialised at the end of a test would
    // prove little, since it turns true after 50 ms whether or not the caller waited.
    bool initialisedBeforeReadinessAsked = false;
    QPromise<void> ready;

    QFuture<void> initialise() override
    {
        calls << QStringLiteral("initialise");
        // Shared because both sides need it: the thread finishes it after this function has
        // returned, and this function takes its future after the thread has started.
        auto promise = std::make_shared<QPromise<void>>();
        // Started before the thread exists, so finish() can't run on a promise that has not begun.
        promise->start();
        m_initialiser = std::jthread([this, promise] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            initialised = true;
            promise->finish();
        });
        return promise->future();
    }

    QFuture<void> waitUntilReadyToShow() override
    {
        calls << QStringLiteral("waitUntilReadyToShow");
        initialisedBeforeReadinessAsked = initialised;
        // Started but left unfinished, so the future stays pending until the test calls
        // ready.finish().
        ready.start();
        return ready.future();
    }

    void setSize(QSize size) override
    {
        calls << QStringLiteral("setSize");
        sizes << size;
    }

private:
    // Declared last, so it is destroyed first: its destructor joins the thread while initialised,
    // which the thread writes, still exists.
    std::jthread m_initialiser;
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void desktopWindowIsSizedOnceReady_data()
    {
        QTest::addColumn<OperatingSystem>("system");
        QTest::newRow("Linux") << OperatingSystem::Linux;
        QTest::newRow("Windows") << OperatingSystem::Windows;
        QTest::newRow("macOS") << OperatingSystem::Macos;
    }

    void desktopWindowIsSizedOnceReady()
    {
        QFETCH(OperatingSystem, system);
        FakeWindowManager windowManager;
        QObject context;

        setUpDesktopWindow(system, windowManager, &context);

        // Initialisation was waited for; readiness was asked for but not waited for.
        QVERIFY(windowManager.initialisedBeforeReadinessAsked);
        QCOMPARE(windowManager.calls, QStringList({QStringLiteral("initialise"),
                                                   QStringLiteral("waitUntilReadyToShow")}));

        // Gives a resize queued too early the chance to run; without this the list could be empty
        // merely because no events had been handled.
        QCoreApplication::processEvents();
        QVERIFY2(windowManager.sizes.isEmpty(), "resized before the window was ready");

        windowManager.ready.finish();
        QTRY_COMPARE(windowManager.sizes, QList<QSize>({QSize(look::kWidth, look::kHeight)}));
        // The two requests above plus one setSize; a repeated resize already made by now would
        // give 4.
        QCOMPARE(windowManager.calls.size(), 3);
    }

    void noWindowRequestOffTheDesktop_data()
    {
        QTest::addColumn<OperatingSystem>("system");
        QTest::newRow("Android") << OperatingSystem::Android;
        QTest::newRow("iOS") << OperatingSystem::Ios;
        QTest::newRow("another system") << OperatingSystem::Other;
    }

    void noWindowRequestOffTheDesktop()
    {
        QFETCH(OperatingSystem, system);
        FakeWindowManager windowManager;
        QObject context;

        setUpDesktopWindow(system, windowManager, &context);
        QCoreApplication::processEvents();

        // The list covers initialise too, so off the desktop the manager must not even be started
        // up.
        QVERIFY(windowManager.calls.isEmpty());
    }
};

// The fake needs no display, so a core application with an event loop is enough.
QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
