// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// Material's dark tooltip, centred 24 pixels above its parent, fading in and out.
T.ToolTip {
    id: toolTip

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 24
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    margins: 12
    topPadding: 8
    bottomPadding: 8
    leftPadding: 16
    rightPadding: 16
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
    font.pixelSize: Theme.bodySize
    font.weight: Theme.mediumWeight

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.OutQuad
            duration: 500
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InQuad
            duration: 500
        }
    }

    contentItem: Text {
        text: toolTip.text
        font: toolTip.font
        color: Theme.textOnPrimary
    }

    background: Rectangle {
        implicitHeight: Theme.toolTipHeight
        color: Theme.toolTip
        opacity: Theme.toolTipOpacity
        radius: 2
    }
}
