// Writing 8-bit samples as a PNG file, for the tools: stb's encoder, the file named in UTF-8
// on every system (Windows opens it by its UTF-16 form).
#pragma once

#include <string>

// rows of width pixels of channels (1 grey, 2 grey + alpha, 3 RGB, 4 RGBA) samples each, one
// after the other. False with the reason in *error ("out of memory", "cannot create the file",
// "cannot write the file"); the caller has checked the sizes.
bool WritePngFile(const std::string& path, int width, int height, int channels,
                  const unsigned char* samples, std::string* error);
