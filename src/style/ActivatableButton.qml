// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// The base of the style's buttons: sized by its background and content as Qt's styles size a
// control, activated by Enter and Return as by Space, once per key press however long it is
// held, and by assistive technology's press action, which Qt 6.4 leaves unhandled. Its feedback
// follows `pointerOver`, not `hovered`: Qt Quick counts a finger's touch as hover too, and leaves
// the control hovered once the finger has lifted.
T.AbstractButton {
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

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
