// Test support: the program's operator new, replaced, throws std::bad_alloc at the allocation
// it is told to (on any thread), as a system out of memory does.
#pragma once

#include <cstddef>

namespace fixture {

// Makes allocation number nth from now on throw (counted from 1); 0 lets every one succeed.
void FailAllocation(std::size_t nth);
// Whether the allocation armed by FailAllocation has been reached and thrown.
bool AllocationFailed();

}  // namespace fixture
