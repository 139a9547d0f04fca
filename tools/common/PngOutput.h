// Writing 8-bit samples as PNG, for the tools: stb's encoder, into memory (simhost's report
// embeds pictures) or into a file named in UTF-8 on every system (Windows opens it by its UTF-16
// form).
#pragma once

#include <string>
#include <vector>

// Whether the encoder can take a picture of that size: 1 to 4 channels, and at most about
// 1.4e9 bytes of samples (a 16384 x 16384 RGBA frame is 1.07e9; a 30000 x 30000 one is not).
bool PngFitsEncoder(int width, int height, int channels);

// rows of width pixels of channels (1 grey, 2 grey + alpha, 3 RGB, 4 RGBA) samples each, one
// after the other, as the bytes of a PNG file in *png. False for a picture the encoder cannot
// take (PngFitsEncoder) or when memory runs out.
bool EncodePng(int width, int height, int channels, const unsigned char* samples,
               std::vector<unsigned char>* png);

// The same PNG written to a file. False with the reason in *error ("the picture is too large
// for a PNG (W x H pixels)", "out of memory", "cannot create the file", "cannot write the file").
bool WritePngFile(const std::string& path, int width, int height, int channels,
                  const unsigned char* samples, std::string* error);
