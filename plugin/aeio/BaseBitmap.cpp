#include "aeio/BaseBitmap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// A zero-filled buffer of count values, or null when it cannot be had; released with
// ReleaseValues. Zero-filled memory comes from calloc: a texture's buffers are large enough
// to come fresh from the system, already zero, where clearing them would touch every page of
// the buffers once more before the pixels are written.
unsigned short* AllocateValues(long count) {
    if (count < 0 || static_cast<unsigned long>(count) >
                         static_cast<unsigned long>(std::numeric_limits<std::ptrdiff_t>::max()) /
                             sizeof(unsigned short)) {
        return nullptr;
    }
    // A buffer of 0 values is a valid one of its own, as from new[].
    return static_cast<unsigned short*>(
        std::calloc(count > 0 ? static_cast<size_t>(count) : 1, sizeof(unsigned short)));
}

void ReleaseValues(unsigned short* values) { std::free(values); }

// a * b when it fits in a long and neither is negative.
bool MultiplyNonNegative(long a, long b, long* product) {
    if (a < 0 || b < 0) {
        return false;
    }
    return !__builtin_mul_overflow(a, b, product);
}

}  // namespace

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

long BaseBitmap::Init(long newWidth, long newHeight, long newDepth) {
    Destroy();
    // Every index into either buffer is below width * height * 3, so refusing sizes whose
    // product does not fit keeps all index arithmetic in range.
    long pixelCount = 0;
    long values = 0;
    long bits = 0;
    if (!MultiplyNonNegative(newWidth, newHeight, &pixelCount) ||
        !MultiplyNonNegative(pixelCount, 3, &values) ||
        !MultiplyNonNegative(pixelCount, newDepth, &bits)) {
        return 2;
    }
    unsigned short* buffer = AllocateValues(bits / 8);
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

long BaseBitmap::GetPixel(long x, long y, unsigned short* red, unsigned short* green,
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

long BaseBitmap::SetPixel(long x, long y, unsigned short red, unsigned short green,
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

long BaseBitmap::GetAlphaPixel(long channel, long x, long y, unsigned short* value) const {
    if (channel != 1 || alpha == nullptr || !Inside(x, y)) {
        return 1;
    }
    *value = alpha[x + y * width];
    return 0;
}

long BaseBitmap::SetAlphaPixel(long channel, long x, long y, unsigned short value) {
    if (channel != 1 || alpha == nullptr || !Inside(x, y)) {
        return 1;
    }
    alpha[x + y * width] = value;
    return 0;
}

long BaseBitmap::GetChannelNum(long index) const { return index == 0 ? channelCount : 0; }

long BaseBitmap::AddChannel(long, int) {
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

const unsigned short* BaseBitmap::GetAlphaBuffer(long channel) const {
    return channel == 1 ? alpha : nullptr;
}
