// A released texture's buffers are kept for the next texture of the same size. Whatever the
// next file delivers, the reused buffers must show nothing of the texture before: rows and
// columns the file never writes read as they would from fresh memory, whether the buffer is
// cleared row by row as it is written or whole when taken. Kept buffers count in the budget.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ModuleHost.h"
#include "TextureBytes.h"
#include "aeio/BaseBitmap.h"
#include "aeio/TextureStore.h"
#include "container/BufferPool.h"
#include "simhost/FrameWorld.h"

namespace {

using fixture::ModuleHost;

constexpr int64_t kSide = 512;  // buffers large enough to be kept
constexpr PF_Pixel kMarker = {0x11, 0x22, 0x33, 0x44};

const AEIO_FunctionBlock4& Block(ModuleHost& m) {
    return m.host.Registered().io_modules.at(0).block;
}

// Opens the file, draws it at 1/den into a world of its size and disposes of it.
void OpenDrawDispose(const std::string& path, A_u_long den, simhost::FrameWorld* world) {
    ModuleHost m;
    AEIO_InSpecH in = nullptr;
    ASSERT_EQ(0, m.Open(path, &in));
    for (A_long y = 0; y < world->World()->height; ++y) {
        for (A_long x = 0; x < world->World()->width; ++x)
            const_cast<PF_Pixel&>(world->Pixel(x, y)) = kMarker;
    }
    AEIO_DrawSparseFramePB request{};
    request.rs = {{1, den}, {1, den}};
    AEIO_DrawingFlags flags = 0;
    ASSERT_EQ(0, Block(m).AEIO_DrawSparseFrame(m.Basic(), in, &request, world->World(), &flags));
    EXPECT_EQ(0, Block(m).AEIO_DisposeInSpec(m.Basic(), in));
    m.host.DropInSpec(in);
}

// A texture of kSide x kSide whose colour and alpha lines cover only columns [0, width) of
// rows [top, top + rows).
std::string PartTexture(int64_t width, int64_t top, int64_t rows, bool alpha) {
    const fixture::Texture part = fixture::PatternTexture(width, rows, 4, 1);
    fixture::ContainerBytes out;
    out.Start(502, 0);
    out.Start(fixture::FourCC("VlTx"), 1).Long(kSide).Long(kSide).Long(4).End();
    fixture::PixelLinesAt(out, 2, top, width, rows, 3, part.samples);
    if (alpha) {
        out.Start(599, 0).Start(110100, 0).Start(501, 0);
        fixture::AlphaLayerHeader(out);
        fixture::PixelLinesAt(out, 1, top, width, rows, 1, part.alphas[0]);
        out.End().End().End();
    }
    out.End();
    return out.Bytes();
}

// Restores what a test changes of the module's memory.
class MemoryScope {
  public:
    explicit MemoryScope(uint64_t budget) : before_(TextureStore::Module().SetBudgetBytes(budget)) {
        BufferPool::Module().TakeAll();
    }
    ~MemoryScope() {
        SetClearReusedBuffers(false);
        TextureStore::Module().SetBudgetBytes(before_);
        BufferPool::Module().TakeAll();
    }
    MemoryScope(const MemoryScope&) = delete;
    MemoryScope& operator=(const MemoryScope&) = delete;

  private:
    uint64_t before_;
};

}  // namespace

TEST(BufferReuse, AReusedBufferShowsNothingOfTheTextureBefore) {
    fixture::TempDir dir;
    // What comes first fills every sample of both buffers with values no later file has.
    fixture::Texture full = fixture::PatternTexture(kSide, kSide, 4, 1);
    for (unsigned char& s : full.samples) s = static_cast<unsigned char>(~s);
    const std::string before = dir.Write("before.vlm", fixture::TextureFile(full));

    fixture::Texture fewRows = fixture::PatternTexture(kSide, kSide, 4, 1);
    fewRows.rows_written = 100;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"every row", fixture::TextureFile(fixture::PatternTexture(kSide, kSide, 4, 1))},
        {"the first rows only", fixture::TextureFile(fewRows)},
        {"grey", fixture::TextureFile(fixture::PatternTexture(kSide, kSide, 2, 1))},
        {"without alpha", fixture::TextureFile(fixture::PatternTexture(kSide, kSide, 4, 0))},
        {"part of each row, in the middle rows", PartTexture(kSide - 37, 50, 300, true)},
        {"part of each row, colour alone", PartTexture(200, 0, kSide, false)},
        {"no lines at all", PartTexture(kSide, 0, 0, false)},
    };
    MemoryScope memory(uint64_t{1} << 30);
    for (bool clearWhole : {false, true}) {
        SetClearReusedBuffers(clearWhole);
        for (const auto& c : cases) {
            for (A_u_long den : {1u, 3u}) {
                SCOPED_TRACE(std::string(c.what) + (clearWhole ? ", cleared whole" : "") +
                             ", at 1/" + std::to_string(den));
                const std::string path = dir.Write("next.vlm", c.bytes);
                const A_long side = static_cast<A_long>((kSide + den - 1) / den);
                BufferPool::Module().TakeAll();
                simhost::FrameWorld fresh(side, side, 12);
                OpenDrawDispose(path, den, &fresh);

                BufferPool::Module().TakeAll();
                simhost::FrameWorld ignored(side, side, 12);
                OpenDrawDispose(before, den, &ignored);
                const uint64_t kept = BufferPool::Module().BytesKept();
                EXPECT_GE(kept, uint64_t{kSide * kSide * 4}) << "the buffers were not kept";
                simhost::FrameWorld reused(side, side, 12);
                OpenDrawDispose(path, den, &reused);
                EXPECT_TRUE(reused.SamePixels(fresh));
                EXPECT_FALSE(reused.SamePixels(ignored));
            }
        }
    }
}

TEST(BufferReuse, KeptBuffersCountInTheBudgetAndGoFirst) {
    fixture::TempDir dir;
    const std::string path =
        dir.Write("t.vlm", fixture::TextureFile(fixture::PatternTexture(kSide, kSide, 4, 1)));
    const uint64_t texture = uint64_t{kSide * kSide * 4};
    const struct {
        const char* what;
        uint64_t budget;
        bool kept;
    } cases[] = {
        {"a budget of many textures", 8 * texture, true},
        {"a budget of less than one", texture / 2, false},
        {"no budget", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryScope memory(c.budget);
        simhost::FrameWorld world(kSide, kSide, 12);
        OpenDrawDispose(path, 1, &world);
        EXPECT_EQ(c.kept, BufferPool::Module().BytesKept() >= texture);
        EXPECT_LE(TextureStore::Module().BytesHeld() + BufferPool::Module().BytesKept(), c.budget);
        // A texture held takes its room from the kept buffers first.
        ModuleHost m;
        AEIO_InSpecH in = nullptr;
        ASSERT_EQ(0, m.Open(path, &in));
        EXPECT_EQ(TextureStore::Module().BytesHeld(), texture);
        EXPECT_LE(BufferPool::Module().BytesKept() + TextureStore::Module().BytesHeld(),
                  std::max(c.budget, texture));
        EXPECT_EQ(0, Block(m).AEIO_DisposeInSpec(m.Basic(), in));
        m.host.DropInSpec(in);
    }
}
