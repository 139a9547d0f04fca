// Texture loading: LoadImage of a 4096 x 4096 RGB texture with one alpha channel (PackBits
// planes) into ExampleVLMImage, against libtiff reading the same pixels from a
// PackBits-compressed RGBA TIFF, and against reading the texture file's bytes alone.
#pragma once

#include <cstdint>
#include <filesystem>

#include "Results.h"

class BaseBitmap;
class WorkerPool;

namespace bench {

constexpr int64_t kTextureSize = 4096;

// Writes the texture and the TIFF into dir, checks that both read back as the picture, and
// registers the benchmarks; false, with the reason printed, when something fails.
bool RegisterTextureBenchmarks(const std::filesystem::path& dir);
void ReportTexture(const Results& results, Table* table);

// The texture file written (for the drawing benchmark).
const std::filesystem::path& TexturePath();
// libtiff (one thread) reading the benchmark's TIFF strip by strip into the bitmap the footage
// importer draws from; false when it fails.
bool LoadTiffIntoBitmap(BaseBitmap* bitmap);
// The plug-in's reader loading the texture into the bitmap, its lines decoded on pool (null:
// on the calling thread), the file read whole first (as the footage importer reads it) or
// streamed.
bool LoadTextureIntoBitmap(BaseBitmap* bitmap, WorkerPool* pool, bool wholeFile);
// libtiff (one thread) reading the benchmark's TIFF into a new buffer of 8-bit RGBA, which
// the caller frees; null when it fails.
std::uint8_t* LoadTiff();
// Whether a bitmap holds the picture.
bool BitmapShowsPicture(const BaseBitmap& bitmap, const char* who);

// Whether the drawn ARGB world (rows of rowbytes bytes) shows the picture with its matte.
bool WorldShowsTexture(const unsigned char* world, int64_t rowbytes);

}  // namespace bench
