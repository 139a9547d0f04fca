#include "PngOutput.h"

#include <cstdint>
#include <vector>

#include "AtomicFile.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include "stb_image_write.h"

namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool PngFitsEncoder(int width, int height, int channels) {
    if (width <= 0 || height <= 0 || channels < 1 || channels > 4) {
        return false;
    }
    // The encoder counts its buffers in int. The filtered rows (a filter byte and the samples of
    // each row) are compressed into a buffer that grows to 3 * 2^k - 1 bytes, of which
    // 3 * 2^29 - 1 is the last that fits; its fixed codes take at most 9 bits for every byte in,
    // plus the stream's own few bytes.
    constexpr std::int64_t kLargestCompressed = 3 * (std::int64_t{1} << 29) - 1;
    const std::int64_t filtered = (std::int64_t{width} * channels + 1) * height;
    return filtered <= (kLargestCompressed - 65536) / 9 * 8;
}

bool EncodePng(int width, int height, int channels, const unsigned char* samples,
               std::vector<unsigned char>* png) {
    png->clear();
    if (!PngFitsEncoder(width, height, channels)) {
        return false;
    }
    return stbi_write_png_to_func(AppendBytes, png, width, height, channels, samples,
                                  width * channels) != 0;
}

bool WritePngFile(const std::string& path, int width, int height, int channels,
                  const unsigned char* samples, std::string* error) {
    if (!PngFitsEncoder(width, height, channels)) {
        *error = "the picture is too large for a PNG (" + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels)";
        return false;
    }
    std::vector<unsigned char> encoded;
    if (!EncodePng(width, height, channels, samples, &encoded)) {
        *error = "out of memory";
        return false;
    }
    return WriteFileAtomically(path, encoded.data(), encoded.size(), error);
}
