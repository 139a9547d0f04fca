// POSIX systems: open with O_EXCL, fsync, rename (atomic within one file system; the temporary
// sits beside the target, so both are on the same one).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "FileReplace.h"

namespace file_replace {

std::FILE* CreateNewFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* stream = ::fdopen(fd, "wb");
    if (stream == nullptr) {
        const int saved = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = saved;
    }
    return stream;
}

int SyncFile(std::FILE* stream) { return ::fsync(::fileno(stream)) == 0 ? 0 : errno; }

int MoveOver(const std::string& from, const std::string& to, std::string* why) {
    if (std::rename(from.c_str(), to.c_str()) == 0) {
        return 0;
    }
    const int code = errno;
    *why = std::strerror(code);
    return code;
}

void RemoveFile(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace file_replace
