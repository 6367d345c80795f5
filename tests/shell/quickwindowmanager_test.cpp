// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/quickwindowmanager.h"
#include "shell/startup.h"
#include "support/look.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

using namespace vantre;

// Loads one-window QML documents into a real engine and checks what the window manager does to the
// windows. Both tests build the manager on the engine and call setUpDesktopWindow() before loading
// any QML, so the request is made while there is no window yet. The resize arrives through the
// event loop, so the size is polled for, and the state and limits are read only once it matches.
class QuickWindowManagerTest : public QObject {
    Q_OBJECT

private slots:
    void windowEndsInNormalStateAtStartUpSize_data()
    {
        QTest::addColumn<QString>("visibility");
        QTest::newRow("maximised") << QStringLiteral("Window.Maximized");
        QTest::newRow("full screen") << QStringLiteral("Window.FullScreen");
        QTest::newRow("minimised") << QStringLiteral("Window.Minimized");
        QTest::newRow("normal, another size") << QStringLiteral("Window.Windowed");
    }

    void windowEndsInNormalStateAtStartUpSize()
    {
        QFETCH(QString, visibility);
        QQmlApplicationEngine engine;
        QuickWindowManager windowManager(engine);
        setUpDesktopWindow(OperatingSystem::Linux, windowManager, this);

        // The row's text replaces %1 as QML source, so it has to be an enum expression such as
        // Window.Maximized, not a quoted string.
        engine.loadData(QStringLiteral("import QtQuick\n"
                                       "Window { width: 200; height: 150; visible: true;"
                                       " visibility: %1 }")
                            .arg(visibility)
                            .toUtf8());
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        QVERIFY(window);

        QTRY_COMPARE(window->size(), QSize(look::kWidth, look::kHeight));
        QCOMPARE(window->windowStates(), Qt::WindowNoState);
        // No minimum, maximum or fixed size: the limits of a window nobody has constrained.
        const QWindow unconstrained;
        QCOMPARE(window->minimumSize(), unconstrained.minimumSize());
        QCOMPARE(window->maximumSize(), unconstrained.maximumSize());
    }

    void windowIsNotResizedAgainLater()
    {
        QQmlApplicationEngine engine;
        QuickWindowManager windowManager(engine);
        setUpDesktopWindow(OperatingSystem::Linux, windowManager, this);
        engine.loadData("import QtQuick\nWindow { visible: true }");
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        QTRY_COMPARE(window->size(), QSize(look::kWidth, look::kHeight));

        window->resize(500, 600);
        QTRY_COMPARE(window->size(), QSize(500, 600));
        // The polling above stops as soon as 500 by 600 is seen. These 200 ms keep the event loop
        // running, so a second start-up resize that came late would show in the last comparison.
        QTest::qWait(200);
        QCOMPARE(window->size(), QSize(500, 600));
    }
};

QTEST_MAIN(QuickWindowManagerTest)
#include "quickwindowmanager_test.moc"
