// SPDX-License-Identifier: GPL-3.0-or-later
// clipboard_keeper: a hostile clipboard owner for Windows. It puts the text "rival" on the
// clipboard and takes the clipboard back whenever another program's write has replaced it, as
// clipboard tools that guard their content do. Prints "ready" once it owns the clipboard and
// "took" each time it has taken it back; runs until killed.

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

bool own(HWND window)
{
    if (!OpenClipboard(window)) {
        return false;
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
    CloseClipboard();
    return GetClipboardOwner() == window;
}

// Takes the clipboard back, retrying while the writer still holds it open.
void takeBack(HWND window)
{
    while (GetClipboardOwner() != window) {
        if (!own(window)) {
            Sleep(1);
        }
    }
    std::printf("took\n");
    std::fflush(stdout);
}

LRESULT CALLBACK handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLIPBOARDUPDATE && GetClipboardOwner() != window) {
        takeBack(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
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
    if (!window || !AddClipboardFormatListener(window)) {
        std::fprintf(stderr, "clipboard_keeper: cannot watch the clipboard\n");
        return 1;
    }
    while (!own(window)) {
        Sleep(10);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    // Between messages it holds the clipboard open, 20 ms at a time, as a busy clipboard tool
    // can: a write then mostly finds it unavailable.
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                return 0;
            }
            DispatchMessageW(&message);
        }
        if (GetClipboardOwner() != window) {
            takeBack(window);
        }
        if (OpenClipboard(window)) {
            Sleep(20);
            CloseClipboard();
        }
        Sleep(1);
    }
}
