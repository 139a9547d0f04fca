// CoreFoundation as far as the plug-in uses it, for the macOS build made where Apple's SDK is
// not: the types, constants and functions that turn a path into the file system's form, with
// the C types and values the framework's binary interface has. CoreFoundation.tbd beside this
// folder lists exactly these symbols for the linker, so a function called but not listed here
// fails the link rather than reaching a Mac unresolved. On a Mac the SDK's own framework is used.
#ifndef KARVOS_COREFOUNDATION_H
#define KARVOS_COREFOUNDATION_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char Boolean;
typedef uint8_t UInt8;
typedef uint16_t UniChar;
typedef long CFIndex;

typedef const void* CFTypeRef;
typedef const struct __CFAllocator* CFAllocatorRef;
typedef const struct __CFString* CFStringRef;
typedef const struct __CFURL* CFURLRef;

typedef CFIndex CFURLPathStyle;
enum { kCFURLPOSIXPathStyle = 0 };

// The default allocator, and the one that frees nothing (for text the caller keeps).
extern const CFAllocatorRef kCFAllocatorDefault;
extern const CFAllocatorRef kCFAllocatorNull;

CFStringRef CFStringCreateWithCharactersNoCopy(CFAllocatorRef allocator, const UniChar* chars,
                                               CFIndex count, CFAllocatorRef contentsDeallocator);
CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef allocator, CFStringRef filePath,
                                       CFURLPathStyle pathStyle, Boolean isDirectory);
CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle pathStyle);
Boolean CFURLGetFileSystemRepresentation(CFURLRef url, Boolean resolveAgainstBase, UInt8* buffer,
                                         CFIndex maxBufLen);
void CFRelease(CFTypeRef object);

#ifdef __cplusplus
}
#endif

#endif
