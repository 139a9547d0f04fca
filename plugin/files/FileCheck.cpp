#include "files/FileCheck.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "files/FileSystemPath.h"
#include "files/TextConvert.h"
#include "platform/FileStream.h"

namespace {

// Refusals that mean "not for us to read", which count as missing as they always have.
bool IsPermission(int error) { return error == EACCES || error == EPERM; }

}  // namespace

FileCheck CheckFile(const char* name) {
    const std::unique_ptr<A_UTF16Char[]> path(ConvertStringUWord(name));
    std::string representation;
    if (path == nullptr || !ConvertPathToFileSystem(path.get(), &representation)) {
        return {FilePresence::kMissing, 0};  // a path that cannot be formed names no file
    }
    int error = 0;
    switch (StatFile(representation.c_str(), &error)) {
        case FileKind::kRegular:
            break;
        case FileKind::kUnknown:
            if (IsPermission(error)) {
                return {FilePresence::kMissing, 0};
            }
            return {FilePresence::kUnknown, error};
        default:
            return {FilePresence::kMissing, 0};
    }
    errno = 0;
    std::FILE* stream = OpenFileStream(representation.c_str(), "rb");
    if (stream != nullptr) {
        std::fclose(stream);
        return {FilePresence::kPresent, 0};
    }
    const int openError = errno;
    if (IsPermission(openError)) {
        return {FilePresence::kMissing, 0};
    }
    // Replaced by something other than a regular file since it was looked at: not footage.
    if (openError == EISDIR || openError == ENXIO || openError == ENOENT) {
        return {FilePresence::kMissing, 0};
    }
    return {FilePresence::kPresent, openError != 0 ? openError : EIO};
}
