/*
 * Replaces the global operator new and delete with malloc and free, and counts allocations down so
 * that a chosen one throws. FailAllocation arms the count, Allocate takes one off it per call on
 * whichever thread, and AllocationFailed tells whether it ran out.
 */
#include "FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_untilFailure{0};
std::atomic<bool> g_failed{false};

void* Allocate(std::size_t size) {
    std::size_t left = g_untilFailure.load();
    // A failed exchange reloads left, so each call gets its own number: armed with 3, calls see 3,
    // 2 and 1, and the third throws; at 0 the count rests.
    while (left > 0 && !g_untilFailure.compare_exchange_weak(left, left - 1)) {
    }
    if (left == 1) {
        g_failed = true;
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would pass for exhausted memory.
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

}  // namespace

namespace fixture {

void FailAllocation(std::size_t nth) {
    // Cleared before arming, or a failure on another thread could be erased.
    g_failed = false;
    g_untilFailure = nth;
}

bool AllocationFailed() { return g_failed; }

}  // namespace fixture

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Every form that takes its memory from malloc is replaced, so that each is released by the
// matching replaced delete.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
