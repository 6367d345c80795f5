// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Vantre.Home
import Vantre.Style

// Shows snackbars along its bottom edge, and has a running screen reader speak them and other
// news; it fills the window. A snackbar asked for while one is showing replaces it, and its
// display time starts again. The display time counts from the first frame that shows the snackbar
// fully: on a busy machine that frame can come well after the snackbar was asked for, and the
// snackbar must not have gone before anyone could see it.
Item {
    id: messenger

    // The snackbar (closed while nothing is to be shown) and its text.
    readonly property alias snackbar: snackbar
    property string snackbarText

    function showSnackbar(text: string, displayMilliseconds: int) {
        snackbarText = text;
        // Its only feedback for someone who cannot see it.
        announce(text);
        displayTimer.interval = displayMilliseconds;
        displayTimer.stop();
        snackbar.open();
        firstFullFrame.enabled = true;
        // A frame comes even when the snackbar on screen already says the same.
        if (Window.window)
            Window.window.update();
    }

    // Has a running screen reader speak `text`, wherever the focus is.
    function announce(text: string) {
        announcer.announce(text);
    }

    Announcer {
        id: announcer

        Accessible.role: Accessible.Notification
        Accessible.name: message
    }

    T.Popup {
        id: snackbar

        objectName: "snackbar"
        x: 0
        y: messenger.height - height
        width: messenger.width
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
        padding: 0
        closePolicy: T.Popup.NoAutoClose

        // Short enough that the display time is what the eye sees.
        enter: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: 20
            }
        }
        exit: Transition {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                duration: 20
            }
        }

        background: Rectangle {
            color: Theme.snackbar
        }

        // Text, not Label: Qt 6.4 keeps a Label's own role, and the confirmation has to reach
        // assistive technology as an alert.
        contentItem: Text {
            objectName: "snackbarText"
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            leftPadding: 16
            rightPadding: 16
            topPadding: 14
            bottomPadding: 14
            color: Theme.textOnSnackbar
            // A popup is not in the page, so the page's font does not reach it.
            font: Theme.bodyFont
            text: messenger.snackbarText
            wrapMode: Text.Wrap
        }

        DragHandler {
            id: dragDown

            // How far the drag has gone down: Qt 6.5 and later reset the translation before
            // the drag reports its end.
            property real travel: 0

            target: null
            xAxis.enabled: false
            yAxis.minimum: 0
            onTranslationChanged: {
                if (active)
                    travel = translation.y;
            }
            onActiveChanged: {
                if (!active && travel > snackbar.height / 2)
                    snackbar.close();
                travel = 0;
            }
        }
    }

    Connections {
        id: firstFullFrame

        function onFrameSwapped() {
            if (snackbar.opened) {
                enabled = false;
                displayTimer.start();
            }
        }

        target: messenger.Window.window
        enabled: false
    }

    Timer {
        id: displayTimer

        onTriggered: snackbar.close()
    }
}
