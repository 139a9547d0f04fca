// Drawing: My_DrawSparseFrame of the benchmark texture into a world of its size, through the
// simulated host, against memcpy of the world's bytes.
#pragma once

#include "Results.h"

namespace bench {

// Registers the benchmarks; the texture benchmarks must have written the texture.
bool RegisterDrawBenchmarks();
void ReportDraw(const Results& results, Table* table);

}  // namespace bench
