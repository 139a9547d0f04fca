// A texture file declares its size in a few bytes, whatever pixels follow. One with a side the
// host could never show, or too large to keep decoded, is refused like any texture the reader
// cannot accept, before anything is allocated for it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "ModuleHost.h"
#include "TextureBytes.h"
#include "aeio/BaseBitmap.h"
#include "aeio/ExampleVLMImage.h"
#include "container/PrivateHyperFile.h"
#include "texture/VLMImageFilter.h"

namespace {

TEST(TextureSizeLimit, AdapterRefusesSidesAndAreasBeyondTheLimits) {
    struct Case {
        int64_t width, height;
        int accepted;
    };
    const Case cases[] = {
        {30000, 1, 1},    {1, 30000, 1},     {30001, 1, 0},     {1, 30001, 0},
        {30000, 4474, 0},  // 134 220 000 pixels, above 2^27
        {16384, 8193, 0}, {INT64_MAX, 2, 0}, {2, INT64_MAX, 0}, {INT64_MAX, INT64_MAX, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        BaseBitmap bitmap;
        ASSERT_EQ(bitmap.Init(2, 2, 24), 0);
        ExampleVLMImage image(&bitmap);
        EXPECT_EQ(image.Init(c.width, c.height, 4), c.accepted);
        EXPECT_EQ(bitmap.width, c.accepted ? c.width : 0);
        EXPECT_EQ(bitmap.height, c.accepted ? c.height : 0);
        EXPECT_EQ(bitmap.pixels != nullptr, c.accepted == 1);
    }
}

TEST(TextureSizeLimit, AHugeDeclaredTextureNeitherLoadsNorOpens) {
    // 20000 x 20000 pixels with a single line of them in the file.
    fixture::ContainerBytes bytes;
    bytes.Start(502, 0).Start(fixture::FourCC("VlTx"), 1).Long(20000).Long(20000).Long(4).End();
    fixture::PixelLines(bytes, 2, 2, 1, 3, {1, 2, 3, 4, 5, 6});
    bytes.End();
    fixture::TempDir dir;
    const std::string path = dir.Write("huge.vlm", bytes.Bytes());

    BaseBitmap bitmap;
    ExampleVLMImage image(&bitmap);
    VLMImageFilter filter;
    EXPECT_EQ(filter.LoadImage(path.c_str(), &image), 0);
    EXPECT_EQ(filter.container.GetError(), kHyperNoMemory);
    EXPECT_EQ(bitmap.pixels, nullptr);

    fixture::ModuleHost m;
    AEIO_InSpecH in;
    EXPECT_EQ(m.Open(path, &in), 3);
    EXPECT_EQ(m.host.MessageTexts(),
              std::vector<std::string>{"There was an error loading the file."});
    EXPECT_EQ(m.InSpecRecord(in).options, nullptr);
    EXPECT_TRUE(m.host.AccountingClean());
}

}  // namespace
