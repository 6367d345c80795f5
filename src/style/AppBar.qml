// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// Material's top app bar at elevation 4, showing `title` from the keyline; its shadow is a
// gradient below it: Material's own elevation needs shaders, which not every scene graph renderer
// has.
T.ToolBar {
    id: control

    property string title

    implicitHeight: Theme.appBarHeight

    background: Rectangle {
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
                    position: 0.4
                    color: Theme.shadowLight
                }
                GradientStop {
                    position: 1
                    color: "transparent"
                }
            }
        }
    }

    Label {
        objectName: "appBarTitle"
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.keyline
        width: parent.width - 2 * x
        elide: Text.ElideRight
        color: Theme.textOnPrimary
        font.pixelSize: Theme.titleSize
        font.weight: Theme.mediumWeight
        text: control.title
    }
}
