// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// A button that Enter and Return activate as Space does, once per key press however long it is
// held, and that assistive technology's press action activates too, which Qt 6.4 leaves
// unhandled. Its feedback follows `pointerOver`, not `hovered`: Qt Quick counts a finger's touch
// as hover too, and leaves the control hovered once the finger has lifted.
T.AbstractButton {
    // A mouse or touchpad pointer is over the button.
    readonly property alias pointerOver: pointerHover.hovered

    Keys.onReturnPressed: event => activateUnlessRepeated(event)
    Keys.onEnterPressed: event => activateUnlessRepeated(event)
    Accessible.onPressAction: clicked()

    function activateUnlessRepeated(event: KeyEvent) {
        if (!event.isAutoRepeat)
            clicked();
    }

    HoverHandler {
        id: pointerHover

        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    }
}
