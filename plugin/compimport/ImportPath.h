// The 8-bit form of the path the host hands an import: the document's directory is taken from
// it to find the files the document names, so it must name the same folder as the UTF-16 path.
#pragma once

#include <string>

#include "HostSDK.h"

// The UTF-8 form of a zero-terminated UTF-16 path. A surrogate that is not part of a pair
// becomes U+FFFD. A null path gives an empty text.
std::string ImportPath(const A_UTF16Char* path);
