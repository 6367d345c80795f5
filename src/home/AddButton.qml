// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material

// A regular floating action button showing the "add" icon in the accent colour, with its tooltip
// on hover and on a long press. Its disc, its shadow and its pressed feedback are plain shapes,
// which every scene graph renderer draws: Material's own elevation needs shaders.
ActivatableButton {
    id: button

    property bool held: false

    // The tooltip, shown on hover and on a long press.
    readonly property alias toolTip: toolTip

    width: 56
    height: 56

    Accessible.name: toolTip.text

    onPressAndHold: held = true
    onReleased: held = false
    onCanceled: held = false

    background: Item {
        implicitWidth: 56
        implicitHeight: 56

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
                color: Qt.rgba(0, 0, 0, 0.05)
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: button.Material.accent
        }

        StateLayer {
            anchors.fill: parent
            radius: width / 2
            control: button
        }
    }

    // Material's dark tooltip, drawn here: Material 3 (Qt 6.5 and later) draws a pale one.
    ToolTip {
        id: toolTip

        text: "Increment"
        delay: 500
        visible: button.pointerOver || button.held
        x: (button.width - implicitWidth) / 2
        y: -implicitHeight - 24
        margins: 12
        topPadding: 8
        bottomPadding: 8
        leftPadding: 16
        rightPadding: 16
        font.pixelSize: 14
        font.weight: Font.Medium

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
            color: "white"
        }

        background: Rectangle {
            implicitHeight: 32
            color: "#616161"
            opacity: 0.9
            radius: 2
        }
    }

    // The "add" icon: a 14 x 14 plus of 2-pixel strokes.
    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 14
            height: 2
            color: "white"
        }

        Rectangle {
            anchors.centerIn: parent
            width: 2
            height: 14
            color: "white"
        }
    }
}
