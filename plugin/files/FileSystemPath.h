// A UTF-16 POSIX-style path turned into the file system's own 8-bit form.
#pragma once

#include <string>

#include "HostSDK.h"

// The representation of the zero-terminated path in *out, of whatever length: whether a path
// is too long is the file system's to say when it is opened, never a buffer's here. False when
// the path cannot be converted; *out then holds no usable path.
bool ConvertPathToFileSystem(const A_UTF16Char* path, std::string* out);
