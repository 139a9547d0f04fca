/*
 * Puts a shared countdown in front of malloc for the operator new forms replaced here. Each goes
 * through Allocate, which asks Fails whether to refuse the request; the nothrow forms turn the
 * exception into null. The controls only set atomics, so other threads may be allocating
 * meanwhile.
 */
#include "AllocationFaults.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace fuzz {

namespace {

std::atomic<std::size_t> g_untilFailure{0};
std::atomic<bool> g_onwards{false};
std::atomic<bool> g_failed{false};
std::atomic<bool> g_paused{false};

bool Fails() {
    if (g_paused.load(std::memory_order_relaxed)) {
        return false;
    }
    std::size_t left = g_untilFailure.load(std::memory_order_relaxed);
    // With nth 3 the count goes 3, 2, 1 and the third call fails. If another thread changes the
    // count first, the exchange reloads left and the loop decides again.
    while (left > 0) {
        // The count stays at 1 here, so later calls fail too.
        if (left == 1 && g_onwards.load(std::memory_order_relaxed)) {
            g_failed = true;
            return true;
        }
        if (g_untilFailure.compare_exchange_weak(left, left - 1)) {
            if (left == 1) {
                g_failed = true;
                return true;
            }
            return false;
        }
    }
    return false;
}

void* Allocate(std::size_t size) {
    if (Fails()) {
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

void FailAllocation(std::size_t nth, bool onwards) {
    g_failed = false;
    g_onwards = onwards;
    g_untilFailure = nth;
}

// Leaves g_failed alone, so AllocationFailed still answers afterwards.
void DisarmAllocationFailure() { g_untilFailure = 0; }

void PauseAllocationFailure() { g_paused = true; }

void ResumeAllocationFailure() { g_paused = false; }

bool AllocationFailed() { return g_failed; }

}  // namespace fuzz

void* operator new(std::size_t size) { return fuzz::Allocate(size); }
void* operator new[](std::size_t size) { return fuzz::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return fuzz::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return fuzz::Allocate(size);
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
