/*
 * Saves images held in memory and checks the file byte for byte, or loads it again and checks the
 * calls the reader makes. A SourceImage supplies the pixels and records what the writer asks of
 * it, Save returns the finished file with result and error, and the Bytes builder assembles the
 * expected file from the same records the reader tests use. Some tests therefore also pin the
 * order in which the writer fetches rows, which the file alone can't show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "texture/TextureFixture.h"

using fixture::Bytes;
using fixture::ByteVector;
using fixture::kAlpha;
using fixture::kGroup;
using fixture::kLayer;
using fixture::LayerHeader;
using fixture::PixelLines;
using fixture::Plane;
using fixture::RecordingImage;
using fixture::SourceImage;
using fixture::TextureHeader;
using Calls = std::vector<std::string>;

namespace {

struct Saved {
    int saved;
    int64_t error;
    ByteVector bytes;
};

// Each call uses its own filter and folder, so no error or file carries over. The file is closed
// before it is read back, because a refused save stops midway and its bytes are compared too.
Saved Save(SourceImage& image) {
    fixture::TempDir dir;
    const std::string path = (dir.path() / "w.vlm").string();
    VLMImageFilter filter;
    const int saved = filter.SaveImage(path.c_str(), &image);
    const int64_t error = filter.container.GetError();
    filter.container.Close();
    return {saved, error, fixture::ReadFile(path)};
}

// The layer header the writer produces for a one-byte grey layer.
Bytes& WrittenLayerHeader(Bytes& b) { return LayerHeader(b, 2); }

}  // namespace

TEST(TextureWriterTest, WritesTheExactLayout) {
    SourceImage image;
    image.width = 4;
    image.height = 2;
    image.mode = 4;
    image.pixels = {5, 1, 9, 5, 2, 9, 5, 3, 9, 5, 4, 9,   // row 0
                    0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};  // row 1
    image.alpha = {{7, 7, 7, 7, 1, 2, 3, 4}};
    const Saved out = Save(image);
    ASSERT_EQ(1, out.saved);
    EXPECT_EQ(0, out.error);

    Bytes expected;
    expected.Header().Start(502, 0);
    TextureHeader(expected, 4, 2, 4);
    // Planes go row by row, and within a row channel by channel. In row 0 the first channel is 5,
    // 5, 5, 5 and packs to 0xFD, 5; the second is 1, 2, 3, 4 and stays raw.
    PixelLines(expected, 2, 0, 0, 4, 2, 3,
               {{1, {0xFD, 5}},
                {0, {1, 2, 3, 4}},
                {1, {0xFD, 9}},
                {0, {0, 1, 2, 3}},
                {0, {0, 1, 2, 3}},
                {0, {0, 1, 2, 3}}});
    expected.Start(kAlpha, 0).Start(kGroup, 0).Start(kLayer, 0);
    WrittenLayerHeader(expected);
    // Alpha lines carry version 1 where the texture's own lines carry 2. The four Ends that follow
    // close kLayer, kGroup, kAlpha and the texture chunk, in that order.
    PixelLines(expected, 1, 0, 0, 4, 2, 1, {{1, {0xFD, 7}}, {0, {1, 2, 3, 4}}});
    expected.End().End().End().End();
    EXPECT_EQ(fixture::Hex(expected.data()), fixture::Hex(out.bytes));

    // The numbers are x, y and count, with the channel in front for alpha. The list is compared
    // whole, so an extra or missing query to the image fails the test even if the file is right.
    EXPECT_EQ((Calls{"GetColorMode", "GetBw", "GetBh", "GetPixelCount 0 0 4", "GetPixelCount 0 1 4",
                     "GetAlphaCount", "GetAlphaCount", "GetBw", "GetBh", "GetAlphaPixel 0 0 0 4",
                     "GetAlphaPixel 0 0 1 4"}),
              image.calls);
}

TEST(TextureWriterTest, PlanesArePackedOnlyWhenThatIsShorter) {
    // A tie goes to raw: 4, 4 would pack to two bytes and gain nothing. The run and literal take 2
    // + 3 = 5 bytes against 6 and are packed, while 128 different bytes would need a control byte
    // more than raw.
    const struct {
        const char* name;
        ByteVector row;
        Plane plane;
    } cases[] = {
        {"128 equal bytes", ByteVector(128, 6), {1, {0x81, 6}}},
        {"3 different bytes", {1, 2, 3}, {0, {1, 2, 3}}},
        {"2 equal bytes gain nothing", {4, 4}, {0, {4, 4}}},
        {"1 byte", {9}, {0, {9}}},
        {"a run and a literal", {8, 8, 8, 8, 1, 2}, {1, {0xFD, 8, 0x01, 1, 2}}},
        {"128 different bytes",
         [] {
             ByteVector v(128);
             for (int i = 0; i < 128; ++i) v[i] = static_cast<uint8_t>(i * 3);
             return v;
         }(),
         {0, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SourceImage image;
        image.width = static_cast<int64_t>(c.row.size());
        image.height = 1;
        image.mode = 2;
        image.pixels = c.row;
        const Saved out = Save(image);
        ASSERT_EQ(1, out.saved);
        Bytes expected;
        expected.Header().Start(502, 0);
        TextureHeader(expected, image.width, 1, 2);
        // An empty plane in the table stands for the row itself, stored raw.
        const Plane plane = c.plane.bytes.empty() ? Plane{0, c.row} : c.plane;
        PixelLines(expected, 2, 0, 0, image.width, 1, 1, {plane});
        expected.End();
        EXPECT_EQ(fixture::Hex(expected.data()), fixture::Hex(out.bytes));
    }
}

TEST(TextureWriterTest, ColourModesAreWrittenAsGreyOrRgb) {
    const struct {
        int64_t mode;
        int64_t written;  // 0: refused
    } cases[] = {{2, 2}, {3, 2}, {4, 4}, {5, 4}, {0, 0}, {1, 0}, {6, 0}, {-4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SourceImage image;
        image.width = 1;
        image.height = 1;
        image.mode = c.mode;
        image.pixels = {1, 2, 3};
        image.alpha = {{4}};
        const Saved out = Save(image);
        Bytes expected;
        expected.Header().Start(502, 0);
        // The header holds the mode with its lowest bit cleared, so 3 becomes 2 and 5 becomes 4.
        // Refused modes get a header too: 1 is written as 0, and the save fails at the pixel
        // lines.
        TextureHeader(expected, 1, 1, c.mode & ~int64_t{1});
        if (c.written == 0) {
            // Stops right behind the start record of the pixel lines, without success.
            expected.Start(fixture::kLines, 2);
            EXPECT_EQ(0, out.saved);
            EXPECT_EQ(-7, out.error);
            EXPECT_EQ(fixture::Hex(expected.data()), fixture::Hex(out.bytes));
            continue;
        }
        EXPECT_EQ(1, out.saved);
        RecordingImage back;
        const fixture::LoadResult read = fixture::Load(out.bytes, &back);
        EXPECT_EQ(1, read.loaded);
        // An ASSERT, because the lines below index the first two calls.
        ASSERT_GE(back.calls.size(), 2u);
        EXPECT_EQ("Init 1 1 " + std::to_string(c.written), back.calls[0]);
        EXPECT_EQ(c.written == 4 ? "Pixels 0 0 1 3: 01 02 03" : "Pixels 0 0 1 1: 01",
                  back.calls[1]);
    }
}

TEST(TextureWriterTest, TexturesWithoutPixelsOrAlpha) {
    SourceImage empty;
    empty.width = 0;
    empty.height = 3;
    empty.mode = 4;
    const Saved out = Save(empty);
    ASSERT_EQ(1, out.saved);
    Bytes expected;
    expected.Header().Start(502, 0);
    TextureHeader(expected, 0, 3, 4);
    // The pixel-lines chunk is written even without pixels, with its height of 3 and no planes.
    // The reader then skips it, which leaves Init as the one call.
    PixelLines(expected, 2, 0, 0, 0, 3, 3, {});
    expected.End();
    EXPECT_EQ(fixture::Hex(expected.data()), fixture::Hex(out.bytes));  // no chunk 599 either
    RecordingImage back;
    EXPECT_EQ(1, fixture::Load(out.bytes, &back).loaded);
    EXPECT_EQ((Calls{"Init 0 3 4"}), back.calls);
}

TEST(TextureWriterTest, WrittenTexturesReadBackLineByLine) {
    const struct {
        const char* name;
        int64_t mode;
        size_t alphaChannels;
    } cases[] = {
        {"grey", 2, 0}, {"RGB", 4, 0}, {"RGB with alpha", 4, 1}, {"grey, two alphas", 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SourceImage image;
        image.width = 37;
        image.height = 5;
        image.mode = c.mode;
        const int64_t size = c.mode == 4 ? 3 : 1;
        for (int64_t i = 0; i < image.width * image.height * size; ++i) {
            // Four of every seven bytes are 200, so grey rows mix runs and literals: the first
            // seven bytes, 200 four times and then 52, 65, 78, pack into six.
            image.pixels.push_back(static_cast<uint8_t>(i % 7 < 4 ? 200 : i * 13));
        }
        for (size_t a = 0; a < c.alphaChannels; ++a) {
            ByteVector plane;
            for (int64_t i = 0; i < image.width * image.height; ++i) {
                // Channel 0 holds 0 to 20 and channel 1 holds 50 to 70, so swapped channels can't
                // go unnoticed.
                plane.push_back(static_cast<uint8_t>(i / 9 + a * 50));
            }
            image.alpha.push_back(plane);
        }
        const Saved out = Save(image);
        ASSERT_EQ(1, out.saved);

        Calls expected{"Init 37 5 " + std::to_string(c.mode)};
        for (int64_t y = 0; y < image.height; ++y) {
            expected.push_back("Pixels 0 " + std::to_string(y) + " 37 " + std::to_string(size) +
                               ": " + fixture::Hex(&image.pixels[y * 37 * size], 37 * size));
        }
        for (size_t a = 0; a < c.alphaChannels; ++a) {
            // The first number is 0 for the second channel as well; the order of the calls and the
            // bytes tell the channels apart.
            expected.push_back("InitAlpha 0 37 5");
            for (int64_t y = 0; y < image.height; ++y) {
                expected.push_back("AlphaPixels 0 0 " + std::to_string(y) +
                                   " 37: " + fixture::Hex(&image.alpha[a][y * 37], 37));
            }
        }
        RecordingImage back;
        const fixture::LoadResult read = fixture::Load(out.bytes, &back);
        EXPECT_EQ(1, read.loaded);
        EXPECT_EQ(expected, back.calls);

        // Channels are fetched in order, each row by row.
        Calls fetched;
        for (const std::string& call : image.calls) {
            if (call.rfind("GetAlphaPixel", 0) == 0) fetched.push_back(call);
        }
        Calls order;
        for (size_t a = 0; a < c.alphaChannels; ++a) {
            for (int64_t y = 0; y < image.height; ++y) {
                order.push_back("GetAlphaPixel " + std::to_string(a) + " 0 " + std::to_string(y) +
                                " 37");
            }
        }
        EXPECT_EQ(order, fetched);
    }
}

TEST(TextureWriterTest, AFileThatCannotBeWrittenIsNoSuccess) {
    fixture::TempDir dir;
    SourceImage image;
    image.width = 2;
    image.height = 2;
    image.mode = 2;
    image.pixels = {1, 2, 3, 4};

    VLMImageFilter noDir;
    // The folder "no" doesn't exist, so the file can't be opened. That shows in the result but
    // leaves the error at 0.
    EXPECT_EQ(0, noDir.SaveImage((dir.path() / "no" / "t.vlm").string().c_str(), &image));
    EXPECT_EQ(0, noDir.container.GetError());

    VLMImageFilter full;  // everything fits the stream's buffer; only the flush can tell
    // On Linux this device opens normally and reports a full disk on writing.
    EXPECT_EQ(0, full.SaveImage("/dev/full", &image));
    EXPECT_EQ(1, full.container.GetError());

    VLMImageFilter nothing;
    EXPECT_EQ(0, nothing.SaveImage((dir.path() / "n.vlm").string().c_str(), nullptr));
    EXPECT_EQ(0, nothing.LoadImage((dir.path() / "n.vlm").string().c_str(), nullptr));
}
