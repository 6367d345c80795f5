// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the clipboard fronts share: a Unix socket to listen on and one to connect to; one
// direction of a client's connection relayed to the server behind the front, its bytes and the
// descriptors passed with them, so that the front can read each message and choose when it goes
// on; and the commands the front takes on standard input.

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace vantre {

/// A Unix socket address: a path, or an abstract name when `name` starts with '@'.
inline sockaddr_un unixAddress(const std::string& name, socklen_t& length)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t size = std::min(name.size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path, name.data(), size);
    if (name.starts_with('@')) {
        address.sun_path[0] = '\0';
    }
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + size +
                                    (name.starts_with('@') ? 0 : 1));
    return address;
}

/// A socket connected to `name` (see unixAddress), or -1.
inline int connectUnix(const std::string& name)
{
    socklen_t length = 0;
    const sockaddr_un address = unixAddress(name, length);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket >= 0 && connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        return socket;
    }
    if (socket >= 0) {
        close(socket);
    }
    return -1;
}

/// A socket listening at `name` (see unixAddress), or -1.
inline int listenUnix(const std::string& name)
{
    socklen_t length = 0;
    const sockaddr_un address = unixAddress(name, length);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket >= 0 && bind(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
        listen(socket, 8) == 0) {
        return socket;
    }
    if (socket >= 0) {
        close(socket);
    }
    return -1;
}

/// One direction of a relayed connection: what was read from `from` and not yet written to `to`,
/// and the descriptors that came with it. Descriptors go on with the next bytes written, so never
/// after the message they belong to: X servers, Wayland compositors and their client libraries
/// all keep descriptors that come early until a message takes them.
class Flow {
public:
    Flow(int from, int to)
        : m_from(from)
        , m_to(to)
    {
    }

    [[nodiscard]] int source() const { return m_from; }

    /// The bytes read and not yet written on.
    [[nodiscard]] const std::vector<unsigned char>& pending() const { return m_pending; }

    /// Reads what `from` has for it; false once `from` has closed or failed.
    bool read()
    {
        unsigned char bytes[65536];
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMostFds)];
        iovec part{bytes, sizeof bytes};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        ssize_t count;
        do {
            count = recvmsg(m_from, &message, MSG_CMSG_CLOEXEC);
        } while (count < 0 && errno == EINTR);
        if (count <= 0) {
            return false;
        }
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
             header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS) {
                const std::size_t fds = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                const auto* data = reinterpret_cast<const int*>(CMSG_DATA(header));
                m_fds.insert(m_fds.end(), data, data + fds);
            }
        }
        m_pending.insert(m_pending.end(), bytes, bytes + count);
        return true;
    }

    /// Writes the first `count` pending bytes on; false if `to` failed.
    bool write(std::size_t count)
    {
        const bool written = send(m_pending.data(), count);
        m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(count));
        return written;
    }

    /// Writes the pending message of `count` bytes at `offset` on ahead of those before it, and
    /// takes it out of them; false if `to` failed.
    bool writeAhead(std::size_t offset, std::size_t count)
    {
        const auto begin = m_pending.begin() + static_cast<std::ptrdiff_t>(offset);
        const bool written = send(&*begin, count);
        m_pending.erase(begin, begin + static_cast<std::ptrdiff_t>(count));
        return written;
    }

private:
    // As many as libwayland passes in one message (X passes fewer).
    static constexpr std::size_t kMostFds = 28;

    bool send(const unsigned char* bytes, std::size_t count)
    {
        while (count > 0) {
            iovec part{const_cast<unsigned char*>(bytes), count};
            msghdr message{};
            message.msg_iov = &part;
            message.msg_iovlen = 1;
            alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMostFds)];
            const std::size_t fds = std::min(m_fds.size(), kMostFds);
            if (fds > 0) {
                message.msg_control = control;
                message.msg_controllen = CMSG_SPACE(sizeof(int) * fds);
                cmsghdr* header = CMSG_FIRSTHDR(&message);
                header->cmsg_level = SOL_SOCKET;
                header->cmsg_type = SCM_RIGHTS;
                header->cmsg_len = CMSG_LEN(sizeof(int) * fds);
                std::memcpy(CMSG_DATA(header), m_fds.data(), sizeof(int) * fds);
            }
            const ssize_t sent = sendmsg(m_to, &message, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) {
                continue;
            }
            if (sent <= 0) {
                return false;
            }
            std::for_each(m_fds.begin(), m_fds.begin() + static_cast<std::ptrdiff_t>(fds), close);
            m_fds.erase(m_fds.begin(), m_fds.begin() + static_cast<std::ptrdiff_t>(fds));
            bytes += sent;
            count -= static_cast<std::size_t>(sent);
        }
        return true;
    }

    int m_from;
    int m_to;
    std::vector<unsigned char> m_pending;
    std::vector<int> m_fds;
};

/// A client's connection relayed to the server behind a front: both its directions, whose
/// sockets it closes.
class Relay {
public:
    Relay(int client, int server)
        : m_up(client, server)
        , m_down(server, client)
    {
    }
    ~Relay()
    {
        close(m_up.source());
        close(m_down.source());
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    [[nodiscard]] int client() const { return m_up.source(); }
    [[nodiscard]] int server() const { return m_down.source(); }

protected:
    Flow m_up;
    Flow m_down;
};

/// Reads the commands that have come on standard input, a word a line, after what `partial`
/// holds of a line begun earlier, and prints what `answer` returns for each ("contest" or
/// "yield"); false once the input has ended.
template <typename Answer> bool readCommands(std::string& partial, Answer&& answer)
{
    char bytes[256];
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count <= 0) {
        return count < 0 && errno == EINTR;
    }
    partial.append(bytes, static_cast<std::size_t>(count));
    std::size_t end;
    while ((end = partial.find('\n')) != std::string::npos) {
        const std::string word = partial.substr(0, end);
        partial.erase(0, end + 1);
        if (word == "contest" || word == "yield") {
            std::printf("%s\n", answer(std::string_view(word)));
            std::fflush(stdout);
        }
    }
    return true;
}

} // namespace vantre
