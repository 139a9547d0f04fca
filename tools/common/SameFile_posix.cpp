// POSIX systems: a file is its device and inode, as stat (which follows symbolic links) gives.
#include <sys/stat.h>

#include <string>

#include "SameFile.h"

namespace same_file {

std::optional<std::string> Identity(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return std::to_string(static_cast<unsigned long long>(status.st_dev)) + ":" +
           std::to_string(static_cast<unsigned long long>(status.st_ino));
}

}  // namespace same_file
