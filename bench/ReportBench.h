// simhost's HTML report of a camera of many keyframes: documents of one camera with 100
// thousand and 1 million KEY lines imported through the simulated host, and the report's page
// made of the project. The cost per key at both sizes, and how it grows: the page is made in
// time n log n in the keys, never n * n.
#pragma once

#include <filesystem>

#include "Results.h"

namespace bench {

// Writes the documents into dir and registers the benchmarks; false, with the reason printed,
// when a document cannot be written or does not import.
bool RegisterReportBenchmarks(const std::filesystem::path& dir);
void ReportReport(const Results& results, Table* table);

}  // namespace bench
