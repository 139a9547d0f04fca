/*
 * Times three ways of filling a world of the same size: the module's own draw of the opened
 * texture, a one-thread loop with only the loads and stores of such a draw, and a plain memcpy.
 * The report sets the draw against memcpy by wall-clock and places the loop between them as a
 * floor. The draw opens the file at TexturePath(), so the texture has to exist before the
 * benchmarks run.
 */
#include "DrawBench.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "TextureBench.h"
#include "entry/EntryPoint.h"
#include "host/PluginGlobals.h"
#include "simhost/FrameWorld.h"
#include "simhost/HostApi.h"
#include "simhost/SimHost.h"
#include "simhost/TextCodec.h"

namespace bench {

namespace {

// Four bytes a pixel; 4096 x 4096 pixels make 67108864 bytes, shown as 67.1 MB.
constexpr int64_t kWorldBytes = kTextureSize * kTextureSize * 4;

// The texture opened as footage in a host of its own; the host lives for one benchmark run,
// since only one simulated host may exist at a time.
class OpenFootage {
  public:
    // Follows the order the module needs: register it, take its function block, obtain a spec,
    // open the file into it. A constructor returns nothing, so a failure is left in problem_,
    // which has to be checked before Draw is called.
    OpenFootage() {
        if (host_.RunEntry(&EntryPointFunc) != A_Err_NONE) {
            problem_ = "the module could not be registered";
            return;
        }
        block_ = host_.Registered().io_modules.at(0).block;
        // Stored before the file is opened, so the destructor disposes of the spec even when
        // opening fails.
        inH_ = host_.NewInSpec();
        const std::u16string path = simhost::Utf8ToUtf16(TexturePath().string());
        if (block_.AEIO_InitInSpecFromFile(host_.BasicData(0),
                                           reinterpret_cast<const A_UTF16Char*>(path.c_str()),
                                           inH_) != A_Err_NONE) {
            problem_ = "the texture could not be opened";
        }
    }
    ~OpenFootage() {
        // Still null when registration failed; block_ then has no functions to call either.
        if (inH_ != nullptr) {
            block_.AEIO_DisposeInSpec(host_.BasicData(0), inH_);
        }
        // Cleared while host_ still exists, as members are destroyed only after this body.
        g_pBasicSuite = nullptr;
    }
    OpenFootage(const OpenFootage&) = delete;
    OpenFootage& operator=(const OpenFootage&) = delete;

    const std::string& Problem() const { return problem_; }
    A_Err Draw(PF_EffectWorld* world) {
        AEIO_DrawSparseFramePB request{};
        AEIO_DrawingFlags flags = 0;
        return block_.AEIO_DrawSparseFrame(host_.BasicData(0), inH_, &request, world, &flags);
    }

  private:
    simhost::Host host_;
    AEIO_FunctionBlock4 block_{};
    AEIO_InSpecH inH_ = nullptr;
    std::string problem_;
};

}  // namespace

bool RegisterDrawBenchmarks() {
    // Timed by wall-clock, since the draw works on the module's threads and the calling thread's
    // CPU time would leave their share out.
    benchmark::RegisterBenchmark(
        "draw/ours",
        [](benchmark::State& state) {
            OpenFootage footage;
            if (!footage.Problem().empty()) {
                state.SkipWithError(footage.Problem().c_str());
                return;
            }
            simhost::FrameWorld world(kTextureSize, kTextureSize, 0);
            // One untimed draw is compared with the texture first, so that a fast but wrong draw
            // yields an error and not a figure. It also touches the world's memory before timing
            // starts.
            if (footage.Draw(world.World()) != A_Err_NONE ||
                !WorldShowsTexture(reinterpret_cast<const unsigned char*>(world.World()->data),
                                   world.RowBytes())) {
                state.SkipWithError("the drawn frame is not the texture");
                return;
            }
            for (auto _ : state) {
                benchmark::DoNotOptimize(footage.Draw(world.World()));
                benchmark::ClobberMemory();
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // The bytes a draw must move, without its arithmetic: 8-bit colour and alpha samples read,
    // ARGB bytes written, 32 bytes out for every 32 in: as much memory as memcpy moves.
    benchmark::RegisterBenchmark("draw/loads-and-stores", [](benchmark::State& state) {
        const int64_t pixels = kTextureSize * kTextureSize;
        // Eight pixels are 24 bytes of colour and 8 of alpha, so three words and one word in, four
        // words out. For 16777216 pixels that is 6291456 colour words and 2097152 alpha words.
        std::vector<std::uint64_t> colour(pixels * 3 / 8, 0x0102030405060708ull);
        std::vector<std::uint64_t> alpha(pixels / 8, 0x1112131415161718ull);
        simhost::FrameWorld world(kTextureSize, kTextureSize, 0);
        auto* out = reinterpret_cast<std::uint64_t*>(world.World()->data);
        for (auto _ : state) {
            const std::uint64_t* c = colour.data();
            const std::uint64_t* a = alpha.data();
            for (int64_t i = 0; i < pixels / 8; ++i, c += 3, a += 1, out += 4) {
                std::uint64_t words[4];
                std::memcpy(words, c, 24);
                std::memcpy(words + 3, a, 8);
                // The XOR makes the first word depend on both inputs, so the loop is not merely a
                // copy.
                const std::uint64_t result[4] = {words[0] ^ words[3], words[1], words[2], words[3]};
                std::memcpy(out, result, sizeof(result));
            }
            // The inner loop has moved out to the end of the world; without this the next pass
            // would write beyond it. c and a start afresh on their own.
            out = reinterpret_cast<std::uint64_t*>(world.World()->data);
            benchmark::ClobberMemory();
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("draw/memcpy",
                                 [](benchmark::State& state) {
                                     // Filled before the loop, so the source pages are in memory
                                     // when timing begins.
                                     std::vector<unsigned char> from(kWorldBytes, 1);
                                     simhost::FrameWorld world(kTextureSize, kTextureSize, 0);
                                     for (auto _ : state) {
                                         std::memcpy(world.World()->data, from.data(), kWorldBytes);
                                         benchmark::ClobberMemory();
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // Nothing is prepared here that could fail; a texture that does not open is reported by its
    // own run.
    return true;
}

void ReportDraw(const Results& r, Table* table) {
    table->Section("Drawing: the texture into a 4096 x 4096 world (" + Fixed(kWorldBytes / 1e6, 1) +
                   " MB of ARGB), wall-clock, on the module's threads against a one-thread memcpy");
    const char* ours = "draw/ours";
    const char* copy = "draw/memcpy";
    if (!r.Has(ours) || !r.Has(copy)) {
        table->Row({"My_DrawSparseFrame", r.Missing({ours, copy})});
        return;
    }
    // Below 1 would mean faster than memcpy; 9 ms against 6 ms gives 1.50x and meets the goal of
    // 2.00x.
    const double ratio = r.WallMedian(ours) / r.WallMedian(copy);
    // Compared by CPU time, unlike the draw: this loop and memcpy both stay on one thread, so the
    // two medians are alike in kind.
    const char* floor = "draw/loads-and-stores";
    table->Row({"My_DrawSparseFrame", Millis(r.WallMedian(ours)),
                "memcpy of the world " + Millis(r.WallMedian(copy)) +
                    "; the draw's loads and stores alone (1 thread) " + Millis(r.Median(floor)) +
                    " = " + Fixed(r.Median(floor) / r.Median(copy), 2) + "x memcpy",
                Fixed(ratio, 2) + "x memcpy's time", "<= 2.00x memcpy", Verdict(ratio <= 2.0)});
}

}  // namespace bench
