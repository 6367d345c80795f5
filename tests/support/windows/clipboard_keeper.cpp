// SPDX-License-Identifier: GPL-3.0-or-later
// clipboard_keeper: a rival clipboard user for Windows that decides each write another program
// makes. Told "contest" on standard input, it opens the clipboard, puts the text "rival" on it
// and keeps it open, as a busy clipboard tool can: a write then finds the clipboard unavailable
// for as long as it tries. Told "yield", it closes it, and writes stand. It answers each command
// with "contesting" or "yielding" once that holds, and prints "ready" once it takes commands;
// it ends when its input does.

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

enum Command : UINT { kContest = WM_APP, kYield, kEnd };

// The commands, read on a thread of their own and handed to the window's, which alone may open
// and close the clipboard it holds.
DWORD WINAPI readCommands(void* window)
{
    char line[64];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        if (std::strncmp(line, "contest", 7) == 0) {
            PostMessageW(static_cast<HWND>(window), kContest, 0, 0);
        } else if (std::strncmp(line, "yield", 5) == 0) {
            PostMessageW(static_cast<HWND>(window), kYield, 0, 0);
        }
    }
    PostMessageW(static_cast<HWND>(window), kEnd, 0, 0);
    return 0;
}

void answer(const char* word)
{
    std::printf("%s\n", word);
    std::fflush(stdout);
}

// Opens the clipboard, waiting while the other program holds it, and leaves "rival" on it.
void holdOpen(HWND window)
{
    while (!OpenClipboard(window)) {
        Sleep(1);
    }
    EmptyClipboard();
    constexpr wchar_t kText[] = L"rival";
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof kText);
    if (memory) {
        std::memcpy(GlobalLock(memory), kText, sizeof kText);
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory)) {
            GlobalFree(memory);
        }
    }
}

LRESULT CALLBACK handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kContest:
        holdOpen(window);
        answer("contesting");
        return 0;
    case kYield:
        CloseClipboard();
        answer("yielding");
        return 0;
    case kEnd:
        PostQuitMessage(0);
        return 0;
    default:
        // Owning the clipboard, it is told when a write empties it, and answers at once.
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int main()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = handle;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"clipboard_keeper";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(windowClass.lpszClassName, L"clipboard_keeper", 0, 0, 0, 0, 0,
                                HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
    if (!window || !CreateThread(nullptr, 0, readCommands, window, 0, nullptr)) {
        std::fprintf(stderr, "clipboard_keeper: cannot take commands\n");
        return 1;
    }
    answer("ready");
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    return 0;
}
