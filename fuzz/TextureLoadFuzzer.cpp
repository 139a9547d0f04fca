// Texture loading: the bytes as a paint-texture file (TextureLoadCheck.h).
#include <cstddef>
#include <cstdint>

#include "TextureLoadCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadTexture(data, size);
    return 0;
}
