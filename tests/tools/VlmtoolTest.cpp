// vlmtool as a user runs it: PNGs made and read here (TestPng.h), texture files built byte by
// byte, and the built binary run on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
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

// Runs the built tool in a temporary folder. GoogleTest makes a new fixture object for each test,
// so tests do not share files, but the cases of one test reuse names and overwrite each other's.
class VlmtoolTest : public ::testing::Test {
  protected:
    Result Run(const std::vector<std::string>& args) {
        const test_process::ProgramRun run = test_process::RunProgram(VLMTOOL_PROGRAM, args);
        return {run.exit_code, run.out, run.err};
    }
    std::string Path(const std::string& name) { return dir.Path(name); }
    // The result goes straight into argument lists as the path of the written file. The string is
    // built from both iterators, so zero bytes in the data are kept.
    std::string Write(const std::string& name, const ByteVector& bytes) {
        return dir.Write(name, std::string(bytes.begin(), bytes.end()));
    }

    fixture::TempDir dir;
};

// Sample bytes that mix changing values with runs of 20 equal ones every 50 bytes, so that line
// compression meets both runs and literals. For i = 20 and seed 1 the value is 740 + 11 + 6 = 757,
// stored as 245.
ByteVector Pattern(size_t n, int seed) {
    ByteVector v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>((i * 37 + seed * 11 + i / 7 * 3) & 0xFF);
    // The bound i + 20 < n keeps the fill inside the vector; a short pattern gets no run at all.
    for (size_t i = 0; i + 20 < n; i += 50) std::fill(v.begin() + i, v.begin() + i + 20, 0x80);
    return v;
}

// Chunk ids made of four ASCII characters: 'VlTx', 'VlVx' and 'VlLy', as info prints them.
constexpr int64_t kHeader = 0x566C5478, kLines = 0x566C5678, kLayerHeader = 0x566C4C79;

// Appends a chunk of pixel lines placed at the texture's origin: the first two Longs are its left
// and top, then come width, height and channel count. Each entry of planes is written as a 0
// encoding byte and its raw bytes. The caller decides what an entry is: a whole channel for
// version 2, a single row in Layer.
Bytes& Lines(Bytes& b, int64_t version, int64_t w, int64_t h, int64_t c,
             const std::vector<ByteVector>& planes) {
    b.Start(kLines, version).Long(0).Long(0).Long(w).Long(h).Long(c);
    for (const ByteVector& p : planes) b.UChar(0).Memory(p);
    return b.End();
}

// Appends one alpha channel: a 501 chunk that holds the layer header and the lines. w must be
// positive and divide the size of alpha, because each row is copied as w whole bytes. The final
// End closes the 501.
Bytes& Layer(Bytes& b, const ByteVector& alpha, int64_t w) {
    b.Start(501, 0).Start(kLayerHeader, 0).Long(2).Memory({0}).Long(0).Real(1).Bool(0).Long(0);
    b.Long(0).String(u"Alpha").Long(0).Long(0).Bool(0).End();
    std::vector<ByteVector> rows;
    for (size_t at = 0; at < alpha.size(); at += w)
        rows.emplace_back(alpha.begin() + at, alpha.begin() + at + w);
    return Lines(b, 1, w, static_cast<int64_t>(rows.size()), 1, rows).End();
}

}  // namespace

// Sends each 8-bit PNG type through encode, info and decode and expects type, size and samples
// back unchanged. Alpha is kept as a separate channel, so grey + alpha is still reported as colour
// mode 2, with one alpha channel.
TEST_F(VlmtoolTest, PngPixelsSurviveEncodeAndDecode) {
    const struct {
        const char* name;
        uint8_t type;
        int channels;
        const char* mode;
        const char* alphas;
    } cases[] = {
        {"grey", 0, 1, "colour mode 2 (grey)", "alpha channels 0"},
        {"grey + alpha", 4, 2, "colour mode 2 (grey)", "alpha channels 1"},
        {"RGB", 2, 3, "colour mode 4 (RGB)", "alpha channels 0"},
        {"RGBA", 6, 4, "colour mode 4 (RGB)", "alpha channels 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t w = 131, h = 7;  // lines longer than one PackBits literal
        // The channel count is also the seed, so each case has its own samples and a stale file
        // from the case before would not match.
        const ByteVector pixels = Pattern(size_t(w) * h * c.channels, c.channels);
        const std::string in = Write("in.png", MakePng({w, h, 8, c.type, pixels, {}, {}}));
        ASSERT_EQ(0, Run({"encode", in, Path("t.vlm")}).code);

        const Result info = Run({"info", Path("t.vlm")});
        EXPECT_EQ(0, info.code);
        // Position 0 means the output begins with these lines; the chunk tree that follows is left
        // to other tests.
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

// PNG kinds that the texture cannot hold as they are. Palette entries become RGB, and an entry
// without a transparency value becomes opaque, so index 1 gives alpha 255 beside index 0 with 128.
// A transparent grey value becomes alpha 0 where it matches, and the bits of 0xA0 spread to 255,
// 0, 255, 0. For 16-bit samples the high byte is kept: 0xFF01 gives 0xFF, where scaling to 8 bits
// would give 254.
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
        // Compared both ways: the 16-bit cases must warn and the others must not.
        EXPECT_EQ(c.warns, encoded.err.find("16-bit") != std::string::npos) << encoded.err;
        ASSERT_EQ(0, Run({"decode", Path("t.vlm"), Path("out.png")}).code);
        const Image back = ReadPngFile(Path("out.png"));
        EXPECT_EQ(c.type, back.type);
        EXPECT_EQ(c.samples, back.samples);
    }
}

// Checks the whole text, so each offset counts. In these files a chunk start takes 17 bytes, a
// Long 9, a UChar 2, a Memory 9 plus its data, and an End 1. The header chunk at 33 thus ends at
// 33 + 17 + 27 + 1 = 78, and the lines at 78 + 17 + 45 + 2 + 11 + 1 = 154. Changing anything
// written here moves the offsets behind it.
TEST_F(VlmtoolTest, InfoShowsTheChunkTree) {
    Bytes b;
    b.Header().Start(502, 0).Start(kHeader, 1).Long(2).Long(1).Long(2).End();  // @16, @33 (ends at
                                                                               // 78)
    Lines(b, 2, 2, 1, 1, {{7, 8}});                                            // @78 (ends at 154)
    b.Start(599, 0).Start(110100, 0);                                          // @154, @171
    Layer(b, {1, 2}, 2);                                                       // @188 (ends at 392)
    // The second layer is as long as the first, 204 bytes, so its offsets are the first one's plus
    // 204.
    Layer(b, {3, 4}, 2);
    // Closes 110100, 599 and 502, so the two chunks that follow are at the top level and printed
    // without indentation.
    b.End().End().End();
    b.Start(0x41424344, -3).Long(-1).End();   // 'ABCD', unknown
    b.Start(INT64_C(0x1000000000), 0).End();  // too wide for a four-character code
    const std::string path = Write("t.vlm", b.data());
    const Result info = Run({"info", path});
    EXPECT_EQ(0, info.code) << info.err;
    EXPECT_EQ(
        "size 2 x 1\n"
        "colour mode 2 (grey)\n"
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
        "68719476736 v0 @626\n"
        // Both pixels: grey 7 and 8 over the first channel's alpha 1 and 2.
        "not premultiplied: colour exceeds alpha in 2 of 2 pixels (the host reads the colour as "
        "premultiplied over black; vlmtool encode --premultiply makes it so)\n",
        info.out);

    // Two channels: decode keeps the first.
    ASSERT_EQ(0, Run({"decode", path, Path("o.png")}).code);
    // Grey 7 and 8 interleaved with the first layer's 1 and 2; the second layer's 3 and 4 must not
    // show up.
    const Image back = ReadPngFile(Path("o.png"));
    EXPECT_EQ(4, back.type);
    EXPECT_EQ((ByteVector{7, 1, 8, 2}), back.samples);
}

// A file nesting chunks far deeper than any texture must not print blanks quadratic in its
// depth: indentation stops at 64 levels and deeper lines name their depth.
TEST_F(VlmtoolTest, InfoOfDeeplyNestedChunksStaysLinear) {
    // Two blanks per level without a limit would come to 2999 x 3000, about 9 million blanks, for
    // this depth.
    const int kDepth = 3000;
    Bytes b;
    b.Header();
    for (int i = 0; i < kDepth; ++i) b.Start(7, 0);
    for (int i = 0; i < kDepth; ++i) b.End();
    const Result info = Run({"info", Write("deep.vlm", b.data())});
    EXPECT_EQ(0, info.code) << info.err;
    // 64 levels of two blanks make 128. The line of that depth must be there, and no line may have
    // one blank more.
    EXPECT_NE(std::string::npos, info.out.find(std::string(128, ' ') + "7 v0 @"));
    EXPECT_EQ(std::string::npos, info.out.find(std::string(129, ' ')));
    // The outermost chunk has depth 0, so the innermost of 3000 has depth 2999.
    EXPECT_NE(std::string::npos,
              info.out.find("[depth " + std::to_string(kDepth - 1) + "] 7 v0 @"));
    // Allows 200 bytes a line, 600000 in all, far below what unlimited indentation would need.
    EXPECT_LT(info.out.size(), static_cast<size_t>(kDepth) * 200);
}

// Each case expects the exact text: what was read before the damage is still printed, then the
// error code and offset. Where a file is cut, the offset is that of the last item read whole. Cut
// inside the third plane's bytes, that is the plane's encoding at 168; cut at 55, inside the first
// Long, it is the chunk start at 33.
TEST_F(VlmtoolTest, DamagedFilesSayWhereReadingStopped) {
    Bytes whole;
    whole.Header().Start(502, 0).Start(kHeader, 1).Long(3).Long(1).Long(4).End();
    // Three channels, so three planes of three bytes each. They start at 140, 154 and 168, as each
    // takes 2 + 12 bytes.
    Lines(whole, 2, 3, 1, 3, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    whole.End();
    ByteVector cut = whole.data();
    cut.resize(cut.size() - 5);  // inside the last plane, whose encoding UChar is at 168
    // Version 1 lines directly under the 502 chunk are refused here, though Layer writes that same
    // version inside a 501, where info reads it.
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
         "size 3 x 1\ncolour mode 4 (RGB)\nalpha channels 0\n502 v0 @16\n  'VlTx' v1 @33\n"
         "  'VlVx' v2 @78\nerror 1 at offset 168\n"},
        {"cut inside the header Longs", ByteVector(whole.data().begin(), whole.data().begin() + 55),
         "alpha channels 0\n502 v0 @16\n  'VlTx' v1 @33\nerror 1 at offset 33\n"},
        {"pixel lines of a version the reader refuses", oldLines.data(),
         "size 1 x 1\ncolour mode 2 (grey)\nalpha channels 0\n502 v0 @16\n  'VlTx' v1 @33\n"
         "  'VlVx' v1 @78\nerror -7 at offset 95\n"},
        {"not a texture file", Bytes().Header(0x41424344).data(),
         "alpha channels 0\nerror -100 at offset 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("bad.vlm", c.bytes);
        const Result info = Run({"info", path});
        // Damage gives exit code 1, the code for bad files, not the 2 used for wrong arguments.
        EXPECT_EQ(1, info.code);
        EXPECT_EQ(c.out, info.out);
        EXPECT_NE(std::string::npos, info.err.find("bad.vlm")) << info.err;
        // decode must fail on the same bytes, and not pass off the part it could read as a
        // success.
        const Result decoded = Run({"decode", path, Path("o.png")});
        EXPECT_EQ(1, decoded.code);
        EXPECT_NE(std::string::npos, decoded.err.find("error")) << decoded.err;
    }
}

TEST_F(VlmtoolTest, TexturesThatCannotBeAPng) {
    // Builds a texture with a header but no pixel lines, so only the header's values can cause the
    // refusal.
    const auto texture = [](int64_t w, int64_t h, int64_t mode, int64_t version) {
        Bytes b;
        b.Header().Start(502, 0).Start(kHeader, version).Long(w).Long(h);
        // A version 0 header has no colour mode, which decode then reports as mode 0.
        if (version >= 1) b.Long(mode);
        return b.End().End().data();
    };
    // The last case claims 2^20 x 2^20 pixels in a file of under a hundred bytes, so the size has
    // to be judged from the header and not from the amount of data.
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
    // The lines start at left 2, top 1 and are 3 wide in a texture of 3 x 2. Only their first
    // sample falls inside, at index 1 x 3 + 2 = 5; the other two lie right of the edge.
    partial.Start(kLines, 2).Long(2).Long(1).Long(3).Long(1).Long(1).UChar(0).Memory({9, 9, 9});
    partial.End().End();
    ASSERT_EQ(0, Run({"decode", Write("p.vlm", partial.data()), Path("p.png")}).code);
    EXPECT_EQ((ByteVector{0, 0, 0, 0, 0, 9}), ReadPngFile(Path("p.png")).samples);
}

// Fixes the exit codes scripts can rely on: 2 for wrong arguments, 1 for a file that cannot be
// read or written, 0 for success and help.
TEST_F(VlmtoolTest, UsageAndBadFiles) {
    const std::string png = Write("in.png", MakePng({1, 1, 8, 0, {5}, {}, {}}));
    // Named like a PNG but holding plain text, so it is the content that must be refused.
    const std::string text = Write("text.png", ByteVector{'h', 'e', 'l', 'l', 'o'});
    const std::string vlm = Path("ok.vlm");
    // A good texture has to exist before the table runs, so that the usage cases are about their
    // arguments and not about a missing file.
    ASSERT_EQ(0, Run({"encode", png, vlm}).code);
    const struct {
        std::vector<std::string> args;
        int code;
        const char* err;  // a piece of stderr
    } cases[] = {
        {{}, 2, "vlmtool: no command given\nusage"},
        {{"show", vlm}, 2, "unknown command \"show\"\nusage"},
        {{"info"}, 2, "info takes FILE; 0 were given"},
        {{"decode", vlm}, 2, "decode takes FILE and OUT.png; 1 was given"},
        {{"encode", png, vlm, "extra"}, 2, "encode takes IN.png and OUT.vlm; 3 were given"},
        {{"info", vlm, "--bogus"}, 2, "unknown option \"--bogus\""},
        {{"info", vlm, "--json=yes"}, 2, "--json takes no value, not \"--json=yes\""},
        {{"info", vlm, "--premultiply"}, 2, "--premultiply applies to encode only"},
        {{"encode", png, Path("o.vlm"), "--unpremultiply"},
         2,
         "--unpremultiply applies to decode only"},
        {{"decode", vlm, Path("o.png"), "--json"}, 2, "--json applies to info only"},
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
        // Holds in both directions: code 2 comes with the usage text, and code 1 without it, so
        // that a file error is not buried under help. The leading line break requires the usage to
        // start on a line of its own.
        EXPECT_EQ(c.code == 2, r.err.find("\nusage: vlmtool info") != std::string::npos)
            << "the usage follows a usage error only: " << r.err;
    }
    // "--" ends the options: a file may be named like one.
    const Result dashed = Run({"info", "--", "--json"});
    // Code 1 shows that --json was taken as a file name, one that does not exist. Taken as an
    // option it would have left info without a file, which is a usage error with code 2.
    EXPECT_EQ(1, dashed.code);
    EXPECT_NE(std::string::npos, dashed.err.find("cannot open")) << dashed.err;
    for (const char* help : {"--help", "-h"}) {
        const Result r = Run({help});
        // Help that was asked for is a success and goes to standard output, unlike the usage after
        // an error, which goes to stderr.
        EXPECT_EQ(0, r.code);
        EXPECT_NE(std::string::npos, r.out.find("encode IN.png OUT.vlm")) << r.out;
        EXPECT_NE(std::string::npos, r.out.find("premultiplied over black")) << r.out;
    }
}

// Reads in binary mode, so that line ends are not translated and two files can be compared byte
// for byte. A file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

// Straight colour c of alpha a, premultiplied: c x a / 255 to the nearest; and back: p x 255 / a
// to the nearest, at most 255, 0 for alpha 0. Computed here in floating point, apart from the
// tool's integer arithmetic.
uint8_t Premultiplied(int c, int a) {
    // For c = 128 and a = 128 the quotient is 64.25, which gives 64. Adding 0.5 before floor
    // rounds to the nearest.
    return static_cast<uint8_t>(std::floor(c * a / 255.0 + 0.5));
}
uint8_t Unpremultiplied(int p, int a) {
    // The test for alpha 0 comes first because it would be the divisor. Colour 200 over alpha 100
    // gives 510, which is limited to 255 before the cast could wrap it.
    return a == 0 ? 0 : static_cast<uint8_t>(std::min(255.0, std::floor(p * 255.0 / a + 0.5)));
}

// Every pair of grey value (x) and alpha (y): a 256 x 256 grey + alpha PNG.
TEST_F(VlmtoolTest, PremultiplyAndUnpremultiplyEveryColourAndAlpha) {
    ByteVector straight;
    // Alpha is the outer loop, so it is the row and the colour is the column: a failing pixel
    // number is a x 256 + c.
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            straight.push_back(static_cast<uint8_t>(c));
            straight.push_back(static_cast<uint8_t>(a));
        }
    }
    const std::string in = Write("straight.png", MakePng({256, 256, 8, 4, straight, {}, {}}));
    ASSERT_EQ(0, Run({"encode", "--premultiply", in, Path("p.vlm")}).code);
    ASSERT_EQ(0, Run({"decode", Path("p.vlm"), Path("p.png")}).code);
    const ByteVector stored = ReadPngFile(Path("p.png")).samples;
    ASSERT_EQ(straight.size(), stored.size());
    ByteVector expected(straight.size());
    for (size_t i = 0; i < straight.size(); i += 2) {
        expected[i] = Premultiplied(straight[i], straight[i + 1]);
        expected[i + 1] = straight[i + 1];
        // An ASSERT, so that a broken tool stops at the first wrong pixel and does not report tens
        // of thousands of them.
        ASSERT_LE(stored[i], stored[i + 1]) << "no colour above its alpha, pixel " << i / 2;
    }
    EXPECT_EQ(expected, stored) << "colour x alpha / 255, rounded; alpha kept";

    // Back to straight colour; for alpha 0 the colour is 0.
    ASSERT_EQ(0, Run({"decode", Path("p.vlm"), Path("u.png"), "--unpremultiply"}).code);
    const ByteVector back = ReadPngFile(Path("u.png")).samples;
    for (size_t i = 0; i < straight.size(); i += 2) {
        // Starts from the stored values, not the original ones, because premultiplying loses
        // detail: colour 100 with alpha 3 is stored as 1 and comes back as 85. The alpha entries
        // of expected are still right from the loop before.
        expected[i] = Unpremultiplied(stored[i], stored[i + 1]);
    }
    EXPECT_EQ(expected, back);
    // Premultiplying that again gives exactly the stored texture.
    ASSERT_EQ(0, Run({"encode", Path("u.png"), Path("again.vlm"), "--premultiply"}).code);
    ASSERT_EQ(0, Run({"decode", Path("again.vlm"), Path("again.png")}).code);
    // This holds because the straight colour is off by at most half a step, and multiplying by
    // alpha / 255 does not enlarge that, so rounding returns to the same value. The stored 1 with
    // alpha 3 became 85, and 85 x 3 / 255 is 1 again.
    EXPECT_EQ(stored, ReadPngFile(Path("again.png")).samples);

    // A colour above its alpha (not premultiplied) unpremultiplies to at most 255.
    const std::string bright = Write("bright.png", MakePng({2, 1, 8, 4, {200, 100, 9, 0}, {}, {}}));
    // Encoded without --premultiply, so that grey 200 stays above its alpha 100 in the texture.
    ASSERT_EQ(0, Run({"encode", bright, Path("b.vlm")}).code);
    ASSERT_EQ(0, Run({"decode", Path("b.vlm"), Path("b.png"), "--unpremultiply"}).code);
    // 200 over alpha 100 would be 510 and is held at 255, while 9 over alpha 0 becomes 0. Both
    // alphas stay as they were.
    EXPECT_EQ((ByteVector{255, 100, 0, 0}), ReadPngFile(Path("b.png")).samples);
}

// Without alpha there is nothing to multiply by, and an RGB texture scales each channel alike.
TEST_F(VlmtoolTest, PremultiplyScalesEachColourChannelAndLeavesOpaqueImagesAlone) {
    // Three pixels for the three kinds of alpha. Alpha 128 turns 255, 128, 0 into 128, 64, 0;
    // alpha 255 changes nothing; alpha 0 clears all three colours.
    const ByteVector rgba = {255, 128, 0, 128, 10, 20, 30, 255, 90, 91, 92, 0};
    const std::string in = Write("rgba.png", MakePng({3, 1, 8, 6, rgba, {}, {}}));
    ASSERT_EQ(0, Run({"encode", in, Path("t.vlm"), "--premultiply"}).code);
    ASSERT_EQ(0, Run({"decode", Path("t.vlm"), Path("t.png")}).code);
    EXPECT_EQ((ByteVector{128, 64, 0, 128, 10, 20, 30, 255, 0, 0, 0, 0}),
              ReadPngFile(Path("t.png")).samples);

    const ByteVector rgb = {255, 128, 7};
    const std::string opaque = Write("rgb.png", MakePng({1, 1, 8, 2, rgb, {}, {}}));
    ASSERT_EQ(0, Run({"encode", opaque, Path("o.vlm"), "--premultiply"}).code);
    // Both options are given for a texture without alpha: they must be accepted and leave the
    // pixels as they are.
    ASSERT_EQ(0, Run({"decode", Path("o.vlm"), Path("o.png"), "--unpremultiply"}).code);
    EXPECT_EQ(rgb, ReadPngFile(Path("o.png")).samples);
}

// Rebuilds the text output from the JSON and compares the two whole, so a value that only one of
// them shows, or shows differently, fails the test.
TEST_F(VlmtoolTest, InfoAsJsonHoldsWhatTheTextShows) {
    Bytes b;
    b.Header().Start(502, 0).Start(kHeader, 1).Long(2).Long(1).Long(2).End();
    Lines(b, 2, 2, 1, 1, {{7, 8}});
    b.Start(599, 0).Start(110100, 0);
    Layer(b, {1, 2}, 2);
    b.End().End().End();
    const std::string good = Write("t.vlm", b.data());
    ByteVector cut = b.data();
    // The header's Longs start at 50 and take 9 bytes each, so 60 bytes hold the first one whole
    // and a single byte of the second.
    cut.resize(60);  // inside the texture header's Longs
    const std::string bad = Write("cut.vlm", cut);

    const Result text = Run({"info", good});
    const Result json = Run({"info", good, "--json"});
    ASSERT_EQ(0, json.code) << json.err;
    const nlohmann::json j = nlohmann::json::parse(json.out);
    EXPECT_EQ(good, j["file"]);
    EXPECT_EQ((nlohmann::json{{"width", 2}, {"height", 1}}), j["size"]);
    EXPECT_EQ(2, j["colour_mode"]);
    EXPECT_EQ("2 (grey)", j["colour_mode_name"]);
    EXPECT_EQ(1, j["alpha_channels"]);
    EXPECT_TRUE(j["error"].is_null());
    // The chunk lines of the text, rebuilt from the JSON.
    std::string lines = "size 2 x 1\ncolour mode 2 (grey)\nalpha channels 1\n";
    // The chunks form a flat list in file order. Their depth alone carries the nesting, at two
    // blanks a level in the text.
    for (const nlohmann::json& chunk : j["chunks"]) {
        lines += std::string(2 * chunk["depth"].get<size_t>(), ' ') +
                 chunk["id_text"].get<std::string>() + " v" +
                 std::to_string(chunk["version"].get<int64_t>()) + " @" +
                 std::to_string(chunk["offset"].get<int64_t>()) + "\n";
    }
    // The texture's colour exceeds its alpha: the text says so after the tree.
    EXPECT_EQ(false, j["premultiplied"]);
    EXPECT_EQ(2, j["pixels_over_alpha"]);
    lines +=
        "not premultiplied: colour exceeds alpha in 2 of 2 pixels (the host reads the colour "
        "as premultiplied over black; vlmtool encode --premultiply makes it so)\n";
    EXPECT_EQ(text.out, lines);
    // Index 4 in file order, after 502, 'VlTx', 'VlVx' and 599. The id is also given as a number,
    // beside the text form used above.
    EXPECT_EQ(110100, j["chunks"][4]["id"]);

    const Result damaged = Run({"info", bad, "--json"});
    // The exit code reports the damage, yet standard output must still hold a complete JSON
    // document.
    EXPECT_EQ(1, damaged.code);
    const nlohmann::json d = nlohmann::json::parse(damaged.out);
    // The width was read, but without the height there is no size, so it is null and not half
    // filled.
    EXPECT_TRUE(d["size"].is_null());
    EXPECT_EQ(1, d["error"]["code"]);
    EXPECT_EQ(50, d["error"]["offset"]);  // the first of the header's Longs was read whole
    EXPECT_NE(std::string::npos, Run({"info", bad}).out.find("error 1 at offset 50\n"));
    EXPECT_NE(std::string::npos, d["error"]["cause"].get<std::string>().find("ends early"));
}

// The example is its picture made for the host: vlmtool encode --premultiply of
// examples/texture.png, byte for byte (scripts/examples writes it so).
TEST_F(VlmtoolTest, TheExampleTextureIsItsPngPremultiplied) {
    const std::string example = KARVOS_SOURCE_DIR "/examples/texture.vlm";
    const std::string picture = KARVOS_SOURCE_DIR "/examples/texture.png";
    const Result info = Run({"info", example});
    ASSERT_EQ(0, info.code) << info.err;
    EXPECT_EQ(0u, info.out.find("size 64 x 48\ncolour mode 4 (RGB)\nalpha channels 1\n"))
        << info.out;
    ASSERT_EQ(0, Run({"encode", picture, Path("made.vlm"), "--premultiply"}).code);
    // Compares whole files, so a change in how the encoder writes, even with equal pixels, fails
    // here until the example is written anew.
    EXPECT_EQ(Slurp(example), Slurp(Path("made.vlm")))
        << "examples/texture.vlm is not what scripts/examples writes";

    // The comparison above would also pass if example and encoder were wrong in the same way, so
    // the pixels are checked once more against the floating-point formula.
    ASSERT_EQ(0, Run({"decode", example, Path("e.png")}).code);
    const Image decoded = ReadPngFile(Path("e.png"));
    const Image source = ReadPngFile(picture);
    // Both must be RGBA, as the loop below steps four samples at a time and reads the alpha at i +
    // 3.
    ASSERT_EQ(6, decoded.type);
    ASSERT_EQ(6, source.type);
    ASSERT_EQ(source.samples.size(), decoded.samples.size());
    ByteVector expected = source.samples;
    bool translucent = false;
    for (size_t i = 0; i < expected.size(); i += 4) {
        const uint8_t a = source.samples[i + 3];
        // Alpha 0 and 255 alone would never exercise the rounding, so at least one value in
        // between is required of the picture.
        translucent = translucent || (a > 0 && a < 255);
        for (size_t k = 0; k < 3; ++k) expected[i + k] = Premultiplied(source.samples[i + k], a);
    }
    EXPECT_TRUE(translucent) << "the example shows soft edges";
    EXPECT_EQ(expected, decoded.samples);
}

// Takes the expected name and version from the plug-in's description, so that raising the version
// there makes this test fail until both tools and the install notes agree.
TEST(ToolVersion, BothToolsPrintThePluginsVersionFromItsDescription) {
    std::ifstream file(KARVOS_SOURCE_DIR "/packaging/plugin.json");
    const nlohmann::json description = nlohmann::json::parse(file);
    // One number holds both parts, the major version in the upper 16 bits and the minor in the
    // lower: 65538, or 0x10002, reads as 1.2.
    const uint32_t version = description["version"];
    const std::string expected = "(" + description["name"].get<std::string>() + ") " +
                                 std::to_string(version >> 16) + "." +
                                 std::to_string(version & 0xFFFF) + "\n";
    for (const char* program : {VLMTOOL_PROGRAM, SIMHOST_PROGRAM}) {
        SCOPED_TRACE(program);
        const test_process::ProgramRun run = test_process::RunProgram(program, {"--version"});
        EXPECT_EQ(0, run.exit_code) << run.err;
        EXPECT_NE(std::string::npos, run.out.find(expected)) << run.out;
        // The first line break must be the last character, so nothing may follow the version line.
        EXPECT_EQ(run.out.size() - 1, run.out.find('\n')) << "one line: " << run.out;
    }
    // INSTALL.md states the same version.
    const std::string text = Slurp(KARVOS_SOURCE_DIR "/packaging/INSTALL.md");
    EXPECT_NE(std::string::npos, text.find("version " + std::to_string(version >> 16) + "." +
                                           std::to_string(version & 0xFFFF)))
        << "packaging/INSTALL.md names another version than packaging/plugin.json";
}
