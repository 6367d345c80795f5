// SPDX-License-Identifier: GPL-3.0-or-later
// wayland_clipboard_rival (clipboard_rival.cpp)
// A Wayland client that keeps the clipboard: it takes the selection of a wlroots compositor's
// seat, offering the text "rival", and takes it back the moment another client takes it. Prints
// "ready" once it holds the selection; runs until it is killed. It uses the data-control protocol
// (zwlr_data_control_manager_v1), which needs no window.

#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <unistd.h>
#include <wayland-client.h>

namespace {

struct Rival {
    zwlr_data_control_manager_v1* manager = nullptr;
    wl_seat* seat = nullptr;
    zwlr_data_control_device_v1* device = nullptr;
};

void takeSelection(Rival& rival);

// The selection's content, written to whoever asks for it.
void sourceSend(void*, zwlr_data_control_source_v1*, const char*, std::int32_t fd)
{
    const char text[] = "rival";
    [[maybe_unused]] const auto written = write(fd, text, sizeof text - 1);
    close(fd);
}

// Another client took the selection: take it back at once.
void sourceCancelled(void* data, zwlr_data_control_source_v1* source)
{
    zwlr_data_control_source_v1_destroy(source);
    takeSelection(*static_cast<Rival*>(data));
}

const zwlr_data_control_source_v1_listener kSourceListener = {sourceSend, sourceCancelled};

void takeSelection(Rival& rival)
{
    zwlr_data_control_source_v1* source =
        zwlr_data_control_manager_v1_create_data_source(rival.manager);
    zwlr_data_control_source_v1_add_listener(source, &kSourceListener, &rival);
    for (const char* type : {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING"}) {
        zwlr_data_control_source_v1_offer(source, type);
    }
    zwlr_data_control_device_v1_set_selection(rival.device, source);
}

// Offers of other clients' selections are of no interest: each is let go as it comes.
const zwlr_data_control_device_v1_listener kDeviceListener = {
    [](void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
        zwlr_data_control_offer_v1_destroy(offer);
    },
    [](void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1*) {},
    [](void*, zwlr_data_control_device_v1*) {},
    [](void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1*) {},
};

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t)
{
    auto* rival = static_cast<Rival*>(data);
    if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0) {
        rival->manager = static_cast<zwlr_data_control_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !rival->seat) {
        rival->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
}

const wl_registry_listener kRegistryListener = {global, [](void*, wl_registry*, std::uint32_t) {}};

} // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wayland_clipboard_rival: cannot connect to the compositor\n");
        return 2;
    }
    Rival rival;
    wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, &rival);
    wl_display_roundtrip(display);
    if (!rival.manager || !rival.seat) {
        std::fprintf(stderr, "wayland_clipboard_rival: the compositor offers no data control\n");
        return 2;
    }
    rival.device = zwlr_data_control_manager_v1_get_data_device(rival.manager, rival.seat);
    zwlr_data_control_device_v1_add_listener(rival.device, &kDeviceListener, &rival);
    takeSelection(rival);
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);
    while (wl_display_dispatch(display) != -1) {
    }
    return 0;
}
