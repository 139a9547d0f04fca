/*
 * Feeds small texture files to the reader and checks what comes out. The Bytes builder assembles a
 * file record by record, fixture::Load reads it into a RecordingImage, and the image keeps one
 * string for each call it gets, so a test compares a list of strings, a result flag and an error
 * code. LoadCalls wraps that path where the calls matter; the failure and cut tests call
 * fixture::Load themselves. The last test cuts up a file written by VLMImageFilter, so it depends
 * on the writer as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "texture/TextureFixture.h"

using fixture::Bytes;
using fixture::ByteVector;
using fixture::kLines;
using fixture::PixelLines;
using fixture::Plane;
using fixture::RecordingImage;
using fixture::TextureFile;
using fixture::TextureHeader;
using Calls = std::vector<std::string>;

namespace {

constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();

// Returns the calls of a fresh image. An expectedError of 0 also demands a successful load, any
// other value a failed one. The checks are EXPECTs, so the calls come back even after a mismatch.
Calls LoadCalls(const Bytes& bytes, int64_t expectedError = 0) {
    RecordingImage image;
    const fixture::LoadResult result = fixture::Load(bytes.data(), &image);
    EXPECT_EQ(expectedError, result.error);
    EXPECT_EQ(expectedError == 0, result.loaded != 0);
    return image.calls;
}

}  // namespace

TEST(TextureReaderTest, EveryFailureLeavesItsErrorCode) {
    const struct {
        const char* name;
        Bytes bytes;
        // Data that ends early gives 1, a value standing where a chunk should start gives -103,
        // and pixel lines or an Init that are turned down give -7. A bad file header or a value of
        // the wrong type gives -100, and so does an empty file, which has no header to match.
        int64_t error;
        int initResult;
    } cases[] = {
        {"empty file", Bytes(), -100, 1},
        {"wrong magic", Bytes().Raw64(0x414B3959).Raw64(0x56656C6D), -100, 1},
        {"wrong identification", Bytes().Header(0x56656C6E), -100, 1},
        {"header only", Bytes().Header(), 1, 1},
        {"ends inside the texture", Bytes().Header().Start(502, 0).Start(kLines, 2).Long(0), 1, 1},
        {"ends behind the texture's last sub-chunk",
         Bytes().Header().Start(502, 0).Start(1, 0).End(), 1, 1},
        {"a Real where the width stands",
         Bytes().Header().Start(502, 0).Start(0x566C5478, 1).Real(1).End().End(), -100, 1},
        {"a String where a plane stands", TextureFile([](Bytes& b) {
             TextureHeader(b, 1, 1, 2);
             // Spelled out because PixelLines takes its planes as bytes. The Longs are x, y0,
             // width, height and channel count; the UChar is the encoding of the plane that should
             // follow.
             b.Start(kLines, 2).Long(0).Long(0).Long(1).Long(1).Long(1).UChar(0).String(u"x");
             b.End();
         }),
         -100, 1},
        {"a value in the texture chunk",
         TextureFile([](Bytes& b) { TextureHeader(b, 1, 1, 2).Long(3); }), -103, 1},
        {"a value at the root", Bytes().Header().Bool(1), -103, 1},
        {"the image refuses the header", TextureFile([](Bytes& b) { TextureHeader(b, 2, 2, 2); }),
         -7, 0},
        {"pixel lines of version 1", TextureFile([](Bytes& b) {
             TextureHeader(b, 1, 1, 2);
             PixelLines(b, 1, 0, 0, 1, 1, 1, {{0, {5}}});
         }),
         -7, 1},
        {"colour mode 3", TextureFile([](Bytes& b) {
             TextureHeader(b, 1, 1, 3);
             PixelLines(b, 2, 0, 0, 1, 1, 2, {{0, {5}}, {0, {6}}});
         }),
         -7, 1},
        {"colour mode 4 with one channel", TextureFile([](Bytes& b) {
             TextureHeader(b, 1, 1, 4);
             PixelLines(b, 2, 0, 0, 1, 1, 1, {{0, {5}}});
         }),
         -7, 1},
        {"colour mode 2 with three channels", TextureFile([](Bytes& b) {
             TextureHeader(b, 1, 1, 2);
             PixelLines(b, 2, 0, 0, 1, 1, 3, {{0, {5}}, {0, {5}}, {0, {5}}});
         }),
         -7, 1},
        {"pixel lines before the header", TextureFile([](Bytes& b) {
             // The header has to come first, since the channel count of the lines is checked
             // against its colour mode.
             PixelLines(b, 2, 0, 0, 1, 1, 1, {{0, {5}}});
             TextureHeader(b, 1, 1, 2);
         }),
         -7, 1},
        {"a header of version 0 leaves the colour mode 0", TextureFile([](Bytes& b) {
             // The last argument is the header's version. At 0 the colour mode 2 in the record is
             // not taken over, so the one-channel lines match no mode.
             TextureHeader(b, 1, 1, 2, 0);
             PixelLines(b, 2, 0, 0, 1, 1, 1, {{0, {5}}});
         }),
         -7, 1},
    };
    for (const auto& c : cases) {
        RecordingImage image;
        image.initResult = c.initResult;
        const fixture::LoadResult result = fixture::Load(c.bytes.data(), &image);
        EXPECT_EQ(0, result.loaded) << c.name;
        EXPECT_EQ(c.error, result.error) << c.name;
    }

    fixture::TempDir dir;
    VLMImageFilter filter;
    RecordingImage image;
    // A file that can't be opened leaves the container's error at 0, so the return value alone
    // tells the caller that nothing was loaded.
    EXPECT_EQ(0, filter.LoadImage((dir.path() / "missing.vlm").string().c_str(), &image));
    EXPECT_EQ(0, filter.container.GetError());
    EXPECT_TRUE(image.calls.empty());
}

TEST(TextureReaderTest, LinesThatNoBufferCouldHoldFailBeforeAllocating) {
    const struct {
        const char* name;
        // With three channels, a width of kLongMax / 2 makes a line of about 1.5 times kLongMax
        // bytes, and y0 + h in the third row comes to kLongMax + 1. 2^40 fits a Long, but two
        // PackBits bytes expand to 128 at most, so such a plane would need 2^34 bytes.
        int64_t x, y0, w, h;
    } cases[] = {
        {"negative width", 0, 0, -1, 1},
        {"width times channels beyond a Long", 0, 0, kLongMax / 2, 1},
        {"last row beyond a Long", 0, kLongMax - 1, 1, 2},
        {"a line longer than the rest of the file could expand to", 0, 0, int64_t{1} << 40, 1},
    };
    for (const auto& c : cases) {
        const Bytes bytes = TextureFile([&](Bytes& b) {
            TextureHeader(b, 4, 4, 4);
            PixelLines(b, 2, c.x, c.y0, c.w, c.h, 3,
                       {{1, {0x81, 0}}, {1, {0x81, 0}}, {1, {0x81, 0}}});
        });
        SCOPED_TRACE(c.name);
        EXPECT_EQ((Calls{"Init 4 4 4"}), LoadCalls(bytes, -7));
    }
}

TEST(TextureReaderTest, PlanesAreExpandedAndInterleaved) {
    // In PackBits, 0xFD repeats the next byte 257 - 253 = 4 times and 0x01 copies two literal
    // bytes. A PackBits plane must expand to exactly w bytes with nothing left over, or its whole
    // channel becomes zero: 0xFF, 7 yields two bytes for a width of 3, hence 00 00 00. Raw planes
    // are treated differently: missing bytes become 0 and surplus ones are dropped.
    const struct {
        const char* name;
        int64_t mode;
        int64_t w;
        std::vector<Plane> planes;  // one line
        std::string line;
    } cases[] = {
        {"grey raw", 2, 3, {{0, {1, 2, 3}}}, "01 02 03"},
        {"grey PackBits", 2, 4, {{1, {0xFD, 9}}}, "09 09 09 09"},
        {"RGB mixed encodings",
         4,
         2,
         {{0, {1, 2}}, {1, {0xFF, 7}}, {1, {0x01, 5, 6}}},
         "01 07 05 02 07 06"},
        {"PackBits leaving a byte over gives a zero channel",
         4,
         2,
         {{0, {1, 2}}, {1, {0xFF, 7, 7}}, {0, {5, 6}}},
         "01 00 05 02 00 06"},
        {"PackBits expanding to too few", 2, 3, {{1, {0xFF, 7}}}, "00 00 00"},
        {"PackBits expanding to too many", 2, 1, {{1, {0x01, 7, 8}}}, "00"},
        {"raw plane shorter than the line",
         4,
         3,
         {{0, {1, 2, 3}}, {0, {4}}, {0, {7, 8, 9}}},
         "01 04 07 02 00 08 03 00 09"},
        {"raw plane longer than the line", 2, 2, {{0, {1, 2, 3, 4}}}, "01 02"},
        {"empty raw plane", 2, 2, {{0, {}}}, "00 00"},
        {"unknown encoding in a fresh line", 4, 1, {{0, {1}}, {7, {2}}, {0, {3}}}, "01 00 03"},
    };
    for (const auto& c : cases) {
        const int64_t cc = c.mode == 4 ? 3 : 1;
        const Bytes bytes = TextureFile([&](Bytes& b) {
            TextureHeader(b, 8, 8, c.mode);
            PixelLines(b, 2, 1, 2, c.w, 1, cc, c.planes);
        });
        const std::string prefix =
            "Pixels 1 2 " + std::to_string(c.w) + " " + std::to_string(cc) + ": ";
        SCOPED_TRACE(c.name);
        // LoadCalls expects error 0 here: a plane that can't be decoded costs its channel, not the
        // load.
        EXPECT_EQ((Calls{"Init 8 8 " + std::to_string(c.mode), prefix + c.line}), LoadCalls(bytes));
    }
}

TEST(TextureReaderTest, LinesRunFromY0AndKeepUnknownChannels) {
    // Several chunks apply in file order; a channel with an unknown encoding keeps what the
    // line before left there. Positions are passed on unchecked.
    const Bytes bytes = TextureFile([](Bytes& b) {
        TextureHeader(b, 2, 2, 4, 7);
        // Planes are listed line by line, and within a line channel by channel. The second line
        // takes 4 from its raw plane, keeps the 2 of the line before for encoding 9, and gets 6
        // from the single literal 0x00, 6. Clearing the buffer between lines would turn 04 02 06
        // into 04 00 06.
        PixelLines(b, 3, -5, 9, 1, 2, 3,
                   {{0, {1}}, {0, {2}}, {0, {3}}, {0, {4}}, {9, {}}, {1, {0x00, 6}}});
        b.Start(12345, 0).Long(1).End();                                // unknown sub-chunk
        PixelLines(b, 2, 0, 0, 2, 0, 3, {});                            // no lines
        PixelLines(b, 2, 0, -1, 0, 1, 3, {{0, {}}, {0, {}}, {0, {}}});  // empty line
    });
    EXPECT_EQ((Calls{"Init 2 2 4", "Pixels -5 9 1 3: 01 02 03", "Pixels -5 10 1 3: 04 02 06",
                     "Pixels 0 -1 0 3: "}),
              LoadCalls(bytes));
}

// The header's and the lines' Longs are 64 bits in the file and reach the image whole: read
// into anything narrower, 2^32 + 4 would arrive as 4, and each value would spill into the one
// after it.
TEST(TextureReaderTest, LongsBeyond32BitsReachTheImageWhole) {
    const int64_t wide = (int64_t{1} << 32) + 4;
    const int64_t tall = (int64_t{1} << 31) + 2;
    const int64_t far = -(int64_t{1} << 33) - 7;
    const int64_t low = (int64_t{1} << 40) + 1;
    const Bytes bytes = TextureFile([&](Bytes& b) {
        TextureHeader(b, wide, tall, 2);
        PixelLines(b, 2, far, low, 2, 2, 1, {{0, {1, 2}}, {0, {3, 4}}});
    });
    EXPECT_EQ((Calls{"Init 4294967300 2147483650 2", "Pixels -8589934599 1099511627777 2 1: 01 02",
                     "Pixels -8589934599 1099511627778 2 1: 03 04"}),
              LoadCalls(bytes));
}

TEST(TextureReaderTest, TexturesWithoutPixelsStillLoad) {
    const struct {
        const char* name;
        Bytes bytes;
        Calls calls;
    } cases[] = {
        {"header only", TextureFile([](Bytes& b) { TextureHeader(b, 3, 2, 4); }), {"Init 3 2 4"}},
        {"width 0 skips the lines unread",
         TextureFile([](Bytes& b) {
             TextureHeader(b, 0, 5, 2);
             // Reading these lines would fail: a width of -1 gives -7 in a texture that has a
             // size, and three one-channel lines need three planes where two are given. The load
             // succeeds because the header's width of 0 skips the chunk.
             PixelLines(b, 2, 0, 0, -1, 3, 1, {{1, {0xFD}}, {4, {1}}});
         }),
         {"Init 0 5 2"}},
        {"negative height skips the lines",
         TextureFile([](Bytes& b) {
             TextureHeader(b, 4, -2, 2);
             PixelLines(b, 2, 0, 0, 4, 1, 1, {{0, {1, 2, 3, 4}}});
         }),
         {"Init 4 -2 2"}},
        {"negative header version still calls Init",
         TextureFile([](Bytes& b) { b.Start(0x566C5478, -1).Long(1).End(); }),
         {"Init 0 0 0"}},
        {"unknown chunks at the root and in the texture",
         [] {
             Bytes b;
             b.Header().Start(77, 1).Long(5).Start(502, 0).End().End();
             b.Start(502, 0).Start(600, 0).Memory({1}).End();
             TextureHeader(b, 1, 1, 2).End();
             return b;
         }(),
         {"Init 1 1 2"}},
        {"a chunk end at the root ends reading",
         [] {
             Bytes b = TextureFile([](Bytes& t) { TextureHeader(t, 1, 1, 2); });
             // This End has no open chunk to close. Reading stops there with success, so the two
             // bytes behind it are not taken for a record.
             b.End().Raw({0xFF, 0xFF});
             return b;
         }(),
         {"Init 1 1 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.calls, LoadCalls(c.bytes));
    }
}

TEST(TextureReaderTest, ACutFileNeverLoadsAndNeverFaults) {
    fixture::SourceImage image;
    image.width = 9;
    image.height = 3;
    image.mode = 4;
    // A row has 27 bytes, so row 0 is all 3s and its planes pack, while the bytes of row 2 keep
    // rising and stay raw. The cuts therefore fall inside both encodings.
    for (int64_t i = 0; i < 9 * 3 * 3; ++i)
        image.pixels.push_back(static_cast<uint8_t>(i < 40 ? 3 : i));
    image.alpha = {ByteVector(27, 5), ByteVector(27, 6)};
    fixture::TempDir dir;
    const std::string path = (dir.path() / "whole.vlm").string();
    {
        VLMImageFilter writer;
        ASSERT_EQ(1, writer.SaveImage(path.c_str(), &image));
    }
    Bytes whole;
    whole.Raw(fixture::ReadFile(path));
    const int64_t textureEnd = static_cast<int64_t>(whole.size());
    // Chunk 4 stands behind the texture at the root. A cut inside it must fail even though the
    // texture before it is complete.
    whole.Start(4, 0).String(u"tail").Start(5, 1).Memory({1, 2}).End().End();
    const int64_t size = static_cast<int64_t>(whole.size());

    for (int64_t cut = 0; cut <= size; ++cut) {
        SCOPED_TRACE(cut);
        ByteVector bytes(whole.data().begin(), whole.data().begin() + cut);
        RecordingImage back;
        const fixture::LoadResult result = fixture::Load(bytes, &back);
        // The data may end between two root chunks once a texture has been read, and these are the
        // two places where it does.
        if (cut == textureEnd || cut == size) {
            EXPECT_EQ(1, result.loaded);
            EXPECT_EQ(0, result.error);
        } else if (cut < 16) {
            // The file header is two 64-bit values, 16 bytes. A cut at exactly 16 keeps it whole
            // and ends with 1 in the branch below.
            EXPECT_EQ(0, result.loaded);
            EXPECT_EQ(-100, result.error);
        } else {
            EXPECT_EQ(0, result.loaded);
            // Cut short; or, inside pixel lines, a line longer than the rest could hold.
            EXPECT_TRUE(result.error == 1 || result.error == -7) << result.error;
        }
    }
}
