// Defines all three functions of the container's MemAlloc.cpp, so that the linker takes these
// and leaves the library's own out of this program.
#include "FailingMemAlloc.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "container/MemAlloc.h"

namespace {

std::atomic<std::int64_t> g_untilFailure{0};
std::atomic<bool> g_failed{false};

}  // namespace

namespace fixture {

void FailMemAlloc(std::int64_t nth) {
    g_failed = false;
    g_untilFailure = nth;
}

bool MemAllocFailed() { return g_failed; }

}  // namespace fixture

void* MemAlloc(int64_t size) {
    std::int64_t left = g_untilFailure.load();
    while (left > 0 && !g_untilFailure.compare_exchange_weak(left, left - 1)) {
    }
    if (left == 1) {
        g_failed = true;
        return nullptr;
    }
    if (size < 0 || static_cast<uint64_t>(size) > SIZE_MAX) {
        return nullptr;
    }
    return std::malloc(size > 0 ? static_cast<size_t>(size) : 1);
}

void MemFree(void* block) { std::free(block); }

void MemCopy(const void* source, void* destination, int64_t count) {
    if (count > 0) {
        std::memcpy(destination, source, static_cast<size_t>(count));
    }
}
