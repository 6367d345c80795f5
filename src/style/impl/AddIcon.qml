// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Vantre.Style

// Material's "add" icon: a plus of two strokes, centred.
Item {
    id: icon

    property color color: Theme.textOnPrimary

    Rectangle {
        anchors.centerIn: parent
        width: Theme.addIconSize
        height: Theme.addIconStroke
        color: icon.color
    }

    Rectangle {
        anchors.centerIn: parent
        width: Theme.addIconStroke
        height: Theme.addIconSize
        color: icon.color
    }
}
