/*
 * Measures a footage module through a simulated host: draws at reduced scale, opens, draws after a
 * save and reopen, and a project of many textures. Registration writes the project texture and
 * keeps its path in a function static, which the benchmark bodies read when they run later.
 * Footage pairs a host with the module's function block, so that a body opens, draws and disposes
 * in-specs in a few calls. The project benchmark leaves its memory peak in a second static;
 * ReportFootageLife joins it with the medians from Results, so it has to follow the benchmarks in
 * the same process.
 */
#include "FootageLifeBench.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "FreshMemory.h"
#include "ProcessMemory.h"
#include "TextureBench.h"
#include "aeio/BaseBitmap.h"
#include "aeio/ExampleVLMImage.h"
#include "aeio/TextureStore.h"
#include "entry/EntryPoint.h"
#include "host/PluginGlobals.h"
#include "simhost/FrameWorld.h"
#include "simhost/SimHost.h"
#include "simhost/TextCodec.h"
#include "texture/VLMImageFilter.h"

namespace bench {

namespace {

// Decoded separately, the textures would take 64 x 2048 x 2048 x 4 bytes = 1 GiB, four times the
// budget below, so the run puts the budget under pressure.
constexpr int64_t kProjectSide = 2048;
constexpr int kProjectTextures = 64;
// The operand is 64 bits wide before the shift; the result is 268,435,456 bytes, which a report in
// units of 1e6 shows as 268 MB.
constexpr uint64_t kProjectBudget = uint64_t{256} << 20;
// 8-bit red, green, blue and alpha samples per pixel.
constexpr double kProjectTextureBytes = double(kProjectSide) * kProjectSide * 4;

// Set by RegisterFootageLifeBenchmarks before it writes the file. A function static is built on
// first use, so no other file's static initialisation order matters.
std::filesystem::path& ProjectTexture() {
    static std::filesystem::path path;
    return path;
}

// Largest growth seen by the project benchmark, in bytes. It stays 0 when the peak could not be
// reset, and the report then prints "unknown".
double& ProjectPeak() {
    static double bytes = 0;
    return bytes;
}

// The module in a host of its own, for one benchmark run (one simulated host at a time).
class Footage {
  public:
    // The block is copied out of the host's registration record once the entry point has
    // succeeded; at(0) throws if the module registered no IO module. After a failed entry block_
    // keeps its null function pointers, so the calls through it need Ok().
    Footage() {
        ok_ = host_.RunEntry(&EntryPointFunc) == A_Err_NONE;
        if (ok_) block_ = host_.Registered().io_modules.at(0).block;
    }
    // Members are destroyed after this body, so the module's global suite pointer is cleared while
    // host_ still exists and does not outlive it.
    ~Footage() { g_pBasicSuite = nullptr; }
    Footage(const Footage&) = delete;
    Footage& operator=(const Footage&) = delete;

    bool Ok() const { return ok_; }
    // A failed open clears ok_ for good but still returns the in-spec, so a loop can open many
    // files and test Ok() once at its end.
    AEIO_InSpecH Open(const std::filesystem::path& path) {
        AEIO_InSpecH inH = host_.NewInSpec(path.string());
        // Held in a local because the module gets a raw pointer into this string, which has to
        // last for the whole call.
        const std::u16string path16 = simhost::Utf8ToUtf16(path.string());
        if (block_.AEIO_InitInSpecFromFile(host_.BasicData(0),
                                           reinterpret_cast<const A_UTF16Char*>(path16.c_str()),
                                           inH) != A_Err_NONE) {
            ok_ = false;
        }
        return inH;
    }
    // The scale num/den goes to both axes, so 1 and 2 ask for half the width and half the height.
    // The error is returned without touching ok_, and the drawing flags the module sets are
    // dropped.
    A_Err Draw(AEIO_InSpecH inH, PF_EffectWorld* world, A_long num, A_u_long den) {
        AEIO_DrawSparseFramePB request{};
        request.rs = {{num, den}, {num, den}};
        AEIO_DrawingFlags flags = 0;
        return block_.AEIO_DrawSparseFrame(host_.BasicData(0), inH, &request, world, &flags);
    }
    // The module goes first, while the host still knows the in-spec the module has to clean up;
    // then the host forgets it.
    void Dispose(AEIO_InSpecH inH) {
        block_.AEIO_DisposeInSpec(host_.BasicData(0), inH);
        host_.DropInSpec(inH);
    }
    // Saves and reopens the in-spec as the host does; the reopened in-spec.
    AEIO_InSpecH SaveAndReopen(AEIO_InSpecH inH, const std::filesystem::path& path) {
        // Flattens the options to bytes, closes the in-spec, then inflates a new one from a fresh
        // handle with the same bytes. If flattening fails, the original in-spec comes back still
        // open, so the caller has one to dispose in either case.
        AEIO_Handle flatH = nullptr;
        if (block_.AEIO_FlattenOptions(host_.BasicData(0), inH, &flatH) != A_Err_NONE) {
            ok_ = false;
            return inH;
        }
        const simhost::MemBlock* mem = host_.MemBlockOf(reinterpret_cast<AEGP_MemHandle>(flatH));
        // Copied out because the flat handle is freed just below, before the bytes are needed
        // again.
        std::vector<unsigned char> bytes(mem->data.get(), mem->data.get() + mem->size);
        const AEGP_MemorySuite1* memory = Memory();
        memory->AEGP_FreeMemHandle(reinterpret_cast<AEGP_MemHandle>(flatH));
        // The old in-spec is closed before the new one exists, so the two do not overlap, as when
        // a project is closed and opened again.
        Dispose(inH);
        AEIO_InSpecH reopened = host_.NewInSpec(path.string());
        AEGP_MemHandle saved = nullptr;
        memory->AEGP_NewMemHandle(host_.Options().plugin_id, "project", bytes.size(), 0, &saved);
        void* address = nullptr;
        memory->AEGP_LockMemHandle(saved, &address);
        std::memcpy(address, bytes.data(), bytes.size());
        memory->AEGP_UnlockMemHandle(saved);
        if (block_.AEIO_InflateOptions(host_.BasicData(0), reopened,
                                       reinterpret_cast<AEIO_Handle>(saved)) != A_Err_NONE) {
            ok_ = false;
        }
        // Inflating leaves the handle with this function, which allocated it and frees it here
        // whether or not inflating succeeded.
        memory->AEGP_FreeMemHandle(saved);
        // Balances the acquire made in Memory(). The early return above comes before that acquire
        // and so has nothing to release.
        host_.BasicSuite()->ReleaseSuite(kAEGPMemorySuite, kAEGPMemorySuiteVersion1);
        return reopened;
    }

  private:
    // Acquires the suite anew on each call; the caller owes one ReleaseSuite for it.
    const AEGP_MemorySuite1* Memory() {
        const void* suite = nullptr;
        host_.BasicSuite()->AcquireSuite(kAEGPMemorySuite, kAEGPMemorySuiteVersion1, &suite);
        return static_cast<const AEGP_MemorySuite1*>(suite);
    }

    simhost::Host host_;
    AEIO_FunctionBlock4 block_{};
    bool ok_ = false;
};

// Draws the benchmark texture at 1/den into a world of that size, time after time.
void ScaledDraw(benchmark::State& state, A_u_long den) {
    // The file is opened once, ahead of the loop, so the loop times drawing alone.
    Footage footage;
    AEIO_InSpecH inH = footage.Ok() ? footage.Open(TexturePath()) : nullptr;
    // Rounds up, so a partial last pixel still gets a place: 4096 at 1/4 gives (4096 + 3) / 4 =
    // 1024, while a side of 5 at 1/2 would give 3.
    const A_long side = static_cast<A_long>((kTextureSize + den - 1) / den);
    simhost::FrameWorld world(side, side, 0);
    // This draw proves that the texture works and also takes any cost of a first draw out of the
    // timed loop. The test of Ok() comes first, so a failed open is not drawn.
    if (!footage.Ok() || footage.Draw(inH, world.World(), 1, den) != A_Err_NONE) {
        state.SkipWithError("the texture could not be opened and drawn");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(footage.Draw(inH, world.World(), 1, den));
        benchmark::ClobberMemory();
    }
    footage.Dispose(inH);
}

// The yardstick for ScaledDraw: the same world size, filled by one copy. At 1/2 that is 2048 x
// 2048 x 4 = 16,777,216 bytes. The source is filled before the loop, so its pages are already in
// memory.
void WorldMemcpy(benchmark::State& state, A_u_long den) {
    const A_long side = static_cast<A_long>((kTextureSize + den - 1) / den);
    std::vector<unsigned char> from(static_cast<std::size_t>(side) * side * 4, 1);
    simhost::FrameWorld world(side, side, 0);
    for (auto _ : state) {
        std::memcpy(world.World()->data, from.data(), from.size());
        benchmark::ClobberMemory();
    }
}

// A 2048 x 2048 RGB texture with one alpha channel, in a pattern that compresses as a painted
// texture does.
bool WriteProjectTexture(const std::filesystem::path& path) {
    BaseBitmap bitmap;
    // AddChannel has to answer 1, because that is the index SetAlphaPixel is given below.
    if (bitmap.Init(kProjectSide, kProjectSide, 24) != 0 || bitmap.AddChannel(0, 0) != 1) {
        return false;
    }
    for (int64_t y = 0; y < kProjectSide; ++y) {
        for (int64_t x = 0; x < kProjectSide; ++x) {
            // A checkerboard of 64-pixel squares: (0, 0) gives 0 and (64, 0) gives 200. The
            // project benchmark tests the red of (64, 0), so a change here has to be made there
            // too.
            const unsigned short v = static_cast<unsigned short>(((x / 64 + y / 64) % 2) * 200);
            // Colour samples sit in the high byte of 16 bits: 200 becomes 51200, and x = 300 wraps
            // to 44 before its shift.
            bitmap.SetPixel(x, y, static_cast<unsigned short>(v << 8),
                            static_cast<unsigned short>((x & 0xFF) << 8),
                            static_cast<unsigned short>((y & 0xFF) << 8));
            // Alpha is passed unshifted, 0 to 255. It is 255 at (0, 0), which the project
            // benchmark checks, and 254 at (1, 0).
            bitmap.SetAlphaPixel(1, x, y, static_cast<unsigned short>(255 - (x + y) % 256));
        }
    }
    ExampleVLMImage image(&bitmap);
    VLMImageFilter writer;
    return writer.SaveImage(path.string().c_str(), &image) != 0;
}

}  // namespace

bool RegisterFootageLifeBenchmarks(const std::filesystem::path& dir) {
    ProjectTexture() = dir / "project-2048.vlm";
    if (!WriteProjectTexture(ProjectTexture())) {
        std::cerr << "the 2048 x 2048 project texture could not be written\n";
        return false;
    }
    // The names are the keys ReportFootageLife looks up, with the divisor as their last part. Real
    // time is used because the module works on its own threads, whose work the calling thread's
    // CPU time would leave out.
    benchmark::RegisterBenchmark("scaled/ours/1-2", [](benchmark::State& s) { ScaledDraw(s, 2); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("scaled/memcpy/1-2",
                                 [](benchmark::State& s) { WorldMemcpy(s, 2); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("scaled/ours/1-4", [](benchmark::State& s) { ScaledDraw(s, 4); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("scaled/memcpy/1-4",
                                 [](benchmark::State& s) { WorldMemcpy(s, 4); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();

    // The first open decodes the file; so does the first draw after reopening, which also draws.
    benchmark::RegisterBenchmark("reopen/first-open",
                                 [](benchmark::State& state) {
                                     Footage footage;
                                     for (auto _ : state) {
                                         // ReturnFreedMemory pauses and resumes the clock itself,
                                         // so it is called while the clock runs. Disposing below
                                         // is untimed, which leaves the open as the measured work.
                                         ReturnFreedMemory(state);
                                         AEIO_InSpecH inH = footage.Open(TexturePath());
                                         state.PauseTiming();
                                         footage.Dispose(inH);
                                         state.ResumeTiming();
                                     }
                                     // Open records a failure in ok_ and nothing in the loop sets
                                     // it back, so one test after the loop covers the iterations.
                                     if (!footage.Ok())
                                         state.SkipWithError("the texture could not be opened");
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(
        "reopen/draw-after-reopen",
        [](benchmark::State& state) {
            Footage footage;
            simhost::FrameWorld world(kTextureSize, kTextureSize, 0);
            for (auto _ : state) {
                state.PauseTiming();
                // Opening, saving and reopening happen with the clock stopped, so the timed part
                // is the draw with whatever decoding it sets off.
                AEIO_InSpecH inH =
                    footage.SaveAndReopen(footage.Open(TexturePath()), TexturePath());
                state.ResumeTiming();
                ReturnFreedMemory(state);
                const A_Err drawn = footage.Draw(inH, world.World(), 1, 1);
                state.PauseTiming();
                // The pixels are compared as well as the error code, so a draw that reports
                // success but leaves a wrong picture gives no timing.
                if (drawn != A_Err_NONE ||
                    !WorldShowsTexture(reinterpret_cast<const unsigned char*>(world.World()->data),
                                       world.RowBytes())) {
                    state.SkipWithError("the reopened texture did not draw as the texture");
                    return;
                }
                footage.Dispose(inH);
                state.ResumeTiming();
            }
            if (!footage.Ok()) state.SkipWithError("the texture could not be saved and reopened");
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();

    benchmark::RegisterBenchmark(
        "project/64-textures",
        [](benchmark::State& state) {
            // The store belongs to the module and outlives this benchmark, so its former budget is
            // kept to be put back at the end.
            const uint64_t before = TextureStore::Module().SetBudgetBytes(kProjectBudget);
            for (auto _ : state) {
                ReturnFreedMemory(state);
                state.PauseTiming();
                // The mark is reset after freed memory has gone back to the system, and the
                // resident size read next is the base: peak minus base is what the project adds,
                // the host and the frame world included.
                const bool peakKnown = ResetPeak();
                const double resident = StatusBytes("VmRSS");
                state.ResumeTiming();
                Footage footage;
                std::vector<AEIO_InSpecH> ins;
                // The whole project is opened before the first draw, so the textures compete for
                // the budget as they would in a loaded project.
                for (int i = 0; i < kProjectTextures; ++i)
                    ins.push_back(footage.Open(ProjectTexture()));
                simhost::FrameWorld world(kProjectSide, kProjectSide, 0);
                bool drawn = footage.Ok();
                // One world serves for the draws in turn. After a failure the && skips the
                // remaining draws, and the two pixels tested come from the pattern in
                // WriteProjectTexture.
                for (AEIO_InSpecH inH : ins) {
                    drawn = drawn && footage.Draw(inH, world.World(), 1, 1) == A_Err_NONE &&
                            world.Pixel(64, 0).red == 200 && world.Pixel(0, 0).alpha == 255;
                }
                state.PauseTiming();
                if (peakKnown) {
                    ProjectPeak() = std::max(ProjectPeak(), StatusBytes("VmHWM") - resident);
                }
                for (AEIO_InSpecH inH : ins) footage.Dispose(inH);
                state.ResumeTiming();
                if (!drawn) {
                    state.SkipWithError("a texture of the project did not open or draw");
                    break;
                }
            }
            // Reached after a failure too, since the loop is left with break and not return;
            // otherwise later benchmarks would run under the project's budget.
            TextureStore::Module().SetBudgetBytes(before);
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    return true;
}

void ReportFootageLife(const Results& r, Table* table) {
    table->Section(
        "Footage along the host's life: the 4096 x 4096 texture at reduced resolutions "
        "and reopened; a project of 64 textures of 2048 x 2048; wall-clock, on the module's "
        "threads");
    for (const char* den : {"2", "4"}) {
        const std::string ours = std::string("scaled/ours/1-") + den;
        const std::string copy = std::string("scaled/memcpy/1-") + den;
        const std::string what = std::string("drawn at 1/") + den;
        // A benchmark that was filtered out or failed has no median, so its row says what is
        // missing instead of dividing.
        if (!r.Has(ours) || !r.Has(copy)) {
            table->Row({what, r.Missing({ours, copy})});
            continue;
        }
        table->Row({what, Millis(r.WallMedian(ours)),
                    "memcpy of the smaller world " + Millis(r.WallMedian(copy)),
                    Fixed(r.WallMedian(ours) / r.WallMedian(copy), 2) + "x memcpy's time", "-",
                    "-"});
    }
    const char* first = "reopen/first-open";
    const char* reopened = "reopen/draw-after-reopen";
    if (!r.Has(first) || !r.Has(reopened)) {
        table->Row({"first draw after reopening", r.Missing({first, reopened})});
    } else {
        table->Row({"first draw after reopening", Millis(r.WallMedian(reopened)),
                    "the first open " + Millis(r.WallMedian(first)),
                    Fixed(r.WallMedian(reopened) / r.WallMedian(first), 2) + "x the first open",
                    "-", "-"});
    }
    const char* project = "project/64-textures";
    if (!r.Has(project)) {
        table->Row({"64 textures opened and drawn", r.Missing({project})});
        return;
    }
    // 268,435,456 + 16,777,216 = 285,212,672 bytes, shown as 285 MB; a peak of 300 MB would read
    // as 1.05x.
    const double bound = double(kProjectBudget) + kProjectTextureBytes;
    table->Row({"64 textures opened and drawn, budget 256 MB", Millis(r.WallMedian(project)), "-",
                "-", "-", "-"});
    const std::string peak = ProjectPeak() > 0 ? Fixed(ProjectPeak() / 1e6, 0) + " MB" : "unknown";
    table->Row(
        {"  peak memory the project adds", peak,
         "budget + one texture " + Fixed(bound / 1e6, 0) + " MB",
         ProjectPeak() > 0 ? Fixed(ProjectPeak() / bound, 2) + "x budget + one texture" : "-", "-",
         "-"});
}

}  // namespace bench
