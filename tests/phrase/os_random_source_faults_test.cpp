// SPDX-License-Identifier: GPL-3.0-or-later
// The operating system's source under the faults the kernel can hand it: the test binary is
// linked with getrandom() wrapped, so every call the source makes follows a script.

#include "phrase/os_random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <deque>
#include <string>
#include <sys/random.h>
#include <vector>

namespace {

// One scripted answer of getrandom(): deliver up to `bytes` (all that was asked when negative)
// or fail with `error`.
struct Answer {
    ssize_t bytes = -1;
    int error = 0;
};

std::deque<Answer> script;
std::size_t calls = 0;

} // namespace

// Stands in for getrandom() wherever this binary calls it; an empty script asks the real one.
extern "C" ssize_t __real_getrandom(void* buffer, size_t size, unsigned int flags);
extern "C" ssize_t __wrap_getrandom(void* buffer, size_t size, unsigned int flags)
{
    ++calls;
    if (script.empty()) {
        return __real_getrandom(buffer, size, flags);
    }
    const Answer answer = script.front();
    script.pop_front();
    if (answer.error != 0) {
        errno = answer.error;
        return -1;
    }
    const auto delivered =
        answer.bytes < 0 ? size : std::min(size, static_cast<size_t>(answer.bytes));
    std::memset(buffer, 0xA5, delivered);
    return static_cast<ssize_t>(delivered);
}

namespace vantre {
namespace {

class OsRandomSourceFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        script.clear();
        calls = 0;
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(OsRandomSourceFaults, ShortAndInterruptedReadsStillFillEveryByte)
{
    script = {{.bytes = 1},     {.error = EINTR}, {.bytes = 100}, {.error = EINTR},
              {.error = EINTR}, {.bytes = 7},     {.bytes = -1}};
    std::vector<std::byte> buffer(4200, std::byte{0});
    OsRandomSource().fill(buffer);
    EXPECT_EQ(calls, 7u);
    EXPECT_TRUE(std::ranges::all_of(buffer, [](std::byte b) { return b == std::byte{0xA5}; }))
        << "a short read was taken as complete";
}

TEST_F(OsRandomSourceFaults, FailuresThrowWithAnEnglishMessageWhateverTheSystemLanguage)
{
    struct Case {
        const char* name;
        Answer answer;
        const char* message;
    };
    const Case cases[] = {
        {"an I/O error",
         {.error = EIO},
         "The system random source failed: getrandom: Input/output error"},
        {"no system call",
         {.error = ENOSYS},
         "The system random source failed: getrandom: Function not implemented"},
        {"success without a byte",
         {.bytes = 0},
         "The system random source failed: getrandom returned no bytes"},
    };
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the German locale is missing";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script = {{.bytes = 10}, c.answer, {.bytes = -1}};
        std::vector<std::byte> buffer(64);
        try {
            OsRandomSource().fill(buffer);
            ADD_FAILURE() << "the fill returned";
        } catch (const RandomSourceError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
} // namespace vantre
