// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QQmlApplicationEngine;
class QQuickWindow;

namespace vantre {

/// Loads the application shell into `engine` as the program shows it: the application settings,
/// then MyApp with the application's title, its window at the start-up size from its first
/// frame. Returns the shell's window, or nullptr if it could not be loaded.
QQuickWindow* loadShell(QQmlApplicationEngine& engine);

} // namespace vantre
