#include "ToolImage.h"

#include <algorithm>
#include <cstring>
#include <new>

long ToolImage::SamplesPerPixel() const {
    return mode_ == kVLMModeGrey ? 1 : mode_ == kVLMModeRGB ? 3 : 0;
}

bool ToolImage::Reset(long width, long height, long mode, bool alpha) {
    width_ = std::max(width, 0L);
    height_ = std::max(height, 0L);
    mode_ = mode;
    hasAlpha_ = alpha;
    takingAlpha_ = false;
    tooLarge_ = false;
    colour_.clear();
    alpha_.clear();
    if (width_ == 0 || height_ == 0) {
        return true;
    }
    if (width_ > kMaxPixels / height_) {
        tooLarge_ = true;
        return false;
    }
    const size_t pixels = static_cast<size_t>(width_ * height_);
    try {
        colour_.assign(pixels * static_cast<size_t>(SamplesPerPixel()), 0);
        if (alpha) {
            alpha_.assign(pixels, 0);
        }
    } catch (const std::bad_alloc&) {
        colour_.clear();
        alpha_.clear();
        return false;
    }
    return true;
}

int ToolImage::Init(long width, long height, long mode) {
    return Reset(width, height, mode, false) ? 1 : 0;
}

int ToolImage::InitAlphaChannel(long, long, long) {
    if (hasAlpha_) {
        takingAlpha_ = false;
        return 0;
    }
    try {
        alpha_.assign(static_cast<size_t>(width_ * height_), 0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    hasAlpha_ = true;
    takingAlpha_ = true;
    return 1;
}

bool ToolImage::Clip(long x, long y, long count, long* first, long* column, long* n) const {
    if (y < 0 || y >= height_ || count <= 0 || x >= width_) {
        return false;
    }
    if (x < 0 && x + count <= 0) {
        return false;
    }
    *first = x < 0 ? -x : 0;
    *column = x + *first;
    *n = std::min(count - *first, width_ - *column);
    return *n > 0;
}

int ToolImage::SetPixelCount(long x, long y, long count, unsigned char* data, long step) {
    const long samples = SamplesPerPixel();
    long first = 0, column = 0, n = 0;
    if (samples == 0 || step < samples || !Clip(x, y, count, &first, &column, &n)) {
        return 1;
    }
    uint8_t* out = colour_.data() + (y * width_ + column) * samples;
    const unsigned char* in = data + first * step;
    if (step == samples) {
        std::memcpy(out, in, static_cast<size_t>(n * samples));
        return 1;
    }
    for (long i = 0; i < n; ++i, in += step, out += samples) {
        std::memcpy(out, in, static_cast<size_t>(samples));
    }
    return 1;
}

int ToolImage::SetAlphaPixel(long, long x, long y, long count, unsigned char* data) {
    long first = 0, column = 0, n = 0;
    if (!takingAlpha_ || !Clip(x, y, count, &first, &column, &n)) {
        return takingAlpha_ ? 1 : 0;
    }
    std::memcpy(alpha_.data() + y * width_ + column, data + first, static_cast<size_t>(n));
    return 1;
}

void ToolImage::GetPixelCount(long x, long y, long count, unsigned char* data) {
    // The writer asks for whole rows of 1 (grey) or 3 (RGB) bytes a pixel.
    const long samples = SamplesPerPixel();
    long first = 0, column = 0, n = 0;
    if (samples == 0 || !Clip(x, y, count, &first, &column, &n)) {
        return;
    }
    std::memcpy(data + first * samples, colour_.data() + (y * width_ + column) * samples,
                static_cast<size_t>(n * samples));
}

void ToolImage::GetAlphaPixel(long channel, long x, long y, long count, unsigned char* data) {
    long first = 0, column = 0, n = 0;
    if (channel != 0 || !hasAlpha_ || !Clip(x, y, count, &first, &column, &n)) {
        return;
    }
    std::memcpy(data + first, alpha_.data() + y * width_ + column, static_cast<size_t>(n));
}
