// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick

// The Material Design values Vantre shows, each named once: the light theme of the blue palette
// as the original Material guidelines give it (Material 3 would change them).
QtObject {
    // The app bar; the floating action button.
    readonly property color primary: "#2196F3"
    readonly property color accent: "#2196F3"
    // Text and icons on those two.
    readonly property color textOnPrimary: "white"
    // The light theme's window and page, and its primary text (87 % black).
    readonly property color background: "#FAFAFA"
    readonly property color text: "#DD000000"
    // The tint of a control hovered or in keyboard focus; pressed, it is laid on twice.
    readonly property color stateLayer: "#10000000"
    // The dark tooltip and the snackbar.
    readonly property color toolTip: "#616161"
    readonly property real toolTipOpacity: 0.9
    readonly property color snackbar: "#323232"
    readonly property color textOnSnackbar: "white"
    // Shadows: their darkest and their middle tint.
    readonly property color shadowDark: Qt.rgba(0, 0, 0, 0.24)
    readonly property color shadowLight: Qt.rgba(0, 0, 0, 0.08)
    readonly property color shadowFaint: Qt.rgba(0, 0, 0, 0.05)

    // Body text: Material's typeface where it is installed, the system's own otherwise.
    readonly property font bodyFont: Qt.font(installed("Roboto") ? {
            "family": "Roboto",
            "pixelSize": bodySize
        } : {
            "pixelSize": bodySize
        })
    readonly property int bodySize: 14
    readonly property int titleSize: 20
    readonly property int mediumWeight: Font.Medium

    readonly property int appBarHeight: 56
    readonly property int listItemHeight: 48
    readonly property int toolTipHeight: 32
    readonly property int floatingButtonSize: 56

    function installed(family: string): bool {
        const families = Qt.fontFamilies();
        for (let i = 0; i < families.length; ++i) {
            if (families[i] === family)
                return true;
        }
        return false;
    }
}
