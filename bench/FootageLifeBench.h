// Texture footage along the host's life: the 4096 x 4096 texture drawn at 1/2 and 1/4 against
// a memcpy of the smaller world, the draw after reopening a project (which decodes the file
// again) against the first open, and a project of 64 textures of 2048 x 2048 opened and drawn
// in turn under a texture budget of 256 MB, with its peak resident memory against that budget
// plus one texture.
#pragma once

#include <filesystem>

#include "Results.h"

namespace bench {

// Registers the benchmarks; the texture benchmarks must have written the texture. False, with
// the reason printed, when the 2048 x 2048 texture cannot be written into dir.
bool RegisterFootageLifeBenchmarks(const std::filesystem::path& dir);
void ReportFootageLife(const Results& results, Table* table);

}  // namespace bench
