// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMimeData;

namespace vantre {

/// Lets go of the data the program gave the system clipboard once nothing serves it any longer,
/// since its text is a phrase. Qt's X11 and Windows clipboards delete what they were given once
/// another write or program replaces it. On Wayland, Qt keeps what it was given after another
/// client has taken the selection, until the next write; and Qt 6.4 never deletes it at all.
/// Gives `data` to the clipboard (which takes it over, as QClipboard::setMimeData does), then
/// clears the data given before (its text freed, and so wiped: protection/wipingfree.cpp) where
/// Qt kept it, deleting it where Qt 6.4 would not; on Wayland it clears the latest too once
/// another client has taken the selection.
void giveToClipboard(QMimeData* data);

} // namespace vantre
