// What the footage builder learns from an entry's name and file before it talks to the host:
// whether the file is there, the name of its placeholder, and whether an RLA or RPF file
// carries a matte channel.
#pragma once

#include <cstddef>

// The longest placeholder name the host keeps, in bytes.
constexpr size_t kPlaceholderNameBytes = 31;

// 1 when the file of this 8-bit name is there to be imported (files/FileCheck.h): a regular
// file, readable by permission; also one that exists but cannot be opened this moment.
int FootageFileExists(const char* name);

// The part of name after its last "/", ":" or "\" (all of it when there is none), cut to
// kPlaceholderNameBytes bytes as written, into out (kPlaceholderNameBytes + 1 bytes).
void PlaceholderName(const char* name, char* out);

// 1 when name has at least four characters and ends in ".rla" or ".rpf" in any case.
int IsRlaOrRpf(const char* name);

// 1 unless the file's header declares no matte channel: the 16-bit count after the first 22
// bytes is 0. A file that cannot be opened or is shorter counts as having one.
int HasMatteChannel(const char* name);
