// Composition reading and import: generated documents of 10 thousand, 100 thousand and 1
// million KEY lines, read into the import model and imported whole through the simulated host;
// the cost per KEY line at each size, how it grows from the smallest to the largest, and the
// read throughput against reading the document's bytes alone and the cost per KEY line against
// splitting the same text on blanks (BlankSplitPass.h), with the goal per KEY line. The import is
// replayed against a host that keeps nothing too (NullHost), so that the plug-in's own cost per key
// shows apart from the simulated host's storing of keyframes.
#pragma once

#include <filesystem>

#include "Results.h"

namespace bench {

// Writes the documents into dir, checks that each reads and imports whole, and registers the
// benchmarks; false, with the reason printed, when one does not.
bool RegisterCompositionBenchmarks(const std::filesystem::path& dir);
void ReportComposition(const Results& results, Table* table);

}  // namespace bench
