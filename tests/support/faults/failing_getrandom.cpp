// Preloaded into a program (LD_PRELOAD), makes the program's own getrandom() calls fail with an
// input/output error, as a broken random source would; calls from the libraries it loads (Qt
// seeds its hashes from it) reach the system's as usual.

#include <cerrno>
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
    if (fromTheProgram(__builtin_return_address(0))) {
        errno = EIO;
        return -1;
    }
    using Getrandom = ssize_t (*)(void*, size_t, unsigned int);
    static const auto system = reinterpret_cast<Getrandom>(dlsym(RTLD_NEXT, "getrandom"));
    return system(buffer, length, flags);
}
