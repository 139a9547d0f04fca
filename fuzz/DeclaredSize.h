// The memory budget of the texture targets. A texture file declares its size in a few bytes,
// and the reader sizes the bitmap by it before a single pixel arrives; the fuzzer's RSS limit
// would then report any declared size above it as a finding of its own. As image libraries'
// fuzzers do, the targets skip such inputs instead: the size is found with the plug-in's own
// reader, so what is skipped is exactly what the reader would have allocated.
#pragma once

#include <cstdint>
#include <string>

namespace fuzz {

// Bytes a target may have the plug-in allocate for one input: well under the 2 GiB RSS limit
// of scripts/fuzz, with room for the sanitizers' own memory.
constexpr std::uint64_t kTextureBudgetBytes = std::uint64_t{256} << 20;

// The bytes of the bitmaps the reader would size for the texture file at path: for each
// texture header the file holds, width x height x 8 (colour and alpha, 16 bits each), the
// largest of them (every header replaces the bitmap of the one before). Headers the bitmap
// refuses without allocating count 0. Saturates instead of overflowing.
std::uint64_t DeclaredBitmapBytes(const std::string& path);

}  // namespace fuzz
