// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T
import Vantre.Home
import Vantre.Services
import Vantre.Style

// The application shell: the window in Material's light theme, and the home page.
T.ApplicationWindow {
    id: shell

    // The application's title, shown by the home page's app bar.
    required property string applicationTitle

    // What the platform shows for the application, and the name assistive technology gives the
    // window.
    title: applicationTitle
    visible: true

    color: Theme.background
    font: Theme.bodyFont

    MyHomePage {
        anchors.fill: parent
        title: shell.applicationTitle
        messenger: appMessenger
    }

    Messenger {
        id: appMessenger

        objectName: "messenger"
        anchors.fill: parent
    }
}
