// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program (LD_PRELOAD), makes the program's own getrandom() calls fail with an
// input/output error, as a broken random source would: all of them, or all but the first N when
// FAILING_GETRANDOM_AFTER=N. Calls from the libraries it loads (Qt seeds its hashes from it) reach
// the system's as usual.

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/auxv.h>
#include <sys/random.h>

namespace {

bool fromTheProgram(const void* returnAddress)
{
    Dl_info caller{};
    Dl_info program{};
    // The program's headers lie inside the program's own mapping.
    return dladdr(returnAddress, &caller) != 0 &&
           dladdr(reinterpret_cast<const void*>(getauxval(AT_PHDR)), &program) != 0 &&
           caller.dli_fbase == program.dli_fbase;
}

} // namespace

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned int flags)
{
    using Getrandom = ssize_t (*)(void*, size_t, unsigned int);
    static const auto system = reinterpret_cast<Getrandom>(dlsym(RTLD_NEXT, "getrandom"));
    static long succeeding = [] {
        const char* after = std::getenv("FAILING_GETRANDOM_AFTER");
        return after ? std::atol(after) : 0;
    }();
    if (fromTheProgram(__builtin_return_address(0)) && succeeding-- <= 0) {
        errno = EIO;
        return -1;
    }
    return system(buffer, length, flags);
}
