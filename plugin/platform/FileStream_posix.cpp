// POSIX systems: names go to the system as they are; off_t is 64 bits wide. Files to read are
// opened without blocking and checked with fstat before a stream is made of them: the check and
// the open are one, so nothing can be swapped in between.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FileStream.h"

static_assert(sizeof(off_t) == 8, "file positions need a 64-bit off_t");

namespace {

std::FILE* OpenRegularForReading(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat status;
    int refusal = 0;
    if (::fstat(fd, &status) != 0) {
        refusal = errno;
    } else if (S_ISDIR(status.st_mode)) {
        refusal = EISDIR;
    } else if (!S_ISREG(status.st_mode)) {
        refusal = ENXIO;
    } else {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            refusal = errno;
        }
    }
    std::FILE* stream = refusal == 0 ? ::fdopen(fd, "rb") : nullptr;
    if (stream == nullptr) {
        if (refusal == 0) {
            refusal = errno;
        }
        ::close(fd);
        errno = refusal;
    }
    return stream;
}

}  // namespace

std::FILE* OpenFileStream(const char* path, const char* mode) {
    if (path == nullptr || mode == nullptr) {
        return nullptr;
    }
    if (mode[0] == 'r' && std::strchr(mode, '+') == nullptr) {
        return OpenRegularForReading(path);
    }
    return std::fopen(path, mode);
}

FileKind StatFile(const char* path, int* error) {
    *error = 0;
    struct stat status;
    if (path == nullptr || ::stat(path, &status) != 0) {
        *error = path == nullptr ? ENOENT : errno;
        return *error == ENOENT || *error == ENOTDIR ? FileKind::kMissing : FileKind::kUnknown;
    }
    if (S_ISREG(status.st_mode)) {
        return FileKind::kRegular;
    }
    return S_ISDIR(status.st_mode) ? FileKind::kDirectory : FileKind::kSpecial;
}

int SeekFileStream(std::FILE* stream, int64_t offset, int origin) {
    return fseeko(stream, static_cast<off_t>(offset), origin);
}

int64_t TellFileStream(std::FILE* stream) { return static_cast<int64_t>(ftello(stream)); }
