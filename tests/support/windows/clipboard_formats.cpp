// SPDX-License-Identifier: GPL-3.0-or-later
// clipboard_formats: prints what the Windows clipboard holds, one line per format in the order
// the clipboard lists them: "format NAME", with " = VALUE" after a format whose data is one
// DWORD, and then "text TEXT" with the Unicode text, if any (UTF-8). Exits 1 when the clipboard
// cannot be opened within five seconds (another program holding it open).

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string formatName(UINT format)
{
    switch (format) {
    case CF_TEXT:
        return "CF_TEXT";
    case CF_OEMTEXT:
        return "CF_OEMTEXT";
    case CF_UNICODETEXT:
        return "CF_UNICODETEXT";
    case CF_LOCALE:
        return "CF_LOCALE";
    default:
        break;
    }
    char name[256];
    const int length = GetClipboardFormatNameA(format, name, sizeof name);
    return length > 0 ? std::string(name, length) : "#" + std::to_string(format);
}

std::string utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    if (size > 1) {
        WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    }
    return result;
}

bool openClipboard()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (OpenClipboard(nullptr)) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

} // namespace

int main()
{
    if (!openClipboard()) {
        std::fprintf(stderr, "clipboard_formats: the clipboard cannot be opened\n");
        return 1;
    }
    for (UINT format = EnumClipboardFormats(0); format != 0;
         format = EnumClipboardFormats(format)) {
        std::printf("format %s", formatName(format).c_str());
        if (format >= 0xC000) { // registered formats hold plain bytes
            if (HANDLE data = GetClipboardData(format); data && GlobalSize(data) == sizeof(DWORD)) {
                if (const auto* value = static_cast<const DWORD*>(GlobalLock(data))) {
                    std::printf(" = %lu", static_cast<unsigned long>(*value));
                    GlobalUnlock(data);
                }
            }
        }
        std::printf("\n");
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            std::printf("text %s\n", utf8(text).c_str());
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return 0;
}
