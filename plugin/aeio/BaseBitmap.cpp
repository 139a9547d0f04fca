#include "aeio/BaseBitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "container/BufferPool.h"

namespace {

// Zero-filled memory comes from calloc: a texture's buffers are large enough to come fresh
// from the system, already zero, where clearing them would touch every page of the buffers
// once more before the pixels are written.
void* SystemAllocate(std::size_t count, std::size_t size) { return std::calloc(count, size); }
void SystemRelease(void* buffer) { std::free(buffer); }
BitmapMemory g_memory{&SystemAllocate, &SystemRelease};

// Smaller buffers come from the heap's own free lists, already touched; only a texture's come
// fresh from the system and are worth keeping.
constexpr std::size_t kReusedFrom = std::size_t{256} << 10;

// Whether a reused buffer is cleared whole when taken, rather than row by row as it is written.
bool g_clearReused = false;

// The bytes a buffer of count samples takes: a buffer of 0 samples is a valid one of its own,
// as from new[].
std::size_t BufferBytes(int64_t count) { return count > 0 ? static_cast<std::size_t>(count) : 1; }

// A buffer of count samples, or null when it cannot be had; *reused tells whether it came back
// from the pool with what it held before (else it is zero). Released with ReleaseSamples.
unsigned char* AllocateSamples(int64_t count, bool* reused) {
    *reused = false;
    if (count < 0 || static_cast<uint64_t>(count) >
                         static_cast<uint64_t>(std::numeric_limits<std::ptrdiff_t>::max())) {
        return nullptr;
    }
    const std::size_t bytes = BufferBytes(count);
    if (bytes >= kReusedFrom) {
        if (void* kept = BufferPool::Module().Take(bytes, g_memory.release)) {
            *reused = true;
            return static_cast<unsigned char*>(kept);
        }
    }
    return static_cast<unsigned char*>(g_memory.allocate(bytes, 1));
}

void ReleaseSamples(unsigned char* samples, int64_t count) {
    if (samples == nullptr) {
        return;
    }
    const std::size_t bytes = BufferBytes(count);
    if (bytes < kReusedFrom || !BufferPool::Module().Keep(samples, bytes, g_memory.release)) {
        g_memory.release(samples);
    }
}

// a * b when it fits in 64 bits and neither is negative.
bool MultiplyNonNegative(int64_t a, int64_t b, int64_t* product) {
    if (a < 0 || b < 0) {
        return false;
    }
    return !__builtin_mul_overflow(a, b, product);
}

unsigned char ColourSample(unsigned short value) { return static_cast<unsigned char>(value >> 8); }
unsigned short ColourValue(unsigned char sample) {
    return static_cast<unsigned short>(sample << 8);
}

}  // namespace

BitmapMemory SetBitmapMemory(BitmapMemory memory) {
    const BitmapMemory previous = g_memory;
    g_memory = memory;
    return previous;
}

void SetClearReusedBuffers(bool clear) { g_clearReused = clear; }

BaseBitmap::BaseBitmap()
    : width(0),
      height(0),
      depth(0),
      channelCount(0),
      pixels(nullptr),
      alpha(nullptr),
      staleRows(nullptr) {}

BaseBitmap::~BaseBitmap() { Destroy(); }

void BaseBitmap::Destroy() {
    int64_t values = 0;
    if (pixels != nullptr && !ValueCount(width, height, depth, &values)) {
        values = 0;
    }
    ReleaseSamples(pixels, values);
    ReleaseSamples(alpha, width * height);
    std::free(staleRows);
    pixels = nullptr;
    alpha = nullptr;
    staleRows = nullptr;
    width = 0;
    height = 0;
    depth = 0;
    channelCount = 0;
}

bool BaseBitmap::ValueCount(int64_t width, int64_t height, int64_t depth, int64_t* values) {
    // Every index into either buffer is below width * height * 3, so refusing sizes whose
    // product does not fit keeps all index arithmetic in range.
    int64_t pixelCount = 0;
    int64_t indices = 0;
    int64_t bits = 0;
    if (!MultiplyNonNegative(width, height, &pixelCount) ||
        !MultiplyNonNegative(pixelCount, 3, &indices) ||
        !MultiplyNonNegative(pixelCount, depth, &bits)) {
        return false;
    }
    *values = bits / 8;
    return true;
}

bool BaseBitmap::MarkStale(int part) {
    if (g_clearReused || height <= 0) {
        return false;
    }
    if (staleRows == nullptr) {
        // Zero: no row of either buffer stale.
        staleRows = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(height), 2));
        if (staleRows == nullptr) {
            return false;
        }
    }
    std::memset(staleRows + part * height, 1, static_cast<std::size_t>(height));
    return true;
}

int64_t BaseBitmap::Init(int64_t newWidth, int64_t newHeight, int64_t newDepth) {
    Destroy();
    int64_t values = 0;
    if (!ValueCount(newWidth, newHeight, newDepth, &values)) {
        return 2;
    }
    bool reused = false;
    unsigned char* buffer = AllocateSamples(values, &reused);
    if (buffer == nullptr) {
        return 2;
    }
    pixels = buffer;
    width = newWidth;
    height = newHeight;
    depth = newDepth;
    channelCount = 0;
    if (reused && (!HoldsColour() || !MarkStale(0))) {
        std::memset(pixels, 0, BufferBytes(values));
    }
    return 0;
}

int64_t BaseBitmap::GetPixel(int64_t x, int64_t y, unsigned short* red, unsigned short* green,
                             unsigned short* blue) const {
    if (!Inside(x, y) || !HoldsColour()) {
        return 1;
    }
    if (ColourStale(y)) {
        *red = *green = *blue = 0;
        return 0;
    }
    const unsigned char* p = pixels + 3 * (x + y * width);
    *red = ColourValue(p[0]);
    *green = ColourValue(p[1]);
    *blue = ColourValue(p[2]);
    return 0;
}

int64_t BaseBitmap::SetPixel(int64_t x, int64_t y, unsigned short red, unsigned short green,
                             unsigned short blue) {
    if (!Inside(x, y) || !HoldsColour()) {
        return 1;
    }
    unsigned char* p = ColourRowForWrite(y, x, x + 1) + 3 * x;
    p[0] = ColourSample(red);
    p[1] = ColourSample(green);
    p[2] = ColourSample(blue);
    return 0;
}

int64_t BaseBitmap::GetAlphaPixel(int64_t channel, int64_t x, int64_t y,
                                  unsigned short* value) const {
    if (channel != 1 || alpha == nullptr || !Inside(x, y)) {
        return 1;
    }
    *value = AlphaStale(y) ? 0 : alpha[x + y * width];
    return 0;
}

int64_t BaseBitmap::SetAlphaPixel(int64_t channel, int64_t x, int64_t y, unsigned short value) {
    if (channel != 1 || alpha == nullptr || !Inside(x, y)) {
        return 1;
    }
    AlphaRowForWrite(y, x, x + 1)[x] = static_cast<unsigned char>(value & 0xFFu);
    return 0;
}

int64_t BaseBitmap::GetChannelNum(int64_t index) const { return index == 0 ? channelCount : 0; }

int64_t BaseBitmap::AddChannel(int64_t, int) {
    if (alpha != nullptr) {
        return 0;
    }
    bool reused = false;
    unsigned char* buffer = AllocateSamples(width * height, &reused);
    if (buffer == nullptr) {
        return 2;
    }
    alpha = buffer;
    channelCount = 1;
    if (reused && !MarkStale(1)) {
        std::memset(alpha, 0, BufferBytes(width * height));
    }
    return 1;
}

const unsigned char* BaseBitmap::GetPixelBuffer() const { return HoldsColour() ? pixels : nullptr; }

const unsigned char* BaseBitmap::GetAlphaBuffer(int64_t channel) const {
    return channel == 1 ? alpha : nullptr;
}

unsigned char* BaseBitmap::RowForWrite(unsigned char* buffer, int part, int64_t rowBytes, int64_t y,
                                       int64_t from, int64_t to) {
    unsigned char* const row = buffer + y * rowBytes;
    if (staleRows != nullptr && staleRows[part * height + y] != 0) {
        if (from > 0 || to < width) {
            std::memset(row, 0, static_cast<std::size_t>(rowBytes));
        }
        staleRows[part * height + y] = 0;
    }
    return row;
}

unsigned char* BaseBitmap::ColourRowForWrite(int64_t y, int64_t from, int64_t to) {
    return RowForWrite(pixels, 0, 3 * width, y, from, to);
}

unsigned char* BaseBitmap::AlphaRowForWrite(int64_t y, int64_t from, int64_t to) {
    return RowForWrite(alpha, 1, width, y, from, to);
}

bool BaseBitmap::MoveIntoFresh(unsigned char** buffer, int part, int64_t rowBytes, int64_t count) {
    unsigned char* fresh = static_cast<unsigned char*>(g_memory.allocate(BufferBytes(count), 1));
    if (fresh == nullptr) {
        return false;
    }
    for (int64_t y = 0; y < height; ++y) {
        if (staleRows[part * height + y] == 0) {
            std::memcpy(fresh + y * rowBytes, *buffer + y * rowBytes,
                        static_cast<std::size_t>(rowBytes));
        }
    }
    ReleaseSamples(*buffer, count);
    *buffer = fresh;
    return true;
}

void BaseBitmap::ClearUnwrittenRows() {
    if (staleRows == nullptr) {
        return;
    }
    struct Part {
        unsigned char** buffer;
        int64_t rowBytes;
        int64_t count;
    };
    int64_t values = 0;
    ValueCount(width, height, depth, &values);
    const Part parts[2] = {{HoldsColour() ? &pixels : nullptr, 3 * width, values},
                           {&alpha, width, width * height}};
    for (int part = 0; part < 2; ++part) {
        unsigned char** buffer = parts[part].buffer;
        if (buffer == nullptr || *buffer == nullptr) {
            continue;
        }
        int64_t stale = 0;
        for (int64_t y = 0; y < height; ++y) {
            stale += staleRows[part * height + y] != 0 ? 1 : 0;
        }
        // A file that leaves most rows unwritten is better off in fresh memory, whose pages
        // read as zero without being touched, than clearing them all: the rows it wrote move
        // there, and the reused buffer goes back to the pool.
        if (2 * stale > height &&
            MoveIntoFresh(buffer, part, parts[part].rowBytes, parts[part].count)) {
            continue;
        }
        for (int64_t y = 0; y < height; ++y) {
            if (staleRows[part * height + y] != 0) {
                std::memset(*buffer + y * parts[part].rowBytes, 0,
                            static_cast<std::size_t>(parts[part].rowBytes));
            }
        }
    }
    std::free(staleRows);
    staleRows = nullptr;
}
