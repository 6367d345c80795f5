// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// What Vantre's window shows at start-up, in the plainest Qt Quick Templates controls with
// plain items for their looks.
T.ApplicationWindow {
    width: 385
    height: 835
    visible: true
    color: "#FAFAFA"
    font.pixelSize: 14

    header: T.ToolBar {
        implicitHeight: 56

        background: Rectangle {
            color: "#2196F3"
        }

        T.Label {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            color: "white"
            font.pixelSize: 20
            text: "Vantre"
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width

        T.Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Tap the text to copy"
        }

        T.ItemDelegate {
            Layout.fillWidth: true
            implicitHeight: 48
        }
    }

    T.RoundButton {
        id: addButton

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        text: "+"

        background: Rectangle {
            radius: 28
            color: "#2196F3"
        }
        contentItem: Text {
            text: addButton.text
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
