// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Templates as T

// Text in the light theme's primary text colour, in the font of the control it is in.
T.Label {
    color: Theme.text
}
