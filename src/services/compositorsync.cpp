// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/compositorsync.h"

#if defined(VANTRE_WITH_WAYLAND)
#include <QGuiApplication>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QtGui/qguiapplication_platform.h>
#else
// Qt 6.4 reaches the display only through its platform plugin's private interface.
#include <qpa/qplatformnativeinterface.h>
#endif

#include <dlfcn.h>

struct wl_display;
struct wl_event_queue;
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

// The client library's calls, taken from the copy Qt's Wayland platform plugin has loaded: the
// program does not link it, so that it is not loaded on X11 or Windows, where nothing needs it.
// Their types are written here as the library's header declares them (its ABI, that of
// libwayland-client.so.0, has not changed since 1.0), so that building needs no Wayland files.
struct WaylandClient {
    wl_event_queue* (*createQueue)(wl_display*) = nullptr;
    int (*roundtripQueue)(wl_display*, wl_event_queue*) = nullptr;
    void (*destroyQueue)(wl_event_queue*) = nullptr;
    int (*dispatchPending)(wl_display*) = nullptr;

    WaylandClient()
    {
        void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (library == nullptr) {
            return;
        }
        resolve(library, createQueue, "wl_display_create_queue");
        resolve(library, roundtripQueue, "wl_display_roundtrip_queue");
        resolve(library, destroyQueue, "wl_event_queue_destroy");
        resolve(library, dispatchPending, "wl_display_dispatch_pending");
    }

    [[nodiscard]] bool loaded() const
    {
        return createQueue && roundtripQueue && destroyQueue && dispatchPending;
    }

private:
    template <typename Function>
    static void resolve(void* library, Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(dlsym(library, name));
    }
};

} // namespace
#endif

void waitForCompositor()
{
#if defined(VANTRE_WITH_WAYLAND)
    static const WaylandClient client;
    wl_display* display = waylandDisplay();
    if (!client.loaded() || display == nullptr) {
        return;
    }
    // A round trip on a queue of its own leaves Qt's queue alone; the events it brings in for
    // Qt's objects (a cancelled data source) are then delivered here, on Qt's thread.
    wl_event_queue* queue = client.createQueue(display);
    client.roundtripQueue(display, queue);
    client.destroyQueue(queue);
    client.dispatchPending(display);
#endif
}

} // namespace vantre
