// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantre.Home
import Vantre.Style

T.Page {
    id: page

    required title
    // Where the copy confirmation goes: the application's messenger.
    required property Messenger messenger

    // A page reads as a tab to assistive technology, which Qt 6.4 does not let a control change;
    // there are no tabs here, so the page's controls are presented as the window's own.
    Accessible.ignored: true

    background: Rectangle {
        color: Theme.background
    }

    header: T.ToolBar {
        implicitHeight: Theme.appBarHeight

        // The app bar at elevation 4, its shadow a gradient below it: Material's own elevation
        // needs shaders, which not every scene graph renderer has.
        background: Rectangle {
            color: Theme.primary

            Rectangle {
                anchors.top: parent.bottom
                width: parent.width
                height: 6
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
            x: 16
            width: parent.width - 2 * x
            elide: Text.ElideRight
            color: Theme.textOnPrimary
            font.pixelSize: Theme.titleSize
            font.weight: Theme.mediumWeight
            text: page.title
        }
    }

    MyHomePageState {
        id: homeState
    }

    PhraseCopier {
        id: copier

        onCopied: page.messenger.showSnackbar("Text Copied!", 100)
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        spacing: 0

        Label {
            id: caption

            objectName: "caption"
            Layout.alignment: Qt.AlignHCenter
            text: "Tap the text to copy"
        }

        PhraseRow {
            id: phraseRow

            objectName: "phraseRow"
            Layout.fillWidth: true
            phrase: homeState.phrase
            Accessible.description: caption.text
            onClicked: copier.copy(homeState.phrase)
        }
    }

    AddButton {
        objectName: "addButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        // Above the snackbar while it shows, as Material moves a floating action button.
        anchors.bottomMargin: 16 + (page.messenger.snackbar.visible ? page.messenger.snackbar.height : 0)
        onClicked: {
            homeState._incrementCounter();
            // Heard where the focus stays, on the button.
            page.messenger.announce(phraseRow.Accessible.name);
        }
    }
}
