// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A list item that is a button: its text wraps onto further lines and is never cut short, with
// Material's list item spacing and state layers. A button rather than an ItemDelegate, which
// reads to assistive technology as a list item (and Qt 6.4 does not let a control's role be
// changed).
ActivatableButton {
    id: control

    leftPadding: Theme.keyline
    rightPadding: Theme.keyline
    topPadding: Theme.listItemVerticalPadding
    bottomPadding: Theme.listItemVerticalPadding

    contentItem: Label {
        text: control.text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitHeight: Theme.listItemHeight
        color: "transparent"

        StateLayer {
            anchors.fill: parent
            hovered: control.pointerOver
            focused: control.visualFocus
            pressed: control.down
        }
    }
}
