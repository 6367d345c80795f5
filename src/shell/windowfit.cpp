// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windowfit.h"

#include <algorithm>

namespace vantre {

QRect fitInto(const QRect& room, const QMargins& frame, QPoint position, QSize size)
{
    const QSize largest = room.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    const QSize fitted = size.boundedTo(largest);
    // The framed window's top left, moved in no further than needed.
    const QRect framed(position - QPoint(frame.left(), frame.top()), fitted.grownBy(frame));
    // A frame larger than the room leaves the window at the room's top left.
    const int left =
        std::max(room.left(), std::min(framed.left(), room.right() + 1 - framed.width()));
    const int top =
        std::max(room.top(), std::min(framed.top(), room.bottom() + 1 - framed.height()));
    return {QPoint(left + frame.left(), top + frame.top()), fitted};
}

} // namespace vantre
