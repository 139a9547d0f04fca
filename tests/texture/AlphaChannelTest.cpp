/*
 * Checks how loading a texture turns the alpha layers stored in it into calls on an image. Each
 * test writes chunks into a byte builder, WithAlpha wraps them in a small texture file, and
 * LoadCalls loads that file into a recording image and hands back the calls as text. Whole lists
 * are compared, so the order, the number and the bytes of the calls all count. The tests of
 * damaged input compare the error code instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "texture/TextureFixture.h"

using fixture::Bytes;
using fixture::kAlpha;
using fixture::kGroup;
using fixture::kLayer;
using fixture::kLayerHeader;
using fixture::LayerHeader;
using fixture::PixelLines;
using fixture::RecordingImage;
using fixture::TextureFile;
using fixture::TextureHeader;
using Calls = std::vector<std::string>;

namespace {

// A 4 x 3 grey texture whose chunk 599 holds what `alpha` writes.
Bytes WithAlpha(const std::function<void(Bytes&)>& alpha) {
    // The three header numbers come back in each expected list as "Init 4 3 2". The chunk is
    // opened and closed here, so `alpha` has to close just the chunks it opens itself.
    return TextureFile([&](Bytes& b) {
        TextureHeader(b, 4, 3, 2);
        b.Start(kAlpha, 0);
        alpha(b);
        b.End();
    });
}

// Also checks that the load reports success exactly when the error is 0. `alphaResult` is the
// image's answer to a new channel: 1 accepts it, 0 refuses it, -1 stands for no memory. The checks
// don't abort, so the calls are returned even after a mismatch.
Calls LoadCalls(const Bytes& bytes, int64_t expectedError = 0, int alphaResult = 1) {
    RecordingImage image;
    image.alphaResult = alphaResult;
    const fixture::LoadResult result = fixture::Load(bytes.data(), &image);
    EXPECT_EQ(expectedError, result.error);
    EXPECT_EQ(expectedError == 0, result.loaded != 0);
    return image.calls;
}

}  // namespace

TEST(AlphaChannelTest, EveryChannelArrivesAsChannelZero) {
    const Bytes bytes = WithAlpha([](Bytes& b) {
        b.Start(kGroup, 0);
        b.Start(kLayer, 0);
        LayerHeader(b, 2);
        PixelLines(b, 1, 0, 0, 2, 2, 1, {{0, {1, 2}}, {1, {0xFF, 9}}});
        b.End();
        b.Start(kLayer, 0);
        LayerHeader(b, 2);
        PixelLines(b, 1, 1, 2, 3, 1, 1, {{1, {0x02, 7, 8, 9}}});
        b.End();
        b.End();
    });
    EXPECT_EQ(
        (Calls{"Init 4 3 2", "InitAlpha 0 4 3", "AlphaPixels 0 0 0 2: 01 02",
               "AlphaPixels 0 0 1 2: 09 09", "InitAlpha 0 4 3", "AlphaPixels 0 1 2 3: 07 08 09"}),
        LoadCalls(bytes));
}

TEST(AlphaChannelTest, LayerPixelsBecomeOneByteByColourMode) {
    // The averages are integer divisions: (10 + 20 + 31) / 3 = 20, hex 14, and (0 + 255 + 255) / 3
    // = 170, hex aa. With four bytes the first is left out: (3 + 4 + 6) / 3 = 4.
    const struct {
        const char* name;
        int64_t mode;
        // Channels per pixel in the line, which need not suit the mode. Grey from three channels
        // shows the effect: the planes interleave to 1 3 5 2 4 6, and one byte a pixel takes 1 and
        // 3.
        int64_t c;
        std::vector<fixture::ByteVector> planes;  // one line of 2 pixels, a plane per channel
        std::string alpha;                        // empty: nothing reaches the image
    } cases[] = {
        {"grey", 2, 1, {{10, 200}}, "0a c8"},
        {"two bytes, the second carries it", 3, 2, {{127, 1}, {64, 2}}, "40 02"},
        {"RGB averaged, rounding down", 4, 3, {{10, 0}, {20, 255}, {31, 255}}, "14 aa"},
        {"four bytes, the last three averaged", 5, 4, {{99, 0}, {3, 1}, {4, 1}, {6, 2}}, "04 01"},
        {"grey from a wider line takes the first bytes", 2, 3, {{1, 2}, {3, 4}, {5, 6}}, "01 03"},
        {"unknown colour mode drops the line", 6, 1, {{1, 2}}, ""},
        {"colour mode 0 drops the line", 0, 1, {{1, 2}}, ""},
        {"RGB from a line too narrow delivers 0", 4, 1, {{1, 2}}, "00 00"},
        {"four bytes from a line of three delivers 0", 5, 3, {{1, 2}, {3, 4}, {5, 6}}, "00 00"},
    };
    for (const auto& c : cases) {
        const Bytes bytes = WithAlpha([&](Bytes& b) {
            b.Start(kLayer, 0);
            LayerHeader(b, c.mode);
            std::vector<fixture::Plane> planes;
            for (const auto& p : c.planes) planes.push_back({0, p});
            PixelLines(b, 1, 0, 1, 2, 1, c.c, planes);
            b.End();
        });
        Calls expected{"Init 4 3 2", "InitAlpha 0 4 3"};
        // A dropped line removes only the pixel call; the channel itself is still announced by the
        // layer header.
        if (!c.alpha.empty()) expected.push_back("AlphaPixels 0 0 1 2: " + c.alpha);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expected, LoadCalls(bytes));
    }
}

TEST(AlphaChannelTest, LayerChunksAreReadWhereverTheyStand) {
    // The channel is announced because of the layer header, not the lines: the two cases without a
    // usable header expect no call beyond Init.
    const struct {
        const char* name;
        std::function<void(Bytes&)> alpha;
        Calls calls;
    } cases[] = {
        {"a layer directly in 599",
         [](Bytes& b) {
             b.Start(kLayer, 3);
             LayerHeader(b, 2);
             PixelLines(b, 1, 0, 0, 1, 1, 1, {{0, {5}}});
             b.End();
         },
         {"InitAlpha 0 4 3", "AlphaPixels 0 0 0 1: 05"}},
        {"lines of version 0 are skipped",
         [](Bytes& b) {
             b.Start(kLayer, 0);
             LayerHeader(b, 2);
             PixelLines(b, 0, 0, 0, 1, 1, 1, {{0, {5}}});
             b.End();
         },
         {"InitAlpha 0 4 3"}},
        {"lines before any layer header have colour mode 0",
         [](Bytes& b) {
             b.Start(kLayer, 0);
             PixelLines(b, 1, 0, 0, 1, 1, 1, {{0, {5}}});
             b.End();
         },
         {}},
        {"lines of width 0 or height 0 are skipped",
         [](Bytes& b) {
             b.Start(kLayer, 0);
             LayerHeader(b, 2);
             PixelLines(b, 1, 0, 0, 0, 1, 1, {{0, {5}}});
             // A negative height is skipped like 0. The packed data is a lone repeat count with no
             // byte after it, so it couldn't be unpacked if the line were read.
             PixelLines(b, 1, 0, 0, 1, -1, 1, {{1, {0xFD}}});
             b.End();
         },
         {"InitAlpha 0 4 3"}},
        {"a layer header of negative version is skipped",
         [](Bytes& b) {
             // With its header skipped the layer has no colour mode, so the line after it is
             // dropped as well.
             b.Start(kLayer, 0).Start(kLayerHeader, -1).Real(3).End();
             PixelLines(b, 1, 0, 0, 1, 1, 1, {{0, {5}}});
             b.End();
         },
         {}},
        {"unknown chunks beside the layers",
         [](Bytes& b) {
             b.Start(kGroup, 0).Start(4, 0).Long(-1).End().Start(kLayer, 0).Start(9, 9).End();
             LayerHeader(b, 2);
             PixelLines(b, 1, 0, 0, 1, 1, 1, {{0, {6}}});
             b.End().End();
         },
         {"InitAlpha 0 4 3", "AlphaPixels 0 0 0 1: 06"}},
        {"groups nest 64 deep",
         [](Bytes& b) {
             // The deepest nesting that is accepted; the layer inside shows that the innermost
             // group is really read. One level more is among the damaged cases below.
             for (int i = 0; i < 64; ++i) b.Start(kGroup, 0);
             b.Start(kLayer, 0);
             LayerHeader(b, 2);
             b.End();
             for (int i = 0; i < 64; ++i) b.End();
         },
         {"InitAlpha 0 4 3"}},
    };
    for (const auto& c : cases) {
        Calls expected{"Init 4 3 2"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expected, LoadCalls(WithAlpha(c.alpha)));
    }
}

TEST(AlphaChannelTest, ARefusedChannelIsNoErrorAndItsLinesStillArrive) {
    const Bytes bytes = WithAlpha([](Bytes& b) {
        b.Start(kLayer, 0);
        LayerHeader(b, 2);
        PixelLines(b, 1, 0, 0, 1, 1, 1, {{0, {5}}});
        b.End();
    });
    EXPECT_EQ((Calls{"Init 4 3 2", "InitAlpha 0 4 3", "AlphaPixels 0 0 0 1: 05"}),
              LoadCalls(bytes, 0, 0));
}

// The input matches that of the refused channel above; only the image's answer differs, -1 instead
// of 0, and that alone turns a successful load into error -7.
TEST(AlphaChannelTest, AChannelTheImageHasNoMemoryForFailsTheLoad) {
    const Bytes bytes = WithAlpha([](Bytes& b) {
        b.Start(kLayer, 0);
        LayerHeader(b, 2);
        PixelLines(b, 1, 0, 0, 1, 1, 1, {{0, {5}}});
        b.End();
    });
    // The reading ends there with the out-of-memory error: no alpha value arrives.
    EXPECT_EQ((Calls{"Init 4 3 2", "InitAlpha 0 4 3"}), LoadCalls(bytes, -7, -1));
}

TEST(AlphaChannelTest, DamagedLayersFailTheLoad) {
    const struct {
        const char* name;
        std::function<void(Bytes&)> alpha;
        // In these cases -100 goes with unreadable header values, -103 with a value where the
        // group expects chunks, and -7 with impossible sizes, missing channels and too deep
        // nesting.
        int64_t error;
    } cases[] = {
        {"a layer header value of the wrong type",
         [](Bytes& b) { b.Start(kLayer, 0).Start(kLayerHeader, 0).Long(2).Long(0).End().End(); },
         -100},
        {"a layer header cut short of its values",
         [](Bytes& b) { b.Start(kLayer, 0).Start(kLayerHeader, 0).Long(2).End().End(); }, -100},
        {"no channels",
         [](Bytes& b) {
             b.Start(kLayer, 0);
             LayerHeader(b, 2);
             PixelLines(b, 1, 0, 0, 1, 1, 0, {});
             b.End();
         },
         -7},
        {"a line no buffer could hold",
         [](Bytes& b) {
             b.Start(kLayer, 0);
             LayerHeader(b, 2);
             // The width is 2 to the 50th pixels while only two packed bytes are present, so the
             // failure has to come from the size asked for.
             PixelLines(b, 1, 0, 0, int64_t{1} << 50, 1, 1, {{1, {0x81, 0}}});
             b.End();
         },
         -7},
        {"a value in the group", [](Bytes& b) { b.Start(kGroup, 0).Word(1).End(); }, -103},
        {"groups nest 65 deep",
         [](Bytes& b) {
             for (int i = 0; i < 65; ++i) b.Start(kGroup, 0);
             for (int i = 0; i < 65; ++i) b.End();
         },
         -7},
        {"groups nest deeper than any stack",
         [](Bytes& b) {
             // None of these groups is closed. A reader that recursed into each without a limit
             // would run out of stack, so the depth limit has to stop it first.
             for (int i = 0; i < 200000; ++i) b.Start(kGroup, 0);
         },
         -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The returned calls are ignored: only the error and the failed load are checked, not how
        // far the reading came.
        LoadCalls(WithAlpha(c.alpha), c.error);
    }
}
