#include "aeio/ExampleVLMImage.h"

#include <cstring>

namespace {

constexpr int64_t kGrey = 2;
constexpr int64_t kRgb = 4;

unsigned char ColourSample(unsigned short value) { return static_cast<unsigned char>(value >> 8); }

// The pixels i in [*begin, *end) of a run of count pixels from column x that lie in columns
// 0 to width - 1. Positions come from the file unchecked, so nothing here may overflow.
void ClipRun(int64_t x, int64_t count, int64_t width, int64_t* begin, int64_t* end) {
    *begin = 0;
    *end = 0;
    if (count <= 0 || width <= 0 || x >= width) {
        return;
    }
    if (x >= 0) {
        *end = count < width - x ? count : width - x;
        return;
    }
    if (x <= -count) {
        return;
    }
    *begin = -x;
    *end = *begin + (count - *begin < width ? count - *begin : width);
}

}  // namespace

ExampleVLMImage::ExampleVLMImage(BaseBitmap* bitmap)
    : bitmap_(bitmap), colorMode_(0), alphaChannel_(0), outOfMemory_(false) {}

ExampleVLMImage::~ExampleVLMImage() {
    if (bitmap_ != nullptr) {
        bitmap_->ClearUnwrittenRows();
    }
}

int ExampleVLMImage::Init(int64_t width, int64_t height, int64_t mode) {
    colorMode_ = mode;
    if (bitmap_ == nullptr) {
        return 1;
    }
    if (width > kMaxSide || height > kMaxSide) {
        bitmap_->Destroy();
        return 0;
    }
    const int64_t result = bitmap_->Init(width, height, 24);
    // A side of at most 30000 pixels always has a buffer size: a 2 then means the memory
    // could not be had, while for a size below 1 it means the size itself was refused.
    outOfMemory_ = outOfMemory_ || (result == 2 && width > 0 && height > 0);
    return result == 0 ? 1 : 0;
}

int ExampleVLMImage::InitAlphaChannel(int64_t index, int64_t, int64_t) {
    if (bitmap_ == nullptr) {
        return 0;
    }
    // Every call starts the next channel of the file; only the first finds the bitmap's one
    // channel free, and the channels after it are dropped.
    const int64_t added = bitmap_->AddChannel(index == 0 ? 1 : 0, 0);
    if (added == 2) {
        // No memory for the channel: the texture cannot be shown as it is, which the reader
        // reports; keeping the number would drop its alpha without a word.
        alphaChannel_ = 0;
        outOfMemory_ = true;
        return -1;
    }
    alphaChannel_ = added;
    return alphaChannel_ > 0 ? 1 : 0;
}

int ExampleVLMImage::SetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data,
                                   int64_t step) {
    if (bitmap_ == nullptr) {
        return 1;
    }
    int64_t begin;
    int64_t end;
    ClipRun(x, count, bitmap_->width, &begin, &end);
    // The row is written in place: the samples BaseBitmap::SetPixel would store for each pixel,
    // without a call and a bounds check per pixel. Rows outside the bitmap, and a bitmap
    // without room for colour, store nothing.
    if (begin >= end || y < 0 || y >= bitmap_->height || bitmap_->GetPixelBuffer() == nullptr) {
        return 1;
    }
    const int64_t n = end - begin;
    if (colorMode_ != kGrey && colorMode_ != kRgb) {
        return 1;  // other modes store no colour
    }
    unsigned char* __restrict out =
        bitmap_->ColourRowForWrite(y, x + begin, x + end) + 3 * (x + begin);
    const unsigned char* __restrict in = data + begin * step;
    if (colorMode_ == kGrey) {
        for (int64_t i = 0; i < n; ++i) {
            const unsigned char grey = in[i * step];
            out[3 * i] = grey;
            out[3 * i + 1] = grey;
            out[3 * i + 2] = grey;
        }
    } else if (step == 3) {
        // Interleaved red, green, blue bytes: the row's samples as they are.
        std::memcpy(out, in, static_cast<size_t>(3 * n));
    } else {
        for (int64_t i = 0; i < n; ++i) {
            out[3 * i] = in[i * step];
            out[3 * i + 1] = in[i * step + 1];
            out[3 * i + 2] = in[i * step + 2];
        }
    }
    return 1;
}

int ExampleVLMImage::SetAlphaPixel(int64_t, int64_t x, int64_t y, int64_t count,
                                   unsigned char* data) {
    if (bitmap_ == nullptr || alphaChannel_ <= 0) {
        return 0;
    }
    int64_t begin;
    int64_t end;
    ClipRun(x, count, bitmap_->width, &begin, &end);
    // In place, as BaseBitmap::SetAlphaPixel stores: only channel 1 exists.
    const unsigned char* channel = bitmap_->GetAlphaBuffer(alphaChannel_);
    if (begin >= end || y < 0 || y >= bitmap_->height || channel == nullptr) {
        return 1;
    }
    unsigned char* out = bitmap_->AlphaRowForWrite(y, x + begin, x + end) + x + begin;
    std::memcpy(out, data + begin, static_cast<size_t>(end - begin));
    return 1;
}

int64_t ExampleVLMImage::GetBw() { return bitmap_ != nullptr ? bitmap_->width : 0; }

int64_t ExampleVLMImage::GetBh() { return bitmap_ != nullptr ? bitmap_->height : 0; }

int64_t ExampleVLMImage::GetColorMode() { return bitmap_ != nullptr ? kRgb : 0; }

void ExampleVLMImage::GetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data) {
    if (bitmap_ == nullptr) {
        return;
    }
    int64_t begin;
    int64_t end;
    ClipRun(x, count, bitmap_->width, &begin, &end);
    for (int64_t i = 0; i < count; ++i) {
        unsigned short red = 0;
        unsigned short green = 0;
        unsigned short blue = 0;
        if (i >= begin && i < end) {
            bitmap_->GetPixel(x + i, y, &red, &green, &blue);
        }
        data[3 * i] = ColourSample(red);
        data[3 * i + 1] = ColourSample(green);
        data[3 * i + 2] = ColourSample(blue);
    }
}

int64_t ExampleVLMImage::GetAlphaCount() {
    return bitmap_ != nullptr ? bitmap_->GetChannelCount() : 0;
}

void ExampleVLMImage::GetAlphaPixel(int64_t index, int64_t x, int64_t y, int64_t count,
                                    unsigned char* data) {
    if (bitmap_ == nullptr) {
        return;
    }
    const int64_t channel = bitmap_->GetChannelNum(index);
    int64_t begin;
    int64_t end;
    ClipRun(x, count, bitmap_->width, &begin, &end);
    for (int64_t i = 0; i < count; ++i) {
        unsigned short value = 0;
        if (i >= begin && i < end) {
            bitmap_->GetAlphaPixel(channel, x + i, y, &value);
        }
        data[i] = static_cast<unsigned char>(value);
    }
}
