// Texture loading: LoadImage of a 4096 x 4096 RGB texture with one alpha channel (PackBits
// planes) into ExampleVLMImage, against libtiff reading the same pixels from a
// PackBits-compressed RGBA TIFF, and against reading the texture file's bytes alone.
#pragma once

#include <cstdint>
#include <filesystem>

#include "Results.h"

namespace bench {

constexpr int64_t kTextureSize = 4096;

// Writes the texture and the TIFF into dir, checks that both read back as the picture, and
// registers the benchmarks; false, with the reason printed, when something fails.
bool RegisterTextureBenchmarks(const std::filesystem::path& dir);
void ReportTexture(const Results& results, Table* table);

// The texture file written (for the drawing benchmark).
const std::filesystem::path& TexturePath();
// Whether the drawn ARGB world (rows of rowbytes bytes) shows the picture with its matte.
bool WorldShowsTexture(const unsigned char* world, int64_t rowbytes);

}  // namespace bench
