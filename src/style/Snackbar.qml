// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// Material's snackbar: `text` on a dark bar across the bottom of its parent, fading in and out,
// closed by a swipe down. It does not close by itself: whoever opens it decides for how long it
// shows.
T.Popup {
    id: control

    property string text

    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 0
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    topPadding: Theme.snackbarVerticalPadding
    bottomPadding: Theme.snackbarVerticalPadding
    leftPadding: Theme.snackbarHorizontalPadding
    rightPadding: Theme.snackbarHorizontalPadding
    closePolicy: T.Popup.NoAutoClose

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.snackbarFadeDuration
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: Theme.snackbarFadeDuration
        }
    }

    background: Rectangle {
        color: Theme.snackbar
    }

    // Text, not Label: Qt 6.4 keeps a Label's own role, and the message has to reach assistive
    // technology as an alert.
    contentItem: Text {
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        color: Theme.textOnSnackbar
        // A popup takes its window's font; a plain Text takes none, so it is given it.
        font: control.font
        text: control.text
        wrapMode: Text.Wrap
    }

    DragHandler {
        // How far the drag has gone down: Qt 6.5 and later reset the translation before the drag
        // reports its end.
        property real travel: 0

        target: null
        xAxis.enabled: false
        onTranslationChanged: {
            if (active)
                travel = translation.y;
        }
        onActiveChanged: {
            if (!active && travel > control.height / 2)
                control.close();
            travel = 0;
        }
    }
}
