// vlmtool as a user runs it: PNGs made and read here (a small PNG writer and reader of our
// own, so the checks do not trust the libpng code under test), texture files built byte by
// byte, and the built binary run on them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "container/ByteBuilder.h"
#include "files/TestTempDir.h"

using fixture::Bytes;
using fixture::ByteVector;

namespace {

// ---- PNG, just enough of it ---------------------------------------------------------------

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Put32(ByteVector& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(ByteVector& png, const char* type, const ByteVector& data) {
    Put32(png, static_cast<uint32_t>(data.size()));
    ByteVector body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    Put32(png, Crc32(body.data(), body.size()));
}

struct PngLayout {
    uint32_t width;
    uint32_t height;
    uint8_t depth;
    uint8_t type;             // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
    ByteVector rows;          // packed rows without filter bytes
    ByteVector palette;       // PLTE
    ByteVector transparency;  // tRNS
};

// An uncompressed (stored-block) PNG.
ByteVector MakePng(const PngLayout& layout) {
    const size_t rowBytes = layout.rows.size() / layout.height;
    ByteVector raw;
    for (uint32_t y = 0; y < layout.height; ++y) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), layout.rows.begin() + y * rowBytes,
                   layout.rows.begin() + (y + 1) * rowBytes);
    }
    ByteVector z = {0x78, 0x01};
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n >= raw.size() ? 1 : 0);
        z.push_back(n & 0xFF), z.push_back(n >> 8);
        z.push_back(~n & 0xFF), z.push_back((~n >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        if (raw.empty()) break;
    }
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    Put32(z, (b << 16) | a);

    ByteVector png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ByteVector header;
    Put32(header, layout.width);
    Put32(header, layout.height);
    header.insert(header.end(), {layout.depth, layout.type, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    if (!layout.palette.empty()) PutChunk(png, "PLTE", layout.palette);
    if (!layout.transparency.empty()) PutChunk(png, "tRNS", layout.transparency);
    PutChunk(png, "IDAT", z);
    PutChunk(png, "IEND", {});
    return png;
}

// Inflate (RFC 1951), enough for what zlib produces.
class Inflater {
  public:
    explicit Inflater(const ByteVector& in) : in_(in) {}

    ByteVector Run() {
        ByteVector out;
        int last = 0;
        do {
            last = Bits(1);
            const int type = Bits(2);
            if (type == 0) {
                bitCount_ = 0;
                bitBuffer_ = 0;
                const unsigned n = Byte() | (Byte() << 8);
                Byte(), Byte();
                for (unsigned i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(Byte()));
            } else if (type == 1) {
                std::vector<int> lengths(288, 8);
                std::fill(lengths.begin() + 144, lengths.begin() + 256, 9);
                std::fill(lengths.begin() + 256, lengths.begin() + 280, 7);
                Codes(Huffman(lengths), Huffman(std::vector<int>(30, 5)), out);
            } else if (type == 2) {
                Dynamic(out);
            } else {
                throw std::runtime_error("bad block");
            }
        } while (!last);
        return out;
    }

  private:
    struct Huffman {
        explicit Huffman(const std::vector<int>& lengths) : count(16, 0) {
            for (int l : lengths) ++count[l];
            count[0] = 0;
            std::vector<int> offset(16, 0);
            for (int l = 1; l < 16; ++l) offset[l] = offset[l - 1] + count[l - 1];
            symbol.resize(lengths.size());
            for (size_t s = 0; s < lengths.size(); ++s) {
                if (lengths[s] != 0) symbol[offset[lengths[s]]++] = static_cast<int>(s);
            }
        }
        std::vector<int> count;
        std::vector<int> symbol;
    };

    int Byte() {
        if (pos_ >= in_.size()) throw std::runtime_error("inflate ran out of input");
        return in_[pos_++];
    }
    int Bits(int n) {
        while (bitCount_ < n) {
            bitBuffer_ |= static_cast<uint32_t>(Byte()) << bitCount_;
            bitCount_ += 8;
        }
        const int v = static_cast<int>(bitBuffer_ & ((1u << n) - 1));
        bitBuffer_ >>= n;
        bitCount_ -= n;
        return v;
    }
    int Decode(const Huffman& h) {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
            code |= Bits(1);
            const int count = h.count[len];
            if (code - count < first) return h.symbol[index + (code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        throw std::runtime_error("bad code");
    }
    void Codes(const Huffman& lit, const Huffman& dist, ByteVector& out) {
        static const int kLenBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int kLenExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static const int kDistBase[] = {
            1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
            193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static const int kDistExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            int symbol = Decode(lit);
            if (symbol < 256) {
                out.push_back(static_cast<uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) return;
            symbol -= 257;
            const int length = kLenBase[symbol] + Bits(kLenExtra[symbol]);
            const int d = Decode(dist);
            const size_t distance = static_cast<size_t>(kDistBase[d] + Bits(kDistExtra[d]));
            for (int i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
        }
    }
    void Dynamic(ByteVector& out) {
        const int nlen = Bits(5) + 257, ndist = Bits(5) + 1, ncode = Bits(4) + 4;
        static const int kOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                       11, 4,  12, 3, 13, 2, 14, 1, 15};
        std::vector<int> lengths(19, 0);
        for (int i = 0; i < ncode; ++i) lengths[kOrder[i]] = Bits(3);
        const Huffman codeCodes(lengths);
        lengths.assign(nlen + ndist, 0);
        for (int i = 0; i < nlen + ndist;) {
            const int symbol = Decode(codeCodes);
            if (symbol < 16) {
                lengths[i++] = symbol;
                continue;
            }
            int repeat = 0, value = 0;
            if (symbol == 16) value = lengths.at(i - 1), repeat = 3 + Bits(2);
            if (symbol == 17) repeat = 3 + Bits(3);
            if (symbol == 18) repeat = 11 + Bits(7);
            while (repeat-- > 0) lengths.at(i++) = value;
        }
        Codes(Huffman(std::vector<int>(lengths.begin(), lengths.begin() + nlen)),
              Huffman(std::vector<int>(lengths.begin() + nlen, lengths.end())), out);
    }

    const ByteVector& in_;
    size_t pos_ = 2;  // behind the zlib header
    uint32_t bitBuffer_ = 0;
    int bitCount_ = 0;
};

struct Image {
    uint32_t width = 0;
    uint32_t height = 0;
    int type = -1;
    ByteVector samples;  // 8-bit, unfiltered, row-major
};

uint32_t Get32(const ByteVector& d, size_t at) {
    return (uint32_t(d[at]) << 24) | (uint32_t(d[at + 1]) << 16) | (uint32_t(d[at + 2]) << 8) |
           d[at + 3];
}

// Reads an 8-bit, non-interlaced PNG of type 0, 2, 4 or 6, as vlmtool writes them.
Image ReadPngFile(const std::string& path) {
    const ByteVector d = fixture::ReadFile(path);
    Image image;
    ByteVector z;
    for (size_t at = 8; at + 12 <= d.size();) {
        const uint32_t n = Get32(d, at);
        const std::string type(d.begin() + at + 4, d.begin() + at + 8);
        EXPECT_EQ(Get32(d, at + 8 + n), Crc32(&d[at + 4], n + 4)) << type;
        if (type == "IHDR") {
            image.width = Get32(d, at + 8);
            image.height = Get32(d, at + 12);
            EXPECT_EQ(8, d[at + 16]);
            image.type = d[at + 17];
            EXPECT_EQ(0, d[at + 20]);
        } else if (type == "IDAT") {
            z.insert(z.end(), d.begin() + at + 8, d.begin() + at + 8 + n);
        }
        at += 12 + n;
    }
    const int channels = image.type == 0 ? 1 : image.type == 4 ? 2 : image.type == 2 ? 3 : 4;
    const ByteVector raw = Inflater(z).Run();
    const size_t stride = image.width * channels;
    EXPECT_EQ((stride + 1) * image.height, raw.size());
    ByteVector prev(stride, 0);
    for (uint32_t y = 0; y < image.height && (y + 1) * (stride + 1) <= raw.size(); ++y) {
        const uint8_t filter = raw[y * (stride + 1)];
        ByteVector line(raw.begin() + y * (stride + 1) + 1, raw.begin() + (y + 1) * (stride + 1));
        for (size_t x = 0; x < stride; ++x) {
            const int a = x >= size_t(channels) ? line[x - channels] : 0;
            const int b = prev[x];
            const int c = x >= size_t(channels) ? prev[x - channels] : 0;
            int p = 0;
            if (filter == 1) p = a;
            if (filter == 2) p = b;
            if (filter == 3) p = (a + b) / 2;
            if (filter == 4) {
                const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            line[x] = static_cast<uint8_t>(line[x] + p);
        }
        image.samples.insert(image.samples.end(), line.begin(), line.end());
        prev = line;
    }
    return image;
}

// ---- running the tool -----------------------------------------------------------------------

struct Result {
    int code;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class VlmtoolTest : public ::testing::Test {
  protected:
    Result Run(const std::vector<std::string>& args) {
        std::string command = "'" KARVOS_BIN_DIR "/vlmtool'";
        for (const std::string& a : args) command += " '" + a + "'";
        const std::string out = Path("stdout.txt"), err = Path("stderr.txt");
        const int status = std::system((command + " >'" + out + "' 2>'" + err + "'").c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
    }
    std::string Path(const std::string& name) { return (dir.path() / name).string(); }
    std::string Write(const std::string& name, const ByteVector& bytes) {
        fixture::WriteFile(Path(name), bytes);
        return Path(name);
    }

    fixture::TempDir dir;
};

ByteVector Pattern(size_t n, int seed) {
    ByteVector v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>((i * 37 + seed * 11 + i / 7 * 3) & 0xFF);
    for (size_t i = 0; i + 20 < n; i += 50) std::fill(v.begin() + i, v.begin() + i + 20, 0x80);
    return v;
}

constexpr long kHeader = 0x566C5478, kLines = 0x566C5678, kLayerHeader = 0x566C4C79;

Bytes& Lines(Bytes& b, long version, long w, long h, long c,
             const std::vector<ByteVector>& planes) {
    b.Start(kLines, version).Long(0).Long(0).Long(w).Long(h).Long(c);
    for (const ByteVector& p : planes) b.UChar(0).Memory(p);
    return b.End();
}

Bytes& Layer(Bytes& b, const ByteVector& alpha, long w) {
    b.Start(501, 0).Start(kLayerHeader, 0).Long(2).Memory({0}).Long(0).Real(1).Bool(0).Long(0);
    b.Long(0).String(u"Alpha").Long(0).Long(0).Bool(0).End();
    std::vector<ByteVector> rows;
    for (size_t at = 0; at < alpha.size(); at += w)
        rows.emplace_back(alpha.begin() + at, alpha.begin() + at + w);
    return Lines(b, 1, w, static_cast<long>(rows.size()), 1, rows).End();
}

}  // namespace

TEST_F(VlmtoolTest, PngPixelsSurviveEncodeAndDecode) {
    const struct {
        const char* name;
        uint8_t type;
        int channels;
        const char* mode;
        const char* alphas;
    } cases[] = {
        {"grey", 0, 1, "colour mode 2", "alpha channels 0"},
        {"grey + alpha", 4, 2, "colour mode 2", "alpha channels 1"},
        {"RGB", 2, 3, "colour mode 4", "alpha channels 0"},
        {"RGBA", 6, 4, "colour mode 4", "alpha channels 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t w = 131, h = 7;  // lines longer than one PackBits literal
        const ByteVector pixels = Pattern(size_t(w) * h * c.channels, c.channels);
        const std::string in = Write("in.png", MakePng({w, h, 8, c.type, pixels, {}, {}}));
        ASSERT_EQ(0, Run({"encode", in, Path("t.vlm")}).code);

        const Result info = Run({"info", Path("t.vlm")});
        EXPECT_EQ(0, info.code);
        EXPECT_EQ(0u,
                  info.out.find("size 131 x 7\n" + std::string(c.mode) + "\n" + c.alphas + "\n"))
            << info.out;

        const Result decoded = Run({"decode", Path("t.vlm"), Path("out.png")});
        ASSERT_EQ(0, decoded.code) << decoded.err;
        const Image back = ReadPngFile(Path("out.png"));
        EXPECT_EQ(c.type, back.type);
        EXPECT_EQ(w, back.width);
        EXPECT_EQ(h, back.height);
        EXPECT_EQ(pixels, back.samples);
    }
}

TEST_F(VlmtoolTest, OtherPngKindsAreExpandedOrReduced) {
    const struct {
        const char* name;
        PngLayout png;
        int type;  // what decode gives back
        ByteVector samples;
        bool warns;
    } cases[] = {
        {"palette",
         {3, 1, 8, 3, {2, 0, 1}, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {}},
         2,
         {70, 80, 90, 10, 20, 30, 40, 50, 60},
         false},
        {"palette with transparency",
         {2, 1, 8, 3, {1, 0}, {1, 2, 3, 4, 5, 6}, {128}},
         6,
         {4, 5, 6, 255, 1, 2, 3, 128},
         false},
        {"grey with a transparent value",
         {3, 1, 8, 0, {5, 9, 5}, {}, {0, 5}},
         4,
         {5, 0, 9, 255, 5, 0},
         false},
        {"1-bit grey", {4, 1, 1, 0, {0xA0}, {}, {}}, 0, {255, 0, 255, 0}, false},
        {"16-bit RGB",
         {1, 1, 16, 2, {0x12, 0x34, 0xAB, 0xCD, 0xFF, 0x01}, {}, {}},
         2,
         {0x12, 0xAB, 0xFF},
         true},
        {"16-bit grey + alpha",
         {2, 1, 16, 4, {1, 2, 3, 4, 5, 6, 7, 8}, {}, {}},
         4,
         {1, 3, 5, 7},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string in = Write("in.png", MakePng(c.png));
        const Result encoded = Run({"encode", in, Path("t.vlm")});
        ASSERT_EQ(0, encoded.code) << encoded.err;
        EXPECT_EQ(c.warns, encoded.err.find("16-bit") != std::string::npos) << encoded.err;
        ASSERT_EQ(0, Run({"decode", Path("t.vlm"), Path("out.png")}).code);
        const Image back = ReadPngFile(Path("out.png"));
        EXPECT_EQ(c.type, back.type);
        EXPECT_EQ(c.samples, back.samples);
    }
}

TEST_F(VlmtoolTest, InfoShowsTheChunkTree) {
    Bytes b;
    b.Header().Start(502, 0).Start(kHeader, 1).Long(2).Long(1).Long(2).End();  // @16, @33 (ends at
                                                                               // 78)
    Lines(b, 2, 2, 1, 1, {{7, 8}});                                            // @78 (ends at 154)
    b.Start(599, 0).Start(110100, 0);                                          // @154, @171
    Layer(b, {1, 2}, 2);                                                       // @188 (ends at 392)
    Layer(b, {3, 4}, 2);
    b.End().End().End();
    b.Start(0x41424344, -3).Long(-1).End();  // 'ABCD', unknown
    b.Start(0x1000000000L, 0).End();         // too wide for a four-character code
    const std::string path = Write("t.vlm", b.data());
    const Result info = Run({"info", path});
    EXPECT_EQ(0, info.code) << info.err;
    EXPECT_EQ(
        "size 2 x 1\n"
        "colour mode 2\n"
        "alpha channels 2\n"
        "502 v0 @16\n"
        "  'VlTx' v1 @33\n"
        "  'VlVx' v2 @78\n"
        "  599 v0 @154\n"
        "    110100 v0 @171\n"
        "      501 v0 @188\n"
        "        'VlLy' v0 @205\n"
        "        'VlVx' v1 @315\n"
        "      501 v0 @392\n"
        "        'VlLy' v0 @409\n"
        "        'VlVx' v1 @519\n"
        "'ABCD' v-3 @599\n"
        "68719476736 v0 @626\n",
        info.out);

    // Two channels: decode keeps the first.
    ASSERT_EQ(0, Run({"decode", path, Path("o.png")}).code);
    const Image back = ReadPngFile(Path("o.png"));
    EXPECT_EQ(4, back.type);
    EXPECT_EQ((ByteVector{7, 1, 8, 2}), back.samples);
}

// A file nesting chunks far deeper than any texture must not print blanks quadratic in its
// depth: indentation stops at 64 levels and deeper lines name their depth.
TEST_F(VlmtoolTest, InfoOfDeeplyNestedChunksStaysLinear) {
    const int kDepth = 3000;
    Bytes b;
    b.Header();
    for (int i = 0; i < kDepth; ++i) b.Start(7, 0);
    for (int i = 0; i < kDepth; ++i) b.End();
    const Result info = Run({"info", Write("deep.vlm", b.data())});
    EXPECT_EQ(0, info.code) << info.err;
    EXPECT_NE(std::string::npos, info.out.find(std::string(128, ' ') + "7 v0 @"));
    EXPECT_EQ(std::string::npos, info.out.find(std::string(129, ' ')));
    EXPECT_NE(std::string::npos,
              info.out.find("[depth " + std::to_string(kDepth - 1) + "] 7 v0 @"));
    EXPECT_LT(info.out.size(), static_cast<size_t>(kDepth) * 200);
}

TEST_F(VlmtoolTest, DamagedFilesSayWhereReadingStopped) {
    Bytes whole;
    whole.Header().Start(502, 0).Start(kHeader, 1).Long(3).Long(1).Long(4).End();
    Lines(whole, 2, 3, 1, 3, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    whole.End();
    ByteVector cut = whole.data();
    cut.resize(cut.size() - 5);  // inside the last plane, whose encoding UChar is at 168
    Bytes oldLines;
    oldLines.Header().Start(502, 0).Start(kHeader, 1).Long(1).Long(1).Long(2).End();
    Lines(oldLines, 1, 1, 1, 1, {{1}});
    oldLines.End();

    const struct {
        const char* name;
        ByteVector bytes;
        std::string out;
    } cases[] = {
        {"cut inside a plane", cut,
         "size 3 x 1\ncolour mode 4\nalpha channels 0\n502 v0 @16\n  'VlTx' v1 @33\n"
         "  'VlVx' v2 @78\nerror 1 at offset 168\n"},
        {"cut inside the header Longs", ByteVector(whole.data().begin(), whole.data().begin() + 55),
         "alpha channels 0\n502 v0 @16\n  'VlTx' v1 @33\nerror 1 at offset 33\n"},
        {"pixel lines of a version the reader refuses", oldLines.data(),
         "size 1 x 1\ncolour mode 2\nalpha channels 0\n502 v0 @16\n  'VlTx' v1 @33\n"
         "  'VlVx' v1 @78\nerror -7 at offset 95\n"},
        {"not a texture file", Bytes().Header(0x41424344).data(),
         "alpha channels 0\nerror -100 at offset 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("bad.vlm", c.bytes);
        const Result info = Run({"info", path});
        EXPECT_EQ(1, info.code);
        EXPECT_EQ(c.out, info.out);
        EXPECT_NE(std::string::npos, info.err.find("bad.vlm")) << info.err;
        const Result decoded = Run({"decode", path, Path("o.png")});
        EXPECT_EQ(1, decoded.code);
        EXPECT_NE(std::string::npos, decoded.err.find("error")) << decoded.err;
    }
}

TEST_F(VlmtoolTest, TexturesThatCannotBeAPng) {
    const auto texture = [](long w, long h, long mode, long version) {
        Bytes b;
        b.Header().Start(502, 0).Start(kHeader, version).Long(w).Long(h);
        if (version >= 1) b.Long(mode);
        return b.End().End().data();
    };
    const struct {
        const char* name;
        ByteVector bytes;
        const char* message;
    } cases[] = {
        {"width 0", texture(0, 4, 2, 1), "0 x 4 pixels cannot be a PNG"},
        {"height 0", texture(4, 0, 4, 1), "4 x 0 pixels cannot be a PNG"},
        {"no texture header at all", Bytes().Header().Start(502, 0).End().data(), "0 x 0 pixels"},
        {"colour mode 3", texture(2, 2, 3, 1), "colour mode 3 cannot be a PNG"},
        {"colour mode 0 from a version-0 header", texture(2, 2, 0, 0), "colour mode 0"},
        {"larger than the tool takes on", texture(1L << 20, 1L << 20, 4, 1), "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Run({"decode", Write("t.vlm", c.bytes), Path("o.png")});
        EXPECT_EQ(1, r.code);
        EXPECT_NE(std::string::npos, r.err.find(c.message)) << r.err;
    }

    // Pixels that no line wrote are 0; lines reaching outside the texture are clipped.
    Bytes partial;
    partial.Header().Start(502, 0).Start(kHeader, 1).Long(3).Long(2).Long(2).End();
    partial.Start(kLines, 2).Long(2).Long(1).Long(3).Long(1).Long(1).UChar(0).Memory({9, 9, 9});
    partial.End().End();
    ASSERT_EQ(0, Run({"decode", Write("p.vlm", partial.data()), Path("p.png")}).code);
    EXPECT_EQ((ByteVector{0, 0, 0, 0, 0, 9}), ReadPngFile(Path("p.png")).samples);
}

TEST_F(VlmtoolTest, UsageAndBadFiles) {
    const std::string png = Write("in.png", MakePng({1, 1, 8, 0, {5}, {}, {}}));
    const std::string text = Write("text.png", ByteVector{'h', 'e', 'l', 'l', 'o'});
    const std::string vlm = Path("ok.vlm");
    ASSERT_EQ(0, Run({"encode", png, vlm}).code);
    const struct {
        std::vector<std::string> args;
        int code;
        const char* err;  // a piece of stderr
    } cases[] = {
        {{}, 2, "usage"},
        {{"show", vlm}, 2, "usage"},
        {{"info"}, 2, "usage"},
        {{"decode", vlm}, 2, "usage"},
        {{"encode", png, vlm, "extra"}, 2, "usage"},
        {{"info", Path("missing.vlm")}, 1, "cannot open"},
        {{"decode", Path("missing.vlm"), Path("o.png")}, 1, "cannot open"},
        {{"encode", Path("missing.png"), Path("o.vlm")}, 1, "missing.png"},
        {{"encode", text, Path("o.vlm")}, 1, "not a PNG"},
        {{"decode", png, Path("o.png")}, 1, "not a texture file"},
        {{"encode", png, Path("no/such/dir/o.vlm")}, 1, "cannot create"},
        {{"decode", vlm, Path("no/such/dir/o.png")}, 1, "cannot write"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const Result r = Run(c.args);
        EXPECT_EQ(c.code, r.code);
        EXPECT_NE(std::string::npos, r.err.find(c.err)) << r.err;
    }
    for (const char* help : {"--help", "-h"}) {
        const Result r = Run({help});
        EXPECT_EQ(0, r.code);
        EXPECT_NE(std::string::npos, r.out.find("encode IN.png OUT.vlm")) << r.out;
    }
}

TEST_F(VlmtoolTest, TheExampleTextureDecodesToItsPng) {
    const std::string example = KARVOS_SOURCE_DIR "/examples/texture.vlm";
    const Result info = Run({"info", example});
    ASSERT_EQ(0, info.code) << info.err;
    EXPECT_EQ(0u, info.out.find("size 64 x 48\ncolour mode 4\nalpha channels 1\n")) << info.out;
    ASSERT_EQ(0, Run({"decode", example, Path("e.png")}).code);
    const Image decoded = ReadPngFile(Path("e.png"));
    const Image source = ReadPngFile(KARVOS_SOURCE_DIR "/examples/texture.png");
    EXPECT_EQ(6, decoded.type);
    EXPECT_EQ(source.samples, decoded.samples);
}
