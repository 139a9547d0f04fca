#include "DrawBench.h"

#include <cstring>
#include <string>
#include <vector>

#include "TextureBench.h"
#include "aeio/VelmoraModule.h"
#include "host/PluginGlobals.h"
#include "host_suites.h"
#include "simhost/FrameWorld.h"
#include "simhost/SimHost.h"
#include "simhost/TextCodec.h"

namespace bench {

namespace {

constexpr long kWorldBytes = kTextureSize * kTextureSize * 4;

// Registers the input module with the host as the plug-in's entry point does.
A_Err RegisterModule(SPBasicSuite* basic, A_long, A_long, AEGP_PluginID id, AEGP_GlobalRefcon*) {
    g_pBasicSuite = basic;
    g_PluginID = id;
    version55 = 1;
    const void* suite = nullptr;
    if (basic->AcquireSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion6, &suite) != 0 ||
        suite == nullptr) {
        return A_Err_MISSING_SUITE;
    }
    AEIO_ModuleInfo info{};
    AEIO_FunctionBlock4 funcs{};
    VelmoraConstructModuleInfo(&info);
    VelmoraConstructFunctionBlock(&funcs);
    const A_Err err =
        static_cast<const AEGP_RegisterSuite6*>(suite)->AEGP_RegisterIO(id, nullptr, &info, &funcs);
    basic->ReleaseSuite(kAEGPRegisterSuite, kAEGPRegisterSuiteVersion6);
    return err;
}

// The texture opened as footage in a host of its own; the host lives for one benchmark run,
// since only one simulated host may exist at a time.
class OpenFootage {
  public:
    OpenFootage() {
        if (host_.RunEntry(&RegisterModule) != A_Err_NONE) {
            problem_ = "the module could not be registered";
            return;
        }
        block_ = host_.Registered().io_modules.at(0).block;
        inH_ = host_.NewInSpec();
        const std::u16string path = simhost::Utf8ToUtf16(TexturePath().string());
        if (block_.AEIO_InitInSpecFromFile(host_.BasicData(0),
                                           reinterpret_cast<const A_UTF16Char*>(path.c_str()),
                                           inH_) != A_Err_NONE) {
            problem_ = "the texture could not be opened";
        }
    }
    ~OpenFootage() {
        if (inH_ != nullptr) {
            block_.AEIO_DisposeInSpec(host_.BasicData(0), inH_);
        }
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
    benchmark::RegisterBenchmark("draw/ours", [](benchmark::State& state) {
        OpenFootage footage;
        if (!footage.Problem().empty()) {
            state.SkipWithError(footage.Problem().c_str());
            return;
        }
        simhost::FrameWorld world(kTextureSize, kTextureSize, 0);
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
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("draw/memcpy", [](benchmark::State& state) {
        std::vector<unsigned char> from(kWorldBytes, 1);
        simhost::FrameWorld world(kTextureSize, kTextureSize, 0);
        for (auto _ : state) {
            std::memcpy(world.World()->data, from.data(), kWorldBytes);
            benchmark::ClobberMemory();
        }
    })->Unit(benchmark::kMillisecond);
    return true;
}

void ReportDraw(const Results& r, Table* table) {
    table->Section("Drawing: the texture into a 4096 x 4096 world (" + Fixed(kWorldBytes / 1e6, 1) +
                   " MB of ARGB)");
    const char* ours = "draw/ours";
    const char* copy = "draw/memcpy";
    if (!r.Has(ours) || !r.Has(copy)) {
        table->Row({"My_DrawSparseFrame", "failed: " + r.Error(ours) + r.Error(copy)});
        return;
    }
    const double ratio = r.Median(ours) / r.Median(copy);
    table->Row({"My_DrawSparseFrame", Millis(r.Median(ours)),
                "memcpy of the world " + Millis(r.Median(copy)),
                Fixed(ratio, 2) + "x memcpy's time", "<= 2.00x memcpy", Verdict(ratio <= 2.0)});
}

}  // namespace bench
