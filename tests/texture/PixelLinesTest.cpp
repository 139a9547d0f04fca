// Pixel lines expand every plane of a line first and interleave the channels afterwards. These
// tests hold the lines a reader receives against the rules applied channel by channel, the
// plain way: a PackBits plane that expands to exactly w bytes, one that does not (the channel
// becomes 0), raw planes of every length (missing pixels 0, extra bytes ignored), unknown
// encodings (the channel keeps the previous line's bytes), for one to five channels; and a
// line whose data stops half way fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "TextureFixture.h"
#include "texture/VLMPixelLines.h"

using fixture::Bytes;
using fixture::ByteVector;

namespace {

struct PlaneData {
    uint8_t encoding;
    ByteVector bytes;
};

// What channel k of the line becomes, by the rules for one plane.
void PlainApply(const PlaneData& plane, int64_t w, int64_t c, int64_t k, ByteVector* line) {
    ByteVector channel(static_cast<size_t>(w), 0);
    if (plane.encoding == 1) {
        if (!VLMImageFilter::PackBitsDecode(
                plane.bytes.data(), static_cast<int64_t>(plane.bytes.size()), channel.data(), w)) {
            channel.assign(static_cast<size_t>(w), 0);
        }
    } else if (plane.encoding == 0) {
        for (size_t i = 0; i < plane.bytes.size() && i < channel.size(); ++i) {
            channel[i] = plane.bytes[i];
        }
    } else {
        return;  // unknown: nothing changes
    }
    for (int64_t i = 0; i < w; ++i)
        (*line)[static_cast<size_t>(i * c + k)] = channel[static_cast<size_t>(i)];
}

PlaneData RandomPlane(std::mt19937& random, int64_t w) {
    ByteVector pixels(static_cast<size_t>(w));
    const unsigned alphabet = random() % 4 == 0 ? 2 : 256;
    for (auto& p : pixels) p = static_cast<uint8_t>(random() % alphabet);
    ByteVector packed(static_cast<size_t>(2 * w + 2));
    packed.resize(static_cast<size_t>(
        VLMImageFilter::PackBitsEncode(pixels.data(), w, packed.data(), 2 * w + 2)));
    switch (random() % 7) {
        case 0:
        case 1:
            return {1, packed};
        case 2: {  // expands to one byte too few or leaves a byte over
            ByteVector bad = packed;
            if (!bad.empty() && random() % 2 == 0) {
                bad.pop_back();
            } else {
                bad.push_back(0);
            }
            return {1, bad};
        }
        case 3:
            return {0, pixels};
        case 4:  // short, possibly empty
            pixels.resize(random() % static_cast<size_t>(w + 1));
            return {0, pixels};
        case 5:  // longer than the line
            pixels.insert(pixels.end(), 3, 0x5A);
            return {0, pixels};
        default:
            return {static_cast<uint8_t>(2 + random() % 250), pixels};
    }
}

// Reads the lines of the file with VLMPixelLines; each line's bytes, and whether the last read
// succeeded.
std::vector<ByteVector> ReadLines(const ByteVector& bytes, int64_t h, bool* allRead) {
    fixture::TempDir dir;
    const std::string path = (dir.path() / "lines.vlm").string();
    fixture::WriteFile(path, bytes);
    PrivateHyperFile file;
    EXPECT_TRUE(file.Open(0x56656C6D, path.c_str(), kHyperRead, 0, 0));
    VLMLineHeader header{};
    EXPECT_TRUE(VLMPixelLines::ReadHeader(&file, &header));
    VLMPixelLines lines;
    EXPECT_TRUE(lines.BeginRead(&file, header));
    std::vector<ByteVector> out;
    *allRead = true;
    for (int64_t y = 0; y < h; ++y) {
        if (!lines.ReadLine(&file)) {
            *allRead = false;
            break;
        }
        out.emplace_back(lines.Line(), lines.Line() + header.w * header.c);
    }
    return out;
}

}  // namespace

TEST(PixelLinesTest, LinesMatchThePlanesAppliedOneChannelAtATime) {
    std::mt19937 random(21);
    for (int64_t c : {1, 2, 3, 4, 5}) {
        for (int64_t w : {1, 2, 17, 130, 300}) {
            const int64_t h = 8;
            Bytes b;
            b.Header().Long(0).Long(0).Long(w).Long(h).Long(c);
            std::vector<ByteVector> expected;
            ByteVector line(static_cast<size_t>(w * c), 0);
            for (int64_t y = 0; y < h; ++y) {
                for (int64_t k = 0; k < c; ++k) {
                    const PlaneData plane = RandomPlane(random, w);
                    b.UChar(plane.encoding).Memory(plane.bytes);
                    PlainApply(plane, w, c, k, &line);
                }
                expected.push_back(line);
            }
            bool allRead = false;
            EXPECT_EQ(expected, ReadLines(b.data(), h, &allRead)) << "c " << c << " w " << w;
            EXPECT_TRUE(allRead);
        }
    }
}

TEST(PixelLinesTest, ALineWhosePlanesStopHalfWayFails) {
    // Two whole lines of three channels, then a third whose second plane is cut off.
    Bytes b;
    b.Header().Long(0).Long(0).Long(4).Long(3).Long(3);
    for (int y = 0; y < 2; ++y) {
        for (int k = 0; k < 3; ++k) b.UChar(0).Memory({1, 2, 3, static_cast<uint8_t>(y * 3 + k)});
    }
    b.UChar(0).Memory({9, 9, 9, 9}).UChar(0).Tag(128).Raw64(4).Raw({7, 7});
    bool allRead = true;
    const std::vector<ByteVector> lines = ReadLines(b.data(), 3, &allRead);
    EXPECT_FALSE(allRead);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ((ByteVector{1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 1, 2}), lines[0]);
    EXPECT_EQ((ByteVector{1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 5}), lines[1]);
}
