// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Vantre.Home
import Vantre.Services
import Vantre.Style

Page {
    id: page

    required title
    // Where the copy confirmation goes: the application's messenger.
    required property Messenger messenger
    // How long the copy confirmation shows, from its first full frame.
    readonly property int confirmationMilliseconds: 100

    // A page reads as a tab to assistive technology, which Qt 6.4 does not let a control change;
    // there are no tabs here, so the page's controls are presented as the window's own.
    Accessible.ignored: true

    header: AppBar {
        title: page.title
    }

    MyHomePageState {
        id: homeState
    }

    PhraseCopier {
        id: copier

        onCopied: page.messenger.showSnackbar("Text Copied!", page.confirmationMilliseconds)
    }

    Column {
        anchors.centerIn: parent
        width: parent.width

        Label {
            id: caption

            objectName: "caption"
            x: Math.round((parent.width - width) / 2)
            text: "Tap the text to copy"
        }

        PhraseRow {
            id: phraseRow

            objectName: "phraseRow"
            width: parent.width
            phrase: homeState.phrase
            Accessible.description: caption.text
            onClicked: copier.copy(homeState.phrase)
        }
    }

    FloatingActionButton {
        objectName: "addButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.keyline
        // Above the snackbar while it shows, as Material moves a floating action button.
        anchors.bottomMargin: Theme.keyline + page.messenger.bottomInset
        text: "Increment"
        onClicked: {
            homeState._incrementCounter();
            // Heard where the focus stays, on the button.
            page.messenger.announce(phraseRow.Accessible.name);
        }
    }
}
