// The heap primitives every container and texture function allocates and releases with. A block
// handed to a caller (a memory value read from a file) comes from MemAlloc and goes back through
// MemFree.
#pragma once

#include <cstdint>

// A block of size bytes with unspecified content, or null when none can be had (also for a
// negative size). A size of 0 gives a valid block of its own.
void* MemAlloc(int64_t size);

// Releases a block from MemAlloc; null is accepted and ignored.
void MemFree(void* block);

// Copies count bytes. The source comes first, the destination second.
void MemCopy(const void* source, void* destination, int64_t count);
