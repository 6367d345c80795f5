#pragma once

#include <QString>

class QQmlEngine;

namespace vantre {

/// The application's title: its display name, its window's title, and the title of the home
/// page's app bar.
inline const QString kApplicationTitle = QStringLiteral("Vantre");

/// The application-wide settings, made before the shell is loaded into `engine`: the display
/// name, US English whatever the system's language, the Material style, native glyphs, and Qt
/// Quick's software renderer unless QT_QUICK_BACKEND or QSG_RHI_BACKEND asks for another.
void applyApplicationSettings(QQmlEngine& engine);

} // namespace vantre
