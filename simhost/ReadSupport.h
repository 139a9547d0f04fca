// What the operations that read the project back share.
#pragma once

#include <string>

#include "simhost/HostApi.h"
#include "simhost/ReadbackConstants.h"

namespace simhost {

class HostState;

// A text the host hands out as a memory handle of zero-terminated UTF-16, which the plug-in
// frees with AEGP_FreeMemHandle.
AEGP_MemHandle NewTextHandle(HostState& state, const char* what, const std::string& utf8);

}  // namespace simhost
