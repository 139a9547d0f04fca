// Chunk ids, chunk versions and the file identification of a paint-texture file. The
// four-character ids are packed with the first character in the most significant of the low
// four bytes.
#pragma once

#include <cstdint>

constexpr int64_t VLMFourCC(char a, char b, char c, char d) {
    return (static_cast<int64_t>(static_cast<unsigned char>(a)) << 24) |
           (static_cast<int64_t>(static_cast<unsigned char>(b)) << 16) |
           (static_cast<int64_t>(static_cast<unsigned char>(c)) << 8) |
           static_cast<int64_t>(static_cast<unsigned char>(d));
}

// The container identification of a texture file, 'Velm'.
constexpr int64_t kVLMFileIdent = VLMFourCC('V', 'e', 'l', 'm');

constexpr int64_t kVLMChunkTexture = 502;                                  // the texture
constexpr int64_t kVLMChunkTextureHeader = VLMFourCC('V', 'l', 'T', 'x');  // size and colour mode
constexpr int64_t kVLMChunkPixelLines = VLMFourCC('V', 'l', 'V', 'x');     // pixel lines
constexpr int64_t kVLMChunkAlpha = 599;                                    // the alpha channels
constexpr int64_t kVLMChunkAlphaGroup = 110100;                          // group of alpha channels
constexpr int64_t kVLMChunkLayer = 501;                                  // one alpha channel
constexpr int64_t kVLMChunkLayerHeader = VLMFourCC('V', 'l', 'L', 'y');  // layer header

// Versions written; the readers accept what the comments say.
constexpr int64_t kVLMVersionTexture = 0;
constexpr int64_t kVLMVersionTextureHeader = 1;  // 0 or more: size; 1 or more: colour mode too
constexpr int64_t kVLMVersionTexturePixels = 2;  // 2 or more at texture level
constexpr int64_t kVLMVersionAlpha = 0;
constexpr int64_t kVLMVersionAlphaGroup = 0;
constexpr int64_t kVLMVersionLayer = 0;
constexpr int64_t kVLMVersionLayerHeader = 0;  // 0 or more
constexpr int64_t kVLMVersionLayerPixels = 1;  // 1 or more at layer level

// Plane encodings.
constexpr unsigned char kVLMPlaneRaw = 0;
constexpr unsigned char kVLMPlanePackBits = 1;
