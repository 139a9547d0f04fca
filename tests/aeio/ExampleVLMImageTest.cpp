/*
 * Checks the adapter that lets the texture reader and writer work on a BaseBitmap, by storing rows
 * through it and looking at the bitmap behind it. The usual order is Init, which sizes the bitmap,
 * then InitAlphaChannel, then the row stores, since an alpha store without a channel is refused.
 * Colour samples are expected in the high byte and alpha samples in the low byte, and the
 * adapter's alpha channel 0 is the bitmap's channel 1. The last test joins both directions by
 * sending one image through a file.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "ModuleHost.h"
#include "aeio/ExampleVLMImage.h"
#include "texture/VLMImageFilter.h"

namespace {

struct Rgb {
    unsigned short r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

std::ostream& operator<<(std::ostream& os, const Rgb& p) {
    return os << std::hex << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

// The 0xDEAD start values match no expected pixel, so a GetPixel that leaves its outputs alone
// cannot pass for a black one.
Rgb At(const BaseBitmap& b, int64_t x, int64_t y) {
    Rgb p{0xDEAD, 0xDEAD, 0xDEAD};
    b.GetPixel(x, y, &p.r, &p.g, &p.b);
    return p;
}

// Rows go to row 1 of a 4 x 2 bitmap, so a store that ignores y shows up in row 0. A grey sample
// 0x80 becomes 0x8000 in all three colours; the RGB bytes 10, 20, 30 become 10 << 8, 20 << 8, 30
// << 8.
TEST(ExampleVLMImage, MapsSamplesIntoTheHighByteByColourMode) {
    struct Case {
        const char* what;
        int64_t mode;
        // Bytes from one pixel to the next in data, which may exceed the three that are read: with
        // step 4 the second pixel starts at byte 4 and the 99s are skipped.
        int64_t step;
        std::vector<unsigned char> data;
        int64_t count;
        std::vector<Rgb> expected;  // pixels 0, 1 of row 1
    };
    const Case cases[] = {
        {"grey", 2, 1, {0x80, 0x01}, 2, {{0x8000, 0x8000, 0x8000}, {0x0100, 0x0100, 0x0100}}},
        {"RGB",
         4,
         3,
         {10, 20, 30, 40, 50, 60},
         2,
         {{10 << 8, 20 << 8, 30 << 8}, {40 << 8, 50 << 8, 60 << 8}}},
        {"RGB with a spare byte",
         4,
         4,
         {1, 2, 3, 99, 4, 5, 6, 99},
         2,
         {{1 << 8, 2 << 8, 3 << 8}, {4 << 8, 5 << 8, 6 << 8}}},
        {"grey, white",
         2,
         1,
         {0xFF, 0xFF},
         2,
         {{0xFF00, 0xFF00, 0xFF00}, {0xFF00, 0xFF00, 0xFF00}}},
        {"mode 3 stores nothing", 3, 2, {7, 7, 7, 7}, 2, {{0, 0, 0}, {0, 0, 0}}},
        {"mode 0 stores nothing", 0, 3, {7, 7, 7, 7, 7, 7}, 2, {{0, 0, 0}, {0, 0, 0}}},
        {"no pixels", 4, 3, {7, 7, 7}, 0, {{0, 0, 0}, {0, 0, 0}}},
        {"a negative count", 4, 3, {7, 7, 7}, -1, {{0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseBitmap bitmap;
        ExampleVLMImage image(&bitmap);
        ASSERT_EQ(image.Init(4, 2, c.mode), 1);
        EXPECT_EQ(bitmap.width, 4);
        EXPECT_EQ(bitmap.height, 2);
        EXPECT_EQ(bitmap.depth, 24);
        std::vector<unsigned char> data = c.data;
        // The answer is 1 even where nothing is stored, as for modes 3 and 0 and a count of -1, so
        // it does not tell a caller that pixels were written.
        EXPECT_EQ(image.SetPixelCount(0, 1, c.count, data.data(), c.step), 1);
        EXPECT_EQ(At(bitmap, 0, 1), c.expected[0]);
        EXPECT_EQ(At(bitmap, 1, 1), c.expected[1]);
        EXPECT_EQ(At(bitmap, 0, 0), (Rgb{0, 0, 0})) << "other rows untouched";
        EXPECT_EQ(image.GetColorMode(), 4) << "reported as RGB whatever Init was given";
    }
}

// Clipping must also drop the samples belonging to the cut columns: from x = -2 with three
// samples, column 0 gets the third, 0x12. The extreme positions guard the arithmetic, since
// INT64_MAX - 1 plus a count of 3 does not fit in int64_t, and neither does the negation of
// INT64_MIN.
TEST(ExampleVLMImage, DropsColumnsOutsideTheBitmap) {
    struct Case {
        const char* what;
        int64_t x;
        int64_t count;
        std::vector<int64_t> columnsWritten;  // of a 4-pixel row
    };
    const Case cases[] = {
        {"last column", 3, 3, {3}},
        {"left of the bitmap", -2, 3, {0}},
        {"wider than the bitmap", -1, 6, {0, 1, 2, 3}},
        {"right of the bitmap", 4, 2, {}},
        {"far left", INT64_MIN, 3, {}},
        {"far right", INT64_MAX - 1, 3, {}},
        {"ends before column 0", -3, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseBitmap bitmap;
        ExampleVLMImage image(&bitmap);
        ASSERT_EQ(image.Init(4, 1, 2), 1);
        ASSERT_EQ(image.InitAlphaChannel(0, 4, 1), 1);
        std::vector<unsigned char> data(static_cast<size_t>(c.count));
        for (int64_t i = 0; i < c.count; ++i) {
            data[i] = static_cast<unsigned char>(0x10 + i);
        }
        EXPECT_EQ(image.SetPixelCount(c.x, 0, c.count, data.data(), 1), 1);
        EXPECT_EQ(image.SetAlphaPixel(0, c.x, 0, c.count, data.data()), 1);
        for (int64_t column = 0; column < 4; ++column) {
            // The flag also keeps the sample formula from running for unwritten columns, where
            // column - c.x would overflow at x = INT64_MIN.
            bool written = false;
            for (int64_t w : c.columnsWritten) written |= (w == column);
            // column = x + i, so the sample there is 0x10 + column - x.
            const unsigned short sample =
                written ? static_cast<unsigned short>(0x10 + (column - c.x)) : 0;
            // The same bytes went to colour and alpha, so a sample 0x12 must read 0x1200 here and
            // plain 0x12 from the alpha channel.
            EXPECT_EQ(At(bitmap, column, 0).r, sample << 8) << "column " << column;
            unsigned short alpha = 0xDEAD;
            bitmap.GetAlphaPixel(1, column, 0, &alpha);
            EXPECT_EQ(alpha, sample) << "alpha of column " << column;
        }
    }
}

TEST(ExampleVLMImage, KeepsOnlyTheFirstAlphaChannelUnscaled) {
    BaseBitmap bitmap;
    ExampleVLMImage image(&bitmap);
    ASSERT_EQ(image.Init(3, 1, 4), 1);
    unsigned char first[] = {0x7F, 0x00, 0xFF};
    unsigned char second[] = {1, 2, 3};

    EXPECT_EQ(image.SetAlphaPixel(0, 0, 0, 3, first), 0) << "before any channel";
    EXPECT_EQ(bitmap.GetChannelCount(), 0);

    EXPECT_EQ(image.InitAlphaChannel(0, 3, 1), 1);
    EXPECT_EQ(image.SetAlphaPixel(0, 0, 0, 3, first), 1);
    EXPECT_EQ(image.SetAlphaPixel(0, 0, 0, 0, second), 1) << "an empty line is accepted";
    EXPECT_EQ(image.InitAlphaChannel(0, 3, 1), 0) << "the one channel is taken";
    // The refused InitAlphaChannel also takes away the adapter's channel to store to, so this
    // store fails although the same call worked before. That keeps a second alpha plane from
    // overwriting the first.
    EXPECT_EQ(image.SetAlphaPixel(0, 0, 0, 3, second), 0);

    EXPECT_EQ(image.GetAlphaCount(), 1);
    for (int64_t x = 0; x < 3; ++x) {
        unsigned short value = 0xDEAD;
        ASSERT_EQ(bitmap.GetAlphaPixel(1, x, 0, &value), 0);
        EXPECT_EQ(value, first[x]) << "the low byte holds the sample";
    }
    unsigned char back[3] = {9, 9, 9};
    image.GetAlphaPixel(0, 0, 0, 3, back);
    EXPECT_EQ(std::vector<unsigned char>(back, back + 3),
              std::vector<unsigned char>(first, first + 3));
}

// Reading back has no step: each pixel gives three bytes, so two grey samples return as six bytes,
// each repeated three times.
TEST(ExampleVLMImage, GivesBackWhatItStored) {
    struct Case {
        const char* what;
        int64_t mode;
        std::vector<unsigned char> in;  // two pixels of row 0
        std::vector<unsigned char> out;
    };
    const Case cases[] = {
        {"RGB", 4, {10, 20, 30, 40, 50, 60}, {10, 20, 30, 40, 50, 60}},
        {"grey", 2, {0x40, 0xC0}, {0x40, 0x40, 0x40, 0xC0, 0xC0, 0xC0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseBitmap bitmap;
        ExampleVLMImage image(&bitmap);
        ASSERT_EQ(image.Init(2, 1, c.mode), 1);
        std::vector<unsigned char> in = c.in;
        image.SetPixelCount(0, 0, 2, in.data(), c.mode == 2 ? 1 : 3);
        std::vector<unsigned char> out(6, 0xEE);
        image.GetPixelCount(0, 0, 2, out.data());
        EXPECT_EQ(out, c.out);
    }
    // Positions the bitmap refuses read as zero, on both sides of the bitmap.
    BaseBitmap bitmap;
    ExampleVLMImage image(&bitmap);
    ASSERT_EQ(image.Init(1, 1, 2), 1);
    unsigned char grey[] = {0x50};
    image.SetPixelCount(0, 0, 1, grey, 1);
    std::vector<unsigned char> out(9, 0xEE);
    // Reads columns -1, 0 and 1 of a bitmap one pixel wide, so only the middle three of the nine
    // bytes come from a stored pixel.
    image.GetPixelCount(-1, 0, 3, out.data());
    EXPECT_EQ(out, (std::vector<unsigned char>{0, 0, 0, 0x50, 0x50, 0x50, 0, 0, 0}));
    std::vector<unsigned char> alpha(2, 0xEE);
    image.GetAlphaPixel(0, 0, 0, 2, alpha.data());
    EXPECT_EQ(alpha, (std::vector<unsigned char>{0, 0})) << "no channel";
}

// With a null bitmap, Init and the colour stores still answer 1, while both alpha calls answer 0,
// as they do when there is no channel.
TEST(ExampleVLMImage, WithoutABitmapDoesNothing) {
    ExampleVLMImage image(nullptr);
    unsigned char data[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(image.Init(2, 2, 4), 1);
    EXPECT_EQ(image.InitAlphaChannel(0, 2, 2), 0);
    EXPECT_EQ(image.SetPixelCount(0, 0, 2, data, 3), 1);
    EXPECT_EQ(image.SetAlphaPixel(0, 0, 0, 2, data), 0);
    EXPECT_EQ(image.GetBw(), 0);
    EXPECT_EQ(image.GetBh(), 0);
    EXPECT_EQ(image.GetColorMode(), 0);
    EXPECT_EQ(image.GetAlphaCount(), 0);
    // Here the caller's buffer is left as it was, unlike a read outside an existing bitmap, which
    // fills in zeros.
    image.GetPixelCount(0, 0, 2, data);
    image.GetAlphaPixel(0, 0, 0, 2, data);
    EXPECT_EQ(std::vector<unsigned char>(data, data + 6),
              (std::vector<unsigned char>{1, 2, 3, 4, 5, 6}));
}

TEST(ExampleVLMImage, ReportsABitmapWithoutMemory) {
    // A size no pixel buffer can be had for: Init fails and the bitmap stays empty.
    BaseBitmap bitmap;
    ExampleVLMImage image(&bitmap);
    // 2^24 x 2^24 pixels at three bytes each come to 3 x 2^48 bytes. The product still fits in
    // int64_t, so it is the allocation that fails and not the arithmetic.
    EXPECT_EQ(image.Init(int64_t{1} << 24, int64_t{1} << 24, 4), 0);
    EXPECT_EQ(image.GetBw(), 0);
    EXPECT_EQ(bitmap.pixels, nullptr);

    // The alpha buffer cannot be had: reported as such (the reader fails on it), with no
    // channel to store to.
    BaseBitmap colourless;
    // Depth 0 gives the bitmap its huge dimensions without a colour buffer, which leaves the alpha
    // buffer as the request that fails.
    ASSERT_EQ(colourless.Init(int64_t{1} << 24, int64_t{1} << 24, 0), 0);
    ExampleVLMImage wide(&colourless);
    // The 1 x 1 passed here does not make the request small, as the buffer follows the bitmap's
    // own size. The -1 sets this failure apart from the 0 of a channel already taken.
    EXPECT_EQ(wide.InitAlphaChannel(0, 1, 1), -1);
    unsigned char a[] = {5};
    EXPECT_EQ(wide.SetAlphaPixel(0, 0, 0, 1, a), 0);
    EXPECT_EQ(wide.GetAlphaCount(), 0);
}

TEST(ExampleVLMImage, SurvivesTheTextureWriterAndReader) {
    // The adapter as the writer's source and then as the reader's destination.
    BaseBitmap original;
    ExampleVLMImage source(&original);
    ASSERT_EQ(source.Init(5, 3, 4), 1);
    ASSERT_EQ(source.InitAlphaChannel(0, 5, 3), 1);
    for (int64_t y = 0; y < 3; ++y) {
        unsigned char rgb[15];
        unsigned char alpha[5];
        // Colours run from 0 to 122 and alpha from 255 down to 211, with no wrap and no value
        // repeated within either buffer, so a swapped row, pixel or colour shows.
        for (int i = 0; i < 15; ++i) rgb[i] = static_cast<unsigned char>(y * 40 + i * 3);
        for (int i = 0; i < 5; ++i) alpha[i] = static_cast<unsigned char>(255 - y * 20 - i);
        source.SetPixelCount(0, y, 5, rgb, 3);
        source.SetAlphaPixel(0, 0, y, 5, alpha);
    }
    fixture::TempDir dir;
    const std::string path = dir.Write("round.vlm", "");
    {
        // The writer's scope ends before the reader opens the same path, so nothing it holds until
        // destruction can affect the load.
        VLMImageFilter writer;
        ASSERT_NE(writer.SaveImage(path.c_str(), &source), 0);
    }
    BaseBitmap copy;
    ExampleVLMImage destination(&copy);
    VLMImageFilter reader;
    // The test never sizes copy itself; its dimensions and alpha channel have to come from the
    // reader's calls on the adapter.
    ASSERT_NE(reader.LoadImage(path.c_str(), &destination), 0);
    ASSERT_EQ(copy.width, 5);
    ASSERT_EQ(copy.height, 3);
    ASSERT_EQ(copy.GetChannelCount(), 1);
    for (int64_t i = 0; i < 5 * 3 * 3; ++i) {
        EXPECT_EQ(copy.pixels[i], original.pixels[i]) << i;
    }
    for (int64_t i = 0; i < 5 * 3; ++i) {
        EXPECT_EQ(copy.alpha[i], original.alpha[i]) << i;
    }
}

}  // namespace
