// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Vantre.Services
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
    // How much of the window's bottom a snackbar covers now: what content there stays clear of.
    readonly property real bottomInset: snackbar.visible ? snackbar.height : 0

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

    Snackbar {
        id: snackbar

        objectName: "snackbar"
        text: messenger.snackbarText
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
