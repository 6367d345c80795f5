// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// What Vantre's window shows at start-up, drawn as Vantre draws it, in Qt Quick Templates controls
// (window, page, tool bar, labels, buttons, a tooltip and a popup, both closed) and plain items,
// with none of Vantre's own code.
T.ApplicationWindow {
    width: 385
    height: 835
    visible: true
    color: "#FAFAFA"
    // Vantre's typeface where it is installed; fontconfig's nearest face otherwise.
    font.family: "Roboto"
    font.pixelSize: 14

    T.Page {
        anchors.fill: parent

        background: Rectangle {
            color: "#FAFAFA"
        }

        header: T.ToolBar {
            implicitHeight: 56

            background: Rectangle {
                color: "#2196F3"

                Rectangle {
                    anchors.top: parent.bottom
                    width: parent.width
                    height: 6
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: Qt.rgba(0, 0, 0, 0.24)
                        }
                        GradientStop {
                            position: 0.4
                            color: Qt.rgba(0, 0, 0, 0.08)
                        }
                        GradientStop {
                            position: 1
                            color: "transparent"
                        }
                    }
                }
            }

            T.Label {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                color: "white"
                font.pixelSize: 20
                font.weight: Font.Medium
                text: "Vantre"
            }
        }

        Column {
            anchors.centerIn: parent
            width: parent.width

            T.Label {
                x: Math.round((parent.width - width) / 2)
                color: "#DD000000"
                text: "Tap the text to copy"
            }

            T.AbstractButton {
                width: parent.width
                implicitHeight: 48
            }
        }

        T.AbstractButton {
            id: addButton

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            width: 56
            height: 56

            background: Item {
                Repeater {
                    model: 5

                    Rectangle {
                        required property int index

                        x: -index
                        y: 3 - index
                        width: parent.width + 2 * index
                        height: width
                        radius: width / 2
                        color: Qt.rgba(0, 0, 0, 0.05)
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "#2196F3"
                }
            }

            contentItem: Item {
                Rectangle {
                    anchors.centerIn: parent
                    width: 14
                    height: 2
                    color: "white"
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: 2
                    height: 14
                    color: "white"
                }
            }

            T.ToolTip {
                text: "Increment"

                contentItem: Text {
                    text: "Increment"
                    color: "white"
                }

                background: Rectangle {
                    color: "#616161"
                }
            }
        }
    }

    T.Popup {
        width: parent.width
        closePolicy: T.Popup.NoAutoClose

        background: Rectangle {
            color: "#323232"
        }

        contentItem: Text {
            color: "white"
            text: "Text Copied!"
        }
    }
}
