#include "shell/appsettings.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>

namespace vantre {

void applyApplicationSettings(QQmlEngine& engine)
{
    QGuiApplication::setApplicationDisplayName(kApplicationTitle);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    engine.setUiLanguage(QStringLiteral("en_US"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

} // namespace vantre
