// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Vantre.Style

// What the page test never does to the style's controls: drags the snackbar every way, ends a
// long press on the add button both ways it can end, and looks at the add icon's shape.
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
