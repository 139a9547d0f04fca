// Chunk ids, chunk versions and the file identification of a paint-texture file. The
// four-character ids are packed with the first character in the most significant of the low
// four bytes.
#pragma once

constexpr long VLMFourCC(char a, char b, char c, char d) {
    return (static_cast<long>(static_cast<unsigned char>(a)) << 24) |
           (static_cast<long>(static_cast<unsigned char>(b)) << 16) |
           (static_cast<long>(static_cast<unsigned char>(c)) << 8) |
           static_cast<long>(static_cast<unsigned char>(d));
}

// The container identification of a texture file, 'Velm'.
constexpr long kVLMFileIdent = VLMFourCC('V', 'e', 'l', 'm');

constexpr long kVLMChunkTexture = 502;                                  // the texture
constexpr long kVLMChunkTextureHeader = VLMFourCC('V', 'l', 'T', 'x');  // size and colour mode
constexpr long kVLMChunkPixelLines = VLMFourCC('V', 'l', 'V', 'x');     // pixel lines
constexpr long kVLMChunkAlpha = 599;                                    // the alpha channels
constexpr long kVLMChunkAlphaGroup = 110100;                            // group of alpha channels
constexpr long kVLMChunkLayer = 501;                                    // one alpha channel
constexpr long kVLMChunkLayerHeader = VLMFourCC('V', 'l', 'L', 'y');    // layer header

// Versions written; the readers accept what the comments say.
constexpr long kVLMVersionTexture = 0;
constexpr long kVLMVersionTextureHeader = 1;  // 0 or more: size; 1 or more: colour mode too
constexpr long kVLMVersionTexturePixels = 2;  // 2 or more at texture level
constexpr long kVLMVersionAlpha = 0;
constexpr long kVLMVersionAlphaGroup = 0;
constexpr long kVLMVersionLayer = 0;
constexpr long kVLMVersionLayerHeader = 0;  // 0 or more
constexpr long kVLMVersionLayerPixels = 1;  // 1 or more at layer level

// Plane encodings.
constexpr unsigned char kVLMPlaneRaw = 0;
constexpr unsigned char kVLMPlanePackBits = 1;
