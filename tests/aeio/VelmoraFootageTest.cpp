// Opening, drawing and disposing texture footage through the simulated host.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ModuleHost.h"
#include "SanitizerCheck.h"
#include "TextureBytes.h"
#include "aeio/VelmoraHandlers.h"

namespace {

using fixture::ModuleHost;
using fixture::PatternTexture;
using fixture::Texture;
using fixture::TextureFile;

// Both texts are compared for equality with the host's whole message list, so a change of wording
// in the module has to be made here too.
constexpr char kLoadError[] = "There was an error loading the file.";
constexpr char kDrawError[] = "There was an error drawing the frame.";

// A pixel as plain bytes, alpha first, with the equality and stream output that gtest needs to
// compare two pixels and print them on a mismatch.
struct Argb {
    unsigned char a, r, g, b;
    bool operator==(const Argb& o) const { return a == o.a && r == o.r && g == o.g && b == o.b; }
};

std::ostream& operator<<(std::ostream& os, const Argb& p) {
    // Without the casts the channels would be streamed as characters, not as numbers.
    return os << "{" << int(p.a) << ", " << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << "}";
}

Argb Of(const PF_Pixel& p) { return {p.alpha, p.red, p.green, p.blue}; }

// The pixel the texture should draw at (x, y): its samples, its first alpha channel or
// opaque; black (and transparent with alpha) where no line was written.
Argb Expected(const Texture& t, int64_t x, int64_t y) {
    // A negative rows_written means that every row has its line. With height 4 and rows_written 2,
    // rows 2 and 3 take the branch below.
    const int64_t rows = t.rows_written < 0 ? t.height : t.rows_written;
    if (y >= rows) {
        return {static_cast<unsigned char>(t.alphas.empty() ? 0xFF : 0), 0, 0, 0};
    }
    // Samples lie row by row without gaps. In a texture 7 wide, pixel (2, 1) has index 9: alpha
    // and grey are read at 9, RGB at 27, 28 and 29.
    const size_t i = static_cast<size_t>(y * t.width + x);
    const unsigned char a = t.alphas.empty() ? 0xFF : t.alphas[0][i];
    // Mode 2 has one sample a pixel, which is repeated in red, green and blue; the other textures
    // used here have three.
    if (t.mode == 2) {
        return {a, t.samples[i], t.samples[i], t.samples[i]};
    }
    return {a, t.samples[3 * i], t.samples[3 * i + 1], t.samples[3 * i + 2]};
}

// Calls the module's draw handler through the registered function block.
A_Err Draw(ModuleHost& m, AEIO_InSpecH in, PF_EffectWorld* world) {
    AEIO_DrawSparseFramePB request{};
    request.rs = {{1, 1}, {1, 1}};
    request.required_region = {0, 0, 0, 0};  // all of it
    // A start value other than 0 lets the check after the call notice a handler that clears the
    // flags as well as one that sets them.
    AEIO_DrawingFlags flags = 0x5A;
    const A_Err err = m.host.Registered().io_modules.at(0).block.AEIO_DrawSparseFrame(
        m.Basic(), in, &request, world, &flags);
    EXPECT_EQ(flags, 0x5A) << "the drawing flags are neither read nor written";
    return err;
}

// The module's handler runs first, because it asks the host for the in-spec's block; only then is
// the in-spec dropped, and that happens even when the handler fails. The handle must not be used
// after this call.
A_Err Dispose(ModuleHost& m, AEIO_InSpecH in) {
    const A_Err err = m.host.Registered().io_modules.at(0).block.AEIO_DisposeInSpec(m.Basic(), in);
    m.host.DropInSpec(in);
    return err;
}

// Fills every pixel of the world with the marker, to see what drawing leaves alone.
void Fill(PF_EffectWorld* w, PF_Pixel marker) {
    for (A_long y = 0; y < w->height; ++y) {
        // Each row is found by a byte offset from data, with rowbytes as a signed step, so a world
        // whose rows run upwards in memory is filled by the same loop. Only width pixels a row are
        // written, which leaves the padding as it was for the later PaddingIntact check.
        PF_Pixel* row = reinterpret_cast<PF_Pixel*>(reinterpret_cast<unsigned char*>(w->data) +
                                                    static_cast<std::ptrdiff_t>(y) * w->rowbytes);
        for (A_long x = 0; x < w->width; ++x) row[x] = marker;
    }
}

// Opens a 100 x 50 texture for each case, reads back what the module told the host about the
// in-spec, and checks that disposing then leaves nothing allocated.
TEST(VelmoraFootage, DescribesTheTextureToTheHost) {
    struct Case {
        const char* what;
        int64_t mode;
        int alphaChannels;
        // With 0 here the module gives no alpha label even to a texture with alpha, while the
        // depth stays 32.
        A_long hostVersionFlag;
        A_short depth;
        bool label;
    };
    // The depth follows the presence of alpha alone: grey with alpha is 32 just as RGB with alpha
    // is, and a second alpha channel adds nothing. The label needs both alpha and the host's flag.
    const Case cases[] = {
        {"RGB with alpha", 4, 1, 1, 32, true},
        {"RGB with alpha on an older host", 4, 1, 0, 32, false},
        {"RGB without alpha", 4, 0, 1, 24, false},
        {"grey with alpha", 2, 1, 1, 32, true},
        {"two alpha channels", 4, 2, 1, 32, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempDir dir;
        const std::string path =
            dir.Write("t.vlm", TextureFile(PatternTexture(100, 50, c.mode, c.alphaChannels)));
        ModuleHost m(c.hostVersionFlag);
        AEIO_InSpecH in;
        ASSERT_EQ(m.Open(path, &in), 0);
        const simhost::InSpec& record = m.InSpecRecord(in);
        EXPECT_NE(record.options, nullptr);
        EXPECT_EQ(record.depth, std::optional<A_short>(c.depth));
        ASSERT_TRUE(record.duration.has_value());
        EXPECT_EQ(record.duration->value, 0);
        EXPECT_EQ(record.duration->scale, 30u);
        EXPECT_EQ(record.width, std::optional<A_long>(100));
        EXPECT_EQ(record.height, std::optional<A_long>(50));
        // The size is 6 bytes a pixel, 30000 here, in every case: neither the colour mode nor the
        // number of alpha channels changes it.
        EXPECT_EQ(record.size, std::optional<AEIO_FileSize>(100 * 50 * 6));
        // A_Fixed has 16 fraction bits, so this is 30 x 65536, or 30 frames a second.
        EXPECT_EQ(record.native_fps, std::optional<A_Fixed>(0x1E0000));
        // An assertion, not an expectation, since the lines below read through the optional.
        ASSERT_EQ(record.alpha_label.has_value(), c.label);
        if (c.label) {
            EXPECT_EQ(record.alpha_label->version, 0x0101);
            EXPECT_EQ(AEIO_AlphaFlags{record.alpha_label->flags}, 1u);  // packed: read by value
            EXPECT_EQ(record.alpha_label->red, 0);
            EXPECT_EQ(record.alpha_label->green, 0);
            EXPECT_EQ(record.alpha_label->blue, 0);
            EXPECT_EQ(record.alpha_label->alpha, 1);
        }
        // The in-spec's options are the memory handle itself, so the host's own record of the
        // block can be looked up with it.
        const simhost::MemBlock* block =
            m.host.MemBlockOf(static_cast<AEGP_MemHandle>(record.options));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->what, "optionsH");
        EXPECT_EQ(block->size, sizeof(tagVelmoraHeader));
        // Opening has to give back its lock: the block rests unlocked between calls, and drawing
        // locks it anew.
        EXPECT_EQ(block->locks, 0);
        EXPECT_TRUE(m.host.Messages().empty());
        EXPECT_EQ(Dispose(m, in), 0);
        EXPECT_TRUE(m.host.AccountingClean());
    }
}

// The host runs the whole path here, opening, drawing and disposing in one ImportFile call, and
// the frame it kept is compared pixel by pixel with Expected.
TEST(VelmoraFootage, ImportDrawsTheTexturePixels) {
    Texture grey = PatternTexture(6, 4, 2, 1);
    // Flat values make the result easy to state: every pixel must be {127, 64, 64, 64}. The grey
    // reaches all three colours unchanged, so it is not multiplied by the alpha.
    std::fill(grey.samples.begin(), grey.samples.end(), 0x40);
    std::fill(grey.alphas[0].begin(), grey.alphas[0].end(), 0x7F);
    Texture halfWithAlpha = PatternTexture(6, 4, 4, 1);
    halfWithAlpha.rows_written = 2;
    Texture halfOpaque = PatternTexture(6, 4, 4, 0);
    halfOpaque.rows_written = 2;
    struct Case {
        const char* what;
        Texture texture;
    };
    const Case cases[] = {
        {"RGB with alpha", PatternTexture(7, 5, 4, 1)},
        {"RGB without alpha is opaque", PatternTexture(7, 5, 4, 0)},
        {"grey 0x40 at alpha 0x7F", grey},
        {"the first of two alpha channels", PatternTexture(5, 3, 4, 2)},
        {"rows no line wrote are black and clear", halfWithAlpha},
        {"rows no line wrote are opaque black", halfOpaque},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempDir dir;
        const std::string path = dir.Write("t.vlm", TextureFile(c.texture));
        ModuleHost m;
        const simhost::ImportReport report = m.host.ImportFile(path);
        ASSERT_TRUE(report.Succeeded()) << report.problem;
        EXPECT_EQ(report.importer, "Velmora 3D");
        EXPECT_EQ(report.dispose_result, std::optional<A_Err>(0));
        const simhost::FrameWorld* frame = m.host.LastFrame();
        ASSERT_NE(frame, nullptr);
        // The sizes must agree before the loops start, because they index both the frame and the
        // samples by the texture's size.
        ASSERT_EQ(frame->Width(), c.texture.width);
        ASSERT_EQ(frame->Height(), c.texture.height);
        for (int64_t y = 0; y < c.texture.height; ++y) {
            for (int64_t x = 0; x < c.texture.width; ++x) {
                ASSERT_EQ(Of(frame->Pixel(x, y)), Expected(c.texture, x, y))
                    << "(" << x << ", " << y << ")";
            }
        }
        EXPECT_TRUE(frame->PaddingIntact());
        EXPECT_TRUE(m.host.Messages().empty());
        EXPECT_TRUE(m.host.AccountingClean());
    }
}

// Draws into worlds of other sizes and row orders after filling them with a marker, so that each
// pixel shows whether drawing wrote it or left it alone.
TEST(VelmoraFootage, DrawsUnscaledIntoTheTopLeftOfAnyWorld) {
    struct Case {
        const char* what;
        int64_t textureWidth, textureHeight;
        A_long worldWidth, worldHeight;
        bool bottomUp;
    };
    // With the 10 x 5 texture in a 20 x 10 world, pixel (9, 4) comes from the texture and (10, 4)
    // keeps the marker. For the empty world the comparing loops do not run; that case shows that
    // drawing returns 0 and leaves the padding alone.
    const Case cases[] = {
        {"a smaller world gets the top-left part", 64, 48, 32, 24, false},
        {"a larger world changes only the top-left", 10, 5, 20, 10, false},
        {"rows upwards in memory", 9, 6, 9, 6, true},
        {"wider but shorter, rows upwards", 4, 8, 8, 4, true},
        {"an empty world", 4, 4, 0, 0, false},
    };
    const PF_Pixel marker = {1, 2, 3, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Texture texture = PatternTexture(c.textureWidth, c.textureHeight, 4, 1);
        fixture::TempDir dir;
        const std::string path = dir.Write("t.vlm", TextureFile(texture));
        ModuleHost m;
        AEIO_InSpecH in;
        ASSERT_EQ(m.Open(path, &in), 0);
        simhost::FrameWorld frame(c.worldWidth, c.worldHeight, 16, c.bottomUp);
        Fill(frame.World(), marker);
        ASSERT_EQ(Draw(m, in, frame.World()), 0);
        for (A_long y = 0; y < c.worldHeight; ++y) {
            for (A_long x = 0; x < c.worldWidth; ++x) {
                const Argb expected = x < c.textureWidth && y < c.textureHeight
                                          ? Expected(texture, x, y)
                                          : Of(marker);
                ASSERT_EQ(Of(frame.Pixel(x, y)), expected) << "(" << x << ", " << y << ")";
            }
        }
        EXPECT_TRUE(frame.PaddingIntact());
        EXPECT_EQ(Dispose(m, in), 0);
        EXPECT_TRUE(m.host.Messages().empty());
        EXPECT_TRUE(m.host.AccountingClean());
    }
}

TEST(VelmoraFootage, DrawingWithoutABlockOrAWorld) {
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(4, 4, 4, 0)));

    // An in-spec without a block: nothing drawn, nothing said.
    {
        ModuleHost m;
        // No file was opened for this in-spec, so it holds no block. Drawing and disposing both
        // take that as nothing to do and return 0.
        AEIO_InSpecH in = m.host.NewInSpec();
        simhost::FrameWorld frame(4, 4);
        Fill(frame.World(), {9, 9, 9, 9});
        EXPECT_EQ(Draw(m, in, frame.World()), 0);
        EXPECT_EQ(Of(frame.Pixel(0, 0)), (Argb{9, 9, 9, 9}));
        EXPECT_TRUE(m.host.Messages().empty());
        EXPECT_EQ(Dispose(m, in), 0);
        EXPECT_TRUE(m.host.AccountingClean());
    }
    // No world, or a world without pixels: 3 and one report, the block unlocked again.
    struct Case {
        const char* what;
        bool world;
    };
    for (const Case& c : {Case{"no world", false}, Case{"a world without pixels", true}}) {
        SCOPED_TRACE(c.what);
        ModuleHost m;
        AEIO_InSpecH in;
        ASSERT_EQ(m.Open(path, &in), 0);
        // The pixel pointer stays null from the initialisation, while the size and the 16 bytes a
        // row describe a proper 4 x 4 world. So it is the null pointer alone that makes the draw
        // fail.
        PF_EffectWorld empty{};
        empty.width = 4;
        empty.height = 4;
        empty.rowbytes = 16;
        EXPECT_EQ(Draw(m, in, c.world ? &empty : nullptr), 3);
        EXPECT_EQ(m.host.MessageTexts(), std::vector<std::string>{kDrawError});
        EXPECT_EQ(Dispose(m, in), 0);
        // Clean accounts after disposing show that the failed draw neither kept its lock nor lost
        // the block.
        EXPECT_TRUE(m.host.AccountingClean());
    }
}

// Every kind of unreadable file must end the same way: error 3, one message, no block attached and
// nothing described. Drawing and disposing afterwards must then be quiet.
TEST(VelmoraFootage, UnreadableFilesFailWithOneReport) {
    Texture cut = PatternTexture(8, 8, 4, 1);
    const std::string whole = TextureFile(cut);
    fixture::ContainerBytes modeThree;
    // The header and the pixel line are both complete, and the four bytes fill two pixels of two
    // channels, so what is left to refuse is the colour mode.
    modeThree.Start(502, 0).Start(fixture::FourCC("VlTx"), 1).Long(2).Long(1).Long(3).End();
    fixture::PixelLines(modeThree, 2, 2, 1, 2, {1, 2, 3, 4});
    modeThree.End().End();
    fixture::ContainerBytes linesFirst;
    linesFirst.Start(502, 0);
    // Both chunks are complete and only their order is turned round: the lines come before the
    // header that gives the size they belong to.
    fixture::PixelLines(linesFirst, 2, 1, 1, 3, {1, 2, 3});
    linesFirst.Start(fixture::FourCC("VlTx"), 1).Long(1).Long(1).Long(4).End().End();
    fixture::ContainerBytes negative;
    negative.Start(502, 0).Start(fixture::FourCC("VlTx"), 1).Long(-5).Long(2).Long(4).End().End();
    std::string wrongIdentification = whole;
    // One byte is changed, at offset 8; the first eight bytes and everything after it stay as in
    // the readable file.
    wrongIdentification[8] = 'X';

    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // none: the file is not there
    };
    const Case cases[] = {
        {"a missing file", std::nullopt},
        {"an empty file", std::string()},
        {"not a container", std::string("just some text, no texture in here")},
        {"another container", wrongIdentification},
        {"cut short among the alpha lines", whole.substr(0, whole.size() - 40)},
        {"cut short among the colour lines", whole.substr(0, whole.size() / 3)},
        {"colour mode 3", modeThree.Bytes()},
        {"pixel lines before the header", linesFirst.Bytes()},
        {"a negative width", negative.Bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempDir dir;
        // No value and an empty string are different cases: the first gives a path where nothing
        // was written, the second a file that exists with zero bytes.
        const std::string path = c.bytes ? dir.Write("bad.vlm", *c.bytes) : dir.Path("missing.vlm");
        ModuleHost m;
        AEIO_InSpecH in;
        // Open hands back the in-spec even when opening fails, so its record can be looked at and
        // drawing and disposing can be tried on it.
        EXPECT_EQ(m.Open(path, &in), 3);
        EXPECT_EQ(m.host.MessageTexts(), std::vector<std::string>{kLoadError});
        EXPECT_EQ(m.InSpecRecord(in).options, nullptr) << "nothing attached";
        EXPECT_FALSE(m.InSpecRecord(in).depth.has_value()) << "nothing described";
        EXPECT_TRUE(m.host.AccountingClean()) << "the block made for the file is freed";
        simhost::FrameWorld frame(2, 2);
        // The failed opening attached no block, so this draw returns 0 without a message, and the
        // count below stays at 1.
        EXPECT_EQ(Draw(m, in, frame.World()), 0);
        EXPECT_EQ(Dispose(m, in), 0);
        EXPECT_EQ(m.host.MessageTexts().size(), 1u);
    }

    // A path that names no file in any encoding (a lone surrogate).
    ModuleHost m;
    AEIO_InSpecH in = m.host.NewInSpec();
    // 0xD800 is the first half of a surrogate pair and '.' is not a second half, so the path has
    // no valid UTF-8 form. It goes straight to InitInSpecFromFile as code units because the path
    // given to Open is a byte string.
    const A_UTF16Char lone[] = {'/', 't', 0xD800, '.', 'v', 'l', 'm', 0};
    EXPECT_EQ(InitInSpecFromFile(m.Basic(), lone, in), 3);
    EXPECT_EQ(m.host.MessageTexts(), std::vector<std::string>{kLoadError});
    EXPECT_TRUE(m.host.AccountingClean());
}

// Opening starts an in-spec's life: a failure told before under the same handle, by an in-spec
// the host never disposed of, does not silence this one's.
TEST(VelmoraFootage, AnInSpecOpenedAgainTellsOfItsOwnFailure) {
    fixture::TempDir dir;
    const std::string path = dir.Write("bad.vlm", "no texture in here");
    ModuleHost m;
    AEIO_InSpecH in;
    EXPECT_EQ(m.Open(path, &in), 3);
    const std::u16string path16 = fixture::Utf16(path);
    // The same handle is opened again with no dispose between, so a module that remembers having
    // reported for this handle must forget it here, or the second message would be missing.
    EXPECT_EQ(InitInSpecFromFile(m.Basic(), fixture::Units(path16), in), 3);
    EXPECT_EQ(m.host.MessageTexts(), (std::vector<std::string>{kLoadError, kLoadError}));
    EXPECT_EQ(Dispose(m, in), 0);
}

// Makes one host call at a time fail during opening and checks the error returned, whether it was
// reported, and that locks, suites and blocks balance afterwards.
TEST(VelmoraFootage, HostFailuresWhileOpening) {
    struct Case {
        const char* what;
        std::function<void(simhost::Host&)> fault;
        A_Err expected;
        // The hand-over of the block divides the cases. A failure up to and including
        // AEGP_SetInSpecOptionsHandle leaves nothing attached, so the module frees the block
        // itself; a later one leaves the block with the in-spec, and disposing frees it.
        bool attached;  // the block stays with the in-spec
        bool reported;
        // Handles the host refused to unlock: their lock is the host's, and the module unlocks
        // once only, never again in the hope that the host then takes it.
        std::size_t lockedByHost = 0;
    };
    // Calls of an operation are counted from 1, so nth = 1 picks the first one.
    auto fail = [](const char* op, A_Err code, std::uint64_t nth = 0) {
        return [=](simhost::Host& h) { h.FailCall(op, code, nth); };
    };
    auto missing = [](const char* suite, A_long version) {
        return [=](simhost::Host& h) { h.SuiteUnavailable(suite, version); };
    };
    // The host calls fail with different codes, which shows that each code comes back unchanged.
    // Two cases have no code of the host to pass on: a null handle from a call that succeeded
    // becomes A_Err_ALLOC, and a missing suite becomes 516.
    const Case cases[] = {
        // Out of memory is the host's to tell: the module says nothing.
        {"no memory handle", fail("AEGP_NewMemHandle", 4), 4, false, false},
        {"a null memory handle", [](simhost::Host& h) { h.NullHandle("AEGP_NewMemHandle"); },
         A_Err_ALLOC, false, false},
        {"the block cannot be locked", fail("AEGP_LockMemHandle", 21, 1), 21, false, true},
        {"the block cannot be unlocked", fail("AEGP_UnlockMemHandle", 22, 1), 22, false, true, 1},
        {"the in-spec refuses the block", fail("AEGP_SetInSpecOptionsHandle", 23), 23, false, true},
        {"depth", fail("AEGP_SetInSpecDepth", 24), 24, true, true},
        {"duration", fail("AEGP_SetInSpecDuration", 25), 25, true, true},
        {"dimensions", fail("AEGP_SetInSpecDimensions", 26), 26, true, true},
        {"size", fail("AEGP_SetInSpecSize", 27), 27, true, true},
        {"frame rate", fail("AEGP_SetInSpecNativeFPS", 28), 28, true, true},
        {"alpha label", fail("AEGP_SetInSpecAlphaLabel", 29), 29, true, true},
        {"no Memory suite", missing(kAEGPMemorySuite, kAEGPMemorySuiteVersion1), 516, false, false},
        {"no IO In suite", missing(kAEGPIOInSuite, kAEGPIOInSuiteVersion4), 516, false, false},
        // Failures are told through the basic data's message function, which needs no suite.
        {"no Utility suite",
         [](simhost::Host& h) {
             // The depth failure is there to give the module something to report while the Utility
             // suite is missing.
             h.FailCall("AEGP_SetInSpecDepth", 24);
             h.SuiteUnavailable(kAEGPUtilitySuite, kAEGPUtilitySuiteVersion3);
         },
         24, true, true},
    };
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(8, 4, 4, 1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModuleHost m;
        // The fault is set on the finished host before Open, so it meets the opening calls and not
        // the module's registration.
        c.fault(m.host);
        AEIO_InSpecH in;
        EXPECT_EQ(m.Open(path, &in), c.expected);
        EXPECT_EQ(m.host.MessageTexts(),
                  c.reported ? std::vector<std::string>{kLoadError} : std::vector<std::string>{});
        EXPECT_EQ(m.InSpecRecord(in).options != nullptr, c.attached);
        EXPECT_TRUE(m.host.GetAccounting().suites_unreleased.empty());
        EXPECT_EQ(m.host.GetAccounting().memory_handles_locked, c.lockedByHost);
        EXPECT_LE(m.host.CallCount("AEGP_UnlockMemHandle"), m.host.CallCount("AEGP_LockMemHandle"))
            << "never more unlocks than locks";
        // The two cases that end with 516 are not disposed of: their suite is still unavailable,
        // and no block was attached that would need freeing.
        if (c.attached || c.expected != 516) {
            EXPECT_EQ(Dispose(m, in), 0);
        }
        // Works on a copy so that the locks, already compared with lockedByHost, can be set to 0
        // and Clean() can judge the rest. When the unlock was refused, one lock remains although
        // the block itself is gone.
        simhost::Accounting a = m.host.GetAccounting();
        EXPECT_EQ(a.memory_handles_locked, c.lockedByHost);
        a.memory_handles_locked = 0;
        EXPECT_TRUE(a.Clean()) << "no block, no texture left behind";
    }
}

// Opens a good texture first and only then sets the fault, so the failure falls into the draw or
// the dispose that follows.
TEST(VelmoraFootage, HostFailuresWhileDrawingAndDisposing) {
    struct Case {
        const char* what;
        std::function<void(simhost::Host&)> fault;
        A_Err draw;
        bool drawReported;
        A_Err dispose;
    };
    // Faults on the calls after the opening ones.
    auto next = [](const char* op, A_Err code) {
        // The count is read when the fault is applied, not when the table is built. If opening had
        // locked the block twice, nth would be 3, the first lock made by the draw.
        return [=](simhost::Host& h) { h.FailCall(op, code, h.CallCount(op) + 1); };
    };
    // Each fault strikes once. The first four are used up by the draw, so the dispose after it
    // succeeds; drawing never frees the block, so the last one passes the draw and comes out of
    // the dispose as 34. The failed AcquireSuite returns 516 and not its own 41, and without a
    // message.
    const Case cases[] = {
        {"the in-spec gives no block", next("AEGP_GetInSpecOptionsHandle", 31), 31, true, 0},
        {"the block cannot be locked", next("AEGP_LockMemHandle", 32), 32, true, 0},
        {"the block cannot be unlocked",
         [](simhost::Host& h) {
             h.FailCall("AEGP_UnlockMemHandle", 33, h.CallCount("AEGP_UnlockMemHandle") + 1);
         },
         33, true, 0},
        {"the IO In suite cannot be had", next("AcquireSuite", 41), 516, false, 0},
        {"the block cannot be freed", next("AEGP_FreeMemHandle", 34), 0, false, 34},
    };
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(3, 3, 4, 0)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModuleHost m;
        AEIO_InSpecH in;
        ASSERT_EQ(m.Open(path, &in), 0);
        c.fault(m.host);
        simhost::FrameWorld frame(3, 3);
        EXPECT_EQ(Draw(m, in, frame.World()), c.draw);
        EXPECT_EQ(m.host.MessageTexts(), c.drawReported ? std::vector<std::string>{kDrawError}
                                                        : std::vector<std::string>{});
        EXPECT_EQ(Dispose(m, in), c.dispose);
        EXPECT_EQ(m.host.MessageTexts().size(), c.drawReported ? 1u : 0u) << "disposing is quiet";
        // Only the suites are checked here, since a refused unlock or free can rightly leave a
        // lock or a block in the host's accounts.
        EXPECT_TRUE(m.host.GetAccounting().suites_unreleased.empty());
    }
    // Disposing when the in-spec cannot say which block it holds: the block stays, and a
    // later dispose frees it.
    ModuleHost m;
    AEIO_InSpecH in;
    ASSERT_EQ(m.Open(path, &in), 0);
    m.host.FailCall("AEGP_GetInSpecOptionsHandle", 35,
                    m.host.CallCount("AEGP_GetInSpecOptionsHandle") + 1);
    // Calls the handler itself and not the Dispose helper, which would also drop the in-spec and
    // leave the second attempt nothing to work on.
    EXPECT_EQ(My_DisposeInSpec(m.Basic(), in), 35);
    // The block is still allocated at this point, so the accounts must not be clean; the second
    // dispose, whose lookup works again, frees it.
    EXPECT_FALSE(m.host.AccountingClean());
    EXPECT_EQ(Dispose(m, in), 0);
    EXPECT_TRUE(m.host.Messages().empty());
    EXPECT_TRUE(m.host.AccountingClean());
}

// Opens a second file on an in-spec that already holds a block. The old block must be freed and
// the description replaced, or each reopening would leak a whole texture.
TEST(VelmoraFootage, OpeningAgainReleasesThePreviousBlock) {
    fixture::TempDir dir;
    const std::string first = dir.Write("a.vlm", TextureFile(PatternTexture(16, 16, 4, 1)));
    const std::string second = dir.Write("b.vlm", TextureFile(PatternTexture(2, 2, 2, 0)));
    ModuleHost m;
    AEIO_InSpecH in;
    ASSERT_EQ(m.Open(first, &in), 0);
    const void* firstBlock = m.InSpecRecord(in).options;
    const std::u16string path16 = fixture::Utf16(second);
    ASSERT_EQ(InitInSpecFromFile(m.Basic(), fixture::Units(path16), in), 0);
    EXPECT_NE(m.InSpecRecord(in).options, firstBlock);
    // The host may have dropped its record of the old block or kept it marked as freed; either one
    // shows the release.
    EXPECT_TRUE(
        m.host.MemBlockOf(static_cast<AEGP_MemHandle>(const_cast<void*>(firstBlock))) == nullptr ||
        m.host.MemBlockOf(static_cast<AEGP_MemHandle>(const_cast<void*>(firstBlock)))->freed);
    // The values now come from the second file: 24 bits because it has no alpha, and a width of 2
    // where the first had 16.
    EXPECT_EQ(m.InSpecRecord(in).depth, std::optional<A_short>(24));
    EXPECT_EQ(m.InSpecRecord(in).width, std::optional<A_long>(2));
    EXPECT_EQ(Dispose(m, in), 0);
    EXPECT_TRUE(m.host.AccountingClean());
}

TEST(VelmoraFootage, PathsAreOpenedInTheFileSystemsOwnForm) {
    // Keeping only the low byte of each code unit would turn "Ł.vlm" (U+0141) into "A.vlm".
    Texture red = PatternTexture(2, 2, 4, 0);
    std::fill(red.samples.begin(), red.samples.end(), 0);
    for (size_t i = 0; i < red.samples.size(); i += 3) red.samples[i] = 0xFF;
    Texture green = red;
    std::fill(green.samples.begin(), green.samples.end(), 0);
    for (size_t i = 1; i < green.samples.size(); i += 3) green.samples[i] = 0xFF;

    fixture::TempDir dir;
    // This green file stands where a shortened "Ł.vlm" would lead. Opening it would succeed, so
    // only the colour of the drawn pixel tells that the wrong file was read.
    dir.Write("A.vlm", TextureFile(green));
    // The names hold characters of two, three and four bytes in UTF-8. The last one lies above
    // U+FFFF and so needs a surrogate pair in the host's UTF-16 path.
    for (const char* name :
         {"\xC5\x81.vlm", "\xE6\x96\x87\xE5\xAD\x97.vlm", "\xF0\x9F\x8E\xA8 paint.vlm"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.Write(name, TextureFile(red));
        ModuleHost m;
        const simhost::ImportReport report = m.host.ImportFile(path);
        ASSERT_TRUE(report.Succeeded()) << report.problem;
        EXPECT_EQ(Of(m.host.LastFrame()->Pixel(1, 1)), (Argb{0xFF, 0xFF, 0, 0}));
    }
}

TEST(VelmoraFootage, AThousandImportsLeaveNothingBehind) {
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(64, 64, 4, 1)));
    // One host serves all the imports, so whatever a single import leaves behind adds up until the
    // checks at the end.
    ModuleHost m;
    ASSERT_TRUE(m.host.ImportFile(path).Succeeded());  // warm up the host's records
    const std::optional<size_t> before = fixture::HeapInUse();
    for (int i = 0; i < 1000; ++i) {
        const simhost::ImportReport report = m.host.ImportFile(path);
        ASSERT_TRUE(report.Succeeded()) << "import " << i;
    }
    EXPECT_TRUE(m.host.AccountingClean());
    // Each import decodes 64 x 64 x 8 bytes; a thousand leaked textures would be 32 MiB. The
    // host's own records of a thousand imports stay far below the bound. Where the heap cannot
    // be measured, the leak checker of the sanitizer build judges the run.
    if (before) {
        // A decoded texture takes 32 KiB, so the 4 MiB allowed here equal 128 of them: a leak in
        // one import out of eight would already break the bound.
        EXPECT_LT(*fixture::HeapInUse(), *before + 4 * 1024 * 1024);
    }
}

}  // namespace
