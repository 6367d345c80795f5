// SPDX-License-Identifier: GPL-3.0-or-later
#include "protection/processprotection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>

#include <aclapi.h>
#elif defined(__linux__)
#include <sys/prctl.h>
#include <sys/resource.h>
#endif

namespace vantre {
namespace {

using testing::IsEmpty;

#if defined(_WIN32)

// Declared first, so that it runs while the process is still unprotected: the same name loads
// from the current folder before and not after.
TEST(ProcessProtection, LoadsNoLibraryFromTheCurrentFolder)
{
    HMODULE planted = LoadLibraryW(L"planted.dll");
    ASSERT_NE(planted, nullptr) << "the planted library is not in the current folder";
    FreeLibrary(planted);

    ASSERT_THAT(protectProcess(), IsEmpty());
    EXPECT_EQ(LoadLibraryW(L"planted.dll"), nullptr);
}

// What no other process of the user may open the process for.
constexpr DWORD kForbidden = PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_VM_OPERATION |
                             PROCESS_CREATE_THREAD | PROCESS_DUP_HANDLE | PROCESS_SET_INFORMATION |
                             PROCESS_SUSPEND_RESUME | WRITE_DAC | WRITE_OWNER;
// What screen readers and Task Manager open it for.
constexpr DWORD kNeeded = SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION;

TEST(ProcessProtection, AccessListKeepsTheUserOutOfItsMemory)
{
    ASSERT_THAT(protectProcess(), IsEmpty());

    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_EQ(GetSecurityInfo(GetCurrentProcess(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, &dacl, nullptr, &descriptor),
              static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_NE(dacl, nullptr) << "a missing list lets everyone in";
    ASSERT_EQ(dacl->AceCount, 2);
    for (WORD i = 0; i < dacl->AceCount; ++i) {
        ACCESS_ALLOWED_ACE* entry = nullptr;
        ASSERT_TRUE(GetAce(dacl, i, reinterpret_cast<void**>(&entry)));
        EXPECT_EQ(entry->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
        EXPECT_EQ(entry->Mask & kForbidden, 0u) << "entry " << i << " allows " << entry->Mask;
        EXPECT_EQ(entry->Mask & kNeeded, kNeeded) << "entry " << i << " allows " << entry->Mask;
    }
    LocalFree(descriptor);

    // Opened by its id, as another process would, not through its own handle.
    HANDLE reader = OpenProcess(PROCESS_VM_READ, FALSE, GetCurrentProcessId());
    EXPECT_EQ(reader, nullptr);
    if (reader) {
        CloseHandle(reader);
    }
}

#elif defined(__linux__)

TEST(ProcessProtection, LeavesNoCoreAndNoWayIn)
{
    ASSERT_THAT(protectProcess(), IsEmpty());

    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    rlimit core{};
    ASSERT_EQ(getrlimit(RLIMIT_CORE, &core), 0);
    EXPECT_EQ(core.rlim_cur, 0u);
    EXPECT_EQ(core.rlim_max, 0u) << "another process of the user could raise the limit again";
}

#endif

} // namespace
} // namespace vantre
