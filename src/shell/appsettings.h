// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QQmlEngine;

namespace vantre {

/// The application's title: its display name, its window's title, and the title of the home
/// page's app bar.
inline const QString kApplicationTitle = QStringLiteral("Vantre");

/// The application's id, by which desktops know its windows: the name of its desktop entry and
/// icon, its Wayland app_id and the class of its X11 WM_CLASS.
inline const QString kApplicationId = QStringLiteral("org.vantre.Vantre");

/// The application-wide settings, made before the shell is loaded into `engine`: the display
/// name, the id and icon desktops know the window by, US English whatever the system's language,
/// native glyphs, and Qt Quick's software renderer unless QT_QUICK_BACKEND or QSG_RHI_BACKEND asks
/// for another.
void applyApplicationSettings(QQmlEngine& engine);

} // namespace vantre
