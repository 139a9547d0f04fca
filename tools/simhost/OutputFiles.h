// The files one simhost run writes, checked against the files it reads before the host starts:
// an output that is an input (the document or texture, the plug-in) is refused, and a frame or
// thumbnail named like a texture is warned of.
#pragma once

#include <ostream>
#include <string>

#include "CliOptions.h"

namespace simhost_cli {

// False, with the message naming both files on err, when an output of options names the same
// file as FILE or the plug-in (module: the one loaded when --plugin is not given); warnings go
// to err too.
bool OutputsLeaveTheirInputs(const CliOptions& options, const std::string& module,
                             std::ostream& err);

}  // namespace simhost_cli
