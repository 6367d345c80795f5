// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

namespace vantre {

/// Thrown when the clipboard did not take the text.
class ClipboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Replaces the system clipboard's content with `text` as plain text, unchanged, marked secret
/// for clipboard managers on X11 and Wayland, and returns once
/// the platform has taken it. QClipboard reports nothing of a write, so it is checked right after
/// it as the platform allows: the selection's owner asked of the X server, ownership once the
/// Wayland compositor has answered, Windows' own answer, or the text read back where ownership
/// cannot be known.
/// @throws ClipboardError when the clipboard did not take the text, saying what was observed.
void setClipboardText(const QString& text);

} // namespace vantre
