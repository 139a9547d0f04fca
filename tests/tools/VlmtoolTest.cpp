// vlmtool as a user runs it: PNGs made and read here (TestPng.h), texture files built byte by
// byte, and the built binary run on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "TestPng.h"
#include "container/ByteBuilder.h"
#include "files/TestTempDir.h"

using fixture::Bytes;
using fixture::ByteVector;
using test_png::Image;
using test_png::MakePng;
using test_png::PngLayout;
using test_png::ReadPngFile;

namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

class VlmtoolTest : public ::testing::Test {
  protected:
    Result Run(const std::vector<std::string>& args) {
        const test_process::ProgramRun run = test_process::RunProgram(VLMTOOL_PROGRAM, args);
        return {run.exit_code, run.out, run.err};
    }
    std::string Path(const std::string& name) { return dir.Path(name); }
    std::string Write(const std::string& name, const ByteVector& bytes) {
        return dir.Write(name, std::string(bytes.begin(), bytes.end()));
    }

    fixture::TempDir dir;
};

ByteVector Pattern(size_t n, int seed) {
    ByteVector v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>((i * 37 + seed * 11 + i / 7 * 3) & 0xFF);
    for (size_t i = 0; i + 20 < n; i += 50) std::fill(v.begin() + i, v.begin() + i + 20, 0x80);
    return v;
}

constexpr int64_t kHeader = 0x566C5478, kLines = 0x566C5678, kLayerHeader = 0x566C4C79;

Bytes& Lines(Bytes& b, int64_t version, int64_t w, int64_t h, int64_t c,
             const std::vector<ByteVector>& planes) {
    b.Start(kLines, version).Long(0).Long(0).Long(w).Long(h).Long(c);
    for (const ByteVector& p : planes) b.UChar(0).Memory(p);
    return b.End();
}

Bytes& Layer(Bytes& b, const ByteVector& alpha, int64_t w) {
    b.Start(501, 0).Start(kLayerHeader, 0).Long(2).Memory({0}).Long(0).Real(1).Bool(0).Long(0);
    b.Long(0).String(u"Alpha").Long(0).Long(0).Bool(0).End();
    std::vector<ByteVector> rows;
    for (size_t at = 0; at < alpha.size(); at += w)
        rows.emplace_back(alpha.begin() + at, alpha.begin() + at + w);
    return Lines(b, 1, w, static_cast<int64_t>(rows.size()), 1, rows).End();
}

}  // namespace

TEST_F(VlmtoolTest, PngPixelsSurviveEncodeAndDecode) {
    const struct {
        const char* name;
        uint8_t type;
        int channels;
        const char* mode;
        const char* alphas;
    } cases[] = {
        {"grey", 0, 1, "colour mode 2", "alpha channels 0"},
        {"grey + alpha", 4, 2, "colour mode 2", "alpha channels 1"},
        {"RGB", 2, 3, "colour mode 4", "alpha channels 0"},
        {"RGBA", 6, 4, "colour mode 4", "alpha channels 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t w = 131, h = 7;  // lines longer than one PackBits literal
        const ByteVector pixels = Pattern(size_t(w) * h * c.channels, c.channels);
        const std::string in = Write("in.png", MakePng({w, h, 8, c.type, pixels, {}, {}}));
        ASSERT_EQ(0, Run({"encode", in, Path("t.vlm")}).code);

        const Result info = Run({"info", Path("t.vlm")});
        EXPECT_EQ(0, info.code);
        EXPECT_EQ(0u,
                  info.out.find("size 131 x 7\n" + std::string(c.mode) + "\n" + c.alphas + "\n"))
            << info.out;

        const Result decoded = Run({"decode", Path("t.vlm"), Path("out.png")});
        ASSERT_EQ(0, decoded.code) << decoded.err;
        const Image back = ReadPngFile(Path("out.png"));
        EXPECT_EQ(c.type, back.type);
        EXPECT_EQ(w, back.width);
        EXPECT_EQ(h, back.height);
        EXPECT_EQ(pixels, back.samples);
    }
}

TEST_F(VlmtoolTest, OtherPngKindsAreExpandedOrReduced) {
    const struct {
        const char* name;
        PngLayout png;
        int type;  // what decode gives back
        ByteVector samples;
        bool warns;
    } cases[] = {
        {"palette",
         {3, 1, 8, 3, {2, 0, 1}, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {}},
         2,
         {70, 80, 90, 10, 20, 30, 40, 50, 60},
         false},
        {"palette with transparency",
         {2, 1, 8, 3, {1, 0}, {1, 2, 3, 4, 5, 6}, {128}},
         6,
         {4, 5, 6, 255, 1, 2, 3, 128},
         false},
        {"grey with a transparent value",
         {3, 1, 8, 0, {5, 9, 5}, {}, {0, 5}},
         4,
         {5, 0, 9, 255, 5, 0},
         false},
        {"1-bit grey", {4, 1, 1, 0, {0xA0}, {}, {}}, 0, {255, 0, 255, 0}, false},
        {"16-bit RGB",
         {1, 1, 16, 2, {0x12, 0x34, 0xAB, 0xCD, 0xFF, 0x01}, {}, {}},
         2,
         {0x12, 0xAB, 0xFF},
         true},
        {"16-bit grey + alpha",
         {2, 1, 16, 4, {1, 2, 3, 4, 5, 6, 7, 8}, {}, {}},
         4,
         {1, 3, 5, 7},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string in = Write("in.png", MakePng(c.png));
        const Result encoded = Run({"encode", in, Path("t.vlm")});
        ASSERT_EQ(0, encoded.code) << encoded.err;
        EXPECT_EQ(c.warns, encoded.err.find("16-bit") != std::string::npos) << encoded.err;
        ASSERT_EQ(0, Run({"decode", Path("t.vlm"), Path("out.png")}).code);
        const Image back = ReadPngFile(Path("out.png"));
        EXPECT_EQ(c.type, back.type);
        EXPECT_EQ(c.samples, back.samples);
    }
}

TEST_F(VlmtoolTest, InfoShowsTheChunkTree) {
    Bytes b;
    b.Header().Start(502, 0).Start(kHeader, 1).Long(2).Long(1).Long(2).End();  // @16, @33 (ends at
                                                                               // 78)
    Lines(b, 2, 2, 1, 1, {{7, 8}});                                            // @78 (ends at 154)
    b.Start(599, 0).Start(110100, 0);                                          // @154, @171
    Layer(b, {1, 2}, 2);                                                       // @188 (ends at 392)
    Layer(b, {3, 4}, 2);
    b.End().End().End();
    b.Start(0x41424344, -3).Long(-1).End();   // 'ABCD', unknown
    b.Start(INT64_C(0x1000000000), 0).End();  // too wide for a four-character code
    const std::string path = Write("t.vlm", b.data());
    const Result info = Run({"info", path});
    EXPECT_EQ(0, info.code) << info.err;
    EXPECT_EQ(
        "size 2 x 1\n"
        "colour mode 2\n"
        "alpha channels 2\n"
        "502 v0 @16\n"
        "  'VlTx' v1 @33\n"
        "  'VlVx' v2 @78\n"
        "  599 v0 @154\n"
        "    110100 v0 @171\n"
        "      501 v0 @188\n"
        "        'VlLy' v0 @205\n"
        "        'VlVx' v1 @315\n"
        "      501 v0 @392\n"
        "        'VlLy' v0 @409\n"
        "        'VlVx' v1 @519\n"
        "'ABCD' v-3 @599\n"
        "68719476736 v0 @626\n",
        info.out);

    // Two channels: decode keeps the first.
    ASSERT_EQ(0, Run({"decode", path, Path("o.png")}).code);
    const Image back = ReadPngFile(Path("o.png"));
    EXPECT_EQ(4, back.type);
    EXPECT_EQ((ByteVector{7, 1, 8, 2}), back.samples);
}

// A file nesting chunks far deeper than any texture must not print blanks quadratic in its
// depth: indentation stops at 64 levels and deeper lines name their depth.
TEST_F(VlmtoolTest, InfoOfDeeplyNestedChunksStaysLinear) {
    const int kDepth = 3000;
    Bytes b;
    b.Header();
    for (int i = 0; i < kDepth; ++i) b.Start(7, 0);
    for (int i = 0; i < kDepth; ++i) b.End();
    const Result info = Run({"info", Write("deep.vlm", b.data())});
    EXPECT_EQ(0, info.code) << info.err;
    EXPECT_NE(std::string::npos, info.out.find(std::string(128, ' ') + "7 v0 @"));
    EXPECT_EQ(std::string::npos, info.out.find(std::string(129, ' ')));
    EXPECT_NE(std::string::npos,
              info.out.find("[depth " + std::to_string(kDepth - 1) + "] 7 v0 @"));
    EXPECT_LT(info.out.size(), static_cast<size_t>(kDepth) * 200);
}

TEST_F(VlmtoolTest, DamagedFilesSayWhereReadingStopped) {
    Bytes whole;
    whole.Header().Start(502, 0).Start(kHeader, 1).Long(3).Long(1).Long(4).End();
    Lines(whole, 2, 3, 1, 3, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    whole.End();
    ByteVector cut = whole.data();
    cut.resize(cut.size() - 5);  // inside the last plane, whose encoding UChar is at 168
    Bytes oldLines;
    oldLines.Header().Start(502, 0).Start(kHeader, 1).Long(1).Long(1).Long(2).End();
    Lines(oldLines, 1, 1, 1, 1, {{1}});
    oldLines.End();

    const struct {
        const char* name;
        ByteVector bytes;
        std::string out;
    } cases[] = {
        {"cut inside a plane", cut,
         "size 3 x 1\ncolour mode 4\nalpha channels 0\n502 v0 @16\n  'VlTx' v1 @33\n"
         "  'VlVx' v2 @78\nerror 1 at offset 168\n"},
        {"cut inside the header Longs", ByteVector(whole.data().begin(), whole.data().begin() + 55),
         "alpha channels 0\n502 v0 @16\n  'VlTx' v1 @33\nerror 1 at offset 33\n"},
        {"pixel lines of a version the reader refuses", oldLines.data(),
         "size 1 x 1\ncolour mode 2\nalpha channels 0\n502 v0 @16\n  'VlTx' v1 @33\n"
         "  'VlVx' v1 @78\nerror -7 at offset 95\n"},
        {"not a texture file", Bytes().Header(0x41424344).data(),
         "alpha channels 0\nerror -100 at offset 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("bad.vlm", c.bytes);
        const Result info = Run({"info", path});
        EXPECT_EQ(1, info.code);
        EXPECT_EQ(c.out, info.out);
        EXPECT_NE(std::string::npos, info.err.find("bad.vlm")) << info.err;
        const Result decoded = Run({"decode", path, Path("o.png")});
        EXPECT_EQ(1, decoded.code);
        EXPECT_NE(std::string::npos, decoded.err.find("error")) << decoded.err;
    }
}

TEST_F(VlmtoolTest, TexturesThatCannotBeAPng) {
    const auto texture = [](int64_t w, int64_t h, int64_t mode, int64_t version) {
        Bytes b;
        b.Header().Start(502, 0).Start(kHeader, version).Long(w).Long(h);
        if (version >= 1) b.Long(mode);
        return b.End().End().data();
    };
    const struct {
        const char* name;
        ByteVector bytes;
        const char* message;
    } cases[] = {
        {"width 0", texture(0, 4, 2, 1), "0 x 4 pixels cannot be a PNG"},
        {"height 0", texture(4, 0, 4, 1), "4 x 0 pixels cannot be a PNG"},
        {"no texture header at all", Bytes().Header().Start(502, 0).End().data(), "0 x 0 pixels"},
        {"colour mode 3", texture(2, 2, 3, 1), "colour mode 3 cannot be a PNG"},
        {"colour mode 0 from a version-0 header", texture(2, 2, 0, 0), "colour mode 0"},
        {"larger than the tool takes on", texture(INT64_C(1) << 20, INT64_C(1) << 20, 4, 1),
         "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Run({"decode", Write("t.vlm", c.bytes), Path("o.png")});
        EXPECT_EQ(1, r.code);
        EXPECT_NE(std::string::npos, r.err.find(c.message)) << r.err;
    }

    // Pixels that no line wrote are 0; lines reaching outside the texture are clipped.
    Bytes partial;
    partial.Header().Start(502, 0).Start(kHeader, 1).Long(3).Long(2).Long(2).End();
    partial.Start(kLines, 2).Long(2).Long(1).Long(3).Long(1).Long(1).UChar(0).Memory({9, 9, 9});
    partial.End().End();
    ASSERT_EQ(0, Run({"decode", Write("p.vlm", partial.data()), Path("p.png")}).code);
    EXPECT_EQ((ByteVector{0, 0, 0, 0, 0, 9}), ReadPngFile(Path("p.png")).samples);
}

TEST_F(VlmtoolTest, UsageAndBadFiles) {
    const std::string png = Write("in.png", MakePng({1, 1, 8, 0, {5}, {}, {}}));
    const std::string text = Write("text.png", ByteVector{'h', 'e', 'l', 'l', 'o'});
    const std::string vlm = Path("ok.vlm");
    ASSERT_EQ(0, Run({"encode", png, vlm}).code);
    const struct {
        std::vector<std::string> args;
        int code;
        const char* err;  // a piece of stderr
    } cases[] = {
        {{}, 2, "usage"},
        {{"show", vlm}, 2, "usage"},
        {{"info"}, 2, "usage"},
        {{"decode", vlm}, 2, "usage"},
        {{"encode", png, vlm, "extra"}, 2, "usage"},
        {{"info", Path("missing.vlm")}, 1, "cannot open"},
        {{"decode", Path("missing.vlm"), Path("o.png")}, 1, "cannot open"},
        {{"encode", Path("missing.png"), Path("o.vlm")}, 1, "missing.png"},
        {{"encode", text, Path("o.vlm")}, 1, "not a PNG"},
        {{"decode", png, Path("o.png")}, 1, "not a texture file"},
        {{"encode", png, Path("no/such/dir/o.vlm")}, 1, "cannot create"},
        {{"decode", vlm, Path("no/such/dir/o.png")}, 1, "cannot write"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const Result r = Run(c.args);
        EXPECT_EQ(c.code, r.code);
        EXPECT_NE(std::string::npos, r.err.find(c.err)) << r.err;
    }
    for (const char* help : {"--help", "-h"}) {
        const Result r = Run({help});
        EXPECT_EQ(0, r.code);
        EXPECT_NE(std::string::npos, r.out.find("encode IN.png OUT.vlm")) << r.out;
    }
}

TEST_F(VlmtoolTest, TheExampleTextureDecodesToItsPng) {
    const std::string example = KARVOS_SOURCE_DIR "/examples/texture.vlm";
    const Result info = Run({"info", example});
    ASSERT_EQ(0, info.code) << info.err;
    EXPECT_EQ(0u, info.out.find("size 64 x 48\ncolour mode 4\nalpha channels 1\n")) << info.out;
    ASSERT_EQ(0, Run({"decode", example, Path("e.png")}).code);
    const Image decoded = ReadPngFile(Path("e.png"));
    const Image source = ReadPngFile(KARVOS_SOURCE_DIR "/examples/texture.png");
    EXPECT_EQ(6, decoded.type);
    EXPECT_EQ(source.samples, decoded.samples);
}
