/*
 * Turns UTF-8 names into std::filesystem paths and back, with an empty path standing for a name
 * that cannot be converted, which each caller tests for.
 */
#include "simhost/Utf8Path.h"

#include <exception>
#include <system_error>

namespace simhost {

std::filesystem::path PathFromUtf8(const std::string& utf8) {
    try {
        return std::filesystem::u8path(utf8);
    } catch (const std::exception&) {
        return std::filesystem::path();
    }
}

std::string Utf8FromPath(const std::filesystem::path& path) { return path.u8string(); }

bool FileExists(const std::string& utf8) {
    const std::filesystem::path path = PathFromUtf8(utf8);
    std::error_code ec;
    // The error_code overload makes a failed query count as "not there" instead of throwing.
    return !path.empty() && std::filesystem::exists(path, ec);
}

std::string FileNameOf(const std::string& utf8) {
    const std::filesystem::path path = PathFromUtf8(utf8);
    // A name ending in a separator has an empty last part, so "a/b/" gives an empty text.
    return path.empty() ? utf8 : Utf8FromPath(path.filename());
}

std::string AbsoluteUtf8(const std::string& utf8) {
    const std::filesystem::path path = PathFromUtf8(utf8);
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (path.empty() || ec) {
        return utf8;
    }
    return Utf8FromPath(absolute.lexically_normal().make_preferred());
}

}  // namespace simhost
