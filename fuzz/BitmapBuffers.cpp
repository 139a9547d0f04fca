#include "BitmapBuffers.h"

#include <cstdlib>
#include <unordered_set>

#include "aeio/BaseBitmap.h"

namespace fuzz {

namespace {

std::unordered_set<void*>& Held() {
    static std::unordered_set<void*> held;
    return held;
}

void* Allocate(std::size_t count, std::size_t size) {
    void* buffer = std::calloc(count, size);
    if (buffer != nullptr) Held().insert(buffer);
    return buffer;
}

void Release(void* buffer) {
    Held().erase(buffer);
    std::free(buffer);
}

}  // namespace

void FollowBitmapBuffers() { SetBitmapMemory(BitmapMemory{&Allocate, &Release}); }

std::size_t HeldBitmapBuffers() { return Held().size(); }

void ReleaseBitmapBuffers() {
    for (void* buffer : Held()) std::free(buffer);
    Held().clear();
}

}  // namespace fuzz
