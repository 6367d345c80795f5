// SPDX-License-Identifier: GPL-3.0-or-later
#include "protection/processprotection.h"

#if defined(_WIN32)
#include <windows.h>

#include <aclapi.h>
#include <cstddef>
#elif defined(__linux__)
#include <cerrno>
#include <cstring>
#include <sys/prctl.h>
#include <sys/resource.h>
#endif

namespace vantre {

#if defined(_WIN32)

namespace {

// What any process of the user may still do: wait for this one to end, end it (as Task Manager
// does), and ask its name and times. Screen readers ask no more: they read the window through UI
// Automation and MSAA, which answer from inside this process, and name its program this way.
constexpr DWORD kUserAccess = SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION;

std::string failed(const char* call, DWORD error)
{
    return std::string(call) + " failed with error " + std::to_string(error);
}

// The user's SID, in a buffer of its own.
std::vector<std::byte> currentUser(std::string& failure)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        failure = failed("OpenProcessToken", GetLastError());
        return {};
    }
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<std::byte> user(size);
    if (!GetTokenInformation(token, TokenUser, user.data(), size, &size)) {
        failure = failed("GetTokenInformation", GetLastError());
        user.clear();
    }
    CloseHandle(token);
    return user;
}

// Replaces the process's access list with one that gives the user, and its owner, kUserAccess
// alone. The owner of an object may otherwise always rewrite its list; an entry for OWNER
// RIGHTS takes that implicit right away.
std::string narrowProcessAccess()
{
    std::string failure;
    const std::vector<std::byte> user = currentUser(failure);
    if (user.empty()) {
        return failure;
    }
    const PSID userSid = reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid;
    SID_IDENTIFIER_AUTHORITY creatorAuthority = SECURITY_CREATOR_SID_AUTHORITY;
    PSID ownerRights = nullptr;
    if (!AllocateAndInitializeSid(&creatorAuthority, 1, SECURITY_CREATOR_OWNER_RIGHTS_RID, 0, 0, 0,
                                  0, 0, 0, 0, &ownerRights)) {
        return failed("AllocateAndInitializeSid", GetLastError());
    }
    const DWORD entrySize = sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD);
    const DWORD aclSize =
        sizeof(ACL) + 2 * entrySize + GetLengthSid(userSid) + GetLengthSid(ownerRights);
    std::vector<std::byte> aclBuffer(aclSize);
    auto* acl = reinterpret_cast<ACL*>(aclBuffer.data());
    if (!InitializeAcl(acl, aclSize, ACL_REVISION) ||
        !AddAccessAllowedAce(acl, ACL_REVISION, kUserAccess, userSid) ||
        !AddAccessAllowedAce(acl, ACL_REVISION, kUserAccess, ownerRights)) {
        failure = failed("AddAccessAllowedAce", GetLastError());
    } else if (const DWORD error =
                   SetSecurityInfo(GetCurrentProcess(), SE_KERNEL_OBJECT,
                                   DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                   nullptr, nullptr, acl, nullptr);
               error != ERROR_SUCCESS) {
        failure = failed("SetSecurityInfo", error);
    }
    FreeSid(ownerRights);
    return failure;
}

} // namespace

std::vector<std::string> protectProcess()
{
    std::vector<std::string> refused;
    if (!SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_APPLICATION_DIR |
                                  LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        refused.push_back("DLLs may still be loaded from the current folder: " +
                          failed("SetDefaultDllDirectories", GetLastError()));
    }
    if (std::string failure = narrowProcessAccess(); !failure.empty()) {
        refused.push_back("Other processes of this user may still read this one's memory: " +
                          failure);
    }
    return refused;
}

#elif defined(__linux__)

namespace {

// Called before the application sets the user's locale, so the text is English.
std::string failed(const char* call)
{
    return std::string(call) + ": " + std::strerror(errno);
}

} // namespace

std::vector<std::string> protectProcess()
{
    std::vector<std::string> refused;
    const rlimit noCore{0, 0};
    if (setrlimit(RLIMIT_CORE, &noCore) != 0) {
        refused.push_back("A crash may still leave a core file: " + failed("setrlimit"));
    }
    if (prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0) {
        refused.push_back("Other processes of this user may still read this one's memory: " +
                          failed("prctl"));
    }
    return refused;
}

#else

// docs/protection.md says what macOS and iOS would use; nothing here builds for them.
std::vector<std::string> protectProcess()
{
    return {"No process protection is built for this system"};
}

#endif

} // namespace vantre
