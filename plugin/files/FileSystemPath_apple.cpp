// macOS: CoreFoundation gives the file system's own representation of a path.
#include <CoreFoundation/CoreFoundation.h>

#include <cstdint>

#include "files/FileSystemPath.h"

bool ConvertPathToFileSystem(const A_UTF16Char* path, char* out, size_t outSize) {
    if (path == nullptr || outSize == 0) {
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
            converted = CFURLGetFileSystemRepresentation(url, true, reinterpret_cast<UInt8*>(out),
                                                         static_cast<CFIndex>(outSize));
            CFRelease(back);
        }
        CFRelease(url);
    }
    CFRelease(text);
    return converted;
}
