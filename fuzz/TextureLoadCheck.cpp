/*
 * Turns one fuzz input into a scratch file, loads that file into a bitmap, then saves the bitmap
 * to a second scratch file and loads it into a fresh one for comparison. CheckingImage sits
 * between filter and bitmap, touching the ends of each line before passing it on. The round trip
 * depends on what the bitmap holds and not on the load's result, so what a failed load leaves
 * behind is tested too.
 */
#include "TextureLoadCheck.h"

#include <cinttypes>
#include <cstdint>
#include <cstring>

#include "DeclaredSize.h"
#include "Finding.h"
#include "ScratchFile.h"
#include "aeio/BaseBitmap.h"
#include "aeio/ExampleVLMImage.h"
#include "container/PrivateHyperFile.h"
#include "texture/VLMImageFilter.h"

namespace fuzz {

namespace {

// Bitmaps up to this many pixels are written back and compared.
constexpr int64_t kRoundTripPixels = 1 << 16;

// Built on the first call and kept for the life of the process, so successive inputs share one
// path.
const ScratchFile& Input() {
    static const ScratchFile file("input.vlm");
    return file;
}

const ScratchFile& Copy() {
    static const ScratchFile file("copy.vlm");
    return file;
}

// Being volatile, it forces the compiler to keep the stores, and with them the reads of the line's
// bytes.
volatile unsigned char g_sink;

// Reads the first and the last byte of every line before the adapter stores it: the reader's
// line buffers are exactly as large as the line, so a count or step beyond them shows.
class CheckingImage : public ExampleVLMImage {
  public:
    using ExampleVLMImage::ExampleVLMImage;

    int SetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data,
                      int64_t step) override {
        if (count > 0 && step > 0) {
            g_sink = data[0];
            // With count 10 and step 3 this is data[29], the last byte of the tenth pixel; a count
            // of 0 would give data[-1], hence the guard.
            g_sink = data[count * step - 1];
        }
        return ExampleVLMImage::SetPixelCount(x, y, count, data, step);
    }
    int SetAlphaPixel(int64_t channel, int64_t x, int64_t y, int64_t count,
                      unsigned char* data) override {
        if (count > 0) {
            g_sink = data[0];
            g_sink = data[count - 1];
        }
        return ExampleVLMImage::SetAlphaPixel(channel, x, y, count, data);
    }
};

// Success is in the list because LoadTexture asks about the code after every load, not just failed
// ones.
bool KnownReadError(int64_t code) {
    return code == kHyperOk || code == kHyperShort || code == kHyperNoMemory ||
           code == kHyperWrongValue || code == kHyperNotAChunk;
}

// Sizes are compared first because the loops take their bounds from a alone and read b at the same
// coordinates.
void CheckSameBitmap(const BaseBitmap& a, const BaseBitmap& b) {
    FUZZ_CHECK(a.width == b.width && a.height == b.height,
               "read back as %" PRId64 " x %" PRId64 " from %" PRId64 " x %" PRId64, b.width,
               b.height, a.width, a.height);
    FUZZ_CHECK(a.GetChannelCount() == b.GetChannelCount(),
               "alpha channels %" PRId64 ", read back %" PRId64, a.GetChannelCount(),
               b.GetChannelCount());
    for (int64_t y = 0; y < a.height; ++y) {
        for (int64_t x = 0; x < a.width; ++x) {
            unsigned short ar = 0, ag = 0, ab = 0, br = 0, bg = 0, bb = 0;
            a.GetPixel(x, y, &ar, &ag, &ab);
            b.GetPixel(x, y, &br, &bg, &bb);
            // The file carries the 8-bit sample, the value's high byte.
            FUZZ_CHECK((ar >> 8) == (br >> 8) && (ag >> 8) == (bg >> 8) && (ab >> 8) == (bb >> 8),
                       "pixel (%" PRId64 ", %" PRId64 ") read back differently", x, y);
            unsigned short aa = 0, ba = 0;
            // Alpha is compared only where a yields a value, and by its low byte, unlike the
            // colours: 0x0080 matches 0x0180 here.
            if (a.GetAlphaPixel(1, x, y, &aa) == 0) {
                b.GetAlphaPixel(1, x, y, &ba);
                FUZZ_CHECK((aa & 0xFF) == (ba & 0xFF),
                           "alpha (%" PRId64 ", %" PRId64 ") read back differently", x, y);
            }
        }
    }
}

void RoundTrip(BaseBitmap& bitmap) {
    CheckingImage source(&bitmap);
    {
        // The inner scope destroys the writer before the reader opens the same path.
        VLMImageFilter writer;
        FUZZ_CHECK(writer.SaveImage(Copy().Path().c_str(), &source) != 0,
                   "a %" PRId64 " x %" PRId64 " bitmap was not written (error %" PRId64 ")",
                   bitmap.width, bitmap.height, writer.container.GetError());
    }
    BaseBitmap again;
    CheckingImage destination(&again);
    VLMImageFilter reader;
    FUZZ_CHECK(reader.LoadImage(Copy().Path().c_str(), &destination) != 0,
               "a written %" PRId64 " x %" PRId64 " bitmap did not load (error %" PRId64 ")",
               bitmap.width, bitmap.height, reader.container.GetError());
    CheckSameBitmap(bitmap, again);
}

}  // namespace

bool LoadTexture(const std::uint8_t* data, std::size_t size) {
    Input().Write(data, size);
    // The size is read from the written file, so this has to follow Write and precede the load.
    if (DeclaredBitmapBytes(Input().Path()) > kTextureBudgetBytes) {
        return false;
    }
    BaseBitmap bitmap;
    CheckingImage image(&bitmap);
    {
        VLMImageFilter filter;
        const int loaded = filter.LoadImage(Input().Path().c_str(), &image);
        const int64_t error = filter.container.GetError();
        FUZZ_CHECK((loaded != 0) == (error == kHyperOk),
                   "LoadImage gave %d with error code %" PRId64, loaded, error);
        FUZZ_CHECK(KnownReadError(error), "error code %" PRId64, error);
    }
    // Dividing avoids overflow in width * height, and the height test before it rules out division
    // by zero. At height 300 the quotient is 218, so width 218 passes and 219 does not.
    if (bitmap.pixels != nullptr && bitmap.width > 0 && bitmap.height > 0 &&
        bitmap.width <= kRoundTripPixels / bitmap.height) {
        RoundTrip(bitmap);
    }
    // A load that failed with a known code also ends here; false is kept for skipped inputs.
    return true;
}

}  // namespace fuzz
