// POSIX systems: open with O_EXCL, fsync, rename (atomic within one file system; the temporary
// sits beside the target, so both are on the same one), fsync of the folder, whose entry the
// rename changed.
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

int SyncFolderOf(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int code = 0;
    if (::fsync(fd) != 0) {
        code = errno;
    }
    ::close(fd);
    // Some file systems sync no folder; what they hold is as durable as they make it.
    return code == EINVAL || code == ENOTSUP ? 0 : code;
}

void RemoveFile(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace file_replace
