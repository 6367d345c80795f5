// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Vantre.Style

// The list item whose only content is the phrase. A long phrase wraps onto further lines, after
// a comma where it can; it is never cut short. Assistive technology meets a button named by the
// phrase's words.
ListItemButton {
    required property string phrase

    // A zero-width space after each comma gives the line breaker a place between words.
    text: phrase.replace(/,/g, ",\u200b")
    // A space after each comma makes a speech synthesizer pause between the words.
    Accessible.name: phrase !== "" ? phrase.replace(/,/g, ", ") : "No phrase yet"
}
