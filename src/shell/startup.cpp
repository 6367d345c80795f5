// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include "shell/windowmanager.h"

namespace vantre {

void setUpDesktopWindow(OperatingSystem system, WindowManager& windowManager, QObject* context)
{
    if (!isDesktop(system)) {
        return;
    }
    windowManager.initialise().waitForFinished();
    // Not awaited: the application starts at once and the resize lands when the window is ready.
    windowManager.waitUntilReadyToShow().then(
        context, [&windowManager] { windowManager.setSize(kInitialWindowSize); });
}

} // namespace vantre
