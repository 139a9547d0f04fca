// Running out of memory on demand: the program's operator new, replaced, fails the allocation
// it is told to (on any thread), so that a target reaches what the code does when an
// allocation throws std::bad_alloc in the middle of its work, the worker threads' included.
#pragma once

#include <cstddef>

namespace fuzz {

// Makes allocation number nth from now on throw (counted from 1; 0: none does), and with
// onwards every one after it too, until DisarmAllocationFailure.
void FailAllocation(std::size_t nth, bool onwards);
void DisarmAllocationFailure();
// Allocations between a pause and the resume after it neither count nor fail: the target's
// own work between the calls it makes fail.
void PauseAllocationFailure();
void ResumeAllocationFailure();
// Whether an allocation has failed since FailAllocation.
bool AllocationFailed();

}  // namespace fuzz
