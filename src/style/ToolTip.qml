// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// Material's dark tooltip, centred above its parent, fading in and out.
T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - Theme.toolTipOffset
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    margins: Theme.toolTipMargin
    topPadding: Theme.toolTipVerticalPadding
    bottomPadding: Theme.toolTipVerticalPadding
    leftPadding: Theme.toolTipHorizontalPadding
    rightPadding: Theme.toolTipHorizontalPadding
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
    font.pixelSize: Theme.bodySize
    font.weight: Theme.mediumWeight

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.OutQuad
            duration: Theme.toolTipFadeDuration
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InQuad
            duration: Theme.toolTipFadeDuration
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        wrapMode: Text.Wrap
        color: Theme.textOnToolTip
    }

    background: Rectangle {
        implicitHeight: Theme.toolTipHeight
        color: Theme.toolTip
        opacity: Theme.toolTipOpacity
        radius: Theme.toolTipRadius
    }
}
