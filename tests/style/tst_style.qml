// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Vantre.Style

// What the page test never does to the style's controls: drags the snackbar every way, ends a
// long press on the add button both ways it can end, looks at the add icon's shape, and at where
// the text of the app bar, the snackbar and a tooltip in a narrow window stands.
Item {
    id: root

    width: 385
    height: 835

    Component {
        id: snackbarComponent

        Snackbar {
            text: "Text Copied!"
        }
    }

    Component {
        id: buttonComponent

        FloatingActionButton {
            x: 100
            y: 400
            text: "Increment"
        }
    }

    // A list that scrolls takes a finger that moves over it from the button pressed there.
    Component {
        id: scrollingComponent

        Flickable {
            property alias button: button

            anchors.fill: parent
            contentHeight: height * 2

            FloatingActionButton {
                id: button

                x: 100
                y: 400
                text: "Increment"
            }
        }
    }

    Component {
        id: appBarComponent

        AppBar {
            width: root.width
            title: "Vantre"
        }
    }

    // A window narrower than a long tooltip, with a control for it to stand by.
    Component {
        id: narrowWindowComponent

        Window {
            property alias toolTip: toolTip

            width: 120
            height: 200
            visible: true

            Item {
                x: 40
                y: 150
                width: 40
                height: 40

                ToolTip {
                    id: toolTip

                    text: "Increment the phrase shown above"
                }
            }
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
        }
    }

    TestCase {
        id: testCase

        name: "Style"
        when: windowShown

        function test_snackbarDrag_data() {
            return [{
                    "tag": "down twice its height: closes",
                    "heights": 2,
                    "closes": true
                }, {
                    "tag": "down a quarter of its height: stays",
                    "heights": 0.25,
                    "closes": false
                }, {
                    "tag": "up: stays",
                    "heights": -2,
                    "closes": false
                }];
        }

        function test_snackbarDrag(data) {
            const snackbar = createTemporaryObject(snackbarComponent, root);
            snackbar.open();
            tryCompare(snackbar, "opened", true);
            const bar = snackbar.contentItem;
            mouseDrag(bar, bar.width / 2, bar.height / 2, 0, data.heights * snackbar.height);
            if (data.closes) {
                tryCompare(snackbar, "visible", false);
            } else {
                // Closing starts at the release, or never.
                waitForRendering(bar);
                verify(snackbar.opened, "closed by the drag");
            }
        }

        function test_longPressEnds_data() {
            return [{
                    "tag": "released",
                    "cancelled": false
                }, {
                    "tag": "cancelled",
                    "cancelled": true
                }];
        }

        // However the long press ends, the tooltip it showed hides and no click comes.
        function test_longPressEnds(data) {
            const list = createTemporaryObject(scrollingComponent, root);
            const button = list.button;
            const clicked = createTemporaryObject(spyComponent, testCase, {
                    "target": button,
                    "signalName": "clicked"
                });
            const held = createTemporaryObject(spyComponent, testCase, {
                    "target": button,
                    "signalName": "pressAndHold"
                });
            const canceled = createTemporaryObject(spyComponent, testCase, {
                    "target": button,
                    "signalName": "canceled"
                });
            const touch = touchEvent(list);
            const x = button.x + button.width / 2;
            let y = button.y + button.height / 2;
            touch.press(0, list, x, y).commit();
            held.wait();
            tryCompare(button.toolTip, "visible", true);
            if (data.cancelled) {
                // The finger moves on, at a finger's pace (Qt 6.8's list takes no finger whose
                // moves all come at once: a time the scenario sets, not a wait for a state): the
                // list scrolls, and takes it from the button.
                for (let step = 0; step < 10 && canceled.count === 0; ++step) {
                    y -= 10;
                    touch.move(0, list, x, y).commit();
                    wait(20);
                }
                compare(canceled.count, 1, "the list took the finger");
            }
            touch.release(0, list, x, y).commit();
            tryCompare(button.toolTip, "visible", false);
            verify(!button.held);
            compare(clicked.count, 0);
        }

        // The rows and columns of `image` where `isInk` holds for a pixel: {top, bottom, left,
        // right}, the bottom and right ones past the last.
        function inkBox(image, width, height, isInk) {
            const box = {
                "top": height,
                "bottom": 0,
                "left": width,
                "right": 0
            };
            for (let y = 0; y < height; ++y) {
                for (let x = 0; x < width; ++x) {
                    if (isInk(image.pixel(x, y))) {
                        box.top = Math.min(box.top, y);
                        box.bottom = Math.max(box.bottom, y + 1);
                        box.left = Math.min(box.left, x);
                        box.right = Math.max(box.right, x + 1);
                    }
                }
            }
            return box;
        }

        // White text on a coloured ground: a pixel well on its way to white in every channel.
        function isLight(colour) {
            return Math.min(colour.r, colour.g, colour.b) > 0.6;
        }

        // The title stands from the keyline, its line in the middle of the bar: in any typeface
        // the letters' ink is then within a few pixels of the middle (at the top of the bar, it
        // would be 15 above it).
        function test_appBarTitleStandsInTheMiddleFromTheKeyline() {
            const bar = createTemporaryObject(appBarComponent, root);
            waitForRendering(bar);
            const image = grabImage(bar);
            const ink = inkBox(image, bar.width, Theme.appBarHeight, isLight);
            verify(ink.bottom > ink.top, "no title drawn");
            const middle = (ink.top + ink.bottom) / 2;
            verify(Math.abs(middle - Theme.appBarHeight / 2) <= 3, "the title's ink is centred at " + middle + " of " + Theme.appBarHeight);
            verify(ink.left >= Theme.keyline && ink.left <= Theme.keyline + 3, "the title begins at " + ink.left);
        }

        // The text stands inside the snackbar's padding, on every side.
        function test_snackbarTextStandsInsideItsPadding() {
            const snackbar = createTemporaryObject(snackbarComponent, root);
            snackbar.open();
            tryCompare(snackbar, "opened", true);
            const image = grabImage(snackbar.contentItem.parent);
            const ink = inkBox(image, snackbar.width, snackbar.height, isLight);
            verify(ink.left >= Theme.snackbarHorizontalPadding && ink.left <= Theme.snackbarHorizontalPadding + 3, "the text begins at " + ink.left);
            verify(ink.top >= Theme.snackbarVerticalPadding, "the text's top is at " + ink.top);
            verify(ink.bottom <= snackbar.height - Theme.snackbarVerticalPadding, "the text's bottom is at " + ink.bottom + " of " + snackbar.height);
        }

        // In a window narrower than its text, a tooltip keeps to the window's margins and wraps
        // its text inside itself.
        function test_toolTipWrapsInANarrowWindow() {
            const window = createTemporaryObject(narrowWindowComponent, root);
            const toolTip = window.toolTip;
            toolTip.visible = true;
            tryCompare(toolTip, "opened", true);
            // Where the window shows it, and how wide.
            const left = toolTip.background.mapToItem(null, 0, 0).x;
            const right = left + toolTip.background.width;
            verify(left >= Theme.toolTipMargin, "it begins at " + left);
            verify(right <= window.width - Theme.toolTipMargin, "it ends at " + right + " of " + window.width);
            const text = toolTip.contentItem;
            verify(text.lineCount > 1, "its text is on " + text.lineCount + " line(s)");
            verify(text.contentWidth <= text.width, "its text is " + text.contentWidth + " wide in " + text.width);
            verify(text.y + text.contentHeight <= toolTip.height, "its text is " + text.contentHeight + " high in " + toolTip.height);
        }

        // The plus: two strokes as long as the icon is wide, each as thick as a stroke.
        function test_addIconIsAPlus() {
            const button = createTemporaryObject(buttonComponent, root);
            const icon = button.contentItem;
            waitForRendering(button);
            const image = grabImage(button);
            const centreX = Math.round(icon.x + icon.width / 2);
            const centreY = Math.round(icon.y + icon.height / 2);
            const isIcon = (x, y) => Qt.colorEqual(image.pixel(x, y), Theme.textOnPrimary);
            const run = (fromX, fromY, stepX, stepY) => {
                let length = 0;
                for (let x = fromX, y = fromY; isIcon(x, y); x += stepX, y += stepY)
                    ++length;
                return length;
            };
            // Through the centre, across and down; and across, off the centre, a stroke's width.
            const across = run(centreX, centreY, 1, 0) + run(centreX - 1, centreY, -1, 0);
            const down = run(centreX, centreY, 0, 1) + run(centreX, centreY - 1, 0, -1);
            compare(across, Theme.addIconSize, "the horizontal stroke's length");
            compare(down, Theme.addIconSize, "the vertical stroke's length");
            const offCentre = centreY - Theme.addIconStroke * 2;
            compare(run(centreX - Theme.addIconSize, offCentre, 1, 0), 0);
            let thickness = 0;
            for (let x = centreX - Theme.addIconSize; x < centreX + Theme.addIconSize; ++x)
                thickness += isIcon(x, offCentre) ? 1 : 0;
            compare(thickness, Theme.addIconStroke, "the vertical stroke's thickness");
        }
    }
}
