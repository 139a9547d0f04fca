// Test support for the texture format: images that record what the reader hands them or that
// serve pixels to the writer, builders for texture files, and a load helper.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "container/ByteBuilder.h"
#include "files/TestTempDir.h"
#include "texture/VLMChunkIds.h"
#include "texture/VLMImage.h"
#include "texture/VLMImageFilter.h"

namespace fixture {

// Gives two lowercase digits a byte with a space between bytes, as in "01 ff", and an empty string
// for count 0. The four chars of digits just hold a space, two digits and the terminator.
inline std::string Hex(const unsigned char* data, int64_t count) {
    std::string out;
    char digits[4];
    for (int64_t i = 0; i < count; ++i) {
        std::snprintf(digits, sizeof(digits), i == 0 ? "%02x" : " %02x", data[i]);
        out += digits;
    }
    return out;
}

inline std::string Hex(const ByteVector& bytes) {
    return Hex(bytes.data(), static_cast<int64_t>(bytes.size()));
}

// Records every call as one line of text.
class RecordingImage : public VLMImage {
  public:
    // The call is logged before the result is returned, so a refusal set through initResult still
    // shows up in calls.
    int Init(int64_t width, int64_t height, int64_t mode) override {
        Log("Init " + std::to_string(width) + " " + std::to_string(height) + " " +
            std::to_string(mode));
        return initResult;
    }
    int InitAlphaChannel(int64_t channel, int64_t width, int64_t height) override {
        Log("InitAlpha " + std::to_string(channel) + " " + std::to_string(width) + " " +
            std::to_string(height));
        return alphaResult;
    }
    int SetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data,
                      int64_t step) override {
        // The step is the number of bytes a pixel, so count * step bytes are dumped. They become
        // text during the call, and the log doesn't depend on the caller's buffer afterwards.
        Log("Pixels " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(count) +
            " " + std::to_string(step) + ": " + Hex(data, count * step));
        return 1;
    }
    int SetAlphaPixel(int64_t channel, int64_t x, int64_t y, int64_t count,
                      unsigned char* data) override {
        // Alpha data is one byte a pixel, so count is also the number of bytes dumped.
        Log("AlphaPixels " + std::to_string(channel) + " " + std::to_string(x) + " " +
            std::to_string(y) + " " + std::to_string(count) + ": " + Hex(data, count));
        return 1;
    }

    void Log(const std::string& line) { calls.push_back(line); }

    // Set these before loading to choose what Init and InitAlphaChannel answer; the pixel setters
    // return 1 regardless.
    int initResult = 1;
    int alphaResult = 1;
    std::vector<std::string> calls;
};

// Serves pixels to the writer: pixel bytes row by row (1 or 3 a pixel), one plane of bytes a
// row per alpha channel. Logs what it is asked.
class SourceImage : public VLMImage {
  public:
    int64_t GetBw() override {
        calls.push_back("GetBw");
        return width;
    }
    int64_t GetBh() override {
        calls.push_back("GetBh");
        return height;
    }
    int64_t GetColorMode() override {
        calls.push_back("GetColorMode");
        return mode;
    }
    int64_t GetAlphaCount() override {
        calls.push_back("GetAlphaCount");
        // The count follows from the planes stored, so adding a plane to alpha is enough to
        // announce another channel.
        return static_cast<int64_t>(alpha.size());
    }
    void GetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data) override {
        calls.push_back("GetPixelCount " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(count));
        // Clearing the lowest bit makes modes 4 and 5 alike: both have 3 bytes a pixel, every
        // other mode has 1.
        const int64_t size = (mode & ~int64_t{1}) == 4 ? 3 : 1;
        // Rows lie behind one another without padding. With width 4 and mode 4, pixel (1, 2)
        // starts at (2 * 4 + 1) * 3 = 27. Nothing is range-checked, so pixels must hold width *
        // height * size bytes.
        for (int64_t i = 0; i < count * size; ++i) data[i] = pixels[(y * width + x) * size + i];
    }
    void GetAlphaPixel(int64_t channel, int64_t x, int64_t y, int64_t count,
                       unsigned char* data) override {
        calls.push_back("GetAlphaPixel " + std::to_string(channel) + " " + std::to_string(x) + " " +
                        std::to_string(y) + " " + std::to_string(count));
        // The channel indexes alpha from 0, and each plane needs width * height bytes, since this
        // read isn't range-checked either.
        for (int64_t i = 0; i < count; ++i) data[i] = alpha[channel][y * width + x + i];
    }

    // A test fills these fields itself and must keep them consistent: width, height and mode
    // decide how pixels and alpha are indexed.
    int64_t width = 0;
    int64_t height = 0;
    int64_t mode = 2;
    ByteVector pixels;
    std::vector<ByteVector> alpha;
    std::vector<std::string> calls;
};

// One channel of one line as stored in the file. Encoding 1 means PackBits and 0 raw bytes; the
// bytes are written as given, so damaged or wrongly sized planes can be built as well.
struct Plane {
    uint8_t encoding;
    ByteVector bytes;
};

// Chunk ids. The texture chunk encloses the header and the pixel lines; the lines of an alpha
// channel sit deeper, in a layer chunk inside the alpha chunk, behind a layer header.
inline constexpr int64_t kTexture = 502;
inline constexpr int64_t kHeader = 0x566C5478;  // 'VlTx'
inline constexpr int64_t kLines = 0x566C5678;   // 'VlVx'
inline constexpr int64_t kAlpha = 599;
inline constexpr int64_t kGroup = 110100;
inline constexpr int64_t kLayer = 501;
inline constexpr int64_t kLayerHeader = 0x566C4C79;  // 'VlLy'

// A file holding chunk 502 with the given content.
inline Bytes TextureFile(const std::function<void(Bytes&)>& content) {
    // The content callback runs while the texture chunk is open. It must close each chunk it
    // starts, so that the End below belongs to the texture chunk.
    Bytes b;
    b.Header().Start(kTexture, 0);
    content(b);
    b.End();
    return b;
}

// Version 0 has no mode field, so the mode argument is then ignored. The caller's builder is
// returned for chaining.
inline Bytes& TextureHeader(Bytes& b, int64_t width, int64_t height, int64_t mode,
                            int64_t version = 1) {
    b.Start(kHeader, version).Long(width).Long(height);
    if (version >= 1) b.Long(mode);
    return b.End();
}

// Planes are listed line by line and, within a line, channel by channel: with h = 2 and c = 3 the
// first three belong to the upper line. Their number isn't checked against h * c.
inline Bytes& PixelLines(Bytes& b, int64_t version, int64_t x, int64_t y0, int64_t w, int64_t h,
                         int64_t c, const std::vector<Plane>& planes) {
    b.Start(kLines, version).Long(x).Long(y0).Long(w).Long(h).Long(c);
    for (const Plane& p : planes) b.UChar(p.encoding).Memory(p.bytes);
    return b.End();
}

// The layer header as the writer lays it out, with the given colour mode.
inline Bytes& LayerHeader(Bytes& b, int64_t mode, int64_t version = 0) {
    // Only the mode and the chunk's version vary; unlike in TextureHeader, the version doesn't
    // change which fields are written.
    return b.Start(kLayerHeader, version)
        .Long(mode)
        .Memory({0})
        .Long(0)
        .Real(1.0f)
        .Bool(0)
        .Long(0)
        .Long(0)
        .String(u"Alpha")
        .Long(0)
        .Long(0)
        .Bool(0)
        .End();
}

// Holds what LoadImage returned and the container's error code afterwards, so a test can check
// both the refusal and its reason.
struct LoadResult {
    int loaded;
    int64_t error;
};

// Loads bytes as a file; files of at most wholeFileBytes are read whole first.
inline LoadResult Load(const ByteVector& bytes, VLMImage* image, int64_t wholeFileBytes = 0) {
    // Declared before the filter and therefore destroyed after it, so the directory object
    // outlives whatever the filter does with the file.
    TempDir dir;
    const std::string path = (dir.path() / "t.vlm").string();
    WriteFile(path, bytes);
    VLMImageFilter filter;
    // Must be set before LoadImage. With the default of 0 no file that has content is small enough
    // to be read whole, so a test has to pass a larger limit to take that path.
    filter.wholeFileBytes = wholeFileBytes;
    const int loaded = filter.LoadImage(path.c_str(), image);
    return {loaded, filter.container.GetError()};
}

}  // namespace fixture
