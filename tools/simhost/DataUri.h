// Pictures for the report, embedded in the page as data: URIs so that it opens from disk alone.
#pragma once

#include <string>
#include <vector>

namespace simhost_cli {

// Bytes as base64 (RFC 4648, with padding).
std::string Base64(const std::vector<unsigned char>& bytes);

// 8-bit samples (rows of width pixels of channels samples: 1 grey, 3 RGB, 4 RGBA) as a
// "data:image/png;base64,..." URI through the tools' PNG writer; empty when it cannot be encoded.
std::string PngDataUri(int width, int height, int channels,
                       const std::vector<unsigned char>& samples);

}  // namespace simhost_cli
