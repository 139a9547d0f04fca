// The adapter writes a delivered row straight into the bitmap's buffers. These tests hold it
// against the plain way, one BaseBitmap::SetPixel or SetAlphaPixel per pixel, over rows that
// start and end inside, before and beyond the bitmap, rows outside it, every pixel step and
// colour mode, and bitmaps without room for colour or without the alpha channel: every value
// of both buffers must come out the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "aeio/ExampleVLMImage.h"

namespace {

constexpr int64_t kW = 7;
constexpr int64_t kH = 4;

// Every value distinct, so that a value written to the wrong place shows.
void Paint(BaseBitmap* bitmap) {
    for (int64_t y = 0; y < bitmap->height; ++y) {
        for (int64_t x = 0; x < bitmap->width; ++x) {
            const unsigned short v = static_cast<unsigned short>(0x1000 + 16 * (x + y * kW));
            bitmap->SetPixel(x, y, v, v + 1, v + 2);
            bitmap->SetAlphaPixel(1, x, y, v + 3);
        }
    }
}

std::vector<unsigned short> Contents(const BaseBitmap& bitmap) {
    std::vector<unsigned short> all;
    for (int64_t y = 0; y < bitmap.height; ++y) {
        for (int64_t x = 0; x < bitmap.width; ++x) {
            unsigned short r = 0, g = 0, b = 0, a = 0;
            bitmap.GetPixel(x, y, &r, &g, &b);
            bitmap.GetAlphaPixel(1, x, y, &a);
            all.insert(all.end(), {r, g, b, a});
        }
    }
    return all;
}

// The plain row stores: one call per pixel, the bitmap dropping what lies outside.
void PlainPixels(BaseBitmap* bitmap, int64_t mode, int64_t x, int64_t y, int64_t count,
                 const unsigned char* data, int64_t step) {
    for (int64_t i = 0; i < count; ++i) {
        const unsigned char* p = data + i * step;
        if (mode == 2) {
            bitmap->SetPixel(x + i, y, p[0] << 8, p[0] << 8, p[0] << 8);
        } else if (mode == 4) {
            bitmap->SetPixel(x + i, y, p[0] << 8, p[1] << 8, p[2] << 8);
        }
    }
}

void PlainAlpha(BaseBitmap* bitmap, int64_t channel, int64_t x, int64_t y, int64_t count,
                const unsigned char* data) {
    for (int64_t i = 0; i < count; ++i) {
        bitmap->SetAlphaPixel(channel, x + i, y, data[i]);
    }
}

enum class Shape { kWhole, kNoRoomForColour, kNoAlpha };

// Two bitmaps alike: the one the adapter fills and the one the plain way fills.
struct Pair {
    BaseBitmap fast;
    BaseBitmap plain;
    ExampleVLMImage image{&fast};

    Pair(int64_t mode, Shape shape) {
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
    const int64_t xs[] = {-9, -3, -1, 0, 2, kW - 1, kW, kW + 2};
    const int64_t ys[] = {-1, 0, kH - 1, kH};
    const int64_t counts[] = {-2, 0, 1, 3, kW, kW + 6};
    for (int64_t mode : {2, 4, 3}) {
        for (int64_t step : {1, 3, 4}) {
            if (mode == 4 && step < 3) continue;  // an RGB pixel has three bytes
            for (Shape shape : {Shape::kWhole, Shape::kNoRoomForColour}) {
                for (int64_t x : xs) {
                    for (int64_t y : ys) {
                        for (int64_t count : counts) {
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
    const int64_t xs[] = {-9, -1, 0, 3, kW - 1, kW};
    const int64_t ys[] = {-1, 0, kH - 1, kH};
    const int64_t counts[] = {-1, 0, 1, 4, kW, kW + 5};
    for (Shape shape : {Shape::kWhole, Shape::kNoAlpha}) {
        for (int64_t x : xs) {
            for (int64_t y : ys) {
                for (int64_t count : counts) {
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
