/*
 * Keeps one texture in two row-major buffers, colour and a single alpha plane, which are filled
 * and read back in runs of pixels along a row. Init, by way of Reset, has to size the buffers
 * before a run can land in them. Clip then cuts each run to the part inside the image, so the
 * copies stay within the buffers. hasAlpha_ says the plane exists, takingAlpha_ whether incoming
 * alpha is still stored.
 */
#include "ToolImage.h"

#include <algorithm>
#include <cstring>
#include <new>

int64_t ToolImage::SamplesPerPixel() const {
    return mode_ == kVLMModeGrey ? 1 : mode_ == kVLMModeRGB ? 3 : 0;
}

bool ToolImage::Reset(int64_t width, int64_t height, int64_t mode, bool alpha) {
    width_ = std::max(width, int64_t{0});
    height_ = std::max(height, int64_t{0});
    mode_ = mode;
    hasAlpha_ = alpha;
    takingAlpha_ = false;
    tooLarge_ = false;
    colour_.clear();
    alpha_.clear();
    if (width_ == 0 || height_ == 0) {
        return true;
    }
    // Dividing keeps the test itself from overflowing, and height_ is above zero by now. At a
    // height of 16384 the widest accepted image is 268435456 / 16384 = 16384 pixels.
    if (width_ > kMaxPixels / height_) {
        tooLarge_ = true;
        return false;
    }
    const size_t pixels = static_cast<size_t>(width_ * height_);
    try {
        // A mode other than grey or RGB has 0 samples a pixel, so colour_ stays empty while alpha_
        // still gets its full size.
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

int ToolImage::Init(int64_t width, int64_t height, int64_t mode) {
    return Reset(width, height, mode, false) ? 1 : 0;
}

int ToolImage::InitAlphaChannel(int64_t, int64_t, int64_t) {
    // Clearing takingAlpha_ makes SetAlphaPixel return 0 from here on, so a second channel cannot
    // overwrite the first.
    if (hasAlpha_) {
        takingAlpha_ = false;
        return 0;
    }
    try {
        alpha_.assign(static_cast<size_t>(width_ * height_), 0);
    } catch (const std::bad_alloc&) {
        return -1;  // the reader fails for want of memory, rather than drop the alpha unsaid
    }
    hasAlpha_ = true;
    takingAlpha_ = true;
    return 1;
}

bool ToolImage::Clip(int64_t x, int64_t y, int64_t count, int64_t* first, int64_t* column,
                     int64_t* n) const {
    // In a row 10 wide, x = -3 with count = 20 gives first = 3, column = 0 and n = min(17, 10) =
    // 10.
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

int ToolImage::SetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data,
                             int64_t step) {
    const int64_t samples = SamplesPerPixel();
    int64_t first = 0, column = 0, n = 0;
    // A run that cannot be stored is dropped and still answered with 1, the same as a stored one.
    if (samples == 0 || step < samples || !Clip(x, y, count, &first, &column, &n)) {
        return 1;
    }
    uint8_t* out = colour_.data() + (y * width_ + column) * samples;
    const unsigned char* in = data + first * step;
    if (step == samples) {
        std::memcpy(out, in, static_cast<size_t>(n * samples));
        return 1;
    }
    for (int64_t i = 0; i < n; ++i, in += step, out += samples) {
        std::memcpy(out, in, static_cast<size_t>(samples));
    }
    return 1;
}

int ToolImage::SetAlphaPixel(int64_t, int64_t x, int64_t y, int64_t count, unsigned char* data) {
    int64_t first = 0, column = 0, n = 0;
    if (!takingAlpha_ || !Clip(x, y, count, &first, &column, &n)) {
        return takingAlpha_ ? 1 : 0;
    }
    std::memcpy(alpha_.data() + y * width_ + column, data + first, static_cast<size_t>(n));
    return 1;
}

void ToolImage::GetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data) {
    // The writer asks for whole rows of 1 (grey) or 3 (RGB) bytes a pixel.
    const int64_t samples = SamplesPerPixel();
    int64_t first = 0, column = 0, n = 0;
    if (samples == 0 || !Clip(x, y, count, &first, &column, &n)) {
        return;
    }
    std::memcpy(data + first * samples, colour_.data() + (y * width_ + column) * samples,
                static_cast<size_t>(n * samples));
}

void ToolImage::GetAlphaPixel(int64_t channel, int64_t x, int64_t y, int64_t count,
                              unsigned char* data) {
    int64_t first = 0, column = 0, n = 0;
    if (channel != 0 || !hasAlpha_ || !Clip(x, y, count, &first, &column, &n)) {
        return;
    }
    std::memcpy(data + first, alpha_.data() + y * width_ + column, static_cast<size_t>(n));
}
