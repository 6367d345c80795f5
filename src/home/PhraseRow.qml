// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Vantre.Style

// A list item whose only content is the phrase. A long phrase wraps onto further lines, after
// a comma where it can; it is never cut short. It is a button with the Material list item's look
// so that assistive technology meets a button (an ItemDelegate reads as a list item, and Qt 6.4
// does not let a control's role be changed).
ActivatableButton {
    id: row

    required property string phrase

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 16
    verticalPadding: 8

    // A zero-width space after each comma gives the line breaker a place between words.
    text: phrase.replace(/,/g, ",\u200b")
    // A space after each comma makes a speech synthesizer pause between the words.
    Accessible.name: phrase !== "" ? phrase.replace(/,/g, ", ") : "No phrase yet"

    contentItem: Label {
        text: row.text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitHeight: Theme.listItemHeight
        color: "transparent"

        StateLayer {
            anchors.fill: parent
            control: row
        }
    }
}
