// The replaced operator new of the pool's tests (tests/concurrency/FailingAllocation.h), so that
// the store's tests can make one allocation fail as a system out of memory does.
#include "concurrency/FailingAllocation.cpp"
