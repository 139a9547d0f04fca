// Texture lines decoded and frames drawn on several threads must come out byte for byte as on
// one: every texture the tests have (the example, the fuzzing inputs, and files made here to
// show what depends on the order of lines: planes of unknown encoding that keep the line above,
// alpha lines converted in place, rows written twice, files cut short or of a wrong value) is
// loaded and drawn at 1, 2 and 7 threads, with pieces as small as one byte, and compared with
// the in-order load: result, error code, size, colour and alpha.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ModuleHost.h"
#include "TextureBytes.h"
#include "aeio/BaseBitmap.h"
#include "aeio/ExampleVLMImage.h"
#include "concurrency/WorkerPool.h"
#include "simhost/FrameWorld.h"
#include "texture/VLMImageFilter.h"

namespace {

using fixture::ContainerBytes;
using fixture::FourCC;
using fixture::ModuleHost;

struct Loaded {
    int result = 0;
    int64_t error = 0;
    int64_t width = 0;
    int64_t height = 0;
    int64_t channels = 0;
    std::vector<unsigned short> pixels;
    std::vector<unsigned short> alpha;

    bool operator==(const Loaded& o) const {
        return result == o.result && error == o.error && width == o.width && height == o.height &&
               channels == o.channels && pixels == o.pixels && alpha == o.alpha;
    }
};

constexpr int64_t kLargestCompared = 4096 * 4096;

Loaded Load(const std::string& path, WorkerPool* pool) {
    BaseBitmap bitmap;
    ExampleVLMImage image(&bitmap);
    VLMImageFilter filter;
    filter.lineWorkers = pool;
    Loaded out;
    out.result = filter.LoadImage(path.c_str(), &image);
    out.error = filter.container.GetError();
    out.width = bitmap.width;
    out.height = bitmap.height;
    out.channels = bitmap.channelCount;
    // A file may declare a texture far larger than its lines (fuzzing inputs do, up to the
    // host's 30000 x 30000): its pages were never touched and reading them all would take
    // most of the test's time, so such bitmaps are compared by their size and result only.
    if (bitmap.width * bitmap.height > kLargestCompared) {
        return out;
    }
    if (bitmap.GetPixelBuffer() != nullptr) {
        out.pixels.assign(bitmap.pixels, bitmap.pixels + 3 * bitmap.width * bitmap.height);
    }
    if (bitmap.alpha != nullptr) {
        out.alpha.assign(bitmap.alpha, bitmap.alpha + bitmap.width * bitmap.height);
    }
    return out;
}

// One plane of a line: PackBits, raw (sometimes short), or an encoding no reader knows.
void Plane(ContainerBytes& out, std::mt19937& random, int64_t width, unsigned char seed,
           bool allowUnknown) {
    std::vector<unsigned char> bytes(static_cast<size_t>(width));
    const int kind = static_cast<int>(random() % 10);
    for (int64_t x = 0; x < width; ++x) {
        // Runs and noise, so PackBits has both to do.
        bytes[static_cast<size_t>(x)] =
            static_cast<unsigned char>(kind < 5 ? seed + x / 5 : seed * 31 + random() % 7);
    }
    if (allowUnknown && kind == 9) {
        out.UChar(static_cast<unsigned char>(2 + random() % 200)).Memory(bytes);
    } else if (kind >= 7) {
        bytes.resize(static_cast<size_t>(width - static_cast<int64_t>(random() % 3)));
        out.UChar(0).Memory(bytes);
    } else {
        std::vector<unsigned char> packed(static_cast<size_t>(2 * width));
        const int64_t n =
            VLMImageFilter::PackBitsEncode(bytes.data(), width, packed.data(), 2 * width);
        packed.resize(static_cast<size_t>(n));
        if (kind == 6 && n > 1) {
            packed.pop_back();  // does not expand to the width: the channel becomes 0
        }
        out.UChar(1).Memory(packed);
    }
}

void Lines(ContainerBytes& out, std::mt19937& random, int64_t version, int64_t x, int64_t y0,
           int64_t width, int64_t rows, int64_t channels, bool allowUnknown) {
    out.Start(FourCC("VlVx"), version).Long(x).Long(y0).Long(width).Long(rows).Long(channels);
    for (int64_t y = 0; y < rows; ++y) {
        for (int64_t k = 0; k < channels; ++k) {
            Plane(out, random, width, static_cast<unsigned char>(y * 3 + k * 50), allowUnknown);
        }
    }
    out.End();
}

void LayerHeader(ContainerBytes& out, int64_t mode) {
    out.Start(FourCC("VlLy"), 0).Long(mode).Memory({0}).Long(0).Real(1.0f).Bool(false);
    out.Long(0).Long(0).String("Alpha").Long(0).Long(0).Bool(false).End();
}

// Textures whose meaning depends on the order of their lines and chunks.
std::vector<std::pair<std::string, std::string>> OrderDependentFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    std::mt19937 random(7);
    for (int64_t mode : {2, 4}) {
        const int64_t c = mode == 2 ? 1 : 3;
        ContainerBytes out;
        out.Start(502, 0);
        out.Start(FourCC("VlTx"), 1).Long(40).Long(60).Long(mode).End();
        // Rows written twice and overlapping from other columns: the later chunk wins.
        Lines(out, random, 2, 0, 0, 40, 60, c, true);
        Lines(out, random, 2, 7, 10, 25, 30, c, true);
        Lines(out, random, 2, -5, 50, 40, 20, c, false);
        // Alpha layers: one converted from three channels in place (what an unknown encoding
        // keeps is then the converted line), one grey; only the first reaches the bitmap.
        out.Start(599, 0).Start(110100, 0).Start(501, 0);
        LayerHeader(out, 4);
        Lines(out, random, 1, 0, 0, 40, 60, 3, true);
        out.End().Start(501, 0);
        LayerHeader(out, 2);
        Lines(out, random, 1, 0, 0, 40, 60, 1, true);
        out.End().End().End();
        out.End();
        const std::string whole = out.Bytes();
        const std::string name = mode == 2 ? "grey" : "rgb";
        files.emplace_back(name + " in order", whole);
        // Cut short at places inside the lines: what came before stays, the error is 1.
        for (size_t cut : {whole.size() / 5, whole.size() / 2, whole.size() - 3}) {
            files.emplace_back(name + " cut at " + std::to_string(cut), whole.substr(0, cut));
        }
    }
    // A plane's encoding of the wrong type in the middle of the lines: -100.
    {
        ContainerBytes out;
        out.Start(502, 0);
        out.Start(FourCC("VlTx"), 1).Long(30).Long(40).Long(4).End();
        out.Start(FourCC("VlVx"), 2).Long(0).Long(0).Long(30).Long(40).Long(3);
        for (int64_t y = 0; y < 40; ++y) {
            for (int64_t k = 0; k < 3; ++k) {
                if (y == 23 && k == 1) {
                    out.Long(1);
                } else {
                    out.UChar(0);
                }
                out.Memory(std::vector<unsigned char>(30, static_cast<unsigned char>(y + k)));
            }
        }
        out.End().End();
        files.emplace_back("wrong value", out.Bytes());
    }
    return files;
}

std::vector<std::string> CorpusFiles() {
    std::vector<std::string> files{std::string(KARVOS_SOURCE_DIR) + "/examples/texture.vlm"};
    for (const char* folder : {"texture_footage", "texture_load", "texture_structure"}) {
        const std::filesystem::path dir =
            std::filesystem::path(KARVOS_SOURCE_DIR) / "fuzz" / "corpus" / folder;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> MadeFiles(const fixture::TempDir& dir) {
    std::vector<std::string> files;
    int n = 0;
    for (const auto& [what, bytes] : OrderDependentFiles()) {
        files.push_back(dir.Write("made" + std::to_string(n++) + ".vlm", bytes));
    }
    return files;
}

struct PoolShape {
    int threads;
    int64_t minBytesPerPiece;
};
// One-byte pieces split every chunk and batch as far as it goes; 4096 leaves several lines a
// piece.
constexpr PoolShape kShapes[] = {{1, 1}, {2, 1}, {7, 1}, {2, 4096}, {7, 4096}};

// The frames the module draws of a texture at several scales, as bytes, after it opened it in a
// fresh host.
std::vector<unsigned char> OpenAndDraw(const std::string& path, A_Err* openErr) {
    ModuleHost m;
    AEIO_InSpecH in = nullptr;
    *openErr = m.Open(path, &in);
    std::vector<unsigned char> bytes;
    if (*openErr != 0) {
        return bytes;
    }
    const simhost::InSpec& described = m.InSpecRecord(in);
    const A_long width = std::max<A_long>(1, std::min<A_long>(described.width.value_or(1), 600));
    const A_long height = std::max<A_long>(1, std::min<A_long>(described.height.value_or(1), 600));
    // Full size, the scales the host asks for (halves, thirds, two thirds, a quarter across and
    // a half down) and a region of the full frame.
    struct Scale {
        A_Ratio x, y;
        bool region;
    };
    const Scale scales[] = {{{1, 1}, {1, 1}, false}, {{1, 2}, {1, 2}, false},
                            {{1, 3}, {1, 3}, false}, {{2, 3}, {2, 3}, false},
                            {{1, 4}, {1, 2}, false}, {{1, 1}, {1, 1}, true}};
    for (const Scale& scale : scales) {
        simhost::FrameWorld frame(width, height);
        AEIO_DrawSparseFramePB request{};
        request.rs = {scale.x, scale.y};
        request.required_region = scale.region
                                      ? A_LRect{width / 5, height / 3, width - width / 4, height}
                                      : A_LRect{0, 0, 0, 0};
        AEIO_DrawingFlags flags = 0;
        const A_Err drawErr = m.host.Registered().io_modules.at(0).block.AEIO_DrawSparseFrame(
            m.Basic(), in, &request, frame.World(), &flags);
        bytes.push_back(static_cast<unsigned char>(drawErr));
        for (A_long y = 0; y < height; ++y) {
            for (A_long x = 0; x < width; ++x) {
                const PF_Pixel& p = frame.Pixel(x, y);
                bytes.insert(bytes.end(), {p.alpha, p.red, p.green, p.blue});
            }
        }
    }
    m.host.Registered().io_modules.at(0).block.AEIO_DisposeInSpec(m.Basic(), in);
    m.host.DropInSpec(in);
    return bytes;
}

void ExpectSameLoads(const std::vector<std::string>& files) {
    for (const std::string& path : files) {
        const Loaded reference = Load(path, nullptr);
        for (const PoolShape& shape : kShapes) {
            WorkerPool pool(shape.threads, shape.minBytesPerPiece);
            const Loaded loaded = Load(path, &pool);
            EXPECT_TRUE(loaded == reference)
                << path << " at " << shape.threads << " threads, pieces from "
                << shape.minBytesPerPiece << " bytes: result " << loaded.result << " error "
                << loaded.error << ", in order " << reference.result << " error "
                << reference.error;
        }
    }
}

void ExpectSameDraws(const std::vector<std::string>& files) {
    std::vector<std::vector<unsigned char>> reference;
    std::vector<A_Err> referenceErr;
    for (const PoolShape& shape : {PoolShape{1, 1}, PoolShape{2, 1}, PoolShape{7, 1}}) {
        SetModuleThreadCount(shape.threads, shape.minBytesPerPiece);
        StopModuleWorkers();
        ASSERT_EQ(ModuleWorkers()->Threads(), shape.threads);
        for (size_t i = 0; i < files.size(); ++i) {
            A_Err openErr = 0;
            const std::vector<unsigned char> drawn = OpenAndDraw(files[i], &openErr);
            if (shape.threads == 1) {
                reference.push_back(drawn);
                referenceErr.push_back(openErr);
            } else {
                EXPECT_EQ(openErr, referenceErr[i]) << files[i];
                EXPECT_TRUE(drawn == reference[i])
                    << files[i] << " drawn at " << shape.threads << " threads";
            }
        }
    }
    SetModuleThreadCount(0);
    StopModuleWorkers();
}

}  // namespace

TEST(ThreadCounts, OrderDependentTexturesLoadAndDrawTheSameOnAnyNumberOfThreads) {
    fixture::TempDir dir;
    const std::vector<std::string> files = MadeFiles(dir);
    ExpectSameLoads(files);
    ExpectSameDraws(files);
}

// The example and the fuzzing inputs: damaged and odd files of every kind the readers know.
TEST(ThreadCounts, EveryCorpusTextureLoadsAndDrawsTheSameOnAnyNumberOfThreads) {
    const std::vector<std::string> files = CorpusFiles();
    ExpectSameLoads(files);
    ExpectSameDraws(files);
}

TEST(ThreadCounts, TheMadeTexturesShowWhatTheyAreFor) {
    // The files made above must reach the cases they were made for, or the comparison shows
    // nothing: unknown encodings kept, cut files failing with 1, the wrong value with -100.
    fixture::TempDir dir;
    const auto files = OrderDependentFiles();
    std::vector<Loaded> loads;
    for (const auto& [what, bytes] : files) {
        loads.push_back(Load(dir.Write("t.vlm", bytes), nullptr));
    }
    ASSERT_EQ(files.size(), 9u);
    EXPECT_EQ(loads[1].error, 1);  // rgb cut
    EXPECT_EQ(loads[8].error, -100);
    EXPECT_EQ(loads[0].result, 1);
    EXPECT_EQ(loads[0].channels, 1);
    EXPECT_FALSE(loads[1].pixels.empty());
}

// Two decodes at once that share the module's pool, without a host: both split their work over
// the one pool. (Two whole draws through the host are in ConcurrentDrawsTest.)
TEST(ThreadCounts, TwoLoadsAtOnceShareThePool) {
    SetModuleThreadCount(4, 1);
    StopModuleWorkers();
    fixture::TempDir dir;
    const std::string path =
        dir.Write("t.vlm", fixture::TextureFile(fixture::PatternTexture(97, 61, 4, 1)));
    const Loaded expected = Load(path, nullptr);
    ASSERT_EQ(expected.result, 1);
    std::atomic<int> wrong{0};
    auto loadMany = [&] {
        for (int round = 0; round < 20; ++round) {
            const std::shared_ptr<WorkerPool> pool = ModuleWorkers();
            if (!(Load(path, pool.get()) == expected)) {
                wrong.fetch_add(1);
            }
        }
    };
    std::thread other(loadMany);
    loadMany();
    other.join();
    EXPECT_EQ(wrong.load(), 0);
    SetModuleThreadCount(0);
    StopModuleWorkers();
}
