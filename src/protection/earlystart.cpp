// SPDX-License-Identifier: GPL-3.0-or-later
// The first code the program runs on Linux, from its preinit array: before any library's
// constructor, it keeps other processes of the user and crash dumps out (protectProcess), and
// then forks. The child goes on to main() and draws the window and every phrase; it is born
// protected, so nothing another process of the user opened before the protection (this process's
// /proc/PID/mem, say, which keeps reading the memory it was opened on) ever reaches its memory.
// This first process holds no phrase: it passes the signals a desktop or a terminal sends it on
// to the child, and ends as the child ends, with its status or its signal. Under a debugger that
// started the program, there is no child: the debugger stays with the program.

#include "protection/earlystart.h"

#if defined(VANTRE_PROTECTED_BEFORE_MAIN)

#include "protection/processprotection.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t window = 0;

// Signals that end a program, as a desktop, a session's end or a terminal sends them.
constexpr int kPassedOn[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2};

// Whether a debugger (or tracer) is attached, as /proc/self/status says.
bool traced()
{
    char status[4096];
    const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    const ssize_t size = fd >= 0 ? read(fd, status, sizeof status - 1) : -1;
    if (fd >= 0) {
        close(fd);
    }
    if (size <= 0) {
        return false;
    }
    status[size] = '\0';
    const char* tracer = std::strstr(status, "TracerPid:");
    return tracer != nullptr && std::atoi(tracer + std::strlen("TracerPid:")) != 0;
}

[[noreturn]] void endAsTheChildEnds(pid_t child)
{
    window = child;
    struct sigaction passOn {};
    passOn.sa_handler = [](int signal) { kill(window, signal); };
    sigemptyset(&passOn.sa_mask);
    for (int signal : kPassedOn) {
        sigaction(signal, &passOn, nullptr);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            _exit(EXIT_FAILURE);
        }
    }
    if (WIFSIGNALED(status)) {
        // Ended by the same signal, as the shell and the desktop would have seen the child end;
        // the core limit is 0, so no core.
        const int signal = WTERMSIG(status);
        std::signal(signal, SIG_DFL);
        sigset_t only{};
        sigemptyset(&only);
        sigaddset(&only, signal);
        sigprocmask(SIG_UNBLOCK, &only, nullptr);
        raise(signal);
        _exit(128 + signal);
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE);
}

void startProtected(int, char**, char**)
{
    for (const std::string& refused : vantre::protectProcess()) {
        std::fprintf(stderr, "%s\n", refused.c_str());
    }
    if (traced()) {
        return;
    }
    const pid_t first = getpid();
    const pid_t child = fork();
    if (child < 0) {
        std::fprintf(stderr,
                     "What this process opened before its protection may still reach its memory: "
                     "fork failed: %s\n",
                     std::strerror(errno));
        return;
    }
    if (child > 0) {
        endAsTheChildEnds(child);
    }
    // The child ends with the first process, however that ends, and at once if it already has.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != first) {
        _exit(EXIT_FAILURE);
    }
}

} // namespace

// Run by the dynamic loader before the constructors of every library, the C library's aside.
__attribute__((section(".preinit_array"),
               used)) void (*const vantrePreinit)(int, char**, char**) = startProtected;

#endif
