// 8-bit PNG files for vlmtool, through stb's PNG reader and writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PngPixels {
    int64_t width = 0;
    int64_t height = 0;
    int channels = 0;              // 1 grey, 2 grey + alpha, 3 RGB, 4 RGBA
    std::vector<uint8_t> samples;  // row-major, channels a pixel
    bool reduced16 = false;        // the file had 16-bit samples; their high bytes are kept
};

// Reads any PNG as 8-bit samples: palettes become RGB, transparency becomes alpha, grey of
// fewer than 8 bits is widened, 16-bit samples keep their high bytes. False with a message.
bool ReadPng(const std::string& path, PngPixels* pixels, std::string* error);

// Writes pixels (1 to 4 channels) as an 8-bit PNG. False with a message.
bool WritePng(const std::string& path, const PngPixels& pixels, std::string* error);
