// SPDX-License-Identifier: GPL-3.0-or-later
// clipboard_front: a display in front of the X server (DISPLAY) for the program under test, with
// a rival clipboard owner behind it that decides each write the program makes. Told "contest" on
// standard input, it holds back every answer the server gives a client of the front to "who owns
// CLIPBOARD?" until the rival has taken CLIPBOARD and the server has confirmed it: a write the
// client has just made is taken over before the client can see that it was accepted, whatever
// either process's speed. Told "yield", it lets writes stand. It answers each command with
// "contesting" or "yielding" once that holds, and requests for its selection with the text
// "rival". Prints "ready :N" once display :N (whose lock file it keeps) takes clients; ends when
// its input does.

#include "support/socket_relay.h"
#include "support/x11/atom.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <list>
#include <memory>
#include <poll.h>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <xcb/xcb.h>

namespace {

/// The owner of `selection` as the server has it now.
xcb_window_t selectionOwner(xcb_connection_t* connection, xcb_atom_t selection)
{
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr),
        &std::free);
    return owner ? owner->owner : xcb_window_t{XCB_NONE};
}

/// Answers `request` with the text "rival" where it asks for text (UTF8_STRING or STRING), and
/// with a refusal otherwise.
void answerWithRival(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
                     xcb_atom_t utf8)
{
    constexpr std::string_view kText = "rival";
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = XCB_ATOM_NONE;
    if (request.target == utf8 || request.target == XCB_ATOM_STRING) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            request.target, 8, kText.size(), kText.data());
        notify.property = request.property;
    }
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
}

constexpr std::uint8_t kGetSelectionOwner = 23;
constexpr std::uint8_t kReply = 1;
constexpr std::uint8_t kGenericEvent = 35;

// The rival: a window of its own that owns CLIPBOARD when told to.
class Rival {
public:
    Rival()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection)) {
            return;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_clipboard = vantre::atom(m_connection, "CLIPBOARD");
        m_utf8 = vantre::atom(m_connection, "UTF8_STRING");
    }

    [[nodiscard]] bool connected() const { return m_window != XCB_NONE; }
    [[nodiscard]] int socket() const { return xcb_get_file_descriptor(m_connection); }
    [[nodiscard]] xcb_atom_t clipboard() const { return m_clipboard; }

    // Takes CLIPBOARD with the server's current time, which no earlier write can beat, and
    // returns once the server names it the owner.
    void takeOver()
    {
        do {
            xcb_set_selection_owner(m_connection, m_window, m_clipboard, XCB_CURRENT_TIME);
        } while (selectionOwner(m_connection, m_clipboard) != m_window &&
                 !xcb_connection_has_error(m_connection));
    }

    // Answers the requests for its selection that have come; false once the server is gone.
    bool serve()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                answerWithRival(m_connection,
                                *reinterpret_cast<xcb_selection_request_event_t*>(event), m_utf8);
            }
            std::free(event);
        }
        return xcb_flush(m_connection) > 0;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
};

// The fields of X's messages, in the byte order the client chose at its connection.
struct ByteOrder {
    bool big = false;

    [[nodiscard]] std::uint16_t u16(const unsigned char* at) const
    {
        return big ? static_cast<std::uint16_t>(at[0] << 8 | at[1])
                   : static_cast<std::uint16_t>(at[1] << 8 | at[0]);
    }
    [[nodiscard]] std::uint32_t u32(const unsigned char* at) const
    {
        return big ? std::uint32_t(u16(at)) << 16 | u16(at + 2)
                   : std::uint32_t(u16(at + 2)) << 16 | u16(at);
    }
};

constexpr std::size_t padded(std::size_t size)
{
    return (size + 3) & ~std::size_t{3};
}

// One client's connection and the server's side of it, and what the front follows of them: the
// sequence numbers of the client's questions who owns CLIPBOARD, whose answers it may hold back.
class Link : public vantre::Relay {
public:
    using Relay::Relay;

    // What the client sent, passed on a whole message at a time; false once it is gone.
    bool fromClient(xcb_atom_t clipboard)
    {
        if (!m_up.read()) {
            return false;
        }
        std::size_t size;
        while ((size = requestSize()) > 0 && size <= m_up.pending().size()) {
            const unsigned char* request = m_up.pending().data();
            if (m_set) {
                ++m_sequence;
                if (request[0] == kGetSelectionOwner && size >= 8 &&
                    m_order.u32(request + 4) == clipboard) {
                    m_questions.insert(m_sequence);
                }
            }
            m_set = true;
            if (!m_up.write(size)) {
                return false;
            }
        }
        return true;
    }

    // What the server sent, passed on a whole message at a time, each answer to a question who
    // owns CLIPBOARD once `beforeAnswer` has run; false once it is gone.
    template <typename BeforeAnswer> bool fromServer(BeforeAnswer&& beforeAnswer)
    {
        if (!m_down.read()) {
            return false;
        }
        std::size_t size;
        while ((size = messageSize()) > 0 && size <= m_down.pending().size()) {
            const unsigned char* message = m_down.pending().data();
            if (m_accepted && message[0] == kReply &&
                m_questions.erase(m_order.u16(message + 2)) > 0) {
                beforeAnswer();
            }
            m_accepted = true;
            if (!m_down.write(size)) {
                return false;
            }
        }
        return true;
    }

private:
    // The size of the client's next message (its connection's set-up first), or 0 while the
    // bytes that tell it have not all come.
    std::size_t requestSize()
    {
        const auto& bytes = m_up.pending();
        if (!m_set) {
            if (bytes.size() < 12) {
                return 0;
            }
            m_order.big = bytes[0] == 'B';
            return 12 + padded(m_order.u16(&bytes[6])) + padded(m_order.u16(&bytes[8]));
        }
        if (bytes.size() < 4) {
            return 0;
        }
        const std::size_t words = m_order.u16(&bytes[2]);
        if (words > 0) {
            return words * 4;
        }
        // BIG-REQUESTS: the length follows the header.
        return bytes.size() < 8 ? 0 : std::size_t{m_order.u32(&bytes[4])} * 4;
    }

    // The size of the server's next message (its answer to the set-up first), or 0 while the
    // bytes that tell it have not all come.
    std::size_t messageSize() const
    {
        const auto& bytes = m_down.pending();
        if (!m_accepted) {
            return bytes.size() < 8 ? 0 : 8 + std::size_t{m_order.u16(&bytes[6])} * 4;
        }
        if (bytes.size() < 32) {
            return 0;
        }
        if (bytes[0] == kReply || (bytes[0] & 0x7f) == kGenericEvent) {
            return 32 + std::size_t{m_order.u32(&bytes[4])} * 4;
        }
        return 32;
    }

    ByteOrder m_order;
    bool m_set = false;
    bool m_accepted = false;
    std::uint16_t m_sequence = 0;
    std::set<std::uint16_t> m_questions;
};

// Display :N for the front: the first free one from 64, its lock file taken as X servers take
// them, so that none starts there; and its sockets, abstract and in the file system, as an X
// server's.
struct Display {
    int number = -1;
    int abstractSocket = -1;
    int pathSocket = -1;

    static std::string lockFile(int number) { return "/tmp/.X" + std::to_string(number) + "-lock"; }
    static std::string socketPath(int number)
    {
        return "/tmp/.X11-unix/X" + std::to_string(number);
    }

    bool open()
    {
        mkdir("/tmp/.X11-unix", 01777);
        for (int candidate = 64; candidate < 1000; ++candidate) {
            if (heldByNoOne(candidate)) {
                unlink(lockFile(candidate).c_str());
            }
            const int lock =
                ::open(lockFile(candidate).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
            if (lock < 0) {
                continue;
            }
            const std::string pid = std::to_string(getpid());
            const std::string line =
                std::string(10 - std::min<std::size_t>(pid.size(), 10), ' ') + pid + '\n';
            [[maybe_unused]] const auto written = write(lock, line.data(), line.size());
            ::close(lock);
            unlink(socketPath(candidate).c_str());
            abstractSocket = vantre::listenUnix('@' + socketPath(candidate));
            pathSocket = vantre::listenUnix(socketPath(candidate));
            if (abstractSocket >= 0 && pathSocket >= 0) {
                number = candidate;
                return true;
            }
            release(candidate);
        }
        return false;
    }

    // Whether the lock file of display `candidate` names a process that has ended (a front or
    // server stopped before it could remove it).
    static bool heldByNoOne(int candidate)
    {
        std::FILE* lock = std::fopen(lockFile(candidate).c_str(), "r");
        if (lock == nullptr) {
            return false;
        }
        int pid = 0;
        const bool named = std::fscanf(lock, "%d", &pid) == 1 && pid > 0;
        std::fclose(lock);
        return named && kill(pid, 0) != 0 && errno == ESRCH;
    }

    void release(int candidate)
    {
        for (int* socket : {&abstractSocket, &pathSocket}) {
            if (*socket >= 0) {
                ::close(*socket);
                *socket = -1;
            }
        }
        unlink(socketPath(candidate).c_str());
        unlink(lockFile(candidate).c_str());
    }
};

// The X server behind the front, as DISPLAY names it (":N" or ":N.S").
int connectServer()
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] != ':') {
        return -1;
    }
    const std::string path = Display::socketPath(std::atoi(display + 1));
    const int socket = vantre::connectUnix('@' + path);
    return socket >= 0 ? socket : vantre::connectUnix(path);
}

volatile std::sig_atomic_t stopped = 0;

} // namespace

int main()
{
    Rival rival;
    if (!rival.connected()) {
        std::fprintf(stderr, "clipboard_front: cannot connect to the display\n");
        return 1;
    }
    Display display;
    if (!display.open()) {
        std::fprintf(stderr, "clipboard_front: no free display number\n");
        return 1;
    }
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(signal, [](int) { stopped = 1; });
    }
    std::printf("ready :%d\n", display.number);
    std::fflush(stdout);

    bool contesting = false;
    std::string command;
    std::list<Link> links;
    while (!stopped) {
        std::vector<pollfd> watched{{display.abstractSocket, POLLIN, 0},
                                    {display.pathSocket, POLLIN, 0},
                                    {rival.socket(), POLLIN, 0},
                                    {STDIN_FILENO, POLLIN, 0}};
        for (const Link& link : links) {
            watched.push_back({link.client(), POLLIN, 0});
            watched.push_back({link.server(), POLLIN, 0});
        }
        if (poll(watched.data(), watched.size(), -1) < 0) {
            continue;
        }
        if (watched[3].revents & (POLLIN | POLLHUP)) {
            if (!vantre::readCommands(command, [&](std::string_view word) {
                    contesting = word == "contest";
                    return contesting ? "contesting" : "yielding";
                })) {
                break;
            }
        }
        std::size_t index = 4;
        for (auto link = links.begin(); link != links.end(); index += 2) {
            bool open = true;
            if (watched[index].revents & (POLLIN | POLLHUP | POLLERR)) {
                open = link->fromClient(rival.clipboard());
            }
            if (open && (watched[index + 1].revents & (POLLIN | POLLHUP | POLLERR))) {
                open = link->fromServer([&] {
                    if (contesting) {
                        rival.takeOver();
                    }
                });
            }
            link = open ? std::next(link) : links.erase(link);
        }
        // New clients last: the loop above knows only those the poll was given.
        for (int listening : {0, 1}) {
            if (watched[listening].revents & POLLIN) {
                const int client = accept4(watched[listening].fd, nullptr, nullptr, SOCK_CLOEXEC);
                const int server = client >= 0 ? connectServer() : -1;
                if (server >= 0) {
                    links.emplace_back(client, server);
                } else if (client >= 0) {
                    close(client);
                }
            }
        }
        // The server gone, so are its clients.
        if (!rival.serve()) {
            break;
        }
    }
    display.release(display.number);
    return 0;
}
