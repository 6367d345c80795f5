// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <cstring>
#include <locale.h>
#include <sys/random.h>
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

namespace {

// The system's message for `error` in English: the program's texts are English whatever
// language the system is set to.
std::string englishMessage(int error)
{
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t{});
    return english ? strerror_l(error, english) : "error " + std::to_string(error);
}

} // namespace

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
                                    englishMessage(error));
        }
        // A call that succeeds without a byte would leave this loop spinning forever.
        if (got == 0) {
            throw RandomSourceError("The system random source failed: getrandom returned no bytes");
        }
        bytes = bytes.subspan(static_cast<std::size_t>(got));
    }
}

#endif

} // namespace vantre
