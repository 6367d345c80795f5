import QtQuick
import QtQuick.Controls.Material

// A list item whose only content is the phrase. A long phrase wraps onto further lines, after
// a comma where it can; it is never cut short.
ItemDelegate {
    id: row

    required property string phrase

    // A zero-width space after each comma gives the line breaker a place between words.
    text: phrase.replace(/,/g, ",\u200b")

    contentItem: Label {
        text: row.text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
}
