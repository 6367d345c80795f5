#include "shell/appsettings.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>

namespace vantre {

void applyApplicationSettings(QQmlEngine& engine)
{
    QGuiApplication::setApplicationDisplayName(kApplicationTitle);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    engine.setUiLanguage(QStringLiteral("en_US"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The system's own glyphs, which every renderer draws alike; the software renderer has no
    // other kind.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    // On the CPU, Qt Quick draws this page sooner after launch and in a third of the memory that
    // bringing up OpenGL takes. Qt's own variables still choose another renderer.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") &&
        !qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

} // namespace vantre
