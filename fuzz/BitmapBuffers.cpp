/*
 * Supplies bitmap memory from calloc and keeps the address of each live buffer in a set guarded by
 * g_heldMutex. Allocate adds an address and Release removes it, so what remains in the set is
 * still held. A separate atomic countdown decides which requests get null.
 */
#include "BitmapBuffers.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_set>

#include "aeio/BaseBitmap.h"

namespace fuzz {

namespace {

std::mutex g_heldMutex;

std::unordered_set<void*>& Held() {
    static std::unordered_set<void*> held;
    return held;
}

std::atomic<std::size_t> g_untilFailure{0};
std::atomic<bool> g_failOnwards{false};

bool Fails() {
    std::size_t left = g_untilFailure.load();
    while (left > 0) {
        if (left == 1 && g_failOnwards) return true;
        if (g_untilFailure.compare_exchange_weak(left, left - 1)) return left == 1;
    }
    return false;
}

void* Allocate(std::size_t count, std::size_t size) {
    if (Fails()) return nullptr;
    void* buffer = std::calloc(count, size);
    if (buffer != nullptr) {
        std::lock_guard<std::mutex> lock(g_heldMutex);
        try {
            Held().insert(buffer);
        } catch (const std::bad_alloc&) {
            // No memory to follow it: refused, as bitmap memory is (it never throws).
            std::free(buffer);
            return nullptr;
        }
    }
    return buffer;
}

void Release(void* buffer) {
    {
        std::lock_guard<std::mutex> lock(g_heldMutex);
        // Erased before the free: once freed, the address could be handed to another thread, whose
        // new entry this would then remove.
        Held().erase(buffer);
    }
    std::free(buffer);
}

}  // namespace

void FollowBitmapBuffers() { SetBitmapMemory(BitmapMemory{&Allocate, &Release}); }

std::size_t HeldBitmapBuffers() {
    std::lock_guard<std::mutex> lock(g_heldMutex);
    return Held().size();
}

// The owners' pointers dangle afterwards, so none of these buffers may still reach Release, which
// would free it twice.
void ReleaseBitmapBuffers() {
    std::lock_guard<std::mutex> lock(g_heldMutex);
    for (void* buffer : Held()) std::free(buffer);
    Held().clear();
}

void FailBitmapAllocation(std::size_t nth, bool onwards) {
    g_failOnwards = onwards;
    g_untilFailure = nth;
}

}  // namespace fuzz
