#include "PngFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include "PngOutput.h"
#include "stb_image.h"

namespace {

// Larger images are refused before anything is allocated for them.
constexpr uint64_t kMaxSampleBytes = 1ULL << 31;

// Files are named in UTF-8 on every system (Windows opens them by their UTF-16 form).
std::filesystem::path PathOf(const std::string& utf8) { return std::filesystem::u8path(utf8); }

bool ReadAll(const std::string& path, std::vector<unsigned char>* bytes, std::string* error) {
    std::ifstream in(PathOf(path), std::ios::binary);
    if (!in) {
        *error = "cannot open the file";
        return false;
    }
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        *error = "cannot read the file";
        return false;
    }
    return true;
}

}  // namespace

bool ReadPng(const std::string& path, PngPixels* pixels, std::string* error) {
    std::vector<unsigned char> bytes;
    if (!ReadAll(path, &bytes, error)) {
        return false;
    }
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < sizeof kSignature ||
        !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
        *error = "not a PNG file";
        return false;
    }
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        *error = "damaged PNG: file too large";
        return false;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        *error = std::string("damaged PNG: ") + stbi_failure_reason();
        return false;
    }
    if (channels < 1 || channels > 4 || width <= 0 || height <= 0) {
        *error = "damaged PNG: unexpected sample layout";
        return false;
    }
    // Transparency may add an alpha channel to what the header says.
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4 > kMaxSampleBytes) {
        *error = "damaged PNG: image too large";
        return false;
    }
    // Palettes become RGB (RGBA with transparency), grey of fewer than 8 bits is widened, and
    // 16-bit samples keep their high bytes.
    const bool sixteen = stbi_is_16_bit_from_memory(bytes.data(), length) != 0;
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 0);
    if (decoded == nullptr || channels < 1 || channels > 4) {
        stbi_image_free(decoded);
        *error = std::string("damaged PNG: ") + stbi_failure_reason();
        return false;
    }
    *pixels = PngPixels();
    pixels->width = width;
    pixels->height = height;
    pixels->channels = channels;
    pixels->reduced16 = sixteen;
    pixels->samples.assign(decoded, decoded + static_cast<size_t>(width) * height * channels);
    stbi_image_free(decoded);
    return true;
}

bool WritePng(const std::string& path, const PngPixels& pixels, std::string* error) {
    if (pixels.channels < 1 || pixels.channels > 4 || pixels.width <= 0 || pixels.height <= 0 ||
        pixels.width > 0x7FFFFFFF || pixels.height > 0x7FFFFFFF ||
        pixels.samples.size() != static_cast<size_t>(pixels.width) *
                                     static_cast<size_t>(pixels.height) *
                                     static_cast<size_t>(pixels.channels) ||
        static_cast<uint64_t>(pixels.width) * pixels.channels > 0x7FFFFFFF) {
        *error = "no pixels to write";
        return false;
    }
    return WritePngFile(path, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                        pixels.channels, pixels.samples.data(), error);
}
