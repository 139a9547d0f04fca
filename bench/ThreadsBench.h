// The plug-in on several threads: the 4096 x 4096 texture loaded, opened and drawn, and the
// 16384 x 16384 hero opened and drawn, at 1 thread, at 4 (pinned to four cores where the
// system allows) and at all the machine's threads, each beside a memcpy of the same frame on
// as many threads and, for loading, libtiff (one thread) into the same bitmap. Wall-clock
// times: the work of the pool's threads is not in the benchmark thread's CPU time.
#pragma once

#include "Results.h"

namespace bench {

bool RegisterThreadsBenchmarks();
void ReportThreads(const Results& results, Table* table);

}  // namespace bench
