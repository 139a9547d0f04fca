#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "aeio/BaseBitmap.h"

namespace {

// A bitmap's six fields read raw, to see the empty state as host memory holds it.
bool AllFieldsZero(const BaseBitmap& b) {
    return b.width == 0 && b.height == 0 && b.depth == 0 && b.channelCount == 0 &&
           b.pixels == nullptr && b.alpha == nullptr;
}

TEST(BaseBitmap, ZeroFilledMemoryIsAnEmptyBitmapInFieldOrder) {
    static_assert(std::is_standard_layout<BaseBitmap>::value, "host memory holds the bitmap");
    EXPECT_LT(offsetof(BaseBitmap, width), offsetof(BaseBitmap, height));
    EXPECT_LT(offsetof(BaseBitmap, height), offsetof(BaseBitmap, depth));
    EXPECT_LT(offsetof(BaseBitmap, depth), offsetof(BaseBitmap, channelCount));
    EXPECT_LT(offsetof(BaseBitmap, channelCount), offsetof(BaseBitmap, pixels));
    EXPECT_LT(offsetof(BaseBitmap, pixels), offsetof(BaseBitmap, alpha));

    // A constructed bitmap is all zero bytes...
    BaseBitmap constructed;
    const unsigned char zeros[sizeof(BaseBitmap)] = {};
    EXPECT_EQ(std::memcmp(&constructed, zeros, sizeof zeros), 0);

    // ...and zero-filled memory behaves as an empty bitmap without a constructor.
    alignas(BaseBitmap) unsigned char storage[sizeof(BaseBitmap)] = {};
    BaseBitmap* b = reinterpret_cast<BaseBitmap*>(storage);
    unsigned short v = 7;
    EXPECT_EQ(b->GetPixel(0, 0, &v, &v, &v), 1);
    EXPECT_EQ(b->GetChannelCount(), 0);
    EXPECT_EQ(b->GetChannelNum(0), 0);
    ASSERT_EQ(b->Init(2, 2, 24), 0);
    EXPECT_EQ(b->SetPixel(1, 1, 1, 2, 3), 0);
    b->Destroy();
    EXPECT_TRUE(AllFieldsZero(*b));
}

TEST(BaseBitmap, InitSizesRowMajorTriplesThatStartBlack) {
    BaseBitmap b;
    ASSERT_EQ(b.Init(3, 2, 24), 0);
    EXPECT_EQ(b.width, 3);
    EXPECT_EQ(b.height, 2);
    EXPECT_EQ(b.depth, 24);
    EXPECT_EQ(b.GetChannelCount(), 0);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(b.pixels[i], 0) << i;
    }
    // The samples are the values' high bytes: v * 256 reads back as it was, a low byte is lost.
    ASSERT_EQ(b.SetPixel(2, 1, 0x1100, 0x22FF, 0x3301), 0);
    EXPECT_EQ(b.pixels[15], 0x11);
    EXPECT_EQ(b.pixels[16], 0x22);
    EXPECT_EQ(b.pixels[17], 0x33);
    unsigned short r = 0, g = 0, bl = 0;
    ASSERT_EQ(b.GetPixel(2, 1, &r, &g, &bl), 0);
    EXPECT_EQ(r, 0x1100);
    EXPECT_EQ(g, 0x2200);
    EXPECT_EQ(bl, 0x3300);
}

TEST(BaseBitmap, AccessOutsideTheBitmapChangesNothing) {
    struct Case {
        int64_t x, y;
    };
    const Case outside[] = {{-1, 0}, {3, 0}, {0, 2}, {0, -1}, {INT64_MAX, 0}, {0, INT64_MIN}};
    BaseBitmap b;
    ASSERT_EQ(b.Init(3, 2, 24), 0);
    ASSERT_EQ(b.AddChannel(0, 0), 1);
    for (const Case& c : outside) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        unsigned short r = 9, g = 9, bl = 9, a = 9;
        EXPECT_EQ(b.GetPixel(c.x, c.y, &r, &g, &bl), 1);
        EXPECT_EQ(b.SetPixel(c.x, c.y, 5, 5, 5), 1);
        EXPECT_EQ(b.GetAlphaPixel(1, c.x, c.y, &a), 1);
        EXPECT_EQ(b.SetAlphaPixel(1, c.x, c.y, 5), 1);
        EXPECT_EQ(r + g + bl + a, 36);
    }
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(b.pixels[i], 0);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(b.alpha[i], 0);
    }

    // A buffer sized for fewer than 24 bits per pixel has no room for a pixel's triple.
    BaseBitmap thin;
    ASSERT_EQ(thin.Init(2, 2, 8), 0);
    unsigned short r = 9, g = 9, bl = 9;
    EXPECT_EQ(thin.SetPixel(1, 1, 5, 5, 5), 1);
    EXPECT_EQ(thin.GetPixel(1, 1, &r, &g, &bl), 1);
    EXPECT_EQ(thin.GetPixelBuffer(), nullptr);
}

TEST(BaseBitmap, OneAlphaChannelNumberedOne) {
    BaseBitmap b;
    ASSERT_EQ(b.Init(2, 2, 24), 0);
    unsigned short a = 9;
    EXPECT_EQ(b.GetAlphaPixel(1, 0, 0, &a), 1) << "no channel yet";
    EXPECT_EQ(b.SetAlphaPixel(1, 0, 0, 3), 1);
    EXPECT_EQ(b.GetChannelNum(0), 0);

    EXPECT_EQ(b.AddChannel(1, 0), 1);
    EXPECT_EQ(b.AddChannel(1, 0), 0) << "a second channel is never made";
    EXPECT_EQ(b.GetChannelCount(), 1);
    EXPECT_EQ(b.GetChannelNum(0), 1);
    EXPECT_EQ(b.GetChannelNum(1), 0);
    EXPECT_EQ(b.GetChannelNum(-1), 0);

    struct Case {
        int64_t channel;
        int64_t expected;
    };
    for (const Case& c : {Case{0, 1}, Case{2, 1}, Case{-1, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(b.SetAlphaPixel(c.channel, 1, 1, 0x7F), c.expected);
    }
    a = 9;
    EXPECT_EQ(b.GetAlphaPixel(0, 1, 1, &a), 1);
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b.GetAlphaPixel(1, 1, 1, &a), 0);
    EXPECT_EQ(a, 0x7F);
    EXPECT_EQ(b.alpha[3], 0x7F);
    EXPECT_EQ(b.alpha[0], 0) << "a new channel starts at 0";

    // Starting over drops the channel.
    ASSERT_EQ(b.Init(4, 4, 24), 0);
    EXPECT_EQ(b.GetChannelCount(), 0);
    EXPECT_EQ(b.GetChannelNum(0), 0);
    EXPECT_EQ(b.alpha, nullptr);
}

TEST(BaseBitmap, InitRefusesSizesItCannotHoldAndStaysEmpty) {
    struct Case {
        int64_t width, height, depth;
    };
    const Case refused[] = {
        {-1, 2, 24},
        {2, -1, 24},
        {2, 2, -24},
        {INT64_MAX, 2, 24},                        // width * height overflows
        {int64_t{1} << 31, int64_t{1} << 31, 24},  // width * height * depth overflows
        {int64_t{1} << 24, int64_t{1} << 24, 24},  // fits the arithmetic, not the address space
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " x " << c.depth);
        BaseBitmap b;
        ASSERT_EQ(b.Init(3, 3, 24), 0);
        ASSERT_EQ(b.AddChannel(0, 0), 1);
        EXPECT_EQ(b.Init(c.width, c.height, c.depth), 2);
        EXPECT_TRUE(AllFieldsZero(b));
    }
}

// The host's frames reach 30000 x 30000 pixels, whose buffer sizes lie beyond 2^31: they are
// computed in 64 bits on every system, never wrapped and never refused for their size alone.
TEST(BaseBitmap, ValueCountsOfTheLargestFramesDoNotWrap) {
    struct Case {
        int64_t width, height, depth;
        bool fits;
        int64_t values;
    };
    const Case cases[] = {
        {3, 2, 24, true, 18},
        {30000, 30000, 24, true, INT64_C(2700000000)},
        {30000, 30000, 32, true, INT64_C(3600000000)},
        {30000, 30000, 48, true, INT64_C(5400000000)},
        {46341, 46341, 16, true, INT64_C(4294976562)},  // more than 2^31 pixels
        {0, 30000, 24, true, 0},
        {int64_t{1} << 31, int64_t{1} << 31, 1, false, -1},  // the 3 values a pixel overflow
        {int64_t{1} << 31, int64_t{1} << 31, 24, false, -1},
        {INT64_MAX, 2, 24, false, -1},
        {-30000, 30000, 24, false, -1},
        {30000, 30000, -24, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " x " << c.depth);
        int64_t values = -1;
        EXPECT_EQ(c.fits, BaseBitmap::ValueCount(c.width, c.height, c.depth, &values));
        EXPECT_EQ(c.values, values);
    }
}

TEST(BaseBitmap, AddChannelWithoutMemoryLeavesNoChannel) {
    // A colourless bitmap this large needs no pixel buffer, but its alpha channel cannot be had.
    BaseBitmap b;
    ASSERT_EQ(b.Init(int64_t{1} << 24, int64_t{1} << 24, 0), 0);
    EXPECT_EQ(b.AddChannel(0, 0), 2);
    EXPECT_EQ(b.GetChannelCount(), 0);
    EXPECT_EQ(b.GetChannelNum(0), 0);
    EXPECT_EQ(b.alpha, nullptr);
}

}  // namespace
