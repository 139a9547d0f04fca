// The tools' PNG encoder counts its buffers in int: a frame too large for it is refused with a
// reason before any sample is read, and the largest textures still fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PngOutput.h"

namespace {

TEST(PngOutput, RefusesPicturesTooLargeForTheEncoder) {
    struct Case {
        int width, height, channels;
        bool fits;
    };
    const Case cases[] = {
        {1, 1, 1, true},          {16384, 16384, 4, true},  {18000, 18000, 4, true},
        {30000, 30000, 4, false}, {19000, 19000, 4, false}, {30000, 30000, 1, true},
        {0, 10, 4, false},        {10, 0, 4, false},        {10, 10, 0, false},
        {10, 10, 5, false},       {-1, 10, 4, false},       {2147483647, 2, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " x " << c.channels);
        EXPECT_EQ(PngFitsEncoder(c.width, c.height, c.channels), c.fits);
    }

    // Refused before the samples are looked at: there are none here.
    std::vector<unsigned char> png{1, 2, 3};
    EXPECT_FALSE(EncodePng(30000, 30000, 4, nullptr, &png));
    EXPECT_TRUE(png.empty());
    std::string error;
    EXPECT_FALSE(WritePngFile("never-written.png", 30000, 30000, 4, nullptr, &error));
    EXPECT_EQ(error, "the picture is too large for a PNG (30000 x 30000 pixels)");
}

}  // namespace
