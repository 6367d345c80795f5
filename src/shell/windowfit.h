// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace vantre {

/// Where a window whose client area is at `position` goes when it is given `size`: `size`
/// itself where the window with its `frame` fits into `room` (the screen's available area),
/// otherwise the largest size up to it that does; and the position, kept unless the framed
/// window would then stick out of `room`, in which case it moves in just far enough.
/// All in logical pixels.
[[nodiscard]] QRect fitInto(const QRect& room, const QMargins& frame, QPoint position, QSize size);

} // namespace vantre
