// A hero-sized texture: a 16384 x 16384 RGB texture with one alpha channel whose file holds a
// few lines, imported (opened, drawn into a world of its size, disposed) through the simulated
// host. Measured: the time, against memcpy of the world's bytes, and the peak memory the import
// adds, against the sizes of the decoded bitmap and of the world.
#pragma once

#include <cstdint>
#include <filesystem>

#include "Results.h"

namespace bench {

// Writes the texture into dir and registers the benchmarks; false, with the reason printed,
// when the texture cannot be written.
bool RegisterLargeTextureBenchmarks(const std::filesystem::path& dir);
void ReportLargeTexture(const Results& results, Table* table);

constexpr int64_t kHeroSide = 16384;
// The hero's file (written by RegisterLargeTextureBenchmarks).
const std::filesystem::path& HeroPath();

}  // namespace bench
