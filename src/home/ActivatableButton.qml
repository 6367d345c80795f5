import QtQuick
import QtQuick.Controls.Material

// A button that Enter and Return activate as Space does, once per key press however long it is
// held, and that assistive technology's press action activates too, which Qt 6.4 leaves
// unhandled.
AbstractButton {
    Keys.onReturnPressed: event => activateUnlessRepeated(event)
    Keys.onEnterPressed: event => activateUnlessRepeated(event)
    Accessible.onPressAction: clicked()

    function activateUnlessRepeated(event: KeyEvent) {
        if (!event.isAutoRepeat)
            clicked();
    }
}
