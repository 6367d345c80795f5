// SPDX-License-Identifier: GPL-3.0-or-later
// wayland_clipboard_front (clipboard_front.cpp) SOCKET: a Wayland socket at the path SOCKET in
// front of the compositor (WAYLAND_DISPLAY) for the program under test, with a rival clipboard
// owner behind it that decides each write the program makes. Told "contest" on standard input,
// then after a client's wl_data_device.set_selection it holds back the compositor's answer to the
// client's next wl_display.sync, has the rival take the selection, and passes that answer on only
// after the compositor's wl_data_source.cancelled for the client's offer: the client's first
// round trip after its write finds the write taken over, whatever either process's speed (the
// order the compositor would have sent had the rival come first). Told "yield", it lets writes
// stand. It answers each command with "contesting" or "yielding" once that holds, and requests
// for its selection with the text "rival". The rival speaks the data-control protocol, the
// standard one (ext_data_control_manager_v1) where the compositor has it, and otherwise wlroots'
// own (zwlr_data_control_manager_v1). Prints "ready SOCKET" once it takes clients; ends when its
// input does.

#include "ext-data-control-v1-client-protocol.h"
#include "support/socket_relay.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <list>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <wayland-client.h>

namespace {

using Clock = std::chrono::steady_clock;

// The two protocols have the same requests and events under different names: each is described
// here once, by its prefix.
#define VANTRE_DATA_CONTROL(Name, prefix)                                                          \
    struct Name {                                                                                  \
        using Manager = prefix##_manager_v1;                                                       \
        using Device = prefix##_device_v1;                                                         \
        using Source = prefix##_source_v1;                                                         \
        using SourceListener = prefix##_source_v1_listener;                                        \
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
        static void offer(Source* source, const char* type)                                        \
        {                                                                                          \
            prefix##_source_v1_offer(source, type);                                                \
        }                                                                                          \
        static void setSelection(Device* device, Source* source)                                   \
        {                                                                                          \
            prefix##_device_v1_set_selection(device, source);                                      \
        }                                                                                          \
        static void destroy(Source* source) { prefix##_source_v1_destroy(source); }                \
    }

VANTRE_DATA_CONTROL(ExtDataControl, ext_data_control);
VANTRE_DATA_CONTROL(WlrDataControl, zwlr_data_control);

#undef VANTRE_DATA_CONTROL

// The rival: takes the selection of the compositor's seat when told to, offering "rival".
class Rival {
public:
    virtual ~Rival() = default;
    virtual void take() = 0;
};

template <typename Protocol> class DataControlRival final : public Rival {
public:
    DataControlRival(wl_registry* registry, std::uint32_t name, wl_seat* seat)
        : m_manager(static_cast<typename Protocol::Manager*>(
              wl_registry_bind(registry, name, Protocol::kManager, 1)))
        , m_device(Protocol::getDevice(m_manager, seat))
    {
    }

    void take() override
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

    static constexpr typename Protocol::SourceListener kSourceListener = {
        // The selection's content, written to whoever asks for it.
        [](void*, Source*, const char*, std::int32_t fd) {
            const char text[] = "rival";
            [[maybe_unused]] const auto written = write(fd, text, sizeof text - 1);
            close(fd);
        },
        // Another client took the selection.
        [](void*, Source* source) { Protocol::destroy(source); },
    };

    typename Protocol::Manager* m_manager;
    typename Protocol::Device* m_device;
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

// The messages the front reads: their object, opcode and arguments, in this machine's order.
struct Message {
    const unsigned char* bytes;

    [[nodiscard]] std::uint32_t word(std::size_t index) const
    {
        std::uint32_t value;
        std::memcpy(&value, bytes + 4 * index, sizeof value);
        return value;
    }
    [[nodiscard]] std::uint32_t object() const { return word(0); }
    [[nodiscard]] std::uint32_t opcode() const { return word(1) & 0xffff; }
    [[nodiscard]] std::size_t size() const { return word(1) >> 16; }
};

// The requests and events the front follows (wayland.xml).
constexpr std::uint32_t kDisplay = 1;
constexpr std::uint32_t kCallbackDone = 0;
constexpr std::uint32_t kDataSourceCancelled = 2;

// One client's connection and the compositor's side of it, and what the front follows of them:
// the objects that lead to the client's data devices, the offer it last put on the clipboard, and
// the round trip whose answer waits until that offer has been cancelled.
class Link : public vantre::Relay {
public:
    using Relay::Relay;

    [[nodiscard]] std::optional<Clock::time_point> heldUntil() const
    {
        return m_held ? std::optional(m_deadline) : std::nullopt;
    }

    // What the client sent, passed on a whole message at a time; false once it is gone.
    bool fromClient(bool contesting)
    {
        if (!m_up.read()) {
            return false;
        }
        while (m_up.pending().size() >= 8) {
            const Message request{m_up.pending().data()};
            if (request.size() < 8) {
                return false;
            }
            if (request.size() > m_up.pending().size()) {
                break;
            }
            follow(request, contesting);
            if (!m_up.write(request.size())) {
                return false;
            }
        }
        return true;
    }

    // What the compositor sent, passed on a whole message at a time but for the answer to the
    // round trip after a contested write, which goes once the offer has been cancelled (brought
    // ahead of it) or, should that not come, after ten seconds; false once it is gone.
    bool fromCompositor(Rival& rival)
    {
        if (!m_down.read()) {
            return false;
        }
        while (m_scanned + 8 <= m_down.pending().size()) {
            const Message event{m_down.pending().data() + m_scanned};
            if (event.size() < 8) {
                return false;
            }
            if (m_scanned + event.size() > m_down.pending().size()) {
                break;
            }
            if (!m_held && event.object() == m_callback && event.opcode() == kCallbackDone) {
                m_held = m_scanned;
                m_callback = 0;
                m_deadline = Clock::now() + std::chrono::seconds(10);
                rival.take();
            } else if (m_held && event.object() == m_source &&
                       event.opcode() == kDataSourceCancelled) {
                const std::size_t size = event.size();
                if (!passOn() || !m_down.writeAhead(m_scanned, size)) {
                    return false;
                }
                m_held.reset();
                m_source = 0;
                continue;
            }
            m_scanned += event.size();
        }
        return passOn();
    }

    // Lets a held answer go once its time is up; false once the client is gone.
    bool expire()
    {
        if (!m_held || Clock::now() < m_deadline) {
            return true;
        }
        std::fprintf(stderr, "wayland_clipboard_front: the compositor did not cancel the offer\n");
        m_held.reset();
        return passOn();
    }

private:
    void follow(const Message& request, bool contesting)
    {
        const std::uint32_t object = request.object();
        if (object == kDisplay && request.opcode() == WL_DISPLAY_GET_REGISTRY) {
            m_registries.insert(request.word(2));
        } else if (object == kDisplay && request.opcode() == WL_DISPLAY_SYNC) {
            if (m_contested) {
                m_callback = request.word(2);
                m_contested = false;
            }
        } else if (m_registries.contains(object) && request.opcode() == WL_REGISTRY_BIND) {
            // name, interface (length, then the string padded to words), version, new id.
            const std::uint32_t length = request.word(3);
            const std::string interface(reinterpret_cast<const char*>(request.bytes + 16),
                                        length > 0 ? length - 1 : 0);
            if (interface == wl_data_device_manager_interface.name) {
                m_managers.insert(request.word(4 + (length + 3) / 4 + 1));
            }
        } else if (m_managers.contains(object) &&
                   request.opcode() == WL_DATA_DEVICE_MANAGER_GET_DATA_DEVICE) {
            m_devices.insert(request.word(2));
        } else if (m_devices.contains(object) && request.opcode() == WL_DATA_DEVICE_SET_SELECTION) {
            m_contested = contesting && request.word(2) != 0;
            if (m_contested) {
                m_source = request.word(2);
            }
        }
    }

    bool passOn()
    {
        const std::size_t ready = m_held.value_or(m_scanned);
        m_scanned -= ready;
        if (m_held) {
            *m_held -= ready;
        }
        return m_down.write(ready);
    }

    std::set<std::uint32_t> m_registries;
    std::set<std::uint32_t> m_managers;
    std::set<std::uint32_t> m_devices;
    bool m_contested = false;
    std::uint32_t m_source = 0;
    std::uint32_t m_callback = 0;
    std::size_t m_scanned = 0;
    std::optional<std::size_t> m_held;
    Clock::time_point m_deadline;
};

// The compositor's socket, as WAYLAND_DISPLAY names it (a path, or a name in XDG_RUNTIME_DIR).
std::string compositorSocket()
{
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const std::string name = display ? display : "wayland-0";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return name.starts_with('/') || !runtime ? name : std::string(runtime) + '/' + name;
}

// Prepares to read the compositor's events once those already read are handled; false once the
// compositor is gone.
bool readyToRead(wl_display* display)
{
    while (wl_display_prepare_read(display) != 0) {
        if (wl_display_dispatch_pending(display) < 0) {
            return false;
        }
    }
    return true;
}

volatile std::sig_atomic_t stopped = 0;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: wayland_clipboard_front SOCKET\n");
        return 2;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wayland_clipboard_front: cannot connect to the compositor\n");
        return 2;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || (!globals.ext && !globals.wlr)) {
        std::fprintf(stderr, "wayland_clipboard_front: the compositor offers no data control\n");
        return 2;
    }
    std::unique_ptr<Rival> rival;
    if (globals.ext) {
        rival =
            std::make_unique<DataControlRival<ExtDataControl>>(registry, globals.ext, globals.seat);
    } else {
        rival =
            std::make_unique<DataControlRival<WlrDataControl>>(registry, globals.wlr, globals.seat);
    }
    wl_display_roundtrip(display);

    const std::string path = argv[1];
    unlink(path.c_str());
    const int listening = vantre::listenUnix(path);
    if (listening < 0) {
        std::fprintf(stderr, "wayland_clipboard_front: cannot listen at %s\n", path.c_str());
        return 2;
    }
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(signal, [](int) { stopped = 1; });
    }
    std::printf("ready %s\n", path.c_str());
    std::fflush(stdout);

    bool contesting = false;
    std::string command;
    std::list<Link> links;
    while (!stopped) {
        if (!readyToRead(display)) {
            break;
        }
        wl_display_flush(display);
        std::vector<pollfd> watched{{listening, POLLIN, 0},
                                    {wl_display_get_fd(display), POLLIN, 0},
                                    {STDIN_FILENO, POLLIN, 0}};
        std::optional<Clock::time_point> wake;
        for (const Link& link : links) {
            watched.push_back({link.client(), POLLIN, 0});
            watched.push_back({link.server(), POLLIN, 0});
            if (const auto until = link.heldUntil(); until && (!wake || *until < *wake)) {
                wake = until;
            }
        }
        const int timeout =
            wake ? static_cast<int>(std::max<Clock::rep>(
                       0,
                       std::chrono::ceil<std::chrono::milliseconds>(*wake - Clock::now()).count()))
                 : -1;
        if (poll(watched.data(), watched.size(), timeout) < 0) {
            wl_display_cancel_read(display);
            continue;
        }
        if (watched[1].revents & POLLIN) {
            wl_display_read_events(display);
        } else {
            wl_display_cancel_read(display);
        }
        // The compositor gone, so are its clients.
        if (wl_display_dispatch_pending(display) < 0) {
            break;
        }
        if (watched[2].revents & (POLLIN | POLLHUP)) {
            if (!vantre::readCommands(command, [&](std::string_view word) {
                    contesting = word == "contest";
                    return contesting ? "contesting" : "yielding";
                })) {
                break;
            }
        }
        std::size_t index = 3;
        for (auto link = links.begin(); link != links.end(); index += 2) {
            bool open = true;
            if (watched[index].revents & (POLLIN | POLLHUP | POLLERR)) {
                open = link->fromClient(contesting);
            }
            if (open && (watched[index + 1].revents & (POLLIN | POLLHUP | POLLERR))) {
                open = link->fromCompositor(*rival);
            }
            open = open && link->expire();
            link = open ? std::next(link) : links.erase(link);
        }
        // New clients last: the loop above knows only those the poll was given.
        if (watched[0].revents & POLLIN) {
            const int client = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
            const int compositor = client >= 0 ? vantre::connectUnix(compositorSocket()) : -1;
            if (compositor >= 0) {
                links.emplace_back(client, compositor);
            } else if (client >= 0) {
                close(client);
            }
        }
        wl_display_flush(display);
    }
    unlink(path.c_str());
    return 0;
}
