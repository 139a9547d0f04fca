// Drawing builds several world pixels at a time from the bitmap's samples. These tests hold it
// against the plain per-pixel rule (alpha the alpha sample or 0xFF, colour the colour samples)
// on bitmaps whose samples are random in all their bits,
// for widths that leave every remainder of four, with and without alpha, into worlds smaller,
// larger and upside down: every world pixel, and the padding beyond each row, must come out
// as the plain rule leaves it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "ModuleHost.h"
#include "TextureBytes.h"
#include "aeio/TextureStore.h"
#include "simhost/FrameWorld.h"

namespace {

using fixture::ModuleHost;

struct WorldShape {
    const char* what;
    int64_t extraWidth;
    int64_t extraHeight;
    bool bottomUp;
};

constexpr PF_Pixel kMarker = {0x11, 0x22, 0x33, 0x44};

}  // namespace

TEST(DrawRows, EveryWorldPixelMatchesThePerPixelRule) {
    fixture::TempDir dir;
    std::mt19937 random(31);
    const WorldShape shapes[] = {{"same size", 0, 0, false},
                                 {"one column short", -1, 0, false},
                                 {"five columns short", -5, -1, false},
                                 {"larger", 6, 2, false},
                                 {"upside down", 3, 0, true}};
    for (int64_t width : {1, 2, 3, 4, 5, 7, 8, 9, 13, 64, 67}) {
        for (int alphaChannels : {0, 1}) {
            const int64_t height = 3;
            const std::string path = dir.Write(
                "t.vlm",
                fixture::TextureFile(fixture::PatternTexture(width, height, 4, alphaChannels)));
            ModuleHost m;
            AEIO_InSpecH in = nullptr;
            ASSERT_EQ(0, m.Open(path, &in));
            // Random samples in every bit, so that a draw that takes a wrong byte shows.
            const std::shared_ptr<BaseBitmap> held = TextureStore::Module().Find(in);
            ASSERT_NE(nullptr, held);
            BaseBitmap& bitmap = *held;
            for (int64_t i = 0; i < 3 * width * height; ++i) {
                bitmap.pixels[i] = static_cast<unsigned char>(random());
            }
            for (int64_t i = 0; alphaChannels != 0 && i < width * height; ++i) {
                bitmap.alpha[i] = static_cast<unsigned char>(random());
            }
            for (const WorldShape& shape : shapes) {
                SCOPED_TRACE(std::string(shape.what) + ", width " + std::to_string(width) +
                             (alphaChannels != 0 ? ", alpha" : ", opaque"));
                const int64_t ww = width + shape.extraWidth;
                const int64_t wh = height + shape.extraHeight;
                if (ww < 1) continue;
                simhost::FrameWorld world(ww, wh, 12, shape.bottomUp);
                for (int64_t y = 0; y < wh; ++y) {
                    for (int64_t x = 0; x < ww; ++x)
                        const_cast<PF_Pixel&>(world.Pixel(x, y)) = kMarker;
                }
                AEIO_DrawSparseFramePB request{};
                AEIO_DrawingFlags flags = 0;
                ASSERT_EQ(0, m.host.Registered().io_modules.at(0).block.AEIO_DrawSparseFrame(
                                 m.Basic(), in, &request, world.World(), &flags));
                for (int64_t y = 0; y < wh; ++y) {
                    for (int64_t x = 0; x < ww; ++x) {
                        PF_Pixel want = kMarker;
                        if (x < width && y < height) {
                            const int64_t i = x + y * width;
                            want.alpha = alphaChannels != 0 ? bitmap.alpha[i] : 0xFF;
                            want.red = bitmap.pixels[3 * i];
                            want.green = bitmap.pixels[3 * i + 1];
                            want.blue = bitmap.pixels[3 * i + 2];
                        }
                        const PF_Pixel& got = world.Pixel(x, y);
                        ASSERT_TRUE(got.alpha == want.alpha && got.red == want.red &&
                                    got.green == want.green && got.blue == want.blue)
                            << "pixel " << x << ", " << y;
                    }
                }
                EXPECT_TRUE(world.PaddingIntact());
            }
            EXPECT_EQ(0,
                      m.host.Registered().io_modules.at(0).block.AEIO_DisposeInSpec(m.Basic(), in));
            m.host.DropInSpec(in);
        }
    }
}
