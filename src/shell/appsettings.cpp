// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/appsettings.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QResource>

#include <bit>
#include <utility>

namespace vantre {
namespace {

// The icon's pixels, stored as a raster pixmap holds them: no decoder, and no copy.
QIcon windowIcon()
{
    static_assert(std::endian::native == std::endian::little, "the pixels are stored B, G, R, A");
    constexpr int side = VANTRE_WINDOW_ICON_SIDE;
    const QByteArray pixels =
        QResource(QStringLiteral(":/icons/window-icon.argb32pm")).uncompressedData();
    Q_ASSERT(pixels.size() == side * side * 4);
    QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                 QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(std::move(image)));
}

} // namespace

void applyApplicationSettings(QQmlEngine& engine)
{
    QGuiApplication::setApplicationDisplayName(kApplicationTitle);
    // Qt names a window's WM_CLASS class after the application and its Wayland app_id after the
    // desktop entry; X11 also takes the icon from the window itself.
    QGuiApplication::setApplicationName(kApplicationId);
    QGuiApplication::setDesktopFileName(kApplicationId);
    QGuiApplication::setWindowIcon(windowIcon());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    engine.setUiLanguage(QStringLiteral("en_US"));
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
