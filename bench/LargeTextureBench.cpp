/*
 * Builds a huge texture file by hand, imports it through the simulated host, and reports time and
 * memory growth beside a plain copy. WriteTexture assembles the container in memory with Bytes and
 * stores four lines, so the file holds about 256 KiB of samples while the picture has its full
 * size. The import benchmark tests two pixels worked out from the pattern in Line, so the two have
 * to change together. The path and the peak live in function statics: registration sets the first,
 * the benchmark raises the second, and the report reads it afterwards.
 */
#include "LargeTextureBench.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "FreshMemory.h"
#include "ProcessMemory.h"
#include "entry/EntryPoint.h"
#include "host/PluginGlobals.h"
#include "simhost/FrameWorld.h"
#include "simhost/SimHost.h"

namespace bench {

namespace {

constexpr int64_t kSide = kHeroSide;
constexpr int64_t kLines = 4;  // rows 0, 1, the middle one and the last one
// 8-bit red, green, blue and alpha samples per pixel; the world's 8-bit ARGB.
constexpr double kBitmapBytes = double(kSide) * kSide * 4;
// 16384 x 16384 x 4 = 1,073,741,824 bytes, shown as 1.07 GB; bitmap and world together come to
// 2.15 GB.
constexpr double kWorldBytes = double(kSide) * kSide * 4;

std::filesystem::path& ThePath() {
    static std::filesystem::path path;
    return path;
}

// The largest growth of the process's resident memory over one import, over all repetitions.
double& PeakGrowth() {
    static double bytes = 0;
    return bytes;
}

// The container's values as the texture writer lays them out: a tag byte and a payload.
class Bytes {
  public:
    void Tag(char tag) { out_ += tag; }
    // Writes the low byte first whatever the machine's order: 0x414B3958 becomes 58 39 4B 41 and
    // four zero bytes. The unsigned cast makes -1 eight bytes of FF.
    void Raw64(int64_t v) {
        for (int i = 0; i < 8; ++i) out_ += char((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
    }
    // Opens an object with its id and version; End closes the innermost one still open. Objects
    // nest, so the numbers of Start and End calls have to match over the file.
    void Start(int64_t id, int64_t version) { Tag(1), Raw64(id), Raw64(version); }
    void End() { Tag(2); }
    void Long(int64_t v) { Tag(15), Raw64(v); }
    void UChar(unsigned char v) { Tag(12), out_ += char(v); }
    void Bool(bool v) { Tag(21), out_ += char(v ? 1 : 0); }
    // Copies the float's bytes in the machine's own order: 1.0f gives 00 00 80 3F on a
    // little-endian one.
    void Real(float v) {
        Tag(19);
        char raw[4];
        std::memcpy(raw, &v, 4);
        out_.append(raw, 4);
    }
    void Memory(const std::vector<unsigned char>& data) {
        Tag(char(0x80));
        Raw64(static_cast<int64_t>(data.size()));
        out_.append(data.begin(), data.end());
    }
    // Two bytes per character, the low one first with a zero after it, which suits ASCII input.
    // The length counts bytes, so "Alpha" is written as 10.
    void String(const std::string& ascii) {
        Tag(char(0x82));
        Raw64(static_cast<int64_t>(ascii.size() * 2));
        for (char c : ascii) out_ += c, out_ += char(0);
    }
    const std::string& Text() const { return out_; }

  private:
    std::string out_;
};

// The first letter lands in the highest byte: "VlTx" gives 0x566C5478. The array type takes
// exactly four characters and the terminator, so a code of another length does not compile.
constexpr int64_t FourCC(const char (&code)[5]) {
    return (int64_t(code[0]) << 24) | (int64_t(code[1]) << 16) | (int64_t(code[2]) << 8) |
           int64_t(code[3]);
}

// One raw line of row y, channels planes of kSide bytes each.
void Line(Bytes& out, int64_t version, int64_t y, int64_t channels) {
    out.Start(FourCC("VlVx"), version);
    out.Long(0), out.Long(y), out.Long(kSide), out.Long(1), out.Long(channels);
    std::vector<unsigned char> plane(static_cast<size_t>(kSide));
    for (int64_t k = 0; k < channels; ++k) {
        for (int64_t x = 0; x < kSide; ++x) {
            // The cast keeps the value modulo 256. In plane 0, x = 5 of row 1 gives 15 + 0 + 1 =
            // 16, the red value the import benchmark expects.
            plane[static_cast<size_t>(x)] = static_cast<unsigned char>(x * 3 + k * 101 + y);
        }
        out.UChar(0), out.Memory(plane);
    }
    out.End();
}

bool WriteTexture(const std::filesystem::path& path) {
    // Rows 0, 1, 8192 and 16383. The import check reads rows 1 and 16383, so those two have to
    // stay in the list.
    const int64_t rows[kLines] = {0, 1, kSide / 2, kSide - 1};
    Bytes out;
    out.Raw64(0x414B3958);  // 'AK9X'
    out.Raw64(0x56656C6D);  // 'Velm'
    // This object stays open to the end of the file; the last End below closes it.
    out.Start(502, 0);
    out.Start(FourCC("VlTx"), 1), out.Long(kSide), out.Long(kSide), out.Long(4), out.End();
    for (int64_t y : rows) Line(out, 2, y, 3);
    out.Start(599, 0), out.Start(110100, 0), out.Start(501, 0);
    out.Start(FourCC("VlLy"), 0);
    out.Long(2), out.Memory({0}), out.Long(0), out.Real(1.0f), out.Bool(false), out.Long(0);
    out.Long(0), out.String("Alpha"), out.Long(0), out.Long(0), out.Bool(false), out.End();
    // The alpha lines follow the layer's record and have one plane, numbered 0, so alpha repeats
    // the pattern of red.
    for (int64_t y : rows) Line(out, 1, y, 1);
    // Closes 501, 110100, 599 and 502, in that order.
    out.End(), out.End(), out.End(), out.End();
    std::ofstream file(path, std::ios::binary);
    file.write(out.Text().data(), static_cast<std::streamsize>(out.Text().size()));
    return static_cast<bool>(file);
}

}  // namespace

const std::filesystem::path& HeroPath() { return ThePath(); }

bool RegisterLargeTextureBenchmarks(const std::filesystem::path& dir) {
    // Set ahead of the write because the benchmark bodies read the path through ThePath() when
    // they run.
    ThePath() = dir / "hero-16384.vlm";
    if (!WriteTexture(ThePath())) {
        std::cerr << "the 16384 x 16384 texture could not be written\n";
        return false;
    }
    benchmark::RegisterBenchmark(
        "large/import/ours",
        [](benchmark::State& state) {
            for (auto _ : state) {
                // Comes before PauseTiming, since it pauses and resumes the clock itself.
                ReturnFreedMemory(state);
                state.PauseTiming();
                const bool peakKnown = ResetPeak();
                // The base for the peak, read before the host exists, so the growth takes in the
                // host and its world as well as the decoded bitmap.
                const double before = StatusBytes("VmRSS");
                state.ResumeTiming();
                simhost::Host host;
                if (host.RunEntry(&EntryPointFunc) != A_Err_NONE) {
                    state.SkipWithError("the module could not be registered");
                    return;
                }
                const simhost::ImportReport report = host.ImportFile(ThePath().string());
                const simhost::FrameWorld* frame = host.LastFrame();
                state.PauseTiming();
                // Checks the size and two stored samples. The alpha of the last pixel is (16383 x
                // 3 + 16383) % 256 = 65532 % 256 = 252.
                if (!report.Succeeded() || frame == nullptr || frame->Width() != kSide ||
                    frame->Height() != kSide || frame->Pixel(5, 1).red != 16 ||
                    frame->Pixel(kSide - 1, kSide - 1).alpha !=
                        ((kSide - 1) * 3 + kSide - 1) % 256) {
                    state.SkipWithError("the texture did not import as written");
                    return;
                }
                if (peakKnown) {
                    PeakGrowth() = std::max(PeakGrowth(), StatusBytes("VmHWM") - before);
                }
                state.ResumeTiming();
            }
            // The loop's hosts are gone by now, so the module's global must not go on pointing at
            // a suite of theirs.
            g_pBasicSuite = nullptr;
        })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
    benchmark::RegisterBenchmark("large/import/world-memcpy",
                                 [](benchmark::State& state) {
                                     // Filled before the loop, so that touching the source's pages
                                     // for the first time is not timed.
                                     std::vector<unsigned char> from(
                                         static_cast<size_t>(kWorldBytes), 1);
                                     for (auto _ : state) {
                                         ReturnFreedMemory(state);
                                         // Made inside the timed loop, so the yardstick pays for a
                                         // fresh world as the import does.
                                         simhost::FrameWorld world(kSide, kSide, 0);
                                         std::memcpy(world.World()->data, from.data(), from.size());
                                         benchmark::ClobberMemory();
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
    return true;
}

void ReportLargeTexture(const Results& r, Table* table) {
    table->Section("A hero texture: 16384 x 16384 RGB with alpha, " + std::to_string(kLines) +
                   " lines in the file; bitmap " + Fixed(kBitmapBytes / 1e9, 2) + " GB, world " +
                   Fixed(kWorldBytes / 1e9, 2) + " GB");
    const char* ours = "large/import/ours";
    const char* copy = "large/import/world-memcpy";
    // Both medians are needed for the ratio; when either is absent the row names it and the memory
    // rows are left out too.
    if (!r.Has(ours) || !r.Has(copy)) {
        table->Row({"open, draw and dispose", r.Missing({ours, copy})});
        return;
    }
    // Wall-clock: the module draws on its threads. The simulated host's making of the world is
    // in this row; the section on threads shows it apart.
    table->Row({"open, draw and dispose (host's world included)", Millis(r.WallMedian(ours)),
                "a fresh world and memcpy into it " + Millis(r.WallMedian(copy)),
                Fixed(r.WallMedian(ours) / r.WallMedian(copy), 2) + "x the world's memcpy", "-",
                "-"});
    const std::string peak = PeakGrowth() > 0 ? Fixed(PeakGrowth() / 1e9, 2) + " GB" : "unknown";
    // A peak of 3.22 GB against 2.15 GB would read as 1.50x. Without a measured peak the ratio is
    // a dash.
    table->Row({"  peak memory the import adds", peak,
                "bitmap + world " + Fixed((kBitmapBytes + kWorldBytes) / 1e9, 2) + " GB",
                PeakGrowth() > 0
                    ? Fixed(PeakGrowth() / (kBitmapBytes + kWorldBytes), 2) + "x bitmap + world"
                    : "-",
                "-", "-"});
}

}  // namespace bench
