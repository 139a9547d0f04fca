// UTF-8 names as the UTF-16 the Windows file functions take. Included only by the tools'
// Windows sources.
#pragma once

#include <windows.h>

#include <string>

namespace tool_text {

// Empty when text is not valid UTF-8.
inline std::wstring Wide(const std::string& text) {
    if (text.empty()) {
        return std::wstring();
    }
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                          static_cast<int>(text.size()), nullptr, 0);
    if (units <= 0) {
        return std::wstring();
    }
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                        &wide[0], units);
    return wide;
}

}  // namespace tool_text
