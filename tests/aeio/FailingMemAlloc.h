// Test support: the container's heap primitives replaced in this test program, so that a test
// can make one block the reader asks for unavailable, as a full address space does. Every other
// call behaves as the module's own.
#pragma once

#include <cstdint>

namespace fixture {

// Makes MemAlloc call number nth from now on answer null (counted from 1); 0 lets every one
// succeed.
void FailMemAlloc(std::int64_t nth);
// Whether the call armed by FailMemAlloc has been reached.
bool MemAllocFailed();

}  // namespace fixture
