// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// A page on the light theme's background.
T.Page {
    background: Rectangle {
        color: Theme.background
    }
}
