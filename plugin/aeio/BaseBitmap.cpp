#include "aeio/BaseBitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// Zero-filled memory comes from calloc: a texture's buffers are large enough to come fresh
// from the system, already zero, where clearing them would touch every page of the buffers
// once more before the pixels are written.
void* SystemAllocate(std::size_t count, std::size_t size) { return std::calloc(count, size); }
void SystemRelease(void* buffer) { std::free(buffer); }
BitmapMemory g_memory{&SystemAllocate, &SystemRelease};

// A zero-filled buffer of count values, or null when it cannot be had; released with
// ReleaseValues.
unsigned short* AllocateValues(int64_t count) {
    if (count < 0 || static_cast<uint64_t>(count) >
                         static_cast<uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()) /
                             sizeof(unsigned short)) {
        return nullptr;
    }
    // A buffer of 0 values is a valid one of its own, as from new[].
    return static_cast<unsigned short*>(
        g_memory.allocate(count > 0 ? static_cast<size_t>(count) : 1, sizeof(unsigned short)));
}

void ReleaseValues(unsigned short* values) {
    if (values != nullptr) {
        g_memory.release(values);
    }
}

// a * b when it fits in 64 bits and neither is negative.
bool MultiplyNonNegative(int64_t a, int64_t b, int64_t* product) {
    if (a < 0 || b < 0) {
        return false;
    }
    return !__builtin_mul_overflow(a, b, product);
}

}  // namespace

BitmapMemory SetBitmapMemory(BitmapMemory memory) {
    const BitmapMemory previous = g_memory;
    g_memory = memory;
    return previous;
}

BaseBitmap::BaseBitmap()
    : width(0), height(0), depth(0), channelCount(0), pixels(nullptr), alpha(nullptr) {}

BaseBitmap::~BaseBitmap() { Destroy(); }

void BaseBitmap::Destroy() {
    ReleaseValues(pixels);
    ReleaseValues(alpha);
    pixels = nullptr;
    alpha = nullptr;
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

int64_t BaseBitmap::Init(int64_t newWidth, int64_t newHeight, int64_t newDepth) {
    Destroy();
    int64_t values = 0;
    if (!ValueCount(newWidth, newHeight, newDepth, &values)) {
        return 2;
    }
    unsigned short* buffer = AllocateValues(values);
    if (buffer == nullptr) {
        return 2;
    }
    pixels = buffer;
    width = newWidth;
    height = newHeight;
    depth = newDepth;
    channelCount = 0;
    return 0;
}

int64_t BaseBitmap::GetPixel(int64_t x, int64_t y, unsigned short* red, unsigned short* green,
                             unsigned short* blue) const {
    if (!Inside(x, y) || !HoldsColour()) {
        return 1;
    }
    const unsigned short* p = pixels + 3 * (x + y * width);
    *red = p[0];
    *green = p[1];
    *blue = p[2];
    return 0;
}

int64_t BaseBitmap::SetPixel(int64_t x, int64_t y, unsigned short red, unsigned short green,
                             unsigned short blue) {
    if (!Inside(x, y) || !HoldsColour()) {
        return 1;
    }
    unsigned short* p = pixels + 3 * (x + y * width);
    p[0] = red;
    p[1] = green;
    p[2] = blue;
    return 0;
}

int64_t BaseBitmap::GetAlphaPixel(int64_t channel, int64_t x, int64_t y,
                                  unsigned short* value) const {
    if (channel != 1 || alpha == nullptr || !Inside(x, y)) {
        return 1;
    }
    *value = alpha[x + y * width];
    return 0;
}

int64_t BaseBitmap::SetAlphaPixel(int64_t channel, int64_t x, int64_t y, unsigned short value) {
    if (channel != 1 || alpha == nullptr || !Inside(x, y)) {
        return 1;
    }
    alpha[x + y * width] = value;
    return 0;
}

int64_t BaseBitmap::GetChannelNum(int64_t index) const { return index == 0 ? channelCount : 0; }

int64_t BaseBitmap::AddChannel(int64_t, int) {
    if (alpha != nullptr) {
        return 0;
    }
    unsigned short* buffer = AllocateValues(width * height);
    if (buffer == nullptr) {
        return 2;
    }
    alpha = buffer;
    channelCount = 1;
    return 1;
}

const unsigned short* BaseBitmap::GetPixelBuffer() const {
    return HoldsColour() ? pixels : nullptr;
}

const unsigned short* BaseBitmap::GetAlphaBuffer(int64_t channel) const {
    return channel == 1 ? alpha : nullptr;
}
