/*
 * Times texture loading, drawing and plain frame copies at several thread counts, and judges them
 * against memcpy and libtiff. Most bodies first build a ThreadSetting, which fixes the cores and
 * the worker pool, then where needed a ClearingSetting and a PluginHost; their destructors undo
 * this in reverse order before the next benchmark starts. The texture bodies read the files that
 * RegisterTextureBenchmarks writes, so it must have run before. ReportThreads rebuilds the same
 * names through Name and ThreadCounts, and uses wall-clock medians because the work is spread over
 * pool threads.
 */
#include "ThreadsBench.h"

#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FreshMemory.h"
#include "LargeTextureBench.h"
#include "ProcessMemory.h"
#include "TextureBench.h"
#include "aeio/BaseBitmap.h"
#include "aeio/TextureStore.h"
#include "concurrency/WorkerPool.h"
#include "container/BufferPool.h"
#include "entry/EntryPoint.h"
#include "host/PluginGlobals.h"
#include "simhost/FrameWorld.h"
#include "simhost/HostApi.h"
#include "simhost/SimHost.h"
#include "simhost/TextCodec.h"

namespace bench {

namespace {

// hardware_concurrency may return 0 when the number is not known; the code then goes on with one
// thread.
int AllThreads() {
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

std::vector<int> ThreadCounts() {
    std::vector<int> counts{1, 4};
    // Avoids a second benchmark of the same name: 16 threads give 1, 4, 16, while a machine of 4
    // or of 1 gives 1, 4.
    if (AllThreads() != 4 && AllThreads() != 1) {
        counts.push_back(AllThreads());
    }
    return counts;
}

// Registration and report both build their keys here, so a changed format changes both; draw at 4
// threads is threads/texture-draw/4.
std::string Name(const char* what, int threads) {
    return std::string("threads/") + what + "/" + std::to_string(threads);
}

// For the run of one benchmark: the calling thread (and every thread it starts, the module's
// pool among them) on threads cores, when fewer than all, and the module's pool made anew with
// that many threads. Everything goes back as it was at the end.
class ThreadSetting {
  public:
    // Pinning comes before the pool is made, because a new thread inherits the affinity of the one
    // that starts it; workers made earlier would keep the wider set.
    explicit ThreadSetting(int threads) {
        if (threads < AllThreads() && sched_getaffinity(0, sizeof(saved_), &saved_) == 0) {
            cpu_set_t chosen;
            CPU_ZERO(&chosen);
            int taken = 0;
            // Takes cores from those the thread may already use, lowest number first: from 2, 3, 6
            // and 7, two threads get 2 and 3.
            for (int cpu = 0; cpu < CPU_SETSIZE && taken < threads; ++cpu) {
                if (CPU_ISSET(cpu, &saved_)) {
                    CPU_SET(cpu, &chosen);
                    ++taken;
                }
            }
            // With too few allowed cores nothing is pinned, and the destructor then has nothing to
            // restore.
            pinned_ = taken == threads && sched_setaffinity(0, sizeof(chosen), &chosen) == 0;
        }
        SetModuleThreadCount(threads);
        // The new count is set and the old workers are stopped before the pool is asked for, so
        // that it comes up with that count.
        StopModuleWorkers();
        pool_ = ModuleWorkers();
    }
    ~ThreadSetting() {
        // This object's share goes first, or the old pool would stay alive past the stop.
        pool_.reset();
        StopModuleWorkers();
        SetModuleThreadCount(0);
        if (pinned_) {
            sched_setaffinity(0, sizeof(saved_), &saved_);
        }
    }
    ThreadSetting(const ThreadSetting&) = delete;
    ThreadSetting& operator=(const ThreadSetting&) = delete;

    WorkerPool* Pool() const { return pool_.get(); }

  private:
    cpu_set_t saved_{};
    bool pinned_ = false;
    std::shared_ptr<WorkerPool> pool_;
};

// A host with the plug-in registered, for one benchmark run (one host may exist at a time).
class PluginHost {
  public:
    // A failed registration is kept as text instead of thrown. The caller must look at Problem()
    // before Open, since block_ then still holds null function pointers.
    PluginHost() {
        if (host_.RunEntry(&EntryPointFunc) != A_Err_NONE) {
            problem_ = "the module could not be registered";
            return;
        }
        block_ = host_.Registered().io_modules.at(0).block;
    }
    // The plug-in's global pointer is cleared here, before host_ is destroyed, so that it does not
    // outlive the host it was registered with.
    ~PluginHost() { g_pBasicSuite = nullptr; }
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    const std::string& Problem() const { return problem_; }

    // Gives an opened handle that the caller must pass to Close, or null, in which case the handle
    // has already been closed here.
    AEIO_InSpecH Open(const std::string& path) {
        AEIO_InSpecH inH = host_.NewInSpec();
        const std::u16string path16 = simhost::Utf8ToUtf16(path);
        if (block_.AEIO_InitInSpecFromFile(host_.BasicData(0),
                                           reinterpret_cast<const A_UTF16Char*>(path16.c_str()),
                                           inH) != A_Err_NONE) {
            Close(inH);
            return nullptr;
        }
        return inH;
    }
    A_Err Draw(AEIO_InSpecH inH, PF_EffectWorld* world) {
        // A zeroed request and flags that are dropped afterwards: only the error code and the
        // pixels count here.
        AEIO_DrawSparseFramePB request{};
        AEIO_DrawingFlags flags = 0;
        return block_.AEIO_DrawSparseFrame(host_.BasicData(0), inH, &request, world, &flags);
    }
    void Close(AEIO_InSpecH inH) {
        // The plug-in disposes of its data while the handle still exists; only then does the host
        // drop it.
        block_.AEIO_DisposeInSpec(host_.BasicData(0), inH);
        host_.DropInSpec(inH);
    }

  private:
    simhost::Host host_;
    AEIO_FunctionBlock4 block_{};
    std::string problem_;
};

// The frame's bytes copied on the pool's threads, row ranges as the draw splits them.
void CopyFrame(WorkerPool* pool, const unsigned char* from, PF_EffectWorld* world) {
    auto* to = reinterpret_cast<unsigned char*>(world->data);
    const int64_t rowBytes = int64_t{world->width} * 4;
    RunRows(pool, world->height, rowBytes, [&](int64_t y0, int64_t y1) {
        // One memcpy covers the whole range, which needs a world without padding between rows.
        // Rows 1024 to 2048 of a 4096-wide frame are 1024 * 16384 bytes, 16 MiB.
        std::memcpy(to + y0 * world->rowbytes, from + y0 * rowBytes,
                    static_cast<size_t>((y1 - y0) * rowBytes));
    });
}

// The frame's own memcpy at the same thread count: a side x side world filled from a buffer.
benchmark::internal::Benchmark* RegisterFrameMemcpy(const std::string& name, int64_t side,
                                                    int threads) {
    // The benchmark is returned so that the caller can add settings, as RegisterHero does with
    // Iterations(1).
    return benchmark::RegisterBenchmark(
               name.c_str(),
               [side, threads](benchmark::State& state) {
                   ThreadSetting setting(threads);
                   // Source and world are made once outside the loop, so the figure holds the copy
                   // and neither allocation nor first filling.
                   std::vector<unsigned char> from(static_cast<size_t>(side) * side * 4, 1);
                   simhost::FrameWorld world(side, side, 0);
                   for (auto _ : state) {
                       CopyFrame(setting.Pool(), from.data(), world.World());
                       benchmark::ClobberMemory();
                   }
               })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// How an iteration finds memory: cold, as a process that never had a texture of that size
// (every buffer fresh from the system); warm, with the buffers of a texture released before
// kept by the module for reuse; warm and cleared whole, the same with every reused buffer
// cleared when taken instead of row by row as written.
enum class Memory { kCold, kWarm, kWarmCleared };

const char* MemoryName(Memory memory) {
    switch (memory) {
        case Memory::kCold:
            return "cold";
        case Memory::kWarm:
            return "warm";
        case Memory::kWarmCleared:
            return "warm-cleared";
    }
    return "";
}

std::string Name(const char* what, Memory memory, int threads) {
    return std::string("threads/") + what + "/" + MemoryName(memory) + "/" +
           std::to_string(threads);
}

// Before an iteration: kept buffers and the heap's freed memory go back to the system for a
// cold one; for a warm one the module's pool is granted the room the texture budget leaves.
void PrepareMemory(benchmark::State& state, Memory memory) {
    state.PauseTiming();
    if (memory == Memory::kCold) {
        BufferPool::Module().TakeAll();
    } else {
        TextureStore& store = TextureStore::Module();
        // Sets the budget to the value it already has: the limit stays, and the call is made for
        // the room it grants the pool.
        store.SetBudgetBytes(store.BudgetBytes());
    }
    state.ResumeTiming();
    ReturnFreedMemory(state);
}

// For the run of one benchmark: whether reused buffers are cleared whole.
class ClearingSetting {
  public:
    explicit ClearingSetting(Memory memory) {
        SetClearReusedBuffers(memory == Memory::kWarmCleared);
    }
    ~ClearingSetting() {
        SetClearReusedBuffers(false);
        // Buffers left by this benchmark would otherwise warm the next one.
        BufferPool::Module().TakeAll();
    }
    ClearingSetting(const ClearingSetting&) = delete;
    ClearingSetting& operator=(const ClearingSetting&) = delete;
};

void RegisterLoad(int threads, Memory memory) {
    benchmark::RegisterBenchmark(
        Name("texture-load", memory, threads).c_str(),
        [threads, memory](benchmark::State& state) {
            // Declared first and so destroyed last: the pool is still there when the clearing
            // setting and the bitmaps end.
            ThreadSetting setting(threads);
            ClearingSetting clearing(memory);
            {
                BaseBitmap warmUp;  // the texture released before the first iteration
                // Its result is not looked at, since the loop below loads the same file and
                // reports a failure. For a cold run PrepareMemory gives back what this leaves
                // behind.
                LoadTextureIntoBitmap(&warmUp, setting.Pool(), true);
            }
            for (auto _ : state) {
                PrepareMemory(state, memory);
                BaseBitmap bitmap;
                if (!LoadTextureIntoBitmap(&bitmap, setting.Pool(), true)) {
                    state.SkipWithError("LoadImage failed");
                    break;
                }
                benchmark::DoNotOptimize(bitmap.pixels);
                state.PauseTiming();
                bitmap.Destroy();  // into the pool, not timed: the open + draw rows time it
                state.ResumeTiming();
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void RegisterOpenDraw(int threads, Memory memory) {
    benchmark::RegisterBenchmark(
        Name("texture-open-draw", memory, threads).c_str(),
        [threads, memory](benchmark::State& state) {
            ThreadSetting setting(threads);
            ClearingSetting clearing(memory);
            PluginHost host;
            simhost::FrameWorld world(kTextureSize, kTextureSize, 0);
            if (!host.Problem().empty()) {
                state.SkipWithError(host.Problem().c_str());
                return;
            }
            AEIO_InSpecH warmUp = host.Open(TexturePath().string());
            if (warmUp != nullptr) host.Close(warmUp);
            for (auto _ : state) {
                PrepareMemory(state, memory);
                AEIO_InSpecH inH = host.Open(TexturePath().string());
                if (inH == nullptr || host.Draw(inH, world.World()) != A_Err_NONE) {
                    state.SkipWithError("the texture did not open and draw");
                    break;
                }
                // Inside the timed loop: the cost of releasing the texture belongs to this figure,
                // while texture-load leaves it out.
                host.Close(inH);
            }
            // Checks the last frame after the timing has ended; a wrong one turns the whole
            // benchmark into a failure, so its time does not reach the table.
            if (!WorldShowsTexture(reinterpret_cast<const unsigned char*>(world.World()->data),
                                   world.RowBytes())) {
                state.SkipWithError("the drawn frame is not the texture");
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void RegisterTexture(int threads) {
    for (Memory memory : {Memory::kCold, Memory::kWarm}) {
        RegisterLoad(threads, memory);
        RegisterOpenDraw(threads, memory);
    }
    // Clearing whole buffers is compared at the full thread count alone; ReportThreads therefore
    // passes over a missing one without a word.
    if (threads == AllThreads()) {
        RegisterOpenDraw(threads, Memory::kWarmCleared);
    }
    benchmark::RegisterBenchmark(
        Name("texture-draw", threads).c_str(),
        [threads](benchmark::State& state) {
            ThreadSetting setting(threads);
            PluginHost host;
            simhost::FrameWorld world(kTextureSize, kTextureSize, 0);
            // With a failed registration nothing may be called through the empty function block,
            // so that case takes the same path as a file that does not open.
            AEIO_InSpecH inH = host.Problem().empty() ? host.Open(TexturePath().string()) : nullptr;
            if (inH == nullptr) {
                state.SkipWithError("the texture did not open");
                return;
            }
            for (auto _ : state) {
                // The texture stays open across iterations, so this times the draw without open
                // and dispose.
                benchmark::DoNotOptimize(host.Draw(inH, world.World()));
                benchmark::ClobberMemory();
            }
            host.Close(inH);
            if (!WorldShowsTexture(reinterpret_cast<const unsigned char*>(world.World()->data),
                                   world.RowBytes())) {
                state.SkipWithError("the drawn frame is not the texture");
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    RegisterFrameMemcpy(Name("texture-memcpy", threads), kTextureSize, threads);
}

// Shared between the hero benchmarks and ReportThreads: the largest growth seen at either thread
// count, 0 while no peak has been measured.
double& HeroPeak() {
    static double bytes = 0;
    return bytes;
}

void RegisterHero(int threads) {
    // The plug-in's part: open, draw and dispose; the simulator's frame buffer is made with the
    // clock stopped and measured apart.
    benchmark::RegisterBenchmark(
        Name("hero-open-draw", threads).c_str(),
        [threads](benchmark::State& state) {
            ThreadSetting setting(threads);
            PluginHost host;
            if (!host.Problem().empty()) {
                state.SkipWithError(host.Problem().c_str());
                return;
            }
            for (auto _ : state) {
                PrepareMemory(state, Memory::kCold);
                // PrepareMemory leaves the clock running, so it is stopped again for the frame
                // buffer.
                state.PauseTiming();
                auto world = std::make_unique<simhost::FrameWorld>(kHeroSide, kHeroSide, 0);
                // The peak is reset once the frame buffer exists and before the resident size is
                // read, so that both start from the same point and the buffer is not counted as
                // the plug-in's.
                const bool peakKnown = ResetPeak();
                const double resident = StatusBytes("VmRSS");
                state.ResumeTiming();
                AEIO_InSpecH inH = host.Open(HeroPath().string());
                const bool drawn = inH != nullptr && host.Draw(inH, world->World()) == A_Err_NONE;
                if (inH != nullptr) {
                    host.Close(inH);
                }
                state.PauseTiming();
                if (peakKnown) {
                    // The peak less the resident size before the open is what the plug-in added:
                    // 2.4 GB against 1.1 GB gives 1.3 GB.
                    HeroPeak() = std::max(HeroPeak(), StatusBytes("VmHWM") - resident);
                }
                // Pixels are looked at only when the draw succeeded. For a side of 16384 the
                // expected alpha in the last corner is (16383 * 3 + 16383) % 256 = 252.
                const bool right = drawn && world->Pixel(5, 1).red == 16 &&
                                   world->Pixel(kHeroSide - 1, kHeroSide - 1).alpha ==
                                       ((kHeroSide - 1) * 3 + kHeroSide - 1) % 256;
                world.reset();
                // The clock must run again before the loop is left, also on the failing path
                // below.
                state.ResumeTiming();
                if (!right) {
                    state.SkipWithError("the hero did not open and draw as written");
                    break;
                }
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
    RegisterFrameMemcpy(Name("hero-memcpy", threads), kHeroSide, threads)->Iterations(1);
}

}  // namespace

bool RegisterThreadsBenchmarks() {
    for (int threads : ThreadCounts()) {
        RegisterTexture(threads);
    }
    // Registered once, outside the thread loop, because libtiff decodes on one thread whatever the
    // count.
    benchmark::RegisterBenchmark("threads/libtiff-rgba",
                                 [](benchmark::State& state) {
                                     for (auto _ : state) {
                                         ReturnFreedMemory(state);
                                         std::uint8_t* pixels = LoadTiff();
                                         if (pixels == nullptr) {
                                             state.SkipWithError("libtiff failed");
                                             break;
                                         }
                                         benchmark::DoNotOptimize(pixels);
                                         std::free(pixels);
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    RegisterHero(1);
    RegisterHero(AllThreads());
    // What the simulated host spends making the hero's frame buffer (a gigabyte written twice),
    // before the plug-in draws into it.
    benchmark::RegisterBenchmark("threads/hero-frame-buffer",
                                 [](benchmark::State& state) {
                                     for (auto _ : state) {
                                         ReturnFreedMemory(state);
                                         simhost::FrameWorld world(kHeroSide, kHeroSide, 0);
                                         benchmark::DoNotOptimize(world.World()->data);
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
    // No file is made and no benchmark is run here, so there is no failure to report; problems
    // show up in the benchmark bodies.
    return true;
}

// A row of a target: the ratio, what it must reach and whether it does.
void TargetRow(Table* table, const std::string& what, double seconds, const std::string& against,
               double ratio, const std::string& unit, double goal, bool atMost) {
    // The direction depends on the kind of ratio: 1.40 against an upper limit of 1.50 is met, 5.80
    // against a lower limit of 6.00 is not.
    const bool met = atMost ? ratio <= goal : ratio >= goal;
    table->Row({what, Millis(seconds), against, Fixed(ratio, 2) + "x " + unit,
                (atMost ? "<= " : ">= ") + Fixed(goal, 2) + "x " + unit,
                goal > 0 ? Verdict(met) : "-"});
}

void ReportThreads(const Results& r, Table* table) {
    const int all = AllThreads();
    table->Section("Textures on several threads: 4096 x 4096 RGB with alpha, wall-clock; " +
                   std::to_string(all) +
                   " threads are all the machine's, 4 run pinned to four cores; cold: every "
                   "buffer fresh from the system, warm: a texture released before");
    const std::string memcpy1 = Name("texture-memcpy", 1);
    const std::string tiff = "threads/libtiff-rgba";
    for (int threads : ThreadCounts()) {
        const std::string at =
            " at " + std::to_string(threads) + " thread" + (threads == 1 ? "" : "s");
        const std::string copy = Name("texture-memcpy", threads);
        const std::string draw = Name("texture-draw", threads);
        for (Memory memory : {Memory::kCold, Memory::kWarm}) {
            const std::string load = Name("texture-load", memory, threads);
            const std::string openDraw = Name("texture-open-draw", memory, threads);
            const std::string how = std::string(" (") + MemoryName(memory) + ")";
            // One missing figure drops both rows of this memory state and names the first that
            // lacks; the other state is still shown.
            if (!r.Has(load) || !r.Has(openDraw) || !r.Has(copy) || !r.Has(memcpy1) ||
                !r.Has(tiff)) {
                table->Row(
                    {"texture" + how + at, r.Missing({load, openDraw, copy, memcpy1, tiff})});
                continue;
            }
            // Reference over ours, so larger is better: 180 ms against 30 ms is 6.00. The memcpy
            // ratio below is ours over the reference, where smaller is better.
            const double vsTiff = r.WallMedian(tiff) / r.WallMedian(load);
            const bool tiffGoal = threads == all && memory == Memory::kWarm;
            const std::string tiffAgainst =
                "libtiff (1 thread) into 8-bit RGBA " + Millis(r.WallMedian(tiff));
            if (tiffGoal) {
                TargetRow(table, "load" + how + at, r.WallMedian(load), tiffAgainst, vsTiff,
                          "libtiff", 6.0, false);
            } else {
                table->Row({"load" + how + at, Millis(r.WallMedian(load)), tiffAgainst,
                            Fixed(vsTiff, 2) + "x libtiff", "-", "-"});
            }
            const double vsOne = r.WallMedian(openDraw) / r.WallMedian(memcpy1);
            // 0 stands for no goal and leads to a plain row. With 16 threads in all, warm asks for
            // 1.5 at 16 and 2.5 at 4, cold for 3.0 at 16 and nothing at 4; on a machine of 4 the
            // stricter 1.5 applies.
            double goal = 0;
            if (memory == Memory::kWarm) {
                goal = threads == all ? 1.5 : (threads == 4 ? 2.5 : 0.0);
            } else if (threads == all) {
                goal = 3.0;
            }
            const std::string against = "memcpy of the frame at 1 thread " +
                                        Millis(r.WallMedian(memcpy1)) + ", at " +
                                        std::to_string(threads) + " " + Millis(r.WallMedian(copy));
            if (goal > 0) {
                TargetRow(table, "open + draw" + how + at, r.WallMedian(openDraw), against, vsOne,
                          "1-thread memcpy", goal, true);
            } else {
                table->Row({"open + draw" + how + at, Millis(r.WallMedian(openDraw)), against,
                            Fixed(vsOne, 2) + "x 1-thread memcpy", "-", "-"});
            }
        }
        const std::string cleared = Name("texture-open-draw", Memory::kWarmCleared, threads);
        if (r.Has(cleared) && r.Has(memcpy1)) {
            table->Row(
                {"  open + draw, reused buffers cleared whole" + at, Millis(r.WallMedian(cleared)),
                 "rows cleared as written: the warm row above",
                 Fixed(r.WallMedian(cleared) / r.WallMedian(memcpy1), 2) + "x 1-thread memcpy", "-",
                 "-"});
        }
        // Against the copy at the same thread count, unlike the rows above, since here both sides
        // are spread over equally many threads.
        if (r.Has(draw) && r.Has(copy)) {
            table->Row({"  draw alone" + at, Millis(r.WallMedian(draw)),
                        "memcpy of the frame at " + std::to_string(threads) + " " +
                            Millis(r.WallMedian(copy)),
                        Fixed(r.WallMedian(draw) / r.WallMedian(copy), 2) + "x memcpy", "-", "-"});
        }
    }

    table->Section(
        "The hero on several threads: 16384 x 16384, the plug-in's open, draw and "
        "dispose, cold; the simulated host's frame buffer timed apart");
    const std::string frame = "threads/hero-frame-buffer";
    const std::string heroCopy1 = Name("hero-memcpy", 1);
    for (int threads : {1, all}) {
        const std::string ours = Name("hero-open-draw", threads);
        const std::string copy = Name("hero-memcpy", threads);
        const std::string at =
            " at " + std::to_string(threads) + " thread" + (threads == 1 ? "" : "s");
        if (!r.Has(ours) || !r.Has(copy) || !r.Has(heroCopy1) || !r.Has(frame)) {
            table->Row({"open + draw" + at, r.Missing({ours, copy, heroCopy1, frame})});
            continue;
        }
        // A ratio of 1.00 means that open, draw and dispose together take as long as one thread
        // needs to copy the frame.
        const double ratio = r.WallMedian(ours) / r.WallMedian(heroCopy1);
        const std::string against = "the frame's memcpy at 1 thread " +
                                    Millis(r.WallMedian(heroCopy1)) + ", at " +
                                    std::to_string(threads) + " " + Millis(r.WallMedian(copy));
        if (threads == all) {
            TargetRow(table, "open + draw" + at, r.WallMedian(ours), against, ratio,
                      "1-thread memcpy", 1.0, true);
        } else {
            table->Row({"open + draw" + at, Millis(r.WallMedian(ours)), against,
                        Fixed(ratio, 2) + "x 1-thread memcpy", "-", "-"});
        }
    }
    // Stays 0 when the peak could not be reset or the hero did not run, and then there is no row.
    if (HeroPeak() > 0) {
        // The same figure of the build before 8-bit samples is measured by running its bench.
        table->Row(
            {"  peak memory the open + draw adds (frame buffer made before)",
             Fixed(HeroPeak() / 1e9, 2) + " GB",
             "bitmap of 8-bit samples " + Fixed(double(kHeroSide) * kHeroSide * 4 / 1e9, 2) + " GB",
             Fixed(HeroPeak() / (double(kHeroSide) * kHeroSide * 4), 2) + "x the bitmap", "-",
             "-"});
    }
    if (r.Has(frame)) {
        table->Row({"  the simulator's frame buffer (not the plug-in's)",
                    Millis(r.WallMedian(frame)), "shown apart, not in the rows above", "-", "-",
                    "-"});
    }
}

}  // namespace bench
