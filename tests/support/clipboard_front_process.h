// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

/// A clipboard front (tests/support/x11/clipboard_front) started by a test program before Qt
/// connects to the display, for as long as the object lives: its address, and its commands.
class ClipboardFront {
public:
    // Returns only once the front has reported its address, so address() is filled in from then
    // on; any failure ends the test program through qFatal().
    explicit ClipboardFront(const char* program)
    {
        int commands[2];
        int answers[2];
        // Close-on-exec keeps the original pipe ends out of the front. If it inherited the write
        // end of its own command pipe, closing ours would never give it end of input. The dup2()
        // copies don't carry the flag and survive as its stdin and stdout.
        if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) {
            qFatal("clipboard front: no pipes");
        }
        m_pid = fork();
        if (m_pid == 0) {
            dup2(commands[0], STDIN_FILENO);
            dup2(answers[1], STDOUT_FILENO);
            execl(program, program, static_cast<char*>(nullptr));
            // Reached only if execl() fails. The answer pipe then closes and the parent reads an
            // empty line instead of "ready".
            _exit(127);
        }
        close(commands[0]);
        // With our copy of the write end open, reading from a front that had died would block
        // forever.
        close(answers[1]);
        m_commands = commands[1];
        m_answers = fdopen(answers[0], "r");
        const std::string ready = line();
        if (!ready.starts_with("ready ")) {
            qFatal("clipboard front: it said '%s', not 'ready'", ready.c_str());
        }
        m_address = QByteArray::fromStdString(ready.substr(6));
    }
    ~ClipboardFront()
    {
        // Closed before the wait, so that the front sees its input end; waitpid() has no time
        // limit.
        close(m_commands);
        std::fclose(m_answers);
        waitpid(m_pid, nullptr, 0);
    }
    ClipboardFront(const ClipboardFront&) = delete;
    ClipboardFront& operator=(const ClipboardFront&) = delete;

    [[nodiscard]] QByteArray address() const { return m_address; }

    /// Gives the front `command` ("contest" or "yield") and returns once it says `answer`.
    void tell(const char* command, const char* answer)
    {
        const std::string line = std::string(command) + '\n';
        if (write(m_commands, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
            this->line() != answer) {
            qFatal("clipboard front: no '%s' after '%s'", answer, command);
        }
    }

private:
    std::string line()
    {
        // End of input gives an empty string, which the constructor and tell() treat as a wrong
        // answer.
        char text[256];
        if (std::fgets(text, sizeof text, m_answers) == nullptr) {
            return {};
        }
        std::string read = text;
        while (!read.empty() && (read.back() == '\n' || read.back() == '\r')) {
            read.pop_back();
        }
        return read;
    }

    pid_t m_pid = -1;
    int m_commands = -1;
    std::FILE* m_answers = nullptr;
    QByteArray m_address;
};
