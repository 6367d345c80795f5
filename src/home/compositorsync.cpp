#include "home/compositorsync.h"

#if defined(VANTRE_WITH_WAYLAND)
#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>
#endif

namespace vantre {

void waitForCompositor()
{
#if defined(VANTRE_WITH_WAYLAND)
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    auto* display = static_cast<wl_display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
    if (!display) {
        return;
    }
    // A round trip on a queue of its own leaves Qt's queue alone; the events it brings in for
    // Qt's objects (a cancelled data source) are then delivered here, on Qt's thread.
    wl_event_queue* queue = wl_display_create_queue(display);
    wl_display_roundtrip_queue(display, queue);
    wl_event_queue_destroy(queue);
    wl_display_dispatch_pending(display);
#endif
}

} // namespace vantre
