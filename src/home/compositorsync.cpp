// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/compositorsync.h"

#if defined(VANTRE_WITH_WAYLAND)
#include <QGuiApplication>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QtGui/qguiapplication_platform.h>
#else
// Qt 6.4 reaches the display only through its platform plugin's private interface.
#include <qpa/qplatformnativeinterface.h>
#endif

#include <wayland-client.h>
#endif

namespace vantre {

#if defined(VANTRE_WITH_WAYLAND)
namespace {

wl_display* waylandDisplay()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>()->display();
#else
    return static_cast<wl_display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
#endif
}

} // namespace
#endif

void waitForCompositor()
{
#if defined(VANTRE_WITH_WAYLAND)
    wl_display* display = waylandDisplay();
    // A round trip on a queue of its own leaves Qt's queue alone; the events it brings in for
    // Qt's objects (a cancelled data source) are then delivered here, on Qt's thread.
    wl_event_queue* queue = wl_display_create_queue(display);
    wl_display_roundtrip_queue(display, queue);
    wl_event_queue_destroy(queue);
    wl_display_dispatch_pending(display);
#endif
}

} // namespace vantre
