// The texture buffers of the footage's bitmaps, followed from allocation to release (through
// the bitmap's replaceable memory, BaseBitmap.h), so that the footage target can tell which are
// still held once the host has dropped the footage, and release them where the module could
// not have: a texture lives in its options block, and a block the host refuses to lock while
// it is being freed takes the only way to its buffers with it.
#pragma once

#include <cstddef>

namespace fuzz {

// Installs the following memory for all later bitmaps; called before the first bitmap exists.
void FollowBitmapBuffers();

// Buffers allocated and not yet released.
std::size_t HeldBitmapBuffers();

// Releases every buffer still held.
void ReleaseBitmapBuffers();

// Makes allocation number nth from now on fail (counted from 1; 0: none fails), and with
// onwards every one after it too: a bitmap whose buffers cannot be had.
void FailBitmapAllocation(std::size_t nth, bool onwards);

}  // namespace fuzz
