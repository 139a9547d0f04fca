#include "aeio/ExampleVLMImage.h"

namespace {

constexpr long kGrey = 2;
constexpr long kRgb = 4;

// The largest texture the footage importer takes on. A side above the host's largest frame
// could never be shown, and the decoded texture (three 16-bit colour values and one 16-bit
// alpha value per pixel) is kept within 1 GiB of the host's memory: a file declares its size
// in a few bytes, however few pixels it then holds.
constexpr long kMaxSide = 30000;
constexpr long kMaxPixels = 1L << 27;

unsigned short ColourValue(unsigned char sample) {
    return static_cast<unsigned short>(sample << 8);
}

unsigned char ColourSample(unsigned short value) { return static_cast<unsigned char>(value >> 8); }

// The pixels i in [*begin, *end) of a run of count pixels from column x that lie in columns
// 0 to width - 1. Positions come from the file unchecked, so nothing here may overflow.
void ClipRun(long x, long count, long width, long* begin, long* end) {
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
    : bitmap_(bitmap), colorMode_(0), alphaChannel_(0) {}

int ExampleVLMImage::Init(long width, long height, long mode) {
    colorMode_ = mode;
    if (bitmap_ == nullptr) {
        return 1;
    }
    if (width > kMaxSide || height > kMaxSide ||
        (width > 0 && height > 0 && width > kMaxPixels / height)) {
        bitmap_->Destroy();
        return 0;
    }
    return bitmap_->Init(width, height, 24) == 0 ? 1 : 0;
}

int ExampleVLMImage::InitAlphaChannel(long index, long, long) {
    if (bitmap_ == nullptr) {
        return 0;
    }
    // Every call starts the next channel of the file; only the first finds the bitmap's one
    // channel free, and the channels after it are dropped.
    alphaChannel_ = bitmap_->AddChannel(index == 0 ? 1 : 0, 0);
    return alphaChannel_ > 0 ? 1 : 0;
}

int ExampleVLMImage::SetPixelCount(long x, long y, long count, unsigned char* data, long step) {
    if (bitmap_ == nullptr) {
        return 1;
    }
    long begin;
    long end;
    ClipRun(x, count, bitmap_->width, &begin, &end);
    // The row is written in place: what BaseBitmap::SetPixel would store for each pixel,
    // without a call and a bounds check per pixel. Rows outside the bitmap, and a bitmap
    // without room for colour, store nothing.
    if (begin >= end || y < 0 || y >= bitmap_->height || bitmap_->GetPixelBuffer() == nullptr) {
        return 1;
    }
    unsigned short* __restrict out = bitmap_->pixels + 3 * (x + begin + y * bitmap_->width);
    const unsigned char* __restrict in = data + begin * step;
    const long n = end - begin;
    if (colorMode_ == kGrey) {
        for (long i = 0; i < n; ++i) {
            const unsigned short grey = ColourValue(in[i * step]);
            out[3 * i] = grey;
            out[3 * i + 1] = grey;
            out[3 * i + 2] = grey;
        }
    } else if (colorMode_ == kRgb) {
        if (step == 3) {
            // Interleaved red, green, blue bytes: the row's values in the same order.
            for (long j = 0; j < 3 * n; ++j) {
                out[j] = ColourValue(in[j]);
            }
        } else {
            for (long i = 0; i < n; ++i) {
                out[3 * i] = ColourValue(in[i * step]);
                out[3 * i + 1] = ColourValue(in[i * step + 1]);
                out[3 * i + 2] = ColourValue(in[i * step + 2]);
            }
        }
    }
    return 1;
}

int ExampleVLMImage::SetAlphaPixel(long, long x, long y, long count, unsigned char* data) {
    if (bitmap_ == nullptr || alphaChannel_ <= 0) {
        return 0;
    }
    long begin;
    long end;
    ClipRun(x, count, bitmap_->width, &begin, &end);
    // In place, as BaseBitmap::SetAlphaPixel stores: only channel 1 exists.
    const unsigned short* channel = bitmap_->GetAlphaBuffer(alphaChannel_);
    if (begin >= end || y < 0 || y >= bitmap_->height || channel == nullptr) {
        return 1;
    }
    unsigned short* __restrict out = bitmap_->alpha + x + begin + y * bitmap_->width;
    const unsigned char* __restrict in = data + begin;
    for (long i = 0; i < end - begin; ++i) {
        out[i] = in[i];
    }
    return 1;
}

long ExampleVLMImage::GetBw() { return bitmap_ != nullptr ? bitmap_->width : 0; }

long ExampleVLMImage::GetBh() { return bitmap_ != nullptr ? bitmap_->height : 0; }

long ExampleVLMImage::GetColorMode() { return bitmap_ != nullptr ? kRgb : 0; }

void ExampleVLMImage::GetPixelCount(long x, long y, long count, unsigned char* data) {
    if (bitmap_ == nullptr) {
        return;
    }
    long begin;
    long end;
    ClipRun(x, count, bitmap_->width, &begin, &end);
    for (long i = 0; i < count; ++i) {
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

long ExampleVLMImage::GetAlphaCount() {
    return bitmap_ != nullptr ? bitmap_->GetChannelCount() : 0;
}

void ExampleVLMImage::GetAlphaPixel(long index, long x, long y, long count, unsigned char* data) {
    if (bitmap_ == nullptr) {
        return;
    }
    const long channel = bitmap_->GetChannelNum(index);
    long begin;
    long end;
    ClipRun(x, count, bitmap_->width, &begin, &end);
    for (long i = 0; i < count; ++i) {
        unsigned short value = 0;
        if (i >= begin && i < end) {
            bitmap_->GetAlphaPixel(channel, x + i, y, &value);
        }
        data[i] = static_cast<unsigned char>(value);
    }
}
