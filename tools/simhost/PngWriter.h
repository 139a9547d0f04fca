// Writing a drawn frame as an RGBA PNG.
#pragma once

#include <string>

#include "simhost/FrameWorld.h"

namespace simhost_cli {

// false and the reason in *error when the file cannot be written.
bool WriteFramePng(const simhost::FrameWorld& frame, const std::string& path, std::string* error);

}  // namespace simhost_cli
