#include "phrase/os_random_source.h"

#include <string>

#if defined(_WIN32)
#include <windows.h>

#include <algorithm>
#include <bcrypt.h>
#include <climits>
#elif defined(__APPLE__)
#include <stdlib.h>
#elif defined(__linux__)
#include <cerrno>
#include <sys/random.h>
#include <system_error>
#else
#error "No secure random source is known for this platform."
#endif

namespace vantre {

#if defined(_WIN32)

void OsRandomSource::fill(std::span<std::byte> bytes)
{
    while (!bytes.empty()) {
        const auto chunk = std::min<std::size_t>(bytes.size(), ULONG_MAX);
        const NTSTATUS status =
            BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()),
                            static_cast<ULONG>(chunk), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
        if (!BCRYPT_SUCCESS(status)) {
            throw RandomSourceError("The system random source failed: BCryptGenRandom returned " +
                                    std::to_string(static_cast<long>(status)));
        }
        bytes = bytes.subspan(chunk);
    }
}

#elif defined(__APPLE__)

void OsRandomSource::fill(std::span<std::byte> bytes)
{
    // arc4random_buf cannot fail.
    arc4random_buf(bytes.data(), bytes.size());
}

#else

void OsRandomSource::fill(std::span<std::byte> bytes)
{
    // getrandom may return fewer bytes than asked (large requests, signals) and may be
    // interrupted before it returns any.
    while (!bytes.empty()) {
        const ssize_t got = getrandom(bytes.data(), bytes.size(), 0);
        if (got < 0) {
            const int error = errno;
            if (error == EINTR) {
                continue;
            }
            throw RandomSourceError("The system random source failed: getrandom: " +
                                    std::system_category().message(error));
        }
        bytes = bytes.subspan(static_cast<std::size_t>(got));
    }
}

#endif

} // namespace vantre
