// Host misbehaviour for the targets that run through the simulated host: two bytes of the
// input choose a fault (none, a failing call, a call that hands back a null handle, or a suite
// the host does not offer) and the call it strikes, so that the error paths are searched as
// thoroughly as the reading paths. After each input the host must hold nothing the plug-in
// should have given back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "simhost/HostApi.h"
#include "simhost/SimHost.h"

namespace fuzz {

// Bytes a fault takes at the start of an input.
constexpr std::size_t kFaultBytes = 2;

struct FaultChoices {
    // Operations the code under test calls and may see fail. Calls that give something back
    // (releasing a suite, disposing a stream, freeing or unlocking a handle, ending a batch or
    // an undo group) are left out: when the host refuses those, what stays is the host's.
    std::vector<std::string> operations;
    std::vector<std::pair<std::string, A_long>> suites;  // name and version
};

// Injects the fault that bytes[0] and bytes[1] name: bits 7-6 of bytes[0] the kind (0 none,
// 1 failure with A_Err_GENERIC, 2 null handle, 3 suite unavailable), bits 5-0 the operation or
// suite, bytes[1] % 17 the call it strikes (counted from 1; 0 strikes every call). Returns a
// readable description.
std::string InjectFault(simhost::Host& host, const std::uint8_t* bytes,
                        const FaultChoices& choices);

// Aborts with a description of whatever the host still holds: suites not released, streams
// or stream values not disposed, keyframe batches open, memory handles not freed or locked.
// excusedHandles: unfreed memory handles that are not the plug-in's doing (a block the host
// would not hand back for disposal).
void CheckAccounting(const simhost::Host& host, const std::string& context,
                     std::size_t excusedHandles = 0);

}  // namespace fuzz
