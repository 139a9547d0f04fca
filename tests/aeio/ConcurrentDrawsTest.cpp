// The host may draw two frames at once, on two threads: both draws then share the module's
// worker pool and its texture store, and both call the host's suites. Two threads here draw
// through the module's own draw callback at the same time, on one in-spec and on two, at full
// size and at reduced scales, with frames large enough that each draw splits its rows on the
// pool; every frame must come out byte for byte as the same draw made alone on one thread.
// One case keeps the store's budget so small that each draw evicts the other's texture, so
// that textures are decoded again from their files (on the pool too) while the other thread
// draws. The ThreadSanitizer stage of the tests runs these.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ModuleHost.h"
#include "TextureBytes.h"
#include "aeio/TextureStore.h"
#include "concurrency/WorkerPool.h"
#include "simhost/FrameWorld.h"

namespace {

using fixture::ModuleHost;

struct Scale {
    A_long num;
    A_u_long den;
};

// One draw a thread makes: which of the two in-specs, at what scale.
struct DrawJob {
    int inSpec;
    Scale scale;
};

struct Case {
    const char* what;
    // The draws each of the two threads makes, in turn, round after round.
    std::vector<DrawJob> first;
    std::vector<DrawJob> second;
    // The texture store's budget during the concurrent draws; 0 keeps the module's own.
    uint64_t storeBudget;
};

constexpr int kRounds = 4;
constexpr int kThreads = 4;

// Two textures of different shapes: RGB with alpha, and grey without.
const fixture::Texture& TextureFor(int which) {
    static const fixture::Texture kTextures[] = {fixture::PatternTexture(1200, 1104, 4, 1),
                                                 fixture::PatternTexture(1100, 1300, 2, 0)};
    return kTextures[which];
}

A_long Scaled(int64_t side, const Scale& scale) {
    return static_cast<A_long>(
        std::max<int64_t>(1, (side * scale.num + static_cast<int64_t>(scale.den) - 1) /
                                 static_cast<int64_t>(scale.den)));
}

struct Frame {
    A_Err err = 0;
    std::vector<unsigned char> bytes;  // ARGB, row by row
    bool padding = false;
};

Frame Draw(const AEIO_FunctionBlock4& block, AEIO_BasicData* basic, AEIO_InSpecH in,
           const fixture::Texture& texture, const Scale& scale) {
    const A_long width = Scaled(texture.width, scale);
    const A_long height = Scaled(texture.height, scale);
    simhost::FrameWorld world(width, height);
    AEIO_DrawSparseFramePB request{};
    request.rs = {{scale.num, scale.den}, {scale.num, scale.den}};
    request.required_region = A_LRect{0, 0, 0, 0};
    AEIO_DrawingFlags flags = 0;
    Frame frame;
    frame.err = block.AEIO_DrawSparseFrame(basic, in, &request, world.World(), &flags);
    frame.bytes.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (A_long y = 0; y < height; ++y) {
        for (A_long x = 0; x < width; ++x) {
            const PF_Pixel& p = world.Pixel(x, y);
            frame.bytes.insert(frame.bytes.end(), {p.alpha, p.red, p.green, p.blue});
        }
    }
    frame.padding = world.PaddingIntact();
    return frame;
}

bool SameFrame(const Frame& a, const Frame& b) {
    return a.err == b.err && a.bytes == b.bytes && a.padding == b.padding;
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> kCases = {
        {"one in-spec at full size", {{0, {1, 1}}}, {{0, {1, 1}}}, 0},
        {"one in-spec at a half and at two thirds", {{0, {1, 2}}}, {{0, {2, 3}}}, 0},
        {"one in-spec at full size and at a half", {{0, {1, 1}}}, {{0, {1, 2}}}, 0},
        {"two in-specs at full size", {{0, {1, 1}}}, {{1, {1, 1}}}, 0},
        {"two in-specs at a third and at full size",
         {{0, {1, 3}}, {1, {1, 1}}},
         {{1, {1, 2}}, {0, {1, 1}}},
         0},
        {"two in-specs evicting each other from the store",
         {{0, {1, 1}}, {1, {1, 2}}},
         {{1, {1, 1}}, {0, {1, 2}}},
         1},
    };
    return kCases;
}

class ConcurrentDraws : public ::testing::TestWithParam<size_t> {
  protected:
    void TearDown() override {
        SetModuleThreadCount(0);
        StopModuleWorkers();
    }
};

TEST_P(ConcurrentDraws, MatchTheSameDrawsMadeAloneOnOneThread) {
    const Case& c = Cases()[GetParam()];
    fixture::TempDir dir;
    ModuleHost m;
    ASSERT_EQ(m.registered, 0);
    const AEIO_FunctionBlock4 block = m.host.Registered().io_modules.at(0).block;
    AEIO_BasicData* basic = m.Basic();
    AEIO_InSpecH in[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const std::string path =
            dir.Write("t" + std::to_string(i) + ".vlm", fixture::TextureFile(TextureFor(i)));
        ASSERT_EQ(m.Open(path, &in[i]), 0) << path;
    }

    // The smallest frame drawn must be worth splitting on the pool, or the draws would not
    // meet there: its world bytes alone are at least two of the pool's pieces.
    for (const std::vector<DrawJob>* jobs : {&c.first, &c.second}) {
        for (const DrawJob& job : *jobs) {
            const fixture::Texture& t = TextureFor(job.inSpec);
            const int64_t worldBytes =
                4 * int64_t{Scaled(t.width, job.scale)} * Scaled(t.height, job.scale);
            ASSERT_GE(worldBytes, 2 * WorkerPool::kMinBytesPerPiece) << c.what;
        }
    }

    // What each draw gives on one thread, one draw at a time.
    SetModuleThreadCount(1);
    StopModuleWorkers();
    auto alone = [&](const std::vector<DrawJob>& jobs) {
        std::vector<Frame> frames;
        for (const DrawJob& job : jobs) {
            frames.push_back(Draw(block, basic, in[job.inSpec], TextureFor(job.inSpec), job.scale));
        }
        return frames;
    };
    const std::vector<Frame> expectedFirst = alone(c.first);
    const std::vector<Frame> expectedSecond = alone(c.second);
    for (const std::vector<Frame>* frames : {&expectedFirst, &expectedSecond}) {
        for (const Frame& frame : *frames) {
            ASSERT_EQ(frame.err, 0) << c.what;
            ASSERT_TRUE(frame.padding) << c.what;
            // Not a blank frame: the texture was drawn.
            ASSERT_NE(std::count(frame.bytes.begin(), frame.bytes.end(), 0),
                      static_cast<std::ptrdiff_t>(frame.bytes.size()))
                << c.what;
        }
    }

    SetModuleThreadCount(kThreads);
    StopModuleWorkers();
    ASSERT_EQ(ModuleWorkers()->Threads(), kThreads);
    TextureStore& store = TextureStore::Module();
    const uint64_t budget = c.storeBudget > 0 ? store.SetBudgetBytes(c.storeBudget) : 0;
    // A draw that finds no texture in the store asks the host for the in-spec's file.
    const uint64_t pathsBefore = m.host.CallCount("AEGP_GetInSpecFilePath");

    // Both threads start together and draw round after round, so their draws overlap.
    std::atomic<int> ready{0};
    std::atomic<int> wrong[2] = {{0}, {0}};
    auto drawMany = [&](int thread, const std::vector<DrawJob>& jobs,
                        const std::vector<Frame>& expected) {
        ready.fetch_add(1);
        while (ready.load() < 2) {
            std::this_thread::yield();
        }
        for (int round = 0; round < kRounds; ++round) {
            for (size_t j = 0; j < jobs.size(); ++j) {
                const DrawJob& job = jobs[j];
                const Frame frame =
                    Draw(block, basic, in[job.inSpec], TextureFor(job.inSpec), job.scale);
                if (!SameFrame(frame, expected[j])) {
                    wrong[thread].fetch_add(1);
                }
            }
        }
    };
    std::thread other(drawMany, 1, std::cref(c.second), std::cref(expectedSecond));
    drawMany(0, c.first, expectedFirst);
    other.join();
    const uint64_t decodedAgain = m.host.CallCount("AEGP_GetInSpecFilePath") - pathsBefore;
    if (c.storeBudget > 0) {
        store.SetBudgetBytes(budget);
        EXPECT_GT(decodedAgain, 0u) << c.what << ": no draw decoded its texture again";
    }

    EXPECT_EQ(wrong[0].load(), 0) << c.what << ": frames of the first thread that differ";
    EXPECT_EQ(wrong[1].load(), 0) << c.what << ": frames of the second thread that differ";
    EXPECT_TRUE(m.host.Messages().empty()) << c.what << ": " << m.host.MessageTexts().front();
    for (AEIO_InSpecH h : in) {
        EXPECT_EQ(block.AEIO_DisposeInSpec(basic, h), 0);
        m.host.DropInSpec(h);
    }
    EXPECT_TRUE(m.host.AccountingClean()) << c.what;
    EXPECT_TRUE(m.host.Refusals().empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ConcurrentDraws, ::testing::Range<size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = Cases()[info.param].what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             name.erase(
                                 std::remove_if(name.begin(), name.end(),
                                                [](char ch) {
                                                    return !std::isalnum(
                                                               static_cast<unsigned char>(ch)) &&
                                                           ch != '_';
                                                }),
                                 name.end());
                             return name;
                         });

}  // namespace
