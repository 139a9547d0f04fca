// Test support: paint-texture files built byte by byte, so that every fixture (also a damaged
// or unusual one) is made in the test that needs it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fixture {

constexpr std::int64_t FourCC(const char (&code)[5]) {
    return (std::int64_t(static_cast<unsigned char>(code[0])) << 24) |
           (std::int64_t(static_cast<unsigned char>(code[1])) << 16) |
           (std::int64_t(static_cast<unsigned char>(code[2])) << 8) |
           std::int64_t(static_cast<unsigned char>(code[3]));
}

// The container's values, each a tag byte and a little-endian payload.
class ContainerBytes {
  public:
    ContainerBytes() {
        Raw64(0x414B3958);  // 'AK9X'
        Raw64(0x56656C6D);  // 'Velm'
    }
    ContainerBytes& Start(std::int64_t id, std::int64_t version) {
        bytes_ += char(1);
        Raw64(id);
        Raw64(version);
        return *this;
    }
    ContainerBytes& End() {
        bytes_ += char(2);
        return *this;
    }
    ContainerBytes& Long(std::int64_t v) {
        bytes_ += char(15);
        Raw64(v);
        return *this;
    }
    ContainerBytes& UChar(unsigned char v) {
        bytes_ += char(12);
        bytes_ += char(v);
        return *this;
    }
    ContainerBytes& Bool(bool v) {
        bytes_ += char(21);
        bytes_ += char(v ? 1 : 0);
        return *this;
    }
    ContainerBytes& Real(float v) {
        bytes_ += char(19);
        unsigned char raw[4];
        std::memcpy(raw, &v, 4);
        bytes_.append(reinterpret_cast<char*>(raw), 4);
        return *this;
    }
    ContainerBytes& Memory(const std::vector<unsigned char>& data) {
        bytes_ += char(0x80);
        Raw64(static_cast<std::int64_t>(data.size()));
        bytes_.append(data.begin(), data.end());
        return *this;
    }
    ContainerBytes& String(const std::string& ascii) {
        bytes_ += char(0x82);
        Raw64(static_cast<std::int64_t>(ascii.size() * 2));
        for (char c : ascii) {
            bytes_ += c;
            bytes_ += char(0);
        }
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

  private:
    void Raw64(std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            bytes_ += char((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
        }
    }
    std::string bytes_;
};

// A texture as the tests describe it: samples per pixel in row order (1 for grey, 3 for RGB)
// and any number of alpha channels of one byte per pixel.
struct Texture {
    int64_t width = 0;
    int64_t height = 0;
    int64_t mode = 4;  // 2 grey, 4 RGB
    std::vector<unsigned char> samples;
    std::vector<std::vector<unsigned char>> alphas;
    // Rows of colour and alpha lines written; -1 for all of them.
    int64_t rows_written = -1;

    int64_t Channels() const { return mode == 2 ? 1 : 3; }
};

// Raw planes (encoding 0) of rows top to top + rows - 1: for each row, each channel's bytes.
inline void PixelLinesAt(ContainerBytes& out, std::int64_t version, int64_t top, int64_t width,
                         int64_t rows, int64_t channels,
                         const std::vector<unsigned char>& interleaved) {
    out.Start(FourCC("VlVx"), version).Long(0).Long(top).Long(width).Long(rows).Long(channels);
    for (int64_t y = 0; y < rows; ++y) {
        for (int64_t k = 0; k < channels; ++k) {
            std::vector<unsigned char> plane(static_cast<size_t>(width));
            for (int64_t x = 0; x < width; ++x) {
                plane[x] = interleaved[static_cast<size_t>((y * width + x) * channels + k)];
            }
            out.UChar(0).Memory(plane);
        }
    }
    out.End();
}

// The same from row 0.
inline void PixelLines(ContainerBytes& out, std::int64_t version, int64_t width, int64_t rows,
                       int64_t channels, const std::vector<unsigned char>& interleaved) {
    PixelLinesAt(out, version, 0, width, rows, channels, interleaved);
}

// The header of an alpha layer named "Alpha", as the texture writer writes it.
inline void AlphaLayerHeader(ContainerBytes& out) {
    out.Start(FourCC("VlLy"), 0)
        .Long(2)
        .Memory({0})
        .Long(0)
        .Real(1.0f)
        .Bool(false)
        .Long(0)
        .Long(0)
        .String("Alpha")
        .Long(0)
        .Long(0)
        .Bool(false)
        .End();
}

// The whole file, laid out as the texture writer lays it out.
inline std::string TextureFile(const Texture& t) {
    const int64_t rows = t.rows_written < 0 ? t.height : t.rows_written;
    ContainerBytes out;
    out.Start(502, 0);
    out.Start(FourCC("VlTx"), 1).Long(t.width).Long(t.height).Long(t.mode).End();
    PixelLines(out, 2, t.width, rows, t.Channels(), t.samples);
    if (!t.alphas.empty()) {
        out.Start(599, 0).Start(110100, 0);
        for (const std::vector<unsigned char>& alpha : t.alphas) {
            out.Start(501, 0);
            AlphaLayerHeader(out);
            PixelLines(out, 1, t.width, rows, 1, alpha);
            out.End();
        }
        out.End().End();
    }
    out.End();
    return out.Bytes();
}

// A texture whose samples follow a pattern that differs in every pixel and channel.
inline Texture PatternTexture(int64_t width, int64_t height, int64_t mode, int alphaChannels) {
    Texture t;
    t.width = width;
    t.height = height;
    t.mode = mode;
    const int64_t channels = t.Channels();
    t.samples.resize(static_cast<size_t>(width * height * channels));
    for (size_t i = 0; i < t.samples.size(); ++i) {
        t.samples[i] = static_cast<unsigned char>(i * 7 + 3);
    }
    for (int a = 0; a < alphaChannels; ++a) {
        std::vector<unsigned char> alpha(static_cast<size_t>(width * height));
        for (size_t i = 0; i < alpha.size(); ++i) {
            alpha[i] = static_cast<unsigned char>(i * 13 + 5 + 101 * a);
        }
        t.alphas.push_back(alpha);
    }
    return t;
}

}  // namespace fixture
