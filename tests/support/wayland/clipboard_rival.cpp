// wayland_clipboard_rival (clipboard_rival.cpp)
// A Wayland client that keeps the clipboard: it takes the selection of a wlroots compositor's
// seat, offering the text "rival", and takes it back the moment another client takes it. Prints
// "ready" once it holds the selection; runs until it is killed. It uses the data-control protocol
// (zwlr_data_control_manager_v1), which needs no window; its four interfaces are declared here
// by hand, as wayland-scanner would generate them.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <unistd.h>
#include <wayland-client.h>

namespace {

// Not const arrays: wl_message takes its types through a non-const pointer.
const wl_interface* kNoTypes[] = {nullptr, nullptr};

extern const wl_interface sourceInterface;
extern const wl_interface deviceInterface;
extern const wl_interface offerInterface;
const wl_interface* kCreateSourceTypes[] = {&sourceInterface};
const wl_interface* kGetDeviceTypes[] = {&deviceInterface, &wl_seat_interface};
const wl_interface* kSelectionTypes[] = {&sourceInterface};
const wl_interface* kOfferTypes[] = {&offerInterface};

const wl_message kManagerRequests[] = {
    {"create_data_source", "n", kCreateSourceTypes},
    {"get_data_device", "no", kGetDeviceTypes},
    {"destroy", "", kNoTypes},
};
const wl_interface managerInterface = {
    "zwlr_data_control_manager_v1", 1, 3, kManagerRequests, 0, nullptr};

const wl_message kDeviceRequests[] = {
    {"set_selection", "?o", kSelectionTypes},
    {"destroy", "", kNoTypes},
};
const wl_message kDeviceEvents[] = {
    {"data_offer", "n", kOfferTypes},
    {"selection", "?o", kOfferTypes},
    {"finished", "", kNoTypes},
};
const wl_interface deviceInterface = {
    "zwlr_data_control_device_v1", 1, 2, kDeviceRequests, 3, kDeviceEvents};

const wl_message kSourceRequests[] = {
    {"offer", "s", kNoTypes},
    {"destroy", "", kNoTypes},
};
const wl_message kSourceEvents[] = {
    {"send", "sh", kNoTypes},
    {"cancelled", "", kNoTypes},
};
const wl_interface sourceInterface = {
    "zwlr_data_control_source_v1", 1, 2, kSourceRequests, 2, kSourceEvents};

const wl_message kOfferRequests[] = {
    {"receive", "sh", kNoTypes},
    {"destroy", "", kNoTypes},
};
const wl_message kOfferEvents[] = {
    {"offer", "s", kNoTypes},
};
const wl_interface offerInterface = {
    "zwlr_data_control_offer_v1", 1, 2, kOfferRequests, 1, kOfferEvents};

enum ManagerRequest : std::uint32_t { CreateDataSource = 0, GetDataDevice = 1 };
enum DeviceRequest : std::uint32_t { SetSelection = 0 };
enum SourceRequest : std::uint32_t { Offer = 0, DestroySource = 1 };
enum OfferRequest : std::uint32_t { DestroyOffer = 1 };

struct Rival {
    wl_proxy* manager = nullptr;
    wl_seat* seat = nullptr;
    wl_proxy* device = nullptr;
};

void takeSelection(Rival& rival);

// The selection's content, written to whoever asks for it.
void sourceSend(void*, wl_proxy*, const char*, std::int32_t fd)
{
    const char text[] = "rival";
    [[maybe_unused]] const auto written = write(fd, text, sizeof text - 1);
    close(fd);
}

// Another client took the selection: take it back at once.
void sourceCancelled(void* data, wl_proxy* source)
{
    wl_proxy_marshal_flags(source, DestroySource, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    takeSelection(*static_cast<Rival*>(data));
}

struct SourceListener {
    void (*send)(void*, wl_proxy*, const char*, std::int32_t);
    void (*cancelled)(void*, wl_proxy*);
};
const SourceListener kSourceListener = {sourceSend, sourceCancelled};

void takeSelection(Rival& rival)
{
    auto* source =
        wl_proxy_marshal_flags(rival.manager, CreateDataSource, &sourceInterface, 1, 0, nullptr);
    wl_proxy_add_listener(
        source, reinterpret_cast<void (**)()>(const_cast<SourceListener*>(&kSourceListener)),
        &rival);
    for (const char* type : {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING"}) {
        wl_proxy_marshal_flags(source, Offer, nullptr, 1, 0, type);
    }
    wl_proxy_marshal_flags(rival.device, SetSelection, nullptr, 1, 0, source);
}

// Offers of other clients' selections are of no interest: each is let go as it comes.
struct DeviceListener {
    void (*dataOffer)(void*, wl_proxy*, wl_proxy*);
    void (*selection)(void*, wl_proxy*, wl_proxy*);
    void (*finished)(void*, wl_proxy*);
};
const DeviceListener kDeviceListener = {
    [](void*, wl_proxy*, wl_proxy* offer) {
        wl_proxy_marshal_flags(offer, DestroyOffer, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    },
    [](void*, wl_proxy*, wl_proxy*) {},
    [](void*, wl_proxy*) {},
};

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t)
{
    auto* rival = static_cast<Rival*>(data);
    if (std::strcmp(interface, managerInterface.name) == 0) {
        rival->manager =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &managerInterface, 1));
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
    rival.device = wl_proxy_marshal_flags(rival.manager, GetDataDevice, &deviceInterface, 1, 0,
                                          nullptr, rival.seat);
    wl_proxy_add_listener(
        rival.device, reinterpret_cast<void (**)()>(const_cast<DeviceListener*>(&kDeviceListener)),
        &rival);
    takeSelection(rival);
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);
    while (wl_display_dispatch(display) != -1) {
    }
    return 0;
}
