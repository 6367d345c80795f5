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

    // The snackbar, made the first time one is to show (most launches show none), as the add
    // button's tooltip is; null until then, closed while nothing is to be shown. And its text.
    readonly property Snackbar snackbar: made.snackbar
    property string snackbarText
    // How much of the window's bottom a snackbar covers now: what content there stays clear of.
    readonly property real bottomInset: snackbar && snackbar.visible ? snackbar.height : 0

    function showSnackbar(text: string, displayMilliseconds: int) {
        snackbarText = text;
        // Its only feedback for someone who cannot see it.
        announce(text);
        displayTimer.interval = displayMilliseconds;
        displayTimer.stop();
        if (!made.snackbar) {
            const snackbar = snackbarComponent.createObject(messenger);
            snackbar.text = Qt.binding(() => messenger.snackbarText);
            made.snackbar = snackbar;
        }
        made.snackbar.open();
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

    QtObject {
        id: made

        property Snackbar snackbar: null
    }

    Component {
        id: snackbarComponent

        Snackbar {
        }
    }

    Connections {
        id: firstFullFrame

        function onFrameSwapped() {
            if (messenger.snackbar.opened) {
                enabled = false;
                displayTimer.start();
            }
        }

        target: messenger.Window.window
        enabled: false
    }

    Timer {
        id: displayTimer

        onTriggered: messenger.snackbar.close()
    }
}
