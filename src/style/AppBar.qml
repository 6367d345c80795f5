// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// Material's top app bar at elevation 4, showing `title` from the keyline; its shadow is a
// gradient below it: Material's own elevation needs shaders, which not every scene graph renderer
// has.
T.ToolBar {
    id: control

    property string title

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    leftPadding: Theme.keyline
    rightPadding: Theme.keyline
    font.pixelSize: Theme.titleSize
    font.weight: Theme.mediumWeight

    contentItem: Label {
        objectName: "appBarTitle"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: Theme.textOnPrimary
        font: control.font
        text: control.title
    }

    background: Rectangle {
        implicitHeight: Theme.appBarHeight
        color: Theme.primary

        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: Theme.appBarShadowHeight
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Theme.shadowDark
                }
                GradientStop {
                    position: Theme.appBarShadowMiddle
                    color: Theme.shadowLight
                }
                GradientStop {
                    position: 1
                    color: "transparent"
                }
            }
        }
    }
}
