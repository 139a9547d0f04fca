// Windows: a UTF-8 name is opened by its UTF-16 form with the wide file functions; positions
// travel through the 64-bit seek and tell.
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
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
        errno = EINVAL;
        return nullptr;
    }
    if (mode[0] == 'r' && std::strchr(mode, '+') == nullptr) {
        // Only regular files are read: a device name (CON, NUL) or a pipe is refused.
        int error = 0;
        const FileKind kind = StatFile(path, &error);
        if (kind != FileKind::kRegular) {
            errno = kind == FileKind::kDirectory ? EISDIR
                    : kind == FileKind::kSpecial ? ENXIO
                                                 : error;
            return nullptr;
        }
    }
    return _wfopen(widePath.c_str(), wideMode.c_str());
}

FileKind StatFile(const char* path, int* error) {
    *error = 0;
    const std::wstring widePath = path != nullptr ? Wide(path) : std::wstring();
    if (widePath.empty()) {
        *error = EINVAL;
        return FileKind::kUnknown;
    }
    struct _stat64 status;
    if (_wstat64(widePath.c_str(), &status) != 0) {
        *error = errno;
        return *error == ENOENT || *error == ENOTDIR ? FileKind::kMissing : FileKind::kUnknown;
    }
    if ((status.st_mode & _S_IFMT) == _S_IFREG) {
        return FileKind::kRegular;
    }
    return (status.st_mode & _S_IFMT) == _S_IFDIR ? FileKind::kDirectory : FileKind::kSpecial;
}

int SeekFileStream(std::FILE* stream, int64_t offset, int origin) {
    return _fseeki64(stream, offset, origin);
}

int64_t TellFileStream(std::FILE* stream) { return _ftelli64(stream); }
