// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts

// What Vantre's window shows at start-up, in the plainest Qt Quick Controls.
ApplicationWindow {
    width: 385
    height: 835
    visible: true

    Material.theme: Material.Light
    Material.primary: Material.Blue
    Material.accent: Material.Blue

    header: ToolBar {
        Label {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            text: "Vantre"
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Tap the text to copy"
        }

        ItemDelegate {
            Layout.fillWidth: true
        }
    }

    RoundButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        highlighted: true
        text: "+"
    }
}
