// Windows: a UTF-8 name is opened by its UTF-16 form with the wide file functions; positions
// travel through the 64-bit seek and tell.
#include <windows.h>

#include <string>

#include "platform/FileStream.h"

namespace {

// Empty when text is not valid UTF-8 (or empty).
std::wstring Wide(const char* text) {
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (units <= 1) {
        return std::wstring();
    }
    std::wstring wide(static_cast<size_t>(units), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, &wide[0], units) != units) {
        return std::wstring();
    }
    wide.resize(static_cast<size_t>(units - 1));
    return wide;
}

}  // namespace

std::FILE* OpenFileStream(const char* path, const char* mode) {
    if (path == nullptr || mode == nullptr) {
        return nullptr;
    }
    const std::wstring widePath = Wide(path);
    const std::wstring wideMode = Wide(mode);
    if (widePath.empty() || wideMode.empty()) {
        return nullptr;
    }
    return _wfopen(widePath.c_str(), wideMode.c_str());
}

int SeekFileStream(std::FILE* stream, int64_t offset, int origin) {
    return _fseeki64(stream, offset, origin);
}

int64_t TellFileStream(std::FILE* stream) { return _ftelli64(stream); }
