// macOS: CoreFoundation gives the file system's own representation of a path.
#include <CoreFoundation/CoreFoundation.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "files/FileSystemPath.h"

namespace {

// CFURLGetFileSystemRepresentation fails alike for a buffer too small and for a path it cannot
// represent: the buffer grows until the path fits or is far beyond any the system opens.
constexpr CFIndex kFirstBufferBytes = 2048;
constexpr CFIndex kLastBufferBytes = CFIndex{1} << 22;

}  // namespace

bool ConvertPathToFileSystem(const A_UTF16Char* path, std::string* out) {
    out->clear();
    if (path == nullptr) {
        return false;
    }
    CFIndex units = 0;
    while (path[units] != 0) ++units;
    CFStringRef text = CFStringCreateWithCharactersNoCopy(
        kCFAllocatorDefault, reinterpret_cast<const UniChar*>(path), units, kCFAllocatorNull);
    if (text == nullptr) {
        return false;
    }
    bool converted = false;
    CFURLRef url =
        CFURLCreateWithFileSystemPath(kCFAllocatorDefault, text, kCFURLPOSIXPathStyle, false);
    if (url != nullptr) {
        CFStringRef back = CFURLCopyFileSystemPath(url, kCFURLPOSIXPathStyle);
        if (back != nullptr) {
            std::string buffer;
            for (CFIndex bytes = kFirstBufferBytes; !converted && bytes <= kLastBufferBytes;
                 bytes *= 2) {
                buffer.assign(static_cast<size_t>(bytes), '\0');
                converted = CFURLGetFileSystemRepresentation(
                    url, true, reinterpret_cast<UInt8*>(&buffer[0]), bytes);
            }
            if (converted) {
                buffer.resize(std::strlen(buffer.c_str()));
                *out = buffer;
            }
            CFRelease(back);
        }
        CFRelease(url);
    }
    CFRelease(text);
    return converted;
}
