// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Vantre.Style

// Material's state layers over a control, in place of its ripple: hovered or in keyboard focus
// the control tints a little, pressed twice as much. Plain rectangles, which every scene graph
// renderer draws alike (Qt Quick's software renderer draws the ripple's hover tint as a circle
// off the control).
Item {
    id: layer

    property bool hovered: false
    property bool focused: false
    property bool pressed: false
    property real radius: 0

    Rectangle {
        anchors.fill: parent
        radius: layer.radius
        color: Theme.stateLayer
        visible: layer.hovered || layer.focused || layer.pressed
    }

    Rectangle {
        anchors.fill: parent
        radius: layer.radius
        color: Theme.stateLayer
        visible: layer.pressed
    }
}
