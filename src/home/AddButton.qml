// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Vantre.Style

// A regular floating action button showing the "add" icon in the accent colour, with its tooltip
// on hover and on a long press. Its disc, its shadow and its pressed feedback are plain shapes,
// which every scene graph renderer draws: Material's own elevation needs shaders.
ActivatableButton {
    id: button

    property bool held: false

    // The tooltip, shown on hover and on a long press.
    readonly property alias toolTip: toolTip

    width: Theme.floatingButtonSize
    height: Theme.floatingButtonSize

    Accessible.name: toolTip.text

    onPressAndHold: held = true
    onReleased: held = false
    onCanceled: held = false

    background: Item {
        implicitWidth: Theme.floatingButtonSize
        implicitHeight: Theme.floatingButtonSize

        // Elevation 6: a shadow 3 pixels down that fades out over 5 pixels around the disc.
        Repeater {
            model: 5

            Rectangle {
                required property int index

                x: -index
                y: 3 - index
                width: parent.width + 2 * index
                height: width
                radius: width / 2
                color: Theme.shadowFaint
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.accent
        }

        StateLayer {
            anchors.fill: parent
            radius: width / 2
            control: button
        }
    }

    ToolTip {
        id: toolTip

        text: "Increment"
        delay: 500
        visible: button.pointerOver || button.held
    }

    // The "add" icon: a 14 x 14 plus of 2-pixel strokes.
    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 14
            height: 2
            color: Theme.textOnPrimary
        }

        Rectangle {
            anchors.centerIn: parent
            width: 2
            height: 14
            color: Theme.textOnPrimary
        }
    }
}
