import QtQuick
import QtQuick.Controls.Material

// A regular floating action button showing the "add" icon, with its tooltip on hover and on a
// long press. Its disc, its shadow and its pressed feedback are plain shapes, which every scene
// graph renderer draws: Material's own elevation needs shaders.
RoundButton {
    id: button

    property bool held: false

    width: 56
    height: 56
    radius: width / 2
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    padding: 0
    highlighted: true

    Accessible.name: ToolTip.text
    ToolTip.text: "Increment"
    ToolTip.delay: 500
    ToolTip.visible: hovered || held

    // Enter activates the button as Space does, once per key press however long it is held,
    // and so does assistive technology's press action, which Qt 6.4 leaves unhandled.
    Keys.onReturnPressed: event => activateUnlessRepeated(event)
    Keys.onEnterPressed: event => activateUnlessRepeated(event)
    Accessible.onPressAction: clicked()

    function activateUnlessRepeated(event: KeyEvent) {
        if (!event.isAutoRepeat)
            clicked();
    }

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
            color: button.Material.highlightedButtonColor
        }

        StateLayer {
            anchors.fill: parent
            radius: width / 2
            control: button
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
