// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A regular floating action button: the "add" icon on a disc in the accent colour, with its
// `text` as a tooltip on hover and on a long press (and as its name to assistive technology).
// Its disc, its shadow and its pressed feedback are plain shapes, which every scene graph
// renderer draws: Material's own elevation needs shaders.
ActivatableButton {
    id: control

    // Held down long enough to show the tooltip, and not yet released.
    property bool held: false
    // The tooltip, made the first time it is to show (most launches never show it), as Qt makes
    // its attached ToolTip on first use; each button makes its own. Null until then.
    readonly property ToolTip toolTip: made.toolTip
    readonly property bool toolTipWanted: pointerOver || held

    onPressAndHold: held = true
    onReleased: held = false
    onCanceled: held = false
    onToolTipWantedChanged: {
        if (!toolTipWanted || made.toolTip)
            return;
        const toolTip = toolTipComponent.createObject(control);
        toolTip.text = Qt.binding(() => control.text);
        toolTip.delay = Theme.toolTipDelay;
        toolTip.visible = Qt.binding(() => control.toolTipWanted);
        made.toolTip = toolTip;
    }

    background: Item {
        implicitWidth: Theme.floatingButtonSize
        implicitHeight: Theme.floatingButtonSize

        // Elevation 6: a shadow that falls a little and fades out in rings around the disc.
        Repeater {
            model: Theme.floatingButtonShadowSpread

            Rectangle {
                required property int index

                x: -index
                y: Theme.floatingButtonShadowDrop - index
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
            hovered: control.pointerOver
            focused: control.visualFocus
            pressed: control.down
        }
    }

    contentItem: AddIcon {
    }

    QtObject {
        id: made

        property ToolTip toolTip: null
    }

    Component {
        id: toolTipComponent

        ToolTip {
        }
    }
}
