// The one way back from the plug-in into the host. Every function the host calls runs its body
// through HostBoundary, so that no C++ exception unwinds into the host's C frames: the
// missing-suite signal (the int 516 of AEGP_SuiteHandler::MissingSuiteError) becomes 516,
// std::bad_alloc the host's out-of-memory error and anything else its generic error.
#pragma once

#include "HostSDK.h"

// Runs at the start of every boundary, inside it. The plug-in's own does nothing; a test
// program that defines its own in its place can make any host callback throw.
void BoundaryCheckpoint();

// The host's code for the exception being handled. Only inside a catch block.
A_Err CurrentExceptionCode() noexcept;

template <class Body>
A_Err HostBoundary(Body&& body) noexcept {
    try {
        BoundaryCheckpoint();
        return body();
    } catch (...) {
        return CurrentExceptionCode();
    }
}
