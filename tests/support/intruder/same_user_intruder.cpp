// SPDX-License-Identifier: GPL-3.0-or-later
// same_user_intruder launch FOLDER PROGRAM [ARG...]
//     Starts PROGRAM in FOLDER with core files allowed as far as the user may raise the limit,
//     and opens its process's memory, maps and environment the moment it has been started,
//     before it has run a line of its own (held stopped at its start, as a debugger holds it,
//     and let go once they are open): what any process of the user may open in the first
//     milliseconds, and keep. Prints "started PID". Then, for each line "search PHRASE" on its
//     standard input, reads all it can through those descriptors and prints "found" or "not
//     found" and how many bytes it read; once its input ends, waits for the program and prints
//     how it ended ("ended by signal N", with ", core dumped" when the system wrote a core, or
//     "exited N").
// same_user_intruder probe PID
//     From another process of the same user, tries the ways into PID's memory: attaching as a
//     debugger, reading /proc/PID/mem, environ and maps, process_vm_readv, and raising its core
//     limit. Prints "refused: WAY (reason)" or "allowed: WAY" for each; exits 1 if any was allowed.
#include <cerrno>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

// The program's process as it was opened at its start.
struct EarlyView {
    int memory;
    int maps;
    int environment;
};

EarlyView openProcess(pid_t process)
{
    const std::string folder = "/proc/" + std::to_string(process) + "/";
    return {open((folder + "mem").c_str(), O_RDONLY | O_CLOEXEC),
            open((folder + "maps").c_str(), O_RDONLY | O_CLOEXEC),
            open((folder + "environ").c_str(), O_RDONLY | O_CLOEXEC)};
}

// All that `fd` gives from its start.
std::string readWhole(int fd)
{
    std::string text;
    char chunk[65536];
    ssize_t got;
    for (off_t offset = 0; (got = pread(fd, chunk, sizeof chunk, offset)) > 0; offset += got) {
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

// Reads every readable mapping of the memory `view` was opened on, as its maps name them now,
// and looks for `phrase` there as Latin-1 and as UTF-16: how many bytes it read, and whether it
// found it.
std::pair<std::size_t, bool> search(const EarlyView& view, const std::string& phrase)
{
    std::string wide;
    for (char c : phrase) {
        wide += c;
        wide += '\0';
    }
    std::size_t read = 0;
    bool found = false;
    const std::string maps = readWhole(view.maps);
    std::size_t line = 0;
    while (line < maps.size()) {
        const std::size_t end = maps.find('\n', line);
        std::uintptr_t start = 0;
        std::uintptr_t stop = 0;
        char permissions[5] = {};
        if (std::sscanf(maps.c_str() + line, "%" SCNxPTR "-%" SCNxPTR " %4s", &start, &stop,
                        permissions) == 3 &&
            permissions[0] == 'r') {
            std::string region(stop - start, '\0');
            const ssize_t got =
                pread(view.memory, region.data(), region.size(), static_cast<off_t>(start));
            if (got > 0) {
                region.resize(static_cast<std::size_t>(got));
                read += region.size();
                found = found || region.find(phrase) != std::string::npos ||
                        region.find(wide) != std::string::npos;
            }
        }
        line = end == std::string::npos ? maps.size() : end + 1;
    }
    return {read, found};
}

int launch(const char* folder, char** program)
{
    rlimit core{};
    getrlimit(RLIMIT_CORE, &core);
    core.rlim_cur = core.rlim_max;
    if (setrlimit(RLIMIT_CORE, &core) != 0 || core.rlim_cur == 0) {
        std::fprintf(stderr, "same_user_intruder: core files cannot be allowed here\n");
        return 2;
    }
    if (chdir(folder) != 0) {
        std::perror("same_user_intruder: chdir");
        return 2;
    }
    const pid_t child = fork();
    if (child == 0) {
        // Stopped as the program starts, before its first instruction.
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execv(program[0], program);
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        std::fprintf(stderr, "same_user_intruder: the program did not stop at its start\n");
        return 2;
    }
    const EarlyView early = openProcess(child);
    ptrace(PTRACE_DETACH, child, nullptr, nullptr);
    if (early.memory < 0 || early.maps < 0 || early.environment < 0) {
        std::fprintf(stderr, "same_user_intruder: the program's process could not be opened\n");
        return 2;
    }
    std::printf("started %d\n", child);
    std::fflush(stdout);

    char line[4096];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        std::string command = line;
        command.erase(command.find_last_not_of('\n') + 1);
        if (command.starts_with("search ")) {
            const auto [read, found] = search(early, command.substr(7));
            std::printf("%s through what was opened at the start (%zu bytes read, environ %zu)\n",
                        found ? "found" : "not found", read, readWhole(early.environment).size());
            std::fflush(stdout);
        }
    }

    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        std::printf("ended by signal %d%s\n", WTERMSIG(status),
                    WCOREDUMP(status) ? ", core dumped" : "");
    } else {
        std::printf("exited %d\n", WEXITSTATUS(status));
    }
    return 0;
}

bool allowed = false;

void report(const char* way, bool succeeded, int error)
{
    if (succeeded) {
        allowed = true;
        std::printf("allowed: %s\n", way);
    } else {
        std::printf("refused: %s (%s)\n", way, std::strerror(error));
    }
}

// Opens and reads the first bytes of /proc/PID/NAME, at `offset`.
void readProcFile(const std::string& pid, const char* name, off_t offset = 0)
{
    const std::string path = "/proc/" + pid + "/" + name;
    char byte = 0;
    const int fd = open(path.c_str(), O_RDONLY);
    const bool read = fd >= 0 && pread(fd, &byte, 1, offset) == 1;
    const int error = errno;
    if (fd >= 0) {
        close(fd);
    }
    report(("reading " + path).c_str(), read, error);
}

// The start of the program's first mapping, read as root could, or 0 where it cannot be known.
std::uintptr_t firstMapping(const std::string& pid)
{
    std::uintptr_t start = 0;
    if (FILE* maps = std::fopen(("/proc/" + pid + "/maps").c_str(), "r")) {
        if (std::fscanf(maps, "%" SCNxPTR, &start) != 1) {
            start = 0;
        }
        std::fclose(maps);
    }
    return start;
}

int probe(const char* pidText)
{
    const std::string pid = pidText;
    const pid_t target = static_cast<pid_t>(std::strtol(pidText, nullptr, 10));

    const bool attached = ptrace(PTRACE_ATTACH, target, nullptr, nullptr) == 0;
    report("attaching as a debugger", attached, errno);
    if (attached) {
        waitpid(target, nullptr, __WALL);
        ptrace(PTRACE_DETACH, target, nullptr, nullptr);
    }

    readProcFile(pid, "environ");
    readProcFile(pid, "maps");
    // An address that is mapped where the maps can be read; elsewhere any address: the
    // permission is checked before the address.
    const std::uintptr_t mapped = firstMapping(pid);
    const std::uintptr_t address = mapped != 0 ? mapped : 0x10000;
    readProcFile(pid, "mem", static_cast<off_t>(address));

    char byte = 0;
    iovec local{&byte, 1};
    iovec remote{reinterpret_cast<void*>(address), 1};
    const bool copied = process_vm_readv(target, &local, 1, &remote, 1, 0) == 1;
    report("process_vm_readv", copied, errno);

    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    const bool raised = prlimit(target, RLIMIT_CORE, &unlimited, nullptr) == 0;
    report("raising its core limit", raised, errno);
    return allowed ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 4 && std::strcmp(argv[1], "launch") == 0) {
        return launch(argv[2], argv + 3);
    }
    if (argc == 3 && std::strcmp(argv[1], "probe") == 0) {
        return probe(argv[2]);
    }
    std::fprintf(stderr, "usage: same_user_intruder launch FOLDER PROGRAM [ARG...] | probe PID\n");
    return 2;
}
