// Texture footage along the host's whole life: drawing at reduced resolutions and into
// regions, saving and reopening a project, the memory budget of the module's texture store,
// disposing whatever the host does with the block, and every value the host reads back.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ModuleHost.h"
#include "TextureBytes.h"
#include "aeio/TextureStore.h"
#include "aeio/VelmoraHandlers.h"
#include "simhost/FrameWorld.h"

namespace {

using fixture::ModuleHost;
using fixture::PatternTexture;
using fixture::TextureFile;

constexpr char kDrawError[] = "There was an error drawing the frame.";
// Alpha, red, green, blue: four different values. A pixel that still holds them all counts as not
// drawn; an opaque draw would already change the alpha from 0x11 to 0xFF.
constexpr PF_Pixel kMarker = {0x11, 0x22, 0x33, 0x44};

bool Same(const PF_Pixel& a, const PF_Pixel& b) {
    return a.alpha == b.alpha && a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// at() throws when no module was registered, so a failed registration ends the test there instead
// of reading past the list.
const AEIO_FunctionBlock4& Block(ModuleHost& m) {
    return m.host.Registered().io_modules.at(0).block;
}

// Draws at num/den on both axes. The default region is empty, which asks for the whole scaled
// texture; the flags the handler may set are not looked at.
A_Err DrawAt(ModuleHost& m, AEIO_InSpecH in, simhost::FrameWorld* world, A_long num, A_u_long den,
             A_LRect region = {0, 0, 0, 0}) {
    AEIO_DrawSparseFramePB request{};
    request.rs = {{num, den}, {num, den}};
    request.required_region = region;
    AEIO_DrawingFlags flags = 0;
    return Block(m).AEIO_DrawSparseFrame(m.Basic(), in, &request, world->World(), &flags);
}

// The module disposes first, while the host still knows the in-spec, and only then does the host
// drop it. The result is the module's own.
A_Err Dispose(ModuleHost& m, AEIO_InSpecH in) {
    const A_Err err = Block(m).AEIO_DisposeInSpec(m.Basic(), in);
    m.host.DropInSpec(in);
    return err;
}

// Restores the store's budget when a test that changed it ends.
class BudgetScope {
  public:
    // SetBudgetBytes returns the budget it replaces. The module's store is shared by the whole
    // process, so the destructor puts that value back, also when a failed ASSERT leaves the test
    // early.
    explicit BudgetScope(uint64_t bytes) : before_(TextureStore::Module().SetBudgetBytes(bytes)) {}
    ~BudgetScope() { TextureStore::Module().SetBudgetBytes(before_); }

  private:
    uint64_t before_;
};

// The world pixel the mean rule gives at (X, Y) for scale num/den, worked out from the
// bitmap's values one texture pixel at a time, in floating point.
PF_Pixel ReferenceMean(const BaseBitmap& bitmap, int64_t X, int64_t Y, int64_t num, int64_t den) {
    // The texture pixels from start up to, not including, end that world pixel i covers. At 2/3 of
    // width 10, pixel 0 covers 0 to 1, pixel 1 covers 1 to 3 and pixel 6 covers 9 to 10. At 1/2 of
    // width 7, pixel 3 would cover 6 to 8 and is cut to 7. The lower bound of one pixel matters
    // only for scales above 1/1.
    auto span = [&](int64_t i, int64_t size, int64_t* start, int64_t* end) {
        *start = i * den / num;
        *end = std::min(std::max((i + 1) * den / num, *start + 1), size);
    };
    int64_t x0, x1, y0, y1;
    span(X, bitmap.width, &x0, &x1);
    span(Y, bitmap.height, &y0, &y1);
    double a = 0, r = 0, g = 0, b = 0;
    for (int64_t y = y0; y < y1; ++y) {
        for (int64_t x = x0; x < x1; ++x) {
            // Alpha starts opaque and keeps that value where the bitmap has no alpha channel.
            unsigned short red, green, blue, alpha = 0xFF;
            bitmap.GetPixel(x, y, &red, &green, &blue);
            if (bitmap.GetChannelCount() > 0) {
                bitmap.GetAlphaPixel(1, x, y, &alpha);
                // Alpha counts by its low byte, while the colours below count by their high byte.
                // The other halves must not influence a draw.
                alpha &= 0xFF;
            }
            a += alpha;
            r += red >> 8;
            g += green >> 8;
            b += blue >> 8;
        }
    }
    // Divides by the pixels really covered, so a cut span at the right or bottom edge is the mean
    // of fewer pixels and is not darkened.
    const double n = static_cast<double>((x1 - x0) * (y1 - y0));
    auto round = [n](double sum) { return static_cast<unsigned char>(std::floor(sum / n + 0.5)); };
    return {round(a), round(r), round(g), round(b)};
}

// The scaled size, rounded up so that a remainder still gets a world pixel: 7 at 1/2 gives (7 + 1)
// / 2 = 4.
int64_t Ceil(int64_t size, int64_t num, int64_t den) { return (size * num + den - 1) / den; }

// Random values in every bit of the stored bitmap, so that a wrong byte or a wrong mask shows.
void Scramble(AEIO_InSpecH in, unsigned seed) {
    // Find gives the store's own bitmap, not a copy, so later draws use the values written here.
    // Call this after opening and before drawing: a texture released in between is decoded from
    // its file again and loses them.
    std::shared_ptr<BaseBitmap> bitmap = TextureStore::Module().Find(in);
    ASSERT_NE(bitmap, nullptr);
    // A fixed seed gives the same values in every run, so a failure can be repeated.
    std::mt19937 random(seed);
    for (int64_t i = 0; i < 3 * bitmap->width * bitmap->height; ++i) {
        bitmap->pixels[i] = static_cast<unsigned short>(random());
    }
    // An opaque bitmap has no alpha buffer, and the null test then skips the loop.
    for (int64_t i = 0; bitmap->alpha != nullptr && i < bitmap->width * bitmap->height; ++i) {
        bitmap->alpha[i] = static_cast<unsigned short>(random());
    }
}

TEST(TextureLifecycle, ScaledDrawsAreTheMeanOfTheirTexturePixels) {
    struct Case {
        const char* what;
        int64_t width, height;
        A_long num;
        A_u_long den;
        int alphas;
    };
    // The thumbnail fractions bring the longer side to 160 or 120. The wide texture becomes 160 x
    // 52, as 97 * 160 / 301 is 51.6 and rounds up; the tall one becomes 24 x 120. The last case
    // has a fraction not in lowest terms, which must draw like its reduced form.
    const Case cases[] = {
        {"half of an odd size", 7, 5, 1, 2, 1},
        {"a third", 13, 11, 1, 3, 1},
        {"a quarter, opaque", 9, 7, 1, 4, 0},
        {"the thumbnail's fraction of a wide texture", 301, 97, 160, 301, 1},
        {"the thumbnail's fraction of a tall texture", 50, 257, 120, 257, 0},
        {"a strip one pixel wide", 1, 17, 1, 3, 1},
        {"a strip one pixel high", 17, 1, 1, 4, 1},
        {"2/3: some world pixels take one texture pixel, some two", 10, 8, 2, 3, 1},
        {"2/4 is 1/2", 6, 6, 2, 4, 1},
    };
    fixture::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path =
            dir.Write("t.vlm", TextureFile(PatternTexture(c.width, c.height, 4, c.alphas)));
        ModuleHost m;
        AEIO_InSpecH in;
        ASSERT_EQ(m.Open(path, &in), 0);
        Scramble(in, 7);
        // The store owns this bitmap and the reference does not keep it alive, so it is to be used
        // only while the texture stays in the store, before the in-spec is disposed.
        const BaseBitmap& bitmap = *TextureStore::Module().Find(in);
        const int64_t ww = Ceil(c.width, c.num, c.den), wh = Ceil(c.height, c.num, c.den);
        // Two more columns and a row: the world beyond the scaled texture keeps its pixels.
        simhost::FrameWorld world(static_cast<A_long>(ww + 2), static_cast<A_long>(wh + 1), 12,
                                  c.width % 2 == 1);
        world.Fill(kMarker);
        ASSERT_EQ(DrawAt(m, in, &world, c.num, c.den), 0);
        for (A_long y = 0; y < world.Height(); ++y) {
            for (A_long x = 0; x < world.Width(); ++x) {
                // Inside the scaled size the reference decides; in the spare columns and row the
                // marker must have survived.
                const PF_Pixel want =
                    x < ww && y < wh ? ReferenceMean(bitmap, x, y, c.num, c.den) : kMarker;
                const PF_Pixel& got = world.Pixel(x, y);
                ASSERT_TRUE(Same(got, want))
                    << "(" << x << ", " << y << "): got " << int(got.alpha) << "," << int(got.red)
                    << "," << int(got.green) << "," << int(got.blue) << " want " << int(want.alpha)
                    << "," << int(want.red) << "," << int(want.green) << "," << int(want.blue);
            }
        }
        EXPECT_TRUE(world.PaddingIntact());
        EXPECT_EQ(Dispose(m, in), 0);
        EXPECT_TRUE(m.host.Messages().empty());
        EXPECT_TRUE(m.host.AccountingClean());
    }
}

TEST(TextureLifecycle, MeansRoundHalvesUp) {
    // Two grey pixels 10 and 11 side by side at 1/2: the mean 10.5 draws as 11; 10 and 10 as 10.
    fixture::Texture t = PatternTexture(4, 1, 2, 0);
    // One sample for each pixel of the 4 x 1 grey texture. The count must stay width times height,
    // since the file writer reads that many.
    t.samples = {10, 11, 10, 10};
    fixture::TempDir dir;
    ModuleHost m;
    AEIO_InSpecH in;
    ASSERT_EQ(m.Open(dir.Write("t.vlm", TextureFile(t)), &in), 0);
    simhost::FrameWorld world(2, 1);
    ASSERT_EQ(DrawAt(m, in, &world, 1, 2), 0);
    // (10 + 11) / 2 is 10.5, which rounds up to 11. Cutting off the fraction, or rounding halves
    // to the even number, would give 10.
    EXPECT_EQ(world.Pixel(0, 0).red, 11);
    EXPECT_EQ(world.Pixel(1, 0).red, 10);
    // The texture was made without alpha channels, so it draws opaque.
    EXPECT_EQ(world.Pixel(0, 0).alpha, 0xFF);
    EXPECT_EQ(Dispose(m, in), 0);
}

TEST(TextureLifecycle, OnlyTheRequiredRegionIsDrawn) {
    struct Case {
        const char* what;
        A_long num;
        A_u_long den;
        // Left, top, right, bottom in world pixels after scaling, with right and bottom left out:
        // {2, 3, 7, 5} is five pixels wide and two high.
        A_LRect region;
        A_LRect drawn;  // what must come out drawn, in world pixels
    };
    // A 12 x 10 texture: 12 x 10 at 1/1, 6 x 5 at 1/2, into a 14 x 12 world.
    const Case cases[] = {
        {"empty: all of it", 1, 1, {0, 0, 0, 0}, {0, 0, 12, 10}},
        {"inside, at 1/1", 1, 1, {2, 3, 7, 5}, {2, 3, 7, 5}},
        {"inside, at 1/2", 1, 2, {1, 1, 4, 3}, {1, 1, 4, 3}},
        {"beyond the world and the texture", 1, 1, {-4, 8, 40, 40}, {0, 8, 12, 10}},
        {"right of left is empty: all of it", 1, 2, {5, 1, 2, 4}, {0, 0, 6, 5}},
        {"a single pixel", 1, 2, {5, 4, 6, 5}, {5, 4, 6, 5}},
        {"wholly outside the scaled texture", 1, 2, {8, 8, 12, 12}, {0, 0, 0, 0}},
    };
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(12, 10, 4, 1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModuleHost m;
        AEIO_InSpecH in;
        ASSERT_EQ(m.Open(path, &in), 0);
        Scramble(in, 3);
        simhost::FrameWorld all(14, 12), part(14, 12);
        all.Fill(kMarker);
        part.Fill(kMarker);
        // The full draw is the reference for the partial one. Both use the same scrambled bitmap,
        // so a region drawn from the wrong offset shows.
        ASSERT_EQ(DrawAt(m, in, &all, c.num, c.den), 0);
        ASSERT_EQ(DrawAt(m, in, &part, c.num, c.den, c.region), 0);
        for (A_long y = 0; y < 12; ++y) {
            for (A_long x = 0; x < 14; ++x) {
                const bool inside = x >= c.drawn.left && x < c.drawn.right && y >= c.drawn.top &&
                                    y < c.drawn.bottom;
                ASSERT_TRUE(Same(part.Pixel(x, y), inside ? all.Pixel(x, y) : kMarker))
                    << "(" << x << ", " << y << ")";
            }
        }
        EXPECT_EQ(Dispose(m, in), 0);
    }
}

// Saving: the flat options as the host writes them into a project file; the handle freed.
std::vector<unsigned char> Flatten(ModuleHost& m, AEIO_InSpecH in) {
    AEIO_Handle flatH;
    // Filled with a pattern so that a handler which reports success without setting the handle is
    // noticed: the host then finds no block for it.
    std::memset(&flatH, 0xCD, sizeof flatH);
    EXPECT_EQ(Block(m).AEIO_FlattenOptions(m.Basic(), in, &flatH), 0);
    const simhost::MemBlock* block = m.host.MemBlockOf(reinterpret_cast<AEGP_MemHandle>(flatH));
    if (block == nullptr) {
        // A fatal gtest assertion cannot be used in a function that returns a value, so the
        // failure is recorded and empty bytes are returned.
        ADD_FAILURE() << "FlattenOptions handed back no memory handle";
        return {};
    }
    // Copied out before the handle is freed, as the block's memory goes with it.
    std::vector<unsigned char> bytes(block->data.get(), block->data.get() + block->size);
    const AEGP_MemorySuite1* memory = nullptr;
    m.host.BasicSuite()->AcquireSuite(kAEGPMemorySuite, kAEGPMemorySuiteVersion1,
                                      reinterpret_cast<const void**>(&memory));
    EXPECT_EQ(memory->AEGP_FreeMemHandle(reinterpret_cast<AEGP_MemHandle>(flatH)), 0);
    m.host.BasicSuite()->ReleaseSuite(kAEGPMemorySuite, kAEGPMemorySuiteVersion1);
    return bytes;
}

// Reopening: a new in-spec for the file, its options inflated from a new handle of the bytes.
A_Err Inflate(ModuleHost& m, const std::string& path, const std::vector<unsigned char>& bytes,
              AEIO_InSpecH* in) {
    *in = m.host.NewInSpec(path);
    const AEGP_MemorySuite1* memory = nullptr;
    m.host.BasicSuite()->AcquireSuite(kAEGPMemorySuite, kAEGPMemorySuiteVersion1,
                                      reinterpret_cast<const void**>(&memory));
    AEGP_MemHandle flatH = nullptr;
    memory->AEGP_NewMemHandle(m.host.Options().plugin_id, "project bytes",
                              static_cast<AEGP_MemSize>(bytes.size()), 0, &flatH);
    void* address = nullptr;
    memory->AEGP_LockMemHandle(flatH, &address);
    // Without bytes there is nothing to copy, and data() of an empty vector may be null, which
    // memcpy must not be given.
    if (!bytes.empty()) std::memcpy(address, bytes.data(), bytes.size());
    memory->AEGP_UnlockMemHandle(flatH);
    const A_Err err =
        Block(m).AEIO_InflateOptions(m.Basic(), *in, reinterpret_cast<AEIO_Handle>(flatH));
    // The flat handle is gone as soon as the handler returns, long before the first draw. The
    // module must have taken what it needs from it during the call.
    memory->AEGP_FreeMemHandle(flatH);
    m.host.BasicSuite()->ReleaseSuite(kAEGPMemorySuite, kAEGPMemorySuiteVersion1);
    return err;
}

TEST(TextureLifecycle, SavingAndReopeningDrawsTheSameFrame) {
    fixture::TempDir dir;
    for (int alphas : {0, 1}) {
        SCOPED_TRACE(alphas ? "with alpha" : "opaque");
        const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(37, 21, 4, alphas)));
        ModuleHost m;
        AEIO_InSpecH first;
        ASSERT_EQ(m.Open(path, &first), 0);
        // Exactly the size of the scaled texture: 37 x 21 at 1/2 rounds up to 19 x 11.
        simhost::FrameWorld before(19, 11);
        before.Fill(kMarker);
        ASSERT_EQ(DrawAt(m, first, &before, 1, 2), 0);
        const std::vector<unsigned char> saved = Flatten(m, first);

        // The saved bytes are the flat record and nothing else: version, size, the texture's
        // width, height and depth. No address of this process is in them.
        ASSERT_EQ(saved.size(), sizeof(tagVelmoraHeader));
        tagVelmoraHeader record;
        std::memcpy(&record, saved.data(), sizeof record);
        EXPECT_EQ(record.version, kVelmoraOptionsVersion);
        EXPECT_EQ(record.size, sizeof(tagVelmoraHeader));
        EXPECT_EQ(record.width, 37);
        EXPECT_EQ(record.height, 21);
        // 24 bits for the three colours, and 8 more when there is an alpha channel.
        EXPECT_EQ(record.depth, alphas ? 32 : 24);

        // The project closes: the first in-spec and its pixels are gone before reopening.
        const std::size_t held = TextureStore::Module().Count();
        EXPECT_EQ(Dispose(m, first), 0);
        EXPECT_EQ(TextureStore::Module().Count(), held - 1);
        EXPECT_TRUE(m.host.AccountingClean());

        AEIO_InSpecH reopened;
        ASSERT_EQ(Inflate(m, path, saved, &reopened), 0);
        // The options must be a block made for the new in-spec, since the first one's was disposed
        // with it.
        EXPECT_NE(m.InSpecRecord(reopened).options, nullptr);
        simhost::FrameWorld after(19, 11);
        after.Fill(kMarker);
        ASSERT_EQ(DrawAt(m, reopened, &after, 1, 2), 0);
        EXPECT_TRUE(after.SamePixels(before));
        // Saved again after reopening, the record is the same.
        EXPECT_EQ(Flatten(m, reopened), saved);
        EXPECT_EQ(Dispose(m, reopened), 0);
        EXPECT_TRUE(m.host.Messages().empty());
        EXPECT_TRUE(m.host.AccountingClean());
    }
}

TEST(TextureLifecycle, SavedOptionsOfAnotherFormStillReopenFromTheFile) {
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(9, 6, 4, 1)));
    simhost::FrameWorld want(9, 6);
    std::vector<unsigned char> good;
    {
        // The expected frame and the good bytes come from a host of their own, which is gone
        // before the cases begin.
        ModuleHost reference;
        AEIO_InSpecH in;
        ASSERT_EQ(reference.Open(path, &in), 0);
        ASSERT_EQ(DrawAt(reference, in, &want, 1, 1), 0);
        good = Flatten(reference, in);
        EXPECT_EQ(Dispose(reference, in), 0);
    }
    std::vector<unsigned char> otherVersion = good, otherSize = good, longer = good;
    // Flipping bits with a non-zero mask changes the byte whatever it held. Offsets 0 and 4 are
    // where the record's version and size begin, so a change to the record's layout must be
    // followed here.
    otherVersion[0] ^= 0x7F;
    otherSize[4] ^= 0x7F;
    // Begins with the complete good record; only the length of the handle is unusual.
    longer.resize(good.size() + 40, 0xEE);
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"shorter than the record", std::vector<unsigned char>(good.begin(), good.begin() + 6)},
        {"another version", otherVersion},
        {"another size", otherSize},
        {"longer than the record", longer},
        {"garbage", std::vector<unsigned char>(32, 0xEE)},
    };
    // The expectation is the same for every form: inflating succeeds, the in-spec gets options,
    // and the frame equals the one drawn from a plain open. The path given to the new in-spec is
    // what makes that possible.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModuleHost m;
        AEIO_InSpecH reopened;
        ASSERT_EQ(Inflate(m, path, c.bytes, &reopened), 0);
        EXPECT_NE(m.InSpecRecord(reopened).options, nullptr) << "a new block all the same";
        simhost::FrameWorld got(9, 6);
        ASSERT_EQ(DrawAt(m, reopened, &got, 1, 1), 0);
        EXPECT_TRUE(got.SamePixels(want));
        EXPECT_EQ(Dispose(m, reopened), 0);
        EXPECT_TRUE(m.host.AccountingClean());
    }
}

TEST(TextureLifecycle, AReopenedTextureWhoseFileIsGoneOrDamagedDrawsNothing) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> change;
    };
    // Opening the stream for output empties the existing file first, so the damaged one holds
    // these few characters and nothing of the texture.
    const Case cases[] = {
        {"the file is gone", [](const std::string& p) { std::filesystem::remove(p); }},
        {"the file is damaged",
         [](const std::string& p) { std::ofstream(p, std::ios::binary) << "not a texture"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempDir dir;
        const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(8, 8, 4, 1)));
        ModuleHost m;
        AEIO_InSpecH first;
        ASSERT_EQ(m.Open(path, &first), 0);
        const std::vector<unsigned char> saved = Flatten(m, first);
        EXPECT_EQ(Dispose(m, first), 0);
        // The file changes after the first in-spec and its pixels are gone and before the
        // reopening, so no earlier decode can stand in for it.
        c.change(path);
        AEIO_InSpecH reopened;
        // Reopening succeeds all the same; the trouble is reported by the draw below, with one
        // message in total.
        ASSERT_EQ(Inflate(m, path, saved, &reopened), 0);
        simhost::FrameWorld world(8, 8);
        world.Fill(kMarker);
        EXPECT_EQ(DrawAt(m, reopened, &world, 1, 1), 3);
        EXPECT_EQ(m.host.MessageTexts(), std::vector<std::string>{kDrawError});
        // A failed draw must leave the world as it was, with no part of a frame in it.
        for (A_long y = 0; y < 8; ++y) {
            for (A_long x = 0; x < 8; ++x) ASSERT_TRUE(Same(world.Pixel(x, y), kMarker));
        }
        EXPECT_EQ(Dispose(m, reopened), 0);
        EXPECT_TRUE(m.host.AccountingClean()) << "the path handle is freed";
    }
}

TEST(TextureLifecycle, TheStoreKeepsToItsBudgetAndDecodesReleasedTexturesAgain) {
    fixture::TempDir dir;
    constexpr int kTextures = 6;
    // 32 x 32 RGB with alpha: 32 * 32 * 8 bytes each; room for two and a half.
    const uint64_t one = 32 * 32 * 8;
    // Eight bytes a pixel are three colours and the alpha at two bytes each, 8192 bytes a texture.
    // The budget of 20480 holds two of them (16384) but not three (24576), so six textures force
    // releases.
    BudgetScope budget(one * 5 / 2);
    ModuleHost m;
    std::vector<AEIO_InSpecH> ins(kTextures);
    std::vector<std::unique_ptr<simhost::FrameWorld>> firsts;
    for (int i = 0; i < kTextures; ++i) {
        fixture::Texture t = PatternTexture(32, 32, 4, 1);
        // Each texture is shifted by its own amount, at most 85, so no two are alike and a draw
        // from the wrong texture is noticed.
        for (unsigned char& s : t.samples) s = static_cast<unsigned char>(s + 17 * i);
        ASSERT_EQ(m.Open(dir.Write("t" + std::to_string(i) + ".vlm", TextureFile(t)), &ins[i]), 0);
        firsts.push_back(std::make_unique<simhost::FrameWorld>(32, 32));
        ASSERT_EQ(DrawAt(m, ins[i], firsts.back().get(), 1, 1), 0);
        EXPECT_LE(TextureStore::Module().BytesHeld(), one * 5 / 2);
    }
    // Drawn again in another order, every texture comes out as it did the first time.
    for (int i : {0, 5, 1, 4, 2, 3, 0}) {
        SCOPED_TRACE(i);
        simhost::FrameWorld again(32, 32);
        // At most two of the six textures are held when this loop starts, so at least four of the
        // first six draws have to decode their file again.
        ASSERT_EQ(DrawAt(m, ins[i], &again, 1, 1), 0);
        EXPECT_TRUE(again.SamePixels(*firsts[i]));
        EXPECT_NE(TextureStore::Module().Find(ins[i]), nullptr) << "the drawn one stays";
        EXPECT_LE(TextureStore::Module().BytesHeld(), one * 5 / 2);
    }
    for (AEIO_InSpecH in : ins) EXPECT_EQ(Dispose(m, in), 0);
    EXPECT_TRUE(m.host.Messages().empty());
    EXPECT_TRUE(m.host.AccountingClean());

    // A texture larger than the whole budget is still opened and drawn.
    TextureStore::Module().SetBudgetBytes(1);
    AEIO_InSpecH big;
    // The file of the first texture is still in the directory, so its first frame serves as the
    // reference. Even with a budget of one byte, the texture in use must be drawable.
    ASSERT_EQ(m.Open(dir.Path("t0.vlm"), &big), 0);
    simhost::FrameWorld world(32, 32);
    ASSERT_EQ(DrawAt(m, big, &world, 1, 1), 0);
    EXPECT_TRUE(world.SamePixels(*firsts[0]));
    EXPECT_EQ(Dispose(m, big), 0);
}

TEST(TextureLifecycle, TheBudgetComesFromTheEnvironmentOrTheMachine) {
    constexpr uint64_t MiB = uint64_t{1} << 20;
    struct Case {
        const char* setting;
        uint64_t physical;
        uint64_t budget;
    };
    // The setting counts mebibytes, the other two columns bytes. A usable setting wins, and 0 is
    // one. Anything else falls back to an eighth of the physical memory: 2 GiB of 16, 1 GiB of 8.
    // When the physical size is 0 the budget is 512 MiB.
    const Case cases[] = {
        {"256", 16 * 1024 * MiB, 256 * MiB},
        {"0", 16 * 1024 * MiB, 0},
        {nullptr, 16 * 1024 * MiB, 2 * 1024 * MiB},
        {"", 8 * 1024 * MiB, 1024 * MiB},
        {"12abc", 8 * 1024 * MiB, 1024 * MiB},
        {"-5", 8 * 1024 * MiB, 1024 * MiB},
        {"99999999999999999999", 8 * 1024 * MiB, 1024 * MiB},  // beyond 64 bits of bytes
        {nullptr, 0, 512 * MiB},                               // the machine does not say
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextureBudgetFrom(c.setting, c.physical), c.budget)
            << (c.setting ? c.setting : "(unset)") << ", " << c.physical;
    }
}

TEST(TextureLifecycle, DisposingForgetsTheTextureWhateverHappensToTheBlock) {
    struct Case {
        const char* what;
        const char* op;
        // What disposing must return, and also the code the host's call fails with. 0 means that
        // the failure is not passed on.
        A_Err dispose;
    };
    const Case cases[] = {
        {"the block cannot be locked", "AEGP_LockMemHandle", 0},
        {"the block cannot be freed", "AEGP_FreeMemHandle", 34},
        {"the in-spec cannot say which block it holds", "AEGP_GetInSpecOptionsHandle", 35},
    };
    fixture::TempDir dir;
    const std::string path = dir.Write("t.vlm", TextureFile(PatternTexture(16, 16, 4, 1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModuleHost m;
        AEIO_InSpecH in;
        ASSERT_EQ(m.Open(path, &in), 0);
        // Makes sure the texture was held, as otherwise finding nothing after the disposal would
        // prove nothing.
        ASSERT_NE(TextureStore::Module().Find(in), nullptr);
        // Set only after opening, which must not meet the failure. The case that expects 0 still
        // needs a real error to inject, and 32 serves for it.
        m.host.FailCall(c.op, c.dispose == 0 ? 32 : c.dispose);
        // The handler is called directly and the accounting is not checked, because a block that
        // could not be freed stays with the host.
        EXPECT_EQ(Block(m).AEIO_DisposeInSpec(m.Basic(), in), c.dispose);
        EXPECT_EQ(TextureStore::Module().Find(in), nullptr) << "nothing held afterwards";
    }
}

TEST(TextureLifecycle, TheStoreServesSeveralThreadsAtOnce) {
    // Threads put, find and release textures of their own keys under a budget that keeps
    // releasing the others'; a bitmap a thread holds stays whole while it reads it.
    TextureStore store(3 * 64 * 64 * 6);
    // Eight threads with four keys each make up to 32 textures, while the budget has room for
    // three: 64 x 64 pixels of three two-byte colours are 24576 bytes each.
    constexpr int kThreads = 8;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&store, &wrong, t] {
            // Only the addresses serve as keys; the values are never read. Each thread has its own
            // array, so no two running threads share a key.
            int keys[4];
            for (int round = 0; round < 200; ++round) {
                const void* key = &keys[round % 4];
                // Null on first use and whenever the budget or a Release has removed the texture.
                // The shared pointer keeps the bitmap whole for this thread even if the store lets
                // it go during the reads below.
                std::shared_ptr<BaseBitmap> bitmap = store.Find(key);
                if (!bitmap) {
                    bitmap = std::make_shared<BaseBitmap>();
                    bitmap->Init(64, 64, 24);
                    for (int64_t i = 0; i < 3 * 64 * 64; ++i) {
                        // Every sample holds the thread's number, so a bitmap mixed up with
                        // another thread's is recognised. It is filled before Put makes it known
                        // to the store.
                        bitmap->pixels[i] = static_cast<unsigned short>(t);
                    }
                    store.Put(key, bitmap);
                }
                for (int64_t i = 0; i < 3 * 64 * 64; i += 97) {
                    // Counted in an atomic and judged once after the join, which spares an
                    // assertion for each sample in each thread.
                    if (bitmap->pixels[i] != t) ++wrong;
                }
                // As 7 and 4 share no factor, the releases fall on all four keys in turn. The key
                // may already be gone from the store by then.
                if (round % 7 == 0) store.Release(key);
            }
            // Taken by reference, because the address is the key and a copy would have another
            // one. All must be released before the thread ends: its stack may be reused, and an
            // old entry would then answer to a new key.
            for (int& k : keys) store.Release(&k);
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
    // With every key released, both the count and the byte total must return to zero, which shows
    // that each release took off what its Put had added.
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_EQ(store.BytesHeld(), 0u);
}

}  // namespace
