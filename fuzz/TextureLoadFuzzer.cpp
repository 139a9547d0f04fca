// Texture loading: the bytes as a paint-texture file (TextureLoadCheck.h).
#include <cstddef>
#include <cstdint>

#include "TextureLoadCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // -1 keeps an input skipped for its declared size out of the corpus.
    return fuzz::LoadTexture(data, size) ? 0 : -1;
}
