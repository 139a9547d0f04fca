#include "PngFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include "PngOutput.h"
#include "platform/FileStream.h"
#include "stb_image.h"

namespace {

// Larger images are refused before anything is allocated for them.
constexpr uint64_t kMaxSampleBytes = 1ULL << 31;
// The host takes pictures of at most this many pixels a side.
constexpr uint32_t kMaxSide = 30000;

const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, then the first chunk, which must be the header: its length (13), its type,
// and the width and height, big-endian.
constexpr size_t kHeaderBytes = 8 + 8 + 8;

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

std::string Reason() {
    const char* why = stbi_failure_reason();
    return why != nullptr ? why : "unknown reason";
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The whole file, once it is known to be a regular file holding a PNG whose declared size the
// host can take: a FIFO, a device or a huge file of anything else is refused before it is read.
bool ReadPngBytes(const std::string& path, std::vector<unsigned char>* bytes, std::string* error) {
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> in(OpenFileStream(path.c_str(), "rb"));
    if (in == nullptr) {
        const int code = errno;
        *error = code == EISDIR  ? "cannot open the file: it is a folder"
                 : code == ENXIO ? "cannot open the file: not a regular file"
                 : code != 0     ? std::string("cannot open the file: ") + std::strerror(code)
                                 : std::string("cannot open the file");
        return false;
    }
    if (SeekFileStream(in.get(), 0, SEEK_END) != 0) {
        *error = "cannot read the file";
        return false;
    }
    const int64_t size = TellFileStream(in.get());
    if (size < 0 || SeekFileStream(in.get(), 0, SEEK_SET) != 0) {
        *error = "cannot read the file";
        return false;
    }
    unsigned char header[kHeaderBytes];
    const size_t got = size >= static_cast<int64_t>(kHeaderBytes)
                           ? std::fread(header, 1, sizeof header, in.get())
                           : std::fread(header, 1, static_cast<size_t>(size), in.get());
    if (got < sizeof kSignature ||
        !std::equal(std::begin(kSignature), std::end(kSignature), header)) {
        *error = "not a PNG file";
        return false;
    }
    if (got < kHeaderBytes || BigEndian32(header + 8) != 13 ||
        std::memcmp(header + 12, "IHDR", 4) != 0) {
        *error = "damaged PNG: no header chunk";
        return false;
    }
    const uint32_t width = BigEndian32(header + 16);
    const uint32_t height = BigEndian32(header + 20);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        *error = "a PNG of " + std::to_string(width) + " x " + std::to_string(height) +
                 " pixels is beyond the host's 30000 pixels a side";
        return false;
    }
    if (size > static_cast<int64_t>(std::numeric_limits<int>::max())) {
        *error = "damaged PNG: file too large";
        return false;
    }
    bytes->resize(static_cast<size_t>(size));
    std::memcpy(bytes->data(), header, kHeaderBytes);
    const size_t rest = bytes->size() - kHeaderBytes;
    if (rest > 0 && std::fread(bytes->data() + kHeaderBytes, 1, rest, in.get()) != rest) {
        *error = "cannot read the file: it ends before its size";
        return false;
    }
    return true;
}

}  // namespace

bool ReadPng(const std::string& path, PngPixels* pixels, std::string* error) {
    std::vector<unsigned char> bytes;
    if (!ReadPngBytes(path, &bytes, error)) {
        return false;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        *error = "damaged PNG: " + Reason();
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
        *error = "damaged PNG: " + Reason();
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
