// Hero assets come from paint tools at 16384 x 16384 pixels: such a texture imports and draws
// whole, every pixel where the file puts it, also where the file's few lines leave the rest 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ModuleHost.h"
#include "TextureBytes.h"
#include "simhost/FrameWorld.h"

namespace {

constexpr int64_t kSide = 16384;

// The sample a written line holds at column x in channel k of row y: every column differs
// from its neighbours, every row from the other rows.
unsigned char Sample(int64_t y, int64_t x, int64_t k) {
    return static_cast<unsigned char>((x * 3 + k * 101 + y * 7 + 1) & 0xFF);
}
unsigned char AlphaSample(int64_t y, int64_t x) {
    return static_cast<unsigned char>((x * 5 + y * 11 + 9) & 0xFF);
}

std::vector<unsigned char> ColourRow(int64_t y) {
    std::vector<unsigned char> row(static_cast<size_t>(kSide * 3));
    for (int64_t x = 0; x < kSide; ++x) {
        for (int64_t k = 0; k < 3; ++k) row[static_cast<size_t>(x * 3 + k)] = Sample(y, x, k);
    }
    return row;
}
std::vector<unsigned char> AlphaRow(int64_t y) {
    std::vector<unsigned char> row(static_cast<size_t>(kSide));
    for (int64_t x = 0; x < kSide; ++x) row[static_cast<size_t>(x)] = AlphaSample(y, x);
    return row;
}

TEST(LargeTexture, ASixteenKSquareTextureImportsAndDraws) {
    const std::vector<int64_t> rows = {0, 1, 8191, kSide - 1};
    fixture::ContainerBytes bytes;
    bytes.Start(502, 0).Start(fixture::FourCC("VlTx"), 1).Long(kSide).Long(kSide).Long(4).End();
    for (int64_t y : rows) fixture::PixelLinesAt(bytes, 2, y, kSide, 1, 3, ColourRow(y));
    bytes.Start(599, 0).Start(110100, 0).Start(501, 0);
    fixture::AlphaLayerHeader(bytes);
    for (int64_t y : rows) fixture::PixelLinesAt(bytes, 1, y, kSide, 1, 1, AlphaRow(y));
    bytes.End().End().End().End();
    fixture::TempDir dir;
    const std::string path = dir.Write("hero.vlm", bytes.Bytes());

    fixture::ModuleHost m;
    const simhost::ImportReport report = m.host.ImportFile(path);
    ASSERT_TRUE(report.Succeeded()) << report.problem;
    EXPECT_TRUE(m.host.Messages().empty());
    const simhost::FrameWorld* frame = m.host.LastFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Width(), kSide);
    ASSERT_EQ(frame->Height(), kSide);

    for (int64_t y : rows) {
        for (int64_t x = 0; x < kSide; ++x) {
            const PF_Pixel& p = frame->Pixel(static_cast<A_long>(x), static_cast<A_long>(y));
            ASSERT_TRUE(p.red == Sample(y, x, 0) && p.green == Sample(y, x, 1) &&
                        p.blue == Sample(y, x, 2) && p.alpha == AlphaSample(y, x))
                << "(" << x << ", " << y << ")";
        }
    }
    // Pixels no line wrote: black and clear, up to the far corner.
    const std::vector<std::pair<A_long, A_long>> unwritten = {
        {0, 2}, {kSide - 1, 2}, {5000, 8190}, {16000, 8192}, {0, kSide - 2}, {kSide - 1, 12345}};
    for (const auto& [x, y] : unwritten) {
        const PF_Pixel& p = frame->Pixel(x, y);
        EXPECT_TRUE(p.alpha == 0 && p.red == 0 && p.green == 0 && p.blue == 0)
            << "(" << x << ", " << y << ")";
    }
    EXPECT_TRUE(frame->PaddingIntact());
    EXPECT_TRUE(m.host.AccountingClean());
}

}  // namespace
