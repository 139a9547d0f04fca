// Every plane of a pixel line costs the reader work in proportion to the line's width, however
// few bytes the plane holds, so a file of many empty planes in very wide lines kept the host
// busy for minutes (a 256 KiB file took seconds, a few MiB took hours). Lines are at most 65536
// pixels wide, more than twice the widest texture the host can show; a wider line fails the
// load with -7 at the texture level and at the alpha-channel level alike.
#include <gtest/gtest.h>

#include <cstdint>

#include "texture/TextureFixture.h"

namespace {

using fixture::Bytes;
using fixture::ByteVector;

// PackBits for width zero bytes: runs of 128, then one literal byte when the width is odd.
ByteVector ZeroPlane(int64_t width) {
    ByteVector plane;
    for (int64_t left = width; left > 0; left -= 128) {
        if (left >= 128) {
            plane.insert(plane.end(), {0x81, 0x00});
        } else {
            plane.insert(plane.end(), {static_cast<uint8_t>(left - 1)});
            plane.insert(plane.end(), static_cast<size_t>(left), 0x00);
        }
    }
    return plane;
}

TEST(PixelLineWidthTest, LinesWiderThan65536PixelsAreRefusedAtBothLevels) {
    const struct {
        bool layer;
        int64_t width;
        int64_t error;
    } cases[] = {
        {false, 65536, 0},
        {false, 65537, -7},
        {true, 65536, 0},
        {true, 65537, -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.layer ? "layer" : "texture") << " line of " << c.width << " pixels");
        const Bytes bytes = fixture::TextureFile([&](Bytes& b) {
            fixture::TextureHeader(b, 4, 1, 2);
            if (!c.layer) {
                fixture::PixelLines(b, 2, 0, 0, c.width, 1, 1, {{1, ZeroPlane(c.width)}});
                return;
            }
            b.Start(fixture::kAlpha, 0).Start(fixture::kLayer, 0);
            fixture::LayerHeader(b, 2);
            fixture::PixelLines(b, 1, 0, 0, c.width, 1, 1, {{1, ZeroPlane(c.width)}});
            b.End().End();
        });
        VLMImage image;
        const fixture::LoadResult result = fixture::Load(bytes.data(), &image);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.loaded != 0, c.error == 0);
    }
}

}  // namespace
