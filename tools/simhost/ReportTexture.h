// The report's section on an imported texture: the frame the module drew (over a checkerboard and
// with its alpha ignored), its alpha channel as a grey picture, its size, colour mode and alpha
// label, and the file's chunk tree as `vlmtool info` prints it. Pictures are embedded as PNG
// data: URIs of classes texture-frame, texture-colour and texture-alpha.
#pragma once

#include <ostream>
#include <string>

#include "simhost/SimHost.h"

namespace simhost_cli {

// file: the texture's name (UTF-8) as the module was handed it.
void WriteTextureSection(std::ostream& out, const simhost::Host& host,
                         const simhost::ImportReport& report, const std::string& file);

}  // namespace simhost_cli
