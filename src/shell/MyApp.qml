// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.Material
import Vantre.Home

// The application shell: a light Material theme from the blue palette, and the home page.
ApplicationWindow {
    id: shell

    // The application's title, shown by the home page's app bar.
    required property string applicationTitle

    // What the platform shows for the application, and the name assistive technology gives the
    // window.
    title: applicationTitle
    visible: true

    Material.theme: Material.Light
    Material.primary: Material.Blue
    Material.accent: Material.Blue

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
