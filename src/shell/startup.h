// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/platform.h"

#include <QSize>

class QObject;

namespace vantre {

class WindowManager;

/// The main window's size once it is ready, in logical pixels: a phone-like portrait shape.
inline constexpr QSize kInitialWindowSize{385, 835};

/// On a desktop system, initialises `windowManager` and waits for it, then asks it to wait
/// until the window is ready to show without waiting for that here: the resize to
/// kInitialWindowSize runs later, on `context`'s thread, once the window is ready. On any other
/// system it makes no request at all.
void setUpDesktopWindow(OperatingSystem system, WindowManager& windowManager, QObject* context);

} // namespace vantre
