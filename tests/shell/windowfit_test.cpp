// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windowfit.h"

#include <QTest>

using vantre::fitInto;

// Checks fitInto() as plain geometry: given the free room on a screen, the frame's margins, a
// position and the wanted size, it returns the window's rectangle without its frame. Each data row
// asks for 385 x 835 and expects the window and its frame to lie inside the room, shrunk or moved
// no more than needed.
class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void placesTheWindowWholeOnScreen_data()
    {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QRect>("placed");
        const QSize wanted(385, 835);
        const QMargins noFrame;
        // Left, top, right, bottom: the frame adds 2 to the width and 28 to the height.
        const QMargins titleBar(1, 24, 1, 4);
        QTest::newRow("fits: the size asked, where it is")
            << QRect(0, 0, 1920, 1080) << titleBar << QPoint(200, 100)
            << QRect(QPoint(200, 100), wanted);
        // 1 + 385 + 1 = 387 and 24 + 835 + 4 = 863, so not a pixel is spare and nothing may
        // change.
        QTest::newRow("fits exactly with its frame")
            << QRect(0, 0, 387, 863) << titleBar << QPoint(1, 24) << QRect(1, 24, 385, 835);
        QTest::newRow("1366 x 768: as tall as the room less the frame")
            << QRect(0, 0, 1366, 768) << titleBar << QPoint(100, 24) << QRect(100, 24, 385, 740);
        // The height becomes 568 - 28 = 540, and the top goes to 32 + 24 = 56, leaving the title
        // bar just below the panel.
        QTest::newRow("800 x 600 under a 32-pixel panel: moved up into the room")
            << QRect(0, 32, 800, 568) << titleBar << QPoint(300, 200) << QRect(300, 56, 385, 540);
        QTest::newRow("1920 x 1080 at scale 1.5, no frame")
            << QRect(0, 0, 1280, 720) << noFrame << QPoint(0, 0) << QRect(0, 0, 385, 720);
        QTest::newRow("a screen narrower than the window: both sides shrink")
            << QRect(0, 0, 320, 480) << noFrame << QPoint(0, 0) << QRect(0, 0, 320, 480);
        // The room starts at x = 1920, so positions are relative to the whole desktop and not to
        // the screen.
        QTest::newRow("a second screen to the right: stays on it")
            << QRect(1920, 0, 1366, 768) << titleBar << QPoint(2000, 24)
            << QRect(2000, 24, 385, 740);
        QTest::newRow("sticking out on the right: moved left just enough")
            << QRect(0, 0, 1366, 768) << titleBar << QPoint(1200, 24)
            << QRect(1366 - 1 - 385, 24, 385, 740);
        // The top becomes 1080 - 4 - 835 = 241; the height already fits, so it stays.
        QTest::newRow("sticking out at the bottom: moved up just enough")
            << QRect(0, 0, 1920, 1080) << titleBar << QPoint(100, 600)
            << QRect(100, 1080 - 4 - 835, 385, 835);
        QTest::newRow("above and left of the screen: moved in just enough")
            << QRect(0, 0, 1920, 1080) << titleBar << QPoint(-50, -10) << QRect(1, 24, 385, 835);
    }

    void placesTheWindowWholeOnScreen()
    {
        QFETCH(QRect, room);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, position);
        QFETCH(QRect, placed);
        QCOMPARE(fitInto(room, frame, position, QSize(385, 835)), placed);
    }
};

QTEST_APPLESS_MAIN(WindowFitTest)
#include "windowfit_test.moc"
