// Test support: PNGs made and read here, with a small writer and reader of our own, so that the
// checks do not trust the PNG library under test. The writer stores uncompressed blocks; the
// reader inflates what zlib produces and undoes every filter, for 8-bit non-interlaced images.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "container/ByteBuilder.h"

namespace test_png {

using fixture::ByteVector;

// Computes the reflected CRC-32 one bit at a time, without a table. The inversion on entry and on
// return cancels out between calls, so passing an earlier result as crc carries that checksum on
// over further bytes.
inline uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction gives a mask of all ones when the low bit is set and 0 otherwise, so the
        // polynomial is mixed in only when the bit shifted out is 1.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void Put32(ByteVector& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Appends one chunk: length, type, data, CRC. The length counts the data alone while the CRC
// covers type and data, which is why those two are first joined in body. The type must have at
// least four characters.
inline void PutChunk(ByteVector& png, const char* type, const ByteVector& data) {
    Put32(png, static_cast<uint32_t>(data.size()));
    ByteVector body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    Put32(png, Crc32(body.data(), body.size()));
}

// What MakePng writes. The height must not be 0, and rows must hold the same number of bytes for
// each line, because the line length is derived from the two.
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
inline ByteVector MakePng(const PngLayout& layout) {
    // Dividing by the height gives the packed line length at any depth: four 1-bit pixels in one
    // row are a single byte, with no need to work out bits per pixel.
    const size_t rowBytes = layout.rows.size() / layout.height;
    ByteVector raw;
    for (uint32_t y = 0; y < layout.height; ++y) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), layout.rows.begin() + y * rowBytes,
                   layout.rows.begin() + (y + 1) * rowBytes);
    }
    // The zlib header. Read as one big-endian number it must be a multiple of 31: 0x7801 is 30721,
    // or 31 x 991.
    ByteVector z = {0x78, 0x01};
    // A stored block has a 16-bit length, so longer data is split. A 256 x 256 grey + alpha
    // picture has 256 x 513 = 131328 bytes with its filter bytes, which makes blocks of 65535,
    // 65535 and 258.
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        // Bit 0 marks the last block and the two type bits are 0 for stored. The rest of the byte
        // is padding, since the length has to start on a byte boundary.
        z.push_back(at + n >= raw.size() ? 1 : 0);
        z.push_back(n & 0xFF), z.push_back(n >> 8);
        // The length is followed by its ones' complement, which an inflater can check it against.
        z.push_back(~n & 0xFF), z.push_back((~n >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        if (raw.empty()) break;
    }
    // Adler-32 of the uncompressed bytes, as the zlib trailer needs. The order matters: b adds the
    // a that already includes this byte.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    Put32(z, (b << 16) | a);

    ByteVector png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ByteVector header;
    Put32(header, layout.width);
    Put32(header, layout.height);
    header.insert(header.end(), {layout.depth, layout.type, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    // The palette goes before its transparency, and both go before the pixel data, as PNG
    // requires.
    if (!layout.palette.empty()) PutChunk(png, "PLTE", layout.palette);
    if (!layout.transparency.empty()) PutChunk(png, "tRNS", layout.transparency);
    PutChunk(png, "IDAT", z);
    PutChunk(png, "IEND", {});
    return png;
}

// Inflate (RFC 1951), enough for what zlib produces.
class Inflater {
  public:
    // Keeps a reference, so the input must outlive the object.
    explicit Inflater(const ByteVector& in) : in_(in) {}

    // Decodes block after block into one output, because a match may reach back into an earlier
    // block. It stops behind the block flagged as last and leaves the zlib trailer unread.
    ByteVector Run() {
        ByteVector out;
        int last = 0;
        do {
            last = Bits(1);
            const int type = Bits(2);
            if (type == 0) {
                // Stored data starts at the next byte boundary. Bits() fetches a byte only when it
                // runs short, so fewer than 8 bits are left here and no whole byte is lost.
                bitCount_ = 0;
                bitBuffer_ = 0;
                const unsigned n = Byte() | (Byte() << 8);
                Byte(), Byte();
                for (unsigned i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(Byte()));
            } else if (type == 1) {
                // The fixed literal code: 8 bits for 0 to 143 and 280 to 287, 9 for 144 to 255, 7
                // for 256 to 279.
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
    // A canonical code: count holds the number of codes of each length, symbol the symbols sorted
    // by length and then by value. Lengths {2, 1, 0, 2} give one code of length 1, two of length
    // 2, and symbols 1, 0, 3. Lengths must stay below 16.
    struct Huffman {
        explicit Huffman(const std::vector<int>& lengths) : count(16, 0) {
            for (int l : lengths) ++count[l];
            // Length 0 means the symbol is not used, so it must not shift the offsets.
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
    // Takes n bits, lowest first. For n = 0 it returns 0 and reads nothing, so codes without extra
    // bits need no special case.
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
    // Reads a code bit by bit, highest bit first. first is the lowest code of the current length
    // and index the place of its symbol. With lengths {2, 1, 0, 2}, the bits 1, 1 fail at length
    // 1, then give code 3 with first 2 and index 1, hence symbol[2] = 3.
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
            // Symbol 265 becomes entry 8: base 11 and one extra bit, so a length of 11 or 12.
            const int length = kLenBase[symbol] + Bits(kLenExtra[symbol]);
            const int d = Decode(dist);
            const size_t distance = static_cast<size_t>(kDistBase[d] + Bits(kDistExtra[d]));
            // Copies byte by byte because source and target may overlap: distance 1 with length 5
            // repeats the last byte five times.
            for (int i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
        }
    }
    void Dynamic(ByteVector& out) {
        const int nlen = Bits(5) + 257, ndist = Bits(5) + 1, ncode = Bits(4) + 4;
        static const int kOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                       11, 4,  12, 3, 13, 2, 14, 1, 15};
        std::vector<int> lengths(19, 0);
        // The lengths come in this fixed order, and those not sent stay 0, meaning unused.
        for (int i = 0; i < ncode; ++i) lengths[kOrder[i]] = Bits(3);
        const Huffman codeCodes(lengths);
        // Literal and distance lengths form one sequence, and a repeat may run from the first into
        // the second. They are therefore decoded together and split at nlen afterwards.
        lengths.assign(nlen + ndist, 0);
        for (int i = 0; i < nlen + ndist;) {
            const int symbol = Decode(codeCodes);
            if (symbol < 16) {
                lengths[i++] = symbol;
                continue;
            }
            int repeat = 0, value = 0;
            // Repeats the previous length 3 to 6 times. As the very first symbol it has no
            // predecessor, and at() throws.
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

inline uint32_t Get32(const ByteVector& d, size_t at) {
    return (uint32_t(d[at]) << 24) | (uint32_t(d[at + 1]) << 16) | (uint32_t(d[at + 2]) << 8) |
           d[at + 3];
}

// Reads an 8-bit, non-interlaced PNG of type 0, 2, 4 or 6, as vlmtool writes them.
inline Image ReadPngBytes(const ByteVector& d) {
    Image image;
    ByteVector z;
    // Starts behind the 8-byte signature. Each chunk takes 12 bytes besides its data: length, type
    // and CRC.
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
            // The image is one zlib stream that may be spread over several IDAT chunks, so it is
            // joined before inflating.
            z.insert(z.end(), d.begin() + at + 8, d.begin() + at + 8 + n);
        }
        at += 12 + n;
    }
    const int channels = image.type == 0 ? 1 : image.type == 4 ? 2 : image.type == 2 ? 3 : 4;
    const ByteVector raw = Inflater(z).Run();
    const size_t stride = image.width * channels;
    EXPECT_EQ((stride + 1) * image.height, raw.size());
    // The line above the first one counts as all zeros.
    ByteVector prev(stride, 0);
    // The second condition keeps a stream that came out short from being read past its end, since
    // the check above only records a failure.
    for (uint32_t y = 0; y < image.height && (y + 1) * (stride + 1) <= raw.size(); ++y) {
        const uint8_t filter = raw[y * (stride + 1)];
        ByteVector line(raw.begin() + y * (stride + 1) + 1, raw.begin() + (y + 1) * (stride + 1));
        for (size_t x = 0; x < stride; ++x) {
            // Predictions use bytes already restored: line is undone in place from left to right,
            // and prev is the finished line above. Left of the first pixel the values are 0.
            const int a = x >= size_t(channels) ? line[x - channels] : 0;
            const int b = prev[x];
            const int c = x >= size_t(channels) ? prev[x - channels] : 0;
            int p = 0;
            if (filter == 1) p = a;
            if (filter == 2) p = b;
            if (filter == 3) p = (a + b) / 2;
            if (filter == 4) {
                // Distances of a, b and c from a + b - c, simplified. For a = 10, b = 20, c = 12
                // they are 8, 2 and 6, so b is taken; ties prefer a, then b.
                const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            // The sum wraps modulo 256, as the filters require: 250 + 10 gives 4.
            line[x] = static_cast<uint8_t>(line[x] + p);
        }
        image.samples.insert(image.samples.end(), line.begin(), line.end());
        prev = line;
    }
    return image;
}

// The PNG file of that UTF-8 name.
inline Image ReadPngFile(const std::string& path) {
    // u8path takes the name as UTF-8 whatever the system's code page is.
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    EXPECT_TRUE(in) << path;
    return ReadPngBytes(
        ByteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

}  // namespace test_png
