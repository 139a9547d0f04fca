/*
 * Builds one synthetic picture in memory, writes it both as a texture and as a PackBits TIFF, and
 * times several ways of reading it back. RegisterTextureBenchmarks must run first: it fills the
 * picture and the file paths that the loaders, the comparisons and the benchmark bodies share
 * through ThePicture and TheFiles. Nothing is registered until the texture reader and both libtiff
 * readers have delivered the picture exactly, so no time is taken from a loader that gives wrong
 * pixels. ReportTexture afterwards looks the medians up by the same names.
 */
#include "TextureBench.h"

#include <tiffio.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

#include "FreshMemory.h"
#include "MemoryTiff.h"
#include "SyntheticPicture.h"
#include "aeio/BaseBitmap.h"
#include "aeio/ExampleVLMImage.h"
#include "texture/VLMImage.h"
#include "texture/VLMImageFilter.h"

namespace bench {

namespace {

constexpr int64_t kW = kTextureSize;
constexpr int64_t kH = kTextureSize;
// 16 rows of RGBA per strip: 256 KiB strips, large enough that libtiff's per-strip work is small.
constexpr std::uint32_t kRowsPerStrip = 16;

// The picture in memory: red, green, blue interleaved, and the matte.
struct Picture {
    std::vector<std::uint8_t> rgb;
    std::vector<std::uint8_t> alpha;
};

// Built on first use and empty until MakePicture has run; the code that writes, checks or compares
// pixels reads this one copy.
Picture& ThePicture() {
    static Picture picture;
    return picture;
}

struct Files {
    std::filesystem::path texture;
    std::filesystem::path tiff;
    int64_t textureBytes = 0;
    int64_t tiffBytes = 0;
};

Files& TheFiles() {
    static Files files;
    return files;
}

void MakePicture() {
    Picture& p = ThePicture();
    p.rgb.resize(kW * kH * 3);
    p.alpha.resize(kW * kH);
    const SyntheticPicture picture(kW);
    for (int64_t y = 0; y < kH; ++y) {
        for (int k = 0; k < 3; ++k) {
            // Starting at byte k and stepping by 3 interleaves the channels: green of row 2 starts
            // at 2 * 4096 * 3 + 1 = 24577.
            picture.Row(y, k, p.rgb.data() + y * kW * 3 + k, 3);
        }
        picture.MatteRow(y, kH, p.alpha.data() + y * kW);
    }
}

// Serves the picture to the texture writer.
class PictureSource : public VLMImage {
  public:
    int64_t GetBw() override { return kW; }
    int64_t GetBh() override { return kH; }
    int64_t GetColorMode() override { return kVLMModeRGB; }
    // A request may start inside a row, so both coordinates go into the offset; three bytes per
    // pixel for colour, one for the matte below.
    void GetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data) override {
        std::memcpy(data, ThePicture().rgb.data() + (y * kW + x) * 3, count * 3);
    }
    int64_t GetAlphaCount() override { return 1; }
    // The channel argument is unnamed because GetAlphaCount announces just one channel.
    void GetAlphaPixel(int64_t, int64_t x, int64_t y, int64_t count, unsigned char* data) override {
        std::memcpy(data, ThePicture().alpha.data() + y * kW + x, count);
    }
};

bool WriteTiff(const std::filesystem::path& path) {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (tif == nullptr) {
        return false;
    }
    SetStripImage(tif, kW, kH, 4, COMPRESSION_PACKBITS, kRowsPerStrip);
    // One strip is 4096 * 4 * 16 = 262144 bytes, filled again for each of the 256 strips.
    std::vector<std::uint8_t> strip(kW * 4 * kRowsPerStrip);
    const Picture& p = ThePicture();
    bool ok = true;
    // The height is a multiple of the strip's rows, so the last strip is full too; with another
    // size the inner loop would read past the picture's end.
    for (int64_t s = 0; s * kRowsPerStrip < kH && ok; ++s) {
        for (int64_t r = 0; r < static_cast<int64_t>(kRowsPerStrip); ++r) {
            const int64_t y = s * kRowsPerStrip + r;
            for (int64_t x = 0; x < kW; ++x) {
                std::uint8_t* px = strip.data() + (r * kW + x) * 4;
                std::memcpy(px, p.rgb.data() + (y * kW + x) * 3, 3);
                px[3] = p.alpha[y * kW + x];
            }
        }
        // libtiff returns -1 on failure, which ends the loop; the file is closed either way.
        ok = TIFFWriteEncodedStrip(tif, static_cast<std::uint32_t>(s), strip.data(),
                                   static_cast<tmsize_t>(strip.size())) >= 0;
    }
    TIFFClose(tif);
    return ok;
}

}  // namespace

bool LoadTextureIntoBitmap(BaseBitmap* bitmap, WorkerPool* pool, bool wholeFile) {
    VLMImageFilter reader;
    ExampleVLMImage image(bitmap);
    // A null pool leaves the decoding on the calling thread, which lets the thread's CPU time
    // cover the whole load in LoadOurs.
    reader.lineWorkers = pool;
    // With no upper bound the file is read whole first; a limit of 0 has it streamed.
    reader.wholeFileBytes = wholeFile ? INT64_MAX : 0;
    return reader.LoadImage(TheFiles().texture.c_str(), &image) != 0;
}

namespace {

bool LoadOurs(BaseBitmap* bitmap) { return LoadTextureIntoBitmap(bitmap, nullptr, false); }

}  // namespace

// The RGBA pixels of the TIFF, read strip by strip into a new buffer the caller frees.
std::uint8_t* LoadTiff() {
    TIFF* tif = TIFFOpen(TheFiles().tiff.c_str(), "r");
    if (tif == nullptr) {
        return nullptr;
    }
    const tmsize_t stripSize = TIFFStripSize(tif);
    const std::uint32_t strips = TIFFNumberOfStrips(tif);
    // malloc rather than a vector, which would first clear all 64 MiB and add that to the measured
    // time.
    auto* pixels = static_cast<std::uint8_t*>(std::malloc(kW * kH * 4));
    bool ok = pixels != nullptr;
    for (std::uint32_t s = 0; s < strips && ok; ++s) {
        // A short strip counts as a failure. Each strip lands at its number times the full strip
        // size, so the last ends at 256 * 262144 = 67108864, the end of the buffer.
        ok = TIFFReadEncodedStrip(tif, s, pixels + s * stripSize, stripSize) == stripSize;
    }
    TIFFClose(tif);
    if (!ok) {
        std::free(pixels);
        return nullptr;
    }
    return pixels;
}

namespace {

// Gives the bytes read, at most capacity, or -1 when the file does not open; the caller compares
// the count with what it expects.
int64_t ReadBytes(const std::filesystem::path& path, std::uint8_t* buffer, int64_t capacity) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return -1;
    }
    const int64_t n = static_cast<int64_t>(std::fread(buffer, 1, capacity, file));
    std::fclose(file);
    return n;
}

// Runs the texture reader and both libtiff ones once before anything is timed, and prints the
// first difference found.
bool Check() {
    const Picture& p = ThePicture();
    BaseBitmap bitmap;
    if (!LoadOurs(&bitmap)) {
        std::cerr << "LoadImage failed on the benchmark texture\n";
        return false;
    }
    BaseBitmap viaTiff;
    if (!BitmapShowsPicture(bitmap, "LoadImage") || !LoadTiffIntoBitmap(&viaTiff) ||
        !BitmapShowsPicture(viaTiff, "libtiff into the bitmap")) {
        return false;
    }
    // The buffer comes from malloc, so it is given back with free on each way out.
    std::unique_ptr<std::uint8_t, decltype(&std::free)> tiff(LoadTiff(), &std::free);
    if (!tiff) {
        std::cerr << "libtiff could not read the benchmark TIFF\n";
        return false;
    }
    for (int64_t i = 0; i < kW * kH; ++i) {
        if (std::memcmp(tiff.get() + i * 4, p.rgb.data() + i * 3, 3) != 0 ||
            tiff.get()[i * 4 + 3] != p.alpha[i]) {
            std::cerr << "libtiff delivered a wrong pixel " << i << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

// The same TIFF read strip by strip into a BaseBitmap, as an importer built on libtiff would
// have to fill the bitmap the footage importer draws from: 8-bit colour and alpha planes apart.
bool LoadTiffIntoBitmap(BaseBitmap* bitmap) {
    TIFF* tif = TIFFOpen(TheFiles().tiff.c_str(), "r");
    if (tif == nullptr) {
        return false;
    }
    const tmsize_t stripSize = TIFFStripSize(tif);
    const std::uint32_t strips = TIFFNumberOfStrips(tif);
    std::vector<std::uint8_t> strip(static_cast<size_t>(stripSize));
    // Both planes must exist before the loop takes pointers into them; when either call fails no
    // strip is read.
    bool ok = bitmap->Init(kW, kH, 24) == 0 && bitmap->AddChannel(1, 0) == 1;
    // 262144 / 4 = 65536 pixels a strip, so strip 2 starts at colour byte 393216 and alpha byte
    // 131072.
    const int64_t stripPixels = static_cast<int64_t>(stripSize / 4);
    for (std::uint32_t s = 0; s < strips && ok; ++s) {
        ok = TIFFReadEncodedStrip(tif, s, strip.data(), stripSize) == stripSize;
        // The pointers do not overlap, and __restrict tells the compiler so, which lets it
        // vectorise the loop.
        unsigned char* __restrict colour = bitmap->pixels + 3 * s * stripPixels;
        unsigned char* __restrict alpha = bitmap->alpha + s * stripPixels;
        const std::uint8_t* __restrict in = strip.data();
        // After a failed read the strip's old bytes are not copied into the bitmap.
        for (int64_t i = 0; i < stripPixels && ok; ++i) {
            colour[3 * i] = in[4 * i];
            colour[3 * i + 1] = in[4 * i + 1];
            colour[3 * i + 2] = in[4 * i + 2];
            alpha[i] = in[4 * i + 3];
        }
    }
    TIFFClose(tif);
    return ok;
}

// Whether a bitmap loaded by `who` holds the picture.
bool BitmapShowsPicture(const BaseBitmap& bitmap, const char* who) {
    const Picture& p = ThePicture();
    // The size is compared first, because the loop below indexes the bitmap by the picture's
    // dimensions.
    if (bitmap.width != kW || bitmap.height != kH || bitmap.GetChannelCount() != 1) {
        std::cerr << who << " loaded the wrong size or no alpha channel\n";
        return false;
    }
    for (int64_t i = 0; i < kW * kH; ++i) {
        for (int k = 0; k < 3; ++k) {
            if (bitmap.pixels[i * 3 + k] != p.rgb[i * 3 + k]) {
                std::cerr << who << " delivered a wrong colour at pixel " << i << "\n";
                return false;
            }
        }
        if (bitmap.alpha[i] != p.alpha[i]) {
            std::cerr << who << " delivered a wrong alpha at pixel " << i << "\n";
            return false;
        }
    }
    return true;
}

const std::filesystem::path& TexturePath() { return TheFiles().texture; }

bool WorldShowsTexture(const unsigned char* world, int64_t rowbytes) {
    const Picture& p = ThePicture();
    for (int64_t y = 0; y < kH; ++y) {
        // Steps by rowbytes, which may be more than 4 * 4096 when rows are padded.
        const unsigned char* row = world + y * rowbytes;
        for (int64_t x = 0; x < kW; ++x) {
            const unsigned char* px = row + 4 * x;
            // Alpha comes first in the world, then red, green and blue, which lie together as in
            // the picture and can be compared at once.
            if (px[0] != p.alpha[y * kW + x] ||
                std::memcmp(px + 1, p.rgb.data() + (y * kW + x) * 3, 3) != 0) {
                return false;
            }
        }
    }
    return true;
}

bool RegisterTextureBenchmarks(const std::filesystem::path& dir) {
    // First of all, since PictureSource and WriteTiff take their pixels from it.
    MakePicture();
    Files& files = TheFiles();
    files.texture = dir / "bench.vlm";
    files.tiff = dir / "bench.tif";
    {
        VLMImageFilter writer;
        PictureSource source;
        if (!writer.SaveImage(files.texture.c_str(), &source)) {
            std::cerr << "SaveImage could not write the benchmark texture\n";
            return false;
        }
    }
    if (!WriteTiff(files.tiff)) {
        std::cerr << "libtiff could not write the benchmark TIFF\n";
        return false;
    }
    // Sizes are taken after both writers have finished; the file-bytes benchmark later expects to
    // read exactly this many.
    files.textureBytes = static_cast<int64_t>(std::filesystem::file_size(files.texture));
    files.tiffBytes = static_cast<int64_t>(std::filesystem::file_size(files.tiff));
    if (!Check()) {
        return false;
    }

    benchmark::RegisterBenchmark("texture/load/ours", [](benchmark::State& state) {
        for (auto _ : state) {
            ReturnFreedMemory(state);
            BaseBitmap bitmap;
            if (!LoadOurs(&bitmap)) {
                // The error reaches CollectingReporter, so Has becomes false and the report shows
                // the reason instead of a time.
                state.SkipWithError("LoadImage failed");
                break;
            }
            benchmark::DoNotOptimize(bitmap.pixels);
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("texture/load/libtiff", [](benchmark::State& state) {
        for (auto _ : state) {
            ReturnFreedMemory(state);
            std::uint8_t* pixels = LoadTiff();
            if (pixels == nullptr) {
                state.SkipWithError("libtiff failed");
                break;
            }
            benchmark::DoNotOptimize(pixels);
            // Freed inside the timed loop, as the bitmaps of the other loads are destroyed inside
            // theirs.
            std::free(pixels);
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("texture/load/libtiff-bitmap", [](benchmark::State& state) {
        for (auto _ : state) {
            ReturnFreedMemory(state);
            BaseBitmap bitmap;
            if (!LoadTiffIntoBitmap(&bitmap)) {
                state.SkipWithError("libtiff failed");
                break;
            }
            benchmark::DoNotOptimize(bitmap.pixels);
        }
    })->Unit(benchmark::kMillisecond);
    // What the bitmap's memory alone costs a load: the 8-bit colour and alpha samples (the
    // bytes of libtiff's 8-bit RGBA), fresh from the system, each written once, as a load
    // writes them, and given back.
    benchmark::RegisterBenchmark("texture/load/bitmap-memory", [](benchmark::State& state) {
        for (auto _ : state) {
            ReturnFreedMemory(state);
            BaseBitmap bitmap;
            if (bitmap.Init(kW, kH, 24) != 0 || bitmap.AddChannel(1, 0) != 1) {
                state.SkipWithError("no memory for the bitmap");
                break;
            }
            std::memset(bitmap.pixels, 1, kW * kH * 3);
            std::memset(bitmap.alpha, 1, kW * kH);
            benchmark::DoNotOptimize(bitmap.pixels);
            benchmark::DoNotOptimize(bitmap.alpha);
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("texture/load/file-bytes", [](benchmark::State& state) {
        const int64_t size = TheFiles().textureBytes;
        // One byte more than the file, so a file that has grown reads as size + 1 and is noticed.
        // It is allocated outside the loop and so not timed.
        std::vector<std::uint8_t> buffer(size + 1);
        for (auto _ : state) {
            ReturnFreedMemory(state);
            if (ReadBytes(TheFiles().texture, buffer.data(), size + 1) != size) {
                state.SkipWithError("the texture file could not be read");
                break;
            }
            benchmark::ClobberMemory();
        }
    })->Unit(benchmark::kMillisecond);
    return true;
}

void ReportTexture(const Results& r, Table* table) {
    const Files& files = TheFiles();
    table->Section("Texture loading: 4096 x 4096 RGB with one alpha channel (texture " +
                   Fixed(files.textureBytes / 1e6, 1) + " MB, PackBits RGBA TIFF " +
                   Fixed(files.tiffBytes / 1e6, 1) +
                   " MB), pixel memory fresh from the system for both");
    const char* ours = "texture/load/ours";
    const char* tiff = "texture/load/libtiff";
    const char* bytes = "texture/load/file-bytes";
    // The goal rests on these two; without either there is one row that says why.
    if (!r.Has(ours) || !r.Has(tiff)) {
        table->Row({"LoadImage into ExampleVLMImage", r.Missing({ours, tiff})});
        return;
    }
    const char* tiffBitmap = "texture/load/libtiff-bitmap";
    // Time against time, so above 1 the texture reader is faster: 90 ms for libtiff and 60 ms here
    // give 1.50, which meets the goal.
    const double speed = r.Median(tiff) / r.Median(ours);
    table->Row({"LoadImage into ExampleVLMImage", Millis(r.Median(ours)),
                "libtiff strips " + Millis(r.Median(tiff)) + "; file bytes alone " +
                    Millis(r.Median(bytes)) + "; the bitmap's memory alone " +
                    Millis(r.Median("texture/load/bitmap-memory")),
                Fixed(speed, 2) + "x libtiff, " + Fixed(r.Median(ours) / r.Median(bytes), 1) +
                    "x the file read",
                ">= 1.00x libtiff", Verdict(speed >= 1.0)});
    if (r.Has(tiffBitmap)) {
        // Not a goal: the same bitmap filled through libtiff, the one difference left
        // between the two loads being the decoding.
        table->Row({"  the same, libtiff into the same bitmap", Millis(r.Median(ours)),
                    "libtiff strips into BaseBitmap " + Millis(r.Median(tiffBitmap)),
                    Fixed(r.Median(tiffBitmap) / r.Median(ours), 2) + "x libtiff into the bitmap",
                    "-", "-"});
    }
}

}  // namespace bench
