// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFuture>
#include <QSize>

namespace vantre {

/// The desktop window manager as start-up uses it.
class WindowManager {
public:
    virtual ~WindowManager() = default;

    /// Readies the window manager to take the other requests.
    [[nodiscard]] virtual QFuture<void> initialise() = 0;

    /// Completes once the application's window exists and can be shown, after bringing it out
    /// of full-screen, maximised or minimised state into its normal state.
    [[nodiscard]] virtual QFuture<void> waitUntilReadyToShow() = 0;

    /// Gives the window `size` in logical pixels, keeping its position, without animation. Where
    /// the screen's available area cannot hold that size with the window's frame, the window
    /// takes the largest size up to it that it can, moved in just far enough to be whole on
    /// screen. The platform may apply it a little later: the resize is the last step of start-up,
    /// and nothing waits for it.
    virtual void setSize(QSize size) = 0;

protected:
    WindowManager() = default;
    WindowManager(const WindowManager&) = default;
    WindowManager& operator=(const WindowManager&) = default;
};

} // namespace vantre
