/*
 * Splits paths by searching their text alone, without touching the disk. A result of npos means
 * that nothing was found to split at, so callers test for it before using the value as an offset
 * or a length.
 */
#include "compimport/DocumentPaths.h"

size_t WrittenNameStart(const std::string& name) {
    const size_t separator = name.find_last_of("/\\:");
    return separator == std::string::npos ? std::string::npos : separator + 1;
}

size_t DirectoryLength(const std::string& path, PathStyle style) {
    if (style == PathStyle::kPosix) {
        const size_t slash = path.rfind('/');
        return slash == std::string::npos ? std::string::npos : slash + 1;
    }
    const size_t separator = path.find_last_of("/\\");
    if (separator != std::string::npos) {
        return separator + 1;
    }
    // Reached only without a separator: "C:name" gives 2, "1:name" gives npos.
    const bool driveLetter =
        path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return driveLetter ? 2 : std::string::npos;
}

bool IsRelativeName(const std::string& name) {
    return !name.empty() && name[0] != '/' && name[0] != '\\' &&
           name.find(':') == std::string::npos;
}
