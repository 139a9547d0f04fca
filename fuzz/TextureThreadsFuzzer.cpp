// Texture threads: the bytes behind a four-byte prefix as a ".vlm" file, loaded and drawn once
// with every piece of work on the calling thread and once on a pool of several threads, whose
// results must be the same to the byte. The prefix: byte 0 the pool (bits 1-0: 2 to 5
// threads; bits 4-2: the least bytes a piece is worth, from 1 byte up; bits 7-5: the pieces
// the file is read whole in before it is decoded), bytes 1 and 2 the draw
// (scale and region, FootageDriver.h), byte 3 bit 0 a store budget so small that every texture
// but the one drawn last is released (so that each draw decodes its texture again).
//
// Loaded directly with the reader (result, error code, size, colour and alpha) and through the
// module: two in-specs of the file opened, drawn in turn, the first drawn again. Checked
// besides the sameness: after disposing both, the host holds nothing of the module's and the
// store no texture. Textures whose declared size is above the memory budget are skipped.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BitmapBuffers.h"
#include "DeclaredSize.h"
#include "Finding.h"
#include "FootageDriver.h"
#include "HostFaults.h"
#include "ScratchFile.h"
#include "aeio/BaseBitmap.h"
#include "aeio/ExampleVLMImage.h"
#include "aeio/TextureStore.h"
#include "concurrency/WorkerPool.h"
#include "container/BufferPool.h"
#include "texture/VLMImageFilter.h"

namespace {

constexpr std::size_t kPrefixBytes = 4;
constexpr int64_t kPieceBytes[8] = {1, 2, 3, 61, 256, 4096, 65536, 1 << 20};
// The pieces the file is read whole in, each through a stream of its own: 0 is the reader's own.
constexpr int64_t kWholePieceBytes[8] = {0, 7, 64, 333, 1024, 4096, 65536, 1 << 20};
// Each draw at most a world of kLargestDrawnSide squared, four of them.
constexpr std::uint64_t kDrawBytes = 4 * 4 * fuzz::kLargestDrawnSide * fuzz::kLargestDrawnSide;

const fuzz::ScratchFile& Input() {
    static const fuzz::ScratchFile file("input.vlm");
    return file;
}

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

// With a pool the file is read whole first, in pieces of wholePieceBytes on the pool's threads,
// and its planes decoded where they lie; without one it streams.
Loaded Load(WorkerPool* pool, int64_t wholePieceBytes = 0) {
    BaseBitmap bitmap;
    ExampleVLMImage image(&bitmap);
    VLMImageFilter filter;
    filter.lineWorkers = pool;
    if (pool != nullptr) {
        filter.wholeFileBytes = INT64_MAX;
        filter.wholeFilePieceBytes = wholePieceBytes;
    }
    Loaded out;
    out.result = filter.LoadImage(Input().Path().c_str(), &image);
    out.error = filter.container.GetError();
    out.width = bitmap.width;
    out.height = bitmap.height;
    out.channels = bitmap.GetChannelCount();
    int64_t values = 0;
    if (bitmap.pixels != nullptr &&
        BaseBitmap::ValueCount(bitmap.width, bitmap.height, bitmap.depth, &values)) {
        out.pixels.assign(bitmap.pixels, bitmap.pixels + values);
    }
    if (bitmap.alpha != nullptr) {
        out.alpha.assign(bitmap.alpha, bitmap.alpha + bitmap.width * bitmap.height);
    }
    return out;
}

// What the module makes of the file: both openings and the three frames.
struct Footage {
    A_Err openedA = 0;
    A_Err openedB = 0;
    std::vector<fuzz::DrawnFrame> frames;
};

Footage Through(const fuzz::DrawRequest& request) {
    Footage out;
    fuzz::FootageDriver driver;
    AEIO_InSpecH a = driver.Open(Input().Path(), &out.openedA);
    AEIO_InSpecH b = driver.Open(Input().Path(), &out.openedB);
    out.frames.push_back(driver.Draw(a, request));
    out.frames.push_back(driver.Draw(b, request));
    out.frames.push_back(driver.Draw(a, request));
    driver.Dispose(a);
    driver.Dispose(b);
    fuzz::CheckAccounting(driver.Host(), "after disposing both in-specs");
    FUZZ_CHECK(TextureStore::Module().Count() == 0, "the store still holds %zu textures",
               TextureStore::Module().Count());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::FollowBitmapBuffers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kPrefixBytes) return -1;
    Input().Write(data + kPrefixBytes, size - kPrefixBytes);
    // Two in-specs' textures at once, and the reader's own copy.
    if (3 * fuzz::DeclaredBitmapBytes(Input().Path()) + kDrawBytes > fuzz::kTextureBudgetBytes) {
        return -1;
    }
    const int threads = 2 + (data[0] & 3);
    const int64_t pieceBytes = kPieceBytes[(data[0] >> 2) & 7];
    const fuzz::DrawRequest request = fuzz::ChooseRequest(data[1], data[2]);
    const bool evicting = (data[3] & 1) != 0;

    const Loaded alone = Load(nullptr);
    Loaded shared;
    {
        WorkerPool pool(threads, pieceBytes);
        shared = Load(&pool, kWholePieceBytes[(data[0] >> 5) & 7]);
    }
    FUZZ_CHECK(alone == shared,
               "loading whole on %d threads (pieces from %lld bytes) differs from streaming it "
               "on one thread: result %d/%d, error %lld/%lld",
               threads, static_cast<long long>(pieceBytes), alone.result, shared.result,
               static_cast<long long>(alone.error), static_cast<long long>(shared.error));

    const std::uint64_t budget =
        TextureStore::Module().SetBudgetBytes(evicting ? 1 : std::uint64_t{1} << 40);
    SetModuleThreadCount(1);
    StopModuleWorkers();
    const Footage one = Through(request);
    SetModuleThreadCount(threads, pieceBytes);
    StopModuleWorkers();
    const Footage several = Through(request);
    SetModuleThreadCount(0);
    StopModuleWorkers();
    TextureStore::Module().SetBudgetBytes(budget);

    FUZZ_CHECK(one.openedA == several.openedA && one.openedB == several.openedB,
               "opening on %d threads gave %d/%d, on one %d/%d", threads, several.openedA,
               several.openedB, one.openedA, one.openedB);
    for (std::size_t i = 0; i < one.frames.size(); ++i) {
        FUZZ_CHECK(one.frames[i] == several.frames[i],
                   "draw %zu at %d/%u on %d threads (pieces from %lld bytes%s) differs from one "
                   "thread (results %d/%d)",
                   i, request.num, request.den, threads, static_cast<long long>(pieceBytes),
                   evicting ? ", evicting" : "", several.frames[i].err, one.frames[i].err);
    }
    // Buffers the module keeps for reuse are its own, not lost: they go before the count.
    BufferPool::Module().TakeAll();
    FUZZ_CHECK(fuzz::HeldBitmapBuffers() == 0, "%zu texture buffers are still held",
               fuzz::HeldBitmapBuffers());
    return 0;
}
