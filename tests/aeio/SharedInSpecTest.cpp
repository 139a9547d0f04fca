// One in-spec drawn by two host threads at once after its texture left the store: the texture
// is decoded once (the second draw waits for the first's), both frames are the frame drawn
// alone; and a draw that decodes while the store is told to forget the in-spec (as disposing
// of it does first) draws its frame all the same, leaving nothing once the in-spec is
// disposed. The ThreadSanitizer stage of the tests runs these.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ModuleHost.h"
#include "TextureBytes.h"
#include "aeio/BaseBitmap.h"
#include "aeio/TextureStore.h"
#include "concurrency/WorkerPool.h"
#include "simhost/FrameWorld.h"

namespace {

std::atomic<int> g_allocations{0};

void* CountedAllocate(std::size_t count, std::size_t size) {
    g_allocations.fetch_add(1);
    return std::calloc(count, size);
}

void Release(void* buffer) { std::free(buffer); }

struct Frame {
    A_Err err = -1;
    std::vector<unsigned char> bytes;
    bool operator==(const Frame& o) const { return err == o.err && bytes == o.bytes; }
};

Frame Draw(fixture::ModuleHost& m, AEIO_InSpecH in, A_long width, A_long height) {
    simhost::FrameWorld world(width, height);
    AEIO_DrawSparseFramePB request{};
    request.rs = {{1, 1}, {1, 1}};
    AEIO_DrawingFlags flags = 0;
    Frame frame;
    frame.err = m.host.Registered().io_modules.at(0).block.AEIO_DrawSparseFrame(
        m.Basic(), in, &request, world.World(), &flags);
    for (A_long y = 0; y < height; ++y) {
        for (A_long x = 0; x < width; ++x) {
            const PF_Pixel& p = world.Pixel(x, y);
            frame.bytes.insert(frame.bytes.end(), {p.alpha, p.red, p.green, p.blue});
        }
    }
    return frame;
}

class SharedInSpec : public ::testing::Test {
  protected:
    void SetUp() override {
        SetModuleThreadCount(4, 4096);
        StopModuleWorkers();
        previous_ = SetBitmapMemory(BitmapMemory{&CountedAllocate, &Release});
        // No room beside the one texture: a released texture's buffers are given back rather
        // than kept for reuse, so that every decode allocates them anew and can be counted.
        budget_ = TextureStore::Module().SetBudgetBytes(1);
    }
    void TearDown() override {
        TextureStore::Module().SetBudgetBytes(budget_);
        SetBitmapMemory(previous_);
        SetModuleThreadCount(0);
        StopModuleWorkers();
    }

    const fixture::Texture texture_ = fixture::PatternTexture(600, 500, 4, 1);
    fixture::TempDir dir_;
    BitmapMemory previous_{};
    uint64_t budget_ = 0;
};

}  // namespace

TEST_F(SharedInSpec, TwoDrawsThatMissDecodeOnce) {
    const std::string path = dir_.Write("t.vlm", fixture::TextureFile(texture_));
    fixture::ModuleHost m;
    AEIO_InSpecH in;
    ASSERT_EQ(m.Open(path, &in), 0);
    const A_long w = static_cast<A_long>(texture_.width);
    const A_long h = static_cast<A_long>(texture_.height);
    const Frame alone = Draw(m, in, w, h);
    ASSERT_EQ(alone.err, 0);
    // What one decode allocates for the texture's buffers.
    TextureStore::Module().Release(in);
    g_allocations = 0;
    ASSERT_EQ(Draw(m, in, w, h), alone);
    const int perDecode = g_allocations.load();
    ASSERT_GT(perDecode, 0);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TextureStore::Module().Release(in);
        g_allocations = 0;
        Frame other;
        std::thread second([&] { other = Draw(m, in, w, h); });
        const Frame first = Draw(m, in, w, h);
        second.join();
        EXPECT_EQ(first, alone);
        EXPECT_EQ(other, alone);
        EXPECT_EQ(g_allocations.load(), perDecode) << "decoded once";
    }
    EXPECT_EQ(m.host.Registered().io_modules.at(0).block.AEIO_DisposeInSpec(m.Basic(), in), 0);
    EXPECT_EQ(TextureStore::Module().Count(), 0u);
    EXPECT_TRUE(m.host.AccountingClean());
}

TEST_F(SharedInSpec, ADrawRacingTheStoresReleaseDrawsItsFrame) {
    const std::string path = dir_.Write("t.vlm", fixture::TextureFile(texture_));
    fixture::ModuleHost m;
    AEIO_InSpecH in;
    ASSERT_EQ(m.Open(path, &in), 0);
    const A_long w = static_cast<A_long>(texture_.width);
    const A_long h = static_cast<A_long>(texture_.height);
    const Frame alone = Draw(m, in, w, h);
    ASSERT_EQ(alone.err, 0);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TextureStore::Module().Release(in);
        std::atomic<bool> drawn{false};
        std::thread releasing([&] {
            while (!drawn) {
                TextureStore::Module().Release(in);
                std::this_thread::yield();
            }
        });
        const Frame frame = Draw(m, in, w, h);
        drawn = true;
        releasing.join();
        EXPECT_EQ(frame, alone);
    }
    EXPECT_EQ(m.host.Registered().io_modules.at(0).block.AEIO_DisposeInSpec(m.Basic(), in), 0);
    EXPECT_EQ(TextureStore::Module().Count(), 0u);
    EXPECT_EQ(TextureStore::Module().BytesHeld(), 0u);
    EXPECT_TRUE(m.host.AccountingClean());
}
