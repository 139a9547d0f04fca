// Memory freed by earlier iterations goes back to the system before an iteration, so that
// every load and import gets its memory fresh from the system, as a long-running host does
// for blocks of this size. Otherwise whichever iteration finds enough freed memory in the heap
// skips the cost of first touching its pages, and that depends on what ran before it.
#pragma once

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace bench {

inline void ReturnFreedMemory(benchmark::State& state) {
    state.PauseTiming();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    state.ResumeTiming();
}

}  // namespace bench
