// A UTF-16 POSIX-style path turned into the file system's own 8-bit form.
#pragma once

#include <cstddef>

#include "HostSDK.h"

// The largest representation, terminator included.
constexpr size_t kFileSystemPathBytes = 2000;

// Writes the zero-terminated representation of the zero-terminated path into out, which holds
// outSize bytes. False when the path cannot be converted or its form (terminator included)
// does not fit; out then holds no usable path.
bool ConvertPathToFileSystem(const A_UTF16Char* path, char* out, size_t outSize);
