// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick

// The Material Design values the style draws with: the light theme of the blue palette as the
// original Material guidelines give it (Material 3 would change them), the sizes and spacings of
// its controls, and their typeface.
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
    // The dark tooltip, at 90 %, and its text.
    readonly property color toolTip: "#616161"
    readonly property real toolTipOpacity: 0.9
    readonly property color textOnToolTip: "white"
    // The snackbar, and its text.
    readonly property color snackbar: "#323232"
    readonly property color textOnSnackbar: "white"
    // Shadows: the app bar's gradient from its darkest tint through a lighter one to nothing,
    // and the faint tint of each ring of the floating action button's.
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

    // The margin of a screen's content from its edges, and of a list item's text from its sides.
    readonly property int keyline: 16
    // The app bar, its shadow below it, and where in the shadow its dark part gives way to the
    // light one that fades out.
    readonly property int appBarHeight: 56
    readonly property int appBarShadowHeight: 6
    readonly property real appBarShadowMiddle: 0.4
    // A list item, and the space above and below its text.
    readonly property int listItemHeight: 48
    readonly property int listItemVerticalPadding: 8
    // The floating action button; its shadow, rings that spread it and how far down it falls;
    // its "add" icon, a plus of two strokes.
    readonly property int floatingButtonSize: 56
    readonly property int floatingButtonShadowSpread: 5
    readonly property int floatingButtonShadowDrop: 3
    readonly property int addIconSize: 14
    readonly property int addIconStroke: 2
    // The tooltip: its height, corners and padding, how far above its control it stands, how
    // close to the window's edges it may come, and how long it fades in and out.
    readonly property int toolTipHeight: 32
    readonly property int toolTipRadius: 2
    readonly property int toolTipVerticalPadding: 8
    readonly property int toolTipHorizontalPadding: 16
    readonly property int toolTipOffset: 24
    readonly property int toolTipMargin: 12
    readonly property int toolTipFadeDuration: 500
    // How long the pointer rests on a control before its tooltip shows.
    readonly property int toolTipDelay: 500
    // The snackbar: the space around its text, and its fade, short enough that the display time
    // is what the eye sees.
    readonly property int snackbarVerticalPadding: 14
    readonly property int snackbarHorizontalPadding: 16
    readonly property int snackbarFadeDuration: 20

    // A loop, not includes(): Qt 6.4's qmllint lets a list only be indexed.
    function installed(family: string): bool {
        const families = Qt.fontFamilies();
        for (let i = 0; i < families.length; ++i) {
            if (families[i] === family)
                return true;
        }
        return false;
    }
}
