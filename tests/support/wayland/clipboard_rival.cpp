// SPDX-License-Identifier: GPL-3.0-or-later
// wayland_clipboard_rival (clipboard_rival.cpp)
// A Wayland client that keeps the clipboard: it takes the selection of the compositor's seat,
// offering the text "rival", and takes it back the moment another client takes it. Prints
// "ready through" and the manager it uses once it holds the selection; runs until it is
// killed. It needs no window: it uses the data-control protocol, the standard one
// (ext_data_control_manager_v1, which current compositors offer) where the compositor has it,
// and otherwise wlroots' own (zwlr_data_control_manager_v1, which older ones offer).

#include "ext-data-control-v1-client-protocol.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <unistd.h>
#include <wayland-client.h>

namespace {

// The two protocols have the same requests and events under different names: each is described
// here once, by its prefix.
#define VANTRE_DATA_CONTROL(Name, prefix)                                                          \
    struct Name {                                                                                  \
        using Manager = prefix##_manager_v1;                                                       \
        using Device = prefix##_device_v1;                                                         \
        using Source = prefix##_source_v1;                                                         \
        using Offer = prefix##_offer_v1;                                                           \
        using SourceListener = prefix##_source_v1_listener;                                        \
        using DeviceListener = prefix##_device_v1_listener;                                        \
        static constexpr const wl_interface* kManager = &prefix##_manager_v1_interface;            \
        static Source* createSource(Manager* manager)                                              \
        {                                                                                          \
            return prefix##_manager_v1_create_data_source(manager);                                \
        }                                                                                          \
        static Device* getDevice(Manager* manager, wl_seat* seat)                                  \
        {                                                                                          \
            return prefix##_manager_v1_get_data_device(manager, seat);                             \
        }                                                                                          \
        static void listen(Source* source, const SourceListener* listener, void* data)             \
        {                                                                                          \
            prefix##_source_v1_add_listener(source, listener, data);                               \
        }                                                                                          \
        static void listen(Device* device, const DeviceListener* listener, void* data)             \
        {                                                                                          \
            prefix##_device_v1_add_listener(device, listener, data);                               \
        }                                                                                          \
        static void offer(Source* source, const char* type)                                        \
        {                                                                                          \
            prefix##_source_v1_offer(source, type);                                                \
        }                                                                                          \
        static void setSelection(Device* device, Source* source)                                   \
        {                                                                                          \
            prefix##_device_v1_set_selection(device, source);                                      \
        }                                                                                          \
        static void destroy(Source* source) { prefix##_source_v1_destroy(source); }                \
        static void destroy(Offer* offer) { prefix##_offer_v1_destroy(offer); }                    \
    }

VANTRE_DATA_CONTROL(ExtDataControl, ext_data_control);
VANTRE_DATA_CONTROL(WlrDataControl, zwlr_data_control);

#undef VANTRE_DATA_CONTROL

template <typename Protocol> class Rival {
public:
    Rival(typename Protocol::Manager* manager, wl_seat* seat)
        : m_manager(manager)
        , m_device(Protocol::getDevice(manager, seat))
    {
        Protocol::listen(m_device, &kDeviceListener, this);
    }

    void takeSelection()
    {
        typename Protocol::Source* source = Protocol::createSource(m_manager);
        Protocol::listen(source, &kSourceListener, this);
        for (const char* type : {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING"}) {
            Protocol::offer(source, type);
        }
        Protocol::setSelection(m_device, source);
    }

private:
    using Source = typename Protocol::Source;
    using Device = typename Protocol::Device;
    using Offer = typename Protocol::Offer;

    static constexpr typename Protocol::SourceListener kSourceListener = {
        // The selection's content, written to whoever asks for it.
        [](void*, Source*, const char*, std::int32_t fd) {
            const char text[] = "rival";
            [[maybe_unused]] const auto written = write(fd, text, sizeof text - 1);
            close(fd);
        },
        // Another client took the selection: take it back at once.
        [](void* rival, Source* source) {
            Protocol::destroy(source);
            static_cast<Rival*>(rival)->takeSelection();
        },
    };

    // Offers of other clients' selections are of no interest: each is let go as it comes.
    static constexpr typename Protocol::DeviceListener kDeviceListener = {
        [](void*, Device*, Offer* offer) { Protocol::destroy(offer); },
        [](void*, Device*, Offer*) {},
        [](void*, Device*) {},
        [](void*, Device*, Offer*) {},
    };

    typename Protocol::Manager* m_manager;
    Device* m_device;
};

// What the compositor offers: the name of each data-control manager's global, and a seat.
struct Globals {
    std::uint32_t ext = 0;
    std::uint32_t wlr = 0;
    wl_seat* seat = nullptr;
};

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, ExtDataControl::kManager->name) == 0) {
        globals->ext = name;
    } else if (std::strcmp(interface, WlrDataControl::kManager->name) == 0) {
        globals->wlr = name;
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat) {
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
}

const wl_registry_listener kRegistryListener = {global, [](void*, wl_registry*, std::uint32_t) {}};

// Takes the selection through `Protocol`, whose manager is the global `name`, and keeps it.
template <typename Protocol>
int keepSelection(wl_display* display, wl_registry* registry, std::uint32_t name, wl_seat* seat)
{
    auto* manager = static_cast<typename Protocol::Manager*>(
        wl_registry_bind(registry, name, Protocol::kManager, 1));
    Rival<Protocol> rival(manager, seat);
    rival.takeSelection();
    wl_display_roundtrip(display);
    std::printf("ready through %s\n", Protocol::kManager->name);
    std::fflush(stdout);
    while (wl_display_dispatch(display) != -1) {
    }
    return 0;
}

} // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wayland_clipboard_rival: cannot connect to the compositor\n");
        return 2;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || (!globals.ext && !globals.wlr)) {
        std::fprintf(stderr, "wayland_clipboard_rival: the compositor offers no data control\n");
        return 2;
    }
    return globals.ext
               ? keepSelection<ExtDataControl>(display, registry, globals.ext, globals.seat)
               : keepSelection<WlrDataControl>(display, registry, globals.wlr, globals.seat);
}
