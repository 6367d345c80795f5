// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtTest
import Vantre.Home
import Vantre.Services
import Vantre.Style
import VantreTest

Item {
    id: root

    width: 385
    height: 835

    Component {
        id: pageComponent

        MyHomePage {
            width: root.width
            height: root.height
            title: "Vantre"
            messenger: appMessenger
        }
    }

    Messenger {
        id: appMessenger

        anchors.fill: parent
    }

    // Calls `handler`, when set, the moment a confirmation is about to show: on the snackbar
    // once it is made, which happens as the first one is asked for, before it opens.
    Connections {
        id: confirmationShowing

        property var handler: null

        function onAboutToShow() {
            if (handler)
                handler();
        }

        target: appMessenger.snackbar
        ignoreUnknownSignals: true
    }

    Component {
        id: rowComponent

        PhraseRow {
            width: root.width
        }
    }

    TestCase {
        id: testCase

        readonly property var phrasePattern: /^[a-z]{3,8}(,[a-z]{3,8}){11}$/
        // The keys that activate the control in focus.
        readonly property var activationKeys: [{
                "tag": "Space",
                "key": Qt.Key_Space
            }, {
                "tag": "Return",
                "key": Qt.Key_Return
            }, {
                "tag": "Enter",
                "key": Qt.Key_Enter
            }]

        function createPage() {
            const page = createTemporaryObject(pageComponent, root);
            verify(page);
            waitForRendering(page);
            return page;
        }

        function verifyPhrase(phrase) {
            verify(phrasePattern.test(phrase), phrase);
            const words = phrase.split(",");
            compare(new Set(words).size, 12, phrase);
        }

        function init() {
            failOnWarning(/.?/);
            // The pointer parked on the page, clear of any control a test will make there.
            mouseMove(root, 1, root.height / 2);
            SystemClipboard.reset();
            confirmationShowing.handler = null;
            if (appMessenger.snackbar) {
                appMessenger.snackbar.close();
                tryCompare(appMessenger.snackbar, "visible", false);
            }
        }

        function tapRow(page) {
            mouseClick(findChild(page, "phraseRow"));
        }

        // Each tap puts the phrase on screen on the clipboard, and only then is confirmed.
        function test_tapCopiesTheShownPhraseAndConfirms() {
            const page = createPage();
            const row = findChild(page, "phraseRow");
            let heldWhenConfirmed = null;
            confirmationShowing.handler = () => heldWhenConfirmed = SystemClipboard.text;
            tapRow(page);
            compare(SystemClipboard.text, "", "the empty row copies the empty text");
            tryCompare(appMessenger.snackbar, "visible", true);
            compare(appMessenger.snackbarText, "Text Copied!");
            compare(heldWhenConfirmed, "", "what the clipboard held when the confirmation came");
            for (let press = 0; press < 2; ++press) {
                tryCompare(appMessenger.snackbar, "visible", false, 1000);
                mouseClick(findChild(page, "addButton"));
                tapRow(page);
                verifyPhrase(SystemClipboard.text);
                compare(SystemClipboard.text, row.phrase, "the new phrase, exactly");
                tryCompare(appMessenger.snackbar, "visible", true);
                compare(heldWhenConfirmed, row.phrase, "what the clipboard held when the confirmation came");
            }
        }

        // The frames drawn until the confirmation has gone: when each was swapped, and whether
        // it showed the confirmation fully.
        function framesUntilTheConfirmationGoes(page, stallMilliseconds) {
            // A busy machine: the GUI thread stalls right after the confirmation is asked for,
            // before any frame has shown it.
            const stall = () => {
                const until = Date.now() + stallMilliseconds;
                while (Date.now() < until) {
                }
            };
            frameRecorder.frames = [];
            frameRecorder.enabled = true;
            confirmationShowing.handler = stall;
            tapRow(page);
            tryCompare(appMessenger.snackbar, "visible", true);
            tryCompare(appMessenger.snackbar, "visible", false, 2000);
            confirmationShowing.handler = null;
            // The frame that shows it gone can come after it has gone.
            const frames = frameRecorder.frames;
            tryVerify(() => frames.length > 0 && !frames[frames.length - 1].full, 2000, "no frame after the confirmation went");
            frameRecorder.enabled = false;
            return frames;
        }

        function test_confirmationIsFullyShownForItsDisplayTime_data() {
            return [{
                    "tag": "frames on time",
                    "stall": 0
                }, {
                    "tag": "first frame late",
                    "stall": 300
                }];
        }

        function test_confirmationIsFullyShownForItsDisplayTime(data) {
            const page = createPage();
            const frames = framesUntilTheConfirmationGoes(page, data.stall);
            const first = frames.findIndex(frame => frame.full);
            verify(first >= 0, "no frame showed the confirmation fully");
            const gone = frames.findIndex((frame, i) => i > first && !frame.full);
            verify(gone > first, "no frame showed it leaving");
            // From the first frame that showed it fully to the first that no longer did: its
            // 100 ms, then the frame that starts the fade. A busy machine's timer and frames come
            // late (259 ms seen beside two busy loops and a build); a display time five times too
            // long does not pass.
            const shownFor = frames[gone].at - frames[first].at;
            verify(shownFor >= 100, "fully shown for " + shownFor + " ms");
            verify(shownFor < 500, "fully shown for " + shownFor + " ms");
        }

        function test_copyWhileTheConfirmationShowsRestartsIt() {
            const page = createPage();
            tapRow(page);
            tryCompare(appMessenger.snackbar, "opened", true);
            // The second tap comes well into the first confirmation's display time: a time the
            // scenario sets, not a wait for a state.
            wait(60);
            const secondTapAt = Date.now();
            tapRow(page);
            tryCompare(appMessenger.snackbar, "visible", false, 2000);
            const shownFor = Date.now() - secondTapAt;
            verify(shownFor >= 100, "gone " + shownFor + " ms after the second tap");
        }

        function test_confirmationStaysOnOtherInput_data() {
            return [{
                    "tag": "a press elsewhere on the page"
                }, {
                    "tag": "Escape, with the confirmation in focus",
                    "key": Qt.Key_Escape
                }];
        }

        // Only its display time or a downward swipe ends it.
        function test_confirmationStaysOnOtherInput(data) {
            const page = createPage();
            appMessenger.showSnackbar("Text Copied!", 60000);
            tryCompare(appMessenger.snackbar, "opened", true);
            if (data.key) {
                appMessenger.snackbar.forceActiveFocus();
                keyClick(data.key);
            } else {
                mouseClick(findChild(page, "caption"));
            }
            verify(appMessenger.snackbar.opened);
        }

        function test_downwardDragDismisses() {
            const page = createPage();
            appMessenger.showSnackbar("Text Copied!", 60000);
            tryCompare(appMessenger.snackbar, "opened", true);
            const bar = appMessenger.snackbar.contentItem;
            mouseDrag(bar, bar.width / 2, 5, 0, bar.height * 2);
            tryCompare(appMessenger.snackbar, "visible", false);
        }

        function test_failedWriteShowsNoConfirmationAndPrintsTheFailure() {
            const page = createPage();
            mouseClick(findChild(page, "addButton"));
            const phrase = findChild(page, "phraseRow").phrase;
            SystemClipboard.rivalKeeping = true;
            // The page test runs on X11.
            ignoreWarning(/The clipboard did not take the text: another X client owns the selection\.$/);
            // The write is checked, and a confirmation asked for, within the tap's own handling.
            tapRow(page);
            verify(!appMessenger.snackbar || !appMessenger.snackbar.visible);
            compare(findChild(page, "phraseRow").phrase, phrase);

            // Still usable.
            SystemClipboard.rivalKeeping = false;
            tapRow(page);
            compare(SystemClipboard.text, phrase);
            tryCompare(appMessenger.snackbar, "visible", true);
        }

        function test_startsWithTitleCaptionAndAnEmptyTappableRow() {
            const page = createPage();
            compare(findChild(page, "appBarTitle").text, "Vantre");
            compare(findChild(page, "caption").text, "Tap the text to copy");
            const row = findChild(page, "phraseRow");
            compare(row.phrase, "");
            verify(row.visible && row.enabled);
            verify(row.height > 0);
            compare(row.width, page.width);
        }

        function test_eachPressShowsANewPhrase() {
            const page = createPage();
            const row = findChild(page, "phraseRow");
            const button = findChild(page, "addButton");
            let previous = "";
            for (let press = 0; press < 3; ++press) {
                mouseClick(button);
                verifyPhrase(row.phrase);
                verify(row.phrase !== previous);
                previous = row.phrase;
            }
        }

        function test_addButtonIsARegularFabInTheBottomTrailingCorner() {
            const page = createPage();
            const button = findChild(page, "addButton");
            compare(button.width, 56);
            compare(button.height, 56);
            const corner = button.mapToItem(page, button.width, button.height);
            compare(corner.x, page.width - 16);
            compare(corner.y, page.height - 16);
            verify(button.enabled);
        }

        function test_keyboardAloneReachesAndActivatesBothControls_data() {
            return activationKeys;
        }

        function test_keyboardAloneReachesAndActivatesBothControls(data) {
            const page = createPage();
            const row = findChild(page, "phraseRow");
            const button = findChild(page, "addButton");
            // A point of each control's background, away from its content.
            const inRow = row.mapToItem(page, row.width - 4, row.height / 2);
            const inButton = button.mapToItem(page, button.width / 2, 8);
            const colourAt = point => grabImage(page).pixel(point.x, point.y);
            const unfocusedRow = colourAt(inRow);
            const unfocusedButton = colourAt(inButton);

            // Each focus shows: the control's colour changes.
            keyClick(Qt.Key_Tab);
            verify(row.activeFocus && row.visualFocus);
            tryVerify(() => !Qt.colorEqual(colourAt(inRow), unfocusedRow));
            keyClick(Qt.Key_Tab);
            verify(button.activeFocus && button.visualFocus);
            tryVerify(() => !Qt.colorEqual(colourAt(inButton), unfocusedButton));
            tryVerify(() => Qt.colorEqual(colourAt(inRow), unfocusedRow));
            keyClick(data.key);
            verifyPhrase(row.phrase);
            keyClick(Qt.Key_Backtab);
            verify(row.activeFocus);
            keyClick(data.key);
            tryCompare(SystemClipboard, "text", row.phrase);
            tryCompare(appMessenger.snackbar, "visible", true);
        }

        function test_holdingAKeyActivatesOnce_data() {
            return activationKeys;
        }

        function test_holdingAKeyActivatesOnce(data) {
            const page = createPage();
            for (const name of ["addButton", "phraseRow"]) {
                const control = findChild(page, name);
                const clicked = createTemporaryObject(spyComponent, testCase, {
                        "target": control,
                        "signalName": "clicked"
                    });
                verify(clicked.valid);
                control.forceActiveFocus(Qt.TabFocusReason);
                HeldKeys.hold(page.Window.window, data.key, 5);
                compare(clicked.count, 1, name + " held down with 5 repeats");
            }
        }

        function test_addButtonStaysClearOfTheConfirmation() {
            const page = createPage();
            const button = findChild(page, "addButton");
            appMessenger.showSnackbar("Text Copied!", 60000);
            tryCompare(appMessenger.snackbar, "opened", true);
            const buttonBottom = button.mapToItem(root, 0, button.height).y;
            const snackbarTop = appMessenger.snackbar.contentItem.mapToItem(root, 0, 0).y;
            verify(buttonBottom <= snackbarTop, "button ends at " + buttonBottom + ", snackbar starts at " + snackbarTop);
            // A click just above the button's lower edge still reaches it.
            mouseClick(button, button.width / 2, button.height - 6);
            verifyPhrase(findChild(page, "phraseRow").phrase);
            appMessenger.snackbar.close();
            tryCompare(appMessenger.snackbar, "visible", false);
            compare(button.mapToItem(page, 0, button.height).y, page.height - 16, "back in its corner");
        }

        function test_eachStateHasItsFeedback_data() {
            // A spot of the control's background, clear of its text or icon.
            return [{
                    "tag": "phrase row",
                    "name": "phraseRow",
                    "spot": Qt.point(4, 4)
                }, {
                    "tag": "add button",
                    "name": "addButton",
                    "spot": Qt.point(10, 28)
                }];
        }

        // Hovered or in keyboard focus the control tints, pressed it tints more.
        function test_eachStateHasItsFeedback(data) {
            const page = createPage();
            const control = findChild(page, data.name);
            // Grabbed from the whole window, which draws the scene as it is now: Qt 6.4's
            // grabImage() crops an item at its position in its parent.
            const spot = control.mapToItem(root, data.spot.x, data.spot.y);
            const lightness = () => {
                const shown = grabImage(root).pixel(spot.x, spot.y);
                return shown.r + shown.g + shown.b;
            };
            mouseMove(root, 1, root.height / 2);
            const plain = lightness();
            mouseMove(control, data.spot.x, data.spot.y);
            const hovered = lightness();
            mouseMove(root, 1, root.height / 2);
            control.forceActiveFocus(Qt.TabFocusReason);
            verify(control.visualFocus);
            const focused = lightness();
            mousePress(control, data.spot.x, data.spot.y);
            const pressed = lightness();
            mouseRelease(control, data.spot.x, data.spot.y);
            verify(hovered < plain, "hovered " + hovered + ", plain " + plain);
            compare(focused, hovered, "focused as hovered");
            verify(pressed < hovered, "pressed " + pressed + ", hovered " + hovered);
        }

        function test_tooltip_data() {
            return [{
                    "tag": "on hover",
                    "longPress": false
                }, {
                    "tag": "on a long press",
                    "longPress": true
                }];
        }

        function test_tooltip(data) {
            const page = createPage();
            const button = findChild(page, "addButton");
            const clicked = createTemporaryObject(spyComponent, testCase, {
                    "target": button,
                    "signalName": "clicked"
                });
            verify(clicked.valid);
            // Made only when first wanted.
            compare(button.toolTip, null);
            if (data.longPress) {
                // A finger: no hover, only the long press can show the tooltip.
                const held = createTemporaryObject(spyComponent, testCase, {
                        "target": button,
                        "signalName": "pressAndHold"
                    });
                const touch = touchEvent(button);
                touch.press(0, button).commit();
                held.wait();
                verify(button.toolTip);
                tryCompare(button.toolTip, "visible", true);
                compare(button.toolTip.text, "Increment");
                staysWhileResting(button.toolTip);
                touch.release(0, button).commit();
                compare(clicked.count, 0, "a long press does not add a phrase");
                // Without hover, nothing keeps it once the finger lifts.
                tryCompare(button.toolTip, "visible", false);
            } else {
                const hoveredAt = Date.now();
                mouseMove(button);
                verify(button.toolTip);
                verify(!button.toolTip.visible, "shown at once on hover");
                tryCompare(button.toolTip, "visible", true);
                compare(button.toolTip.text, "Increment");
                const shownAfter = Date.now() - hoveredAt;
                // Qt's timers are coarse by default: they may fire up to 5 % early.
                verify(shownAfter >= button.toolTip.delay * 0.95, "shown " + shownAfter + " ms after the pointer came");
                staysWhileResting(button.toolTip);
            }
        }

        // A tooltip that hides by itself (after Material's 1.5 s, say) while the pointer or the
        // finger still rests on the button does so within the 2.5 s watched here.
        function staysWhileResting(toolTip) {
            const hidden = createTemporaryObject(spyComponent, testCase, {
                    "target": toolTip,
                    "signalName": "aboutToHide"
                });
            wait(2500);
            compare(hidden.count, 0, "hidden while the button was still pointed at or held");
            verify(toolTip.visible);
        }

        function test_lookTheOtherTestsAssume_data() {
            return [{
                    "tag": "shell tests (look.sh)",
                    "look": AssumedLook.shell
                }, {
                    "tag": "C++ tests (look.h)",
                    "look": AssumedLook.cpp
                }];
        }

        // The end-to-end and renderer tests read colours and places off the screen with what
        // they assume of the look: moving or recolouring a control fails here, on any machine.
        function test_lookTheOtherTestsAssume(data) {
            const look = data.look;
            // Sizes as numbers, whether the file gave them as text or not.
            const size = name => Number(look[name]);
            compare(Object.keys(look).sort(), ["background", "bar_height", "button_size", "height", "keyline", "primary", "snackbar", "width"]);
            compare(size("width"), AssumedLook.startupWidth);
            compare(size("height"), AssumedLook.startupHeight);
            verify(Qt.colorEqual("#" + look.primary, Theme.primary));
            verify(Qt.colorEqual("#" + look.primary, Theme.accent));
            verify(Qt.colorEqual("#" + look.background, Theme.background));
            verify(Qt.colorEqual("#" + look.snackbar, Theme.snackbar));
            const page = createPage();
            const button = findChild(page, "addButton");
            compare(page.header.height, size("bar_height"));
            compare(findChild(page, "appBarTitle").x, size("keyline"));
            compare(button.width, size("button_size"));
            compare(button.height, size("button_size"));
            const corner = button.mapToItem(page, button.width, button.height);
            compare(page.width - corner.x, size("keyline"));
            compare(page.height - corner.y, size("keyline"));
        }

        function test_longestPhraseWrapsAndStaysWhole() {
            // Twelve words of eight letters, the longest the list has.
            const words = ["abstract", "accident", "airplane", "aluminum", "ancestor", "announce", "bachelor", "calendar", "carefree", "champion", "children", "daughter"];
            const phrase = words.join(",");
            const row = createTemporaryObject(rowComponent, root, {
                    "phrase": phrase
                });
            waitForRendering(row);
            const label = row.contentItem;
            verify(label.lineCount > 1, "wrapped onto " + label.lineCount + " line(s)");
            verify(!label.truncated);
            verify(label.contentWidth <= label.width);
            verify(label.contentHeight <= label.height);
            verify(row.height >= label.contentHeight + row.topPadding + row.bottomPadding);
            verify(row.width <= root.width);
            compare(label.text.replace(/\u200b/g, ""), phrase);
            // Lines break after commas, never inside a word: laid out the same way, every line
            // but the first starts right after a comma and its break hint.
            const mirror = createTemporaryObject(mirrorComponent, row, {
                    "width": label.width,
                    "font": label.font,
                    "wrapMode": label.wrapMode,
                    "text": label.text
                });
            compare(mirror.lineCount, label.lineCount);
            const lineHeight = mirror.contentHeight / mirror.lineCount;
            for (let line = 1; line < mirror.lineCount; ++line) {
                const start = mirror.positionAt(0, (line + 0.5) * lineHeight);
                compare(label.text.substring(start - 2, start), ",\u200b", "line " + line + " starts at " + start);
            }
        }

        name: "MyHomePage"
        when: windowShown
    }

    Connections {
        id: frameRecorder

        property var frames: []

        function onFrameSwapped() {
            frames.push({
                    "at": Date.now(),
                    "full": appMessenger.snackbar !== null && appMessenger.snackbar.visible && appMessenger.snackbar.opacity === 1
                });
        }

        target: appMessenger.Window.window
        enabled: false
    }

    Component {
        id: mirrorComponent

        TextEdit {
            readOnly: true
            textFormat: TextEdit.PlainText
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
        }
    }
}
