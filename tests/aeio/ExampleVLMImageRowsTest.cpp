// The adapter writes a delivered row straight into the bitmap's buffers. These tests hold it
// against the plain way, one BaseBitmap::SetPixel or SetAlphaPixel per pixel, over rows that
// start and end inside, before and beyond the bitmap, rows outside it, every pixel step and
// colour mode, and bitmaps without room for colour or without the alpha channel: every value
// of both buffers must come out the same.
#include <gtest/gtest.h>

#include <vector>

#include "aeio/ExampleVLMImage.h"

namespace {

constexpr long kW = 7;
constexpr long kH = 4;

// Every value distinct, so that a value written to the wrong place shows.
void Paint(BaseBitmap* bitmap) {
    for (long y = 0; y < bitmap->height; ++y) {
        for (long x = 0; x < bitmap->width; ++x) {
            const unsigned short v = static_cast<unsigned short>(0x1000 + 16 * (x + y * kW));
            bitmap->SetPixel(x, y, v, v + 1, v + 2);
            bitmap->SetAlphaPixel(1, x, y, v + 3);
        }
    }
}

std::vector<unsigned short> Contents(const BaseBitmap& bitmap) {
    std::vector<unsigned short> all;
    for (long y = 0; y < bitmap.height; ++y) {
        for (long x = 0; x < bitmap.width; ++x) {
            unsigned short r = 0, g = 0, b = 0, a = 0;
            bitmap.GetPixel(x, y, &r, &g, &b);
            bitmap.GetAlphaPixel(1, x, y, &a);
            all.insert(all.end(), {r, g, b, a});
        }
    }
    return all;
}

// The plain row stores: one call per pixel, the bitmap dropping what lies outside.
void PlainPixels(BaseBitmap* bitmap, long mode, long x, long y, long count,
                 const unsigned char* data, long step) {
    for (long i = 0; i < count; ++i) {
        const unsigned char* p = data + i * step;
        if (mode == 2) {
            bitmap->SetPixel(x + i, y, p[0] << 8, p[0] << 8, p[0] << 8);
        } else if (mode == 4) {
            bitmap->SetPixel(x + i, y, p[0] << 8, p[1] << 8, p[2] << 8);
        }
    }
}

void PlainAlpha(BaseBitmap* bitmap, long channel, long x, long y, long count,
                const unsigned char* data) {
    for (long i = 0; i < count; ++i) {
        bitmap->SetAlphaPixel(channel, x + i, y, data[i]);
    }
}

enum class Shape { kWhole, kNoRoomForColour, kNoAlpha };

// Two bitmaps alike: the one the adapter fills and the one the plain way fills.
struct Pair {
    BaseBitmap fast;
    BaseBitmap plain;
    ExampleVLMImage image{&fast};

    Pair(long mode, Shape shape) {
        EXPECT_EQ(1, image.Init(kW, kH, mode));
        if (shape != Shape::kNoAlpha) {
            EXPECT_EQ(1, image.InitAlphaChannel(0, kW, kH));
        }
        plain.Init(kW, kH, 24);
        if (shape != Shape::kNoAlpha) {
            plain.AddChannel(1, 0);
        }
        Paint(&fast);
        Paint(&plain);
        if (shape == Shape::kNoRoomForColour) {
            // Two bytes a pixel: too little for three colour values.
            fast.Init(kW, kH, 16);
            plain.Init(kW, kH, 16);
        }
    }
};

}  // namespace

TEST(ExampleVLMImageRows, RowWritesMatchOneSetPixelPerPixel) {
    const long xs[] = {-9, -3, -1, 0, 2, kW - 1, kW, kW + 2};
    const long ys[] = {-1, 0, kH - 1, kH};
    const long counts[] = {-2, 0, 1, 3, kW, kW + 6};
    for (long mode : {2L, 4L, 3L}) {
        for (long step : {1L, 3L, 4L}) {
            if (mode == 4 && step < 3) continue;  // an RGB pixel has three bytes
            for (Shape shape : {Shape::kWhole, Shape::kNoRoomForColour}) {
                for (long x : xs) {
                    for (long y : ys) {
                        for (long count : counts) {
                            Pair pair(mode, shape);
                            std::vector<unsigned char> data(
                                static_cast<size_t>((count > 0 ? count : 1) * step));
                            for (size_t i = 0; i < data.size(); ++i) {
                                data[i] = static_cast<unsigned char>(7 + 13 * i);
                            }
                            EXPECT_EQ(1, pair.image.SetPixelCount(x, y, count, data.data(), step));
                            PlainPixels(&pair.plain, mode, x, y, count, data.data(), step);
                            ASSERT_EQ(Contents(pair.plain), Contents(pair.fast))
                                << "mode " << mode << " step " << step << " x " << x << " y " << y
                                << " count " << count;
                        }
                    }
                }
            }
        }
    }
}

TEST(ExampleVLMImageRows, AlphaRowWritesMatchOneSetAlphaPixelPerPixel) {
    const long xs[] = {-9, -1, 0, 3, kW - 1, kW};
    const long ys[] = {-1, 0, kH - 1, kH};
    const long counts[] = {-1, 0, 1, 4, kW, kW + 5};
    for (Shape shape : {Shape::kWhole, Shape::kNoAlpha}) {
        for (long x : xs) {
            for (long y : ys) {
                for (long count : counts) {
                    Pair pair(4, shape);
                    std::vector<unsigned char> data(static_cast<size_t>(count > 0 ? count : 1));
                    for (size_t i = 0; i < data.size(); ++i) {
                        data[i] = static_cast<unsigned char>(200 - 11 * i);
                    }
                    const int stored = pair.image.SetAlphaPixel(0, x, y, count, data.data());
                    // Without the channel the adapter has no channel number and says so.
                    EXPECT_EQ(shape == Shape::kWhole ? 1 : 0, stored);
                    if (shape == Shape::kWhole) {
                        PlainAlpha(&pair.plain, 1, x, y, count, data.data());
                    }
                    ASSERT_EQ(Contents(pair.plain), Contents(pair.fast))
                        << "x " << x << " y " << y << " count " << count;
                }
            }
        }
    }
}
