#include "container/MemAlloc.h"

#include <cstdlib>
#include <cstring>

void* MemAlloc(int64_t size) {
    if (size < 0 || static_cast<uint64_t>(size) > SIZE_MAX) {
        return nullptr;
    }
    // malloc(0) may answer null, which callers would take for a failure.
    return std::malloc(size > 0 ? static_cast<size_t>(size) : 1);
}

void MemFree(void* block) { std::free(block); }

void MemCopy(const void* source, void* destination, int64_t count) {
    if (count > 0) {
        std::memcpy(destination, source, static_cast<size_t>(count));
    }
}
