// The texture reader's destination image on a BaseBitmap, and the texture writer's source.
//
// An 8-bit colour sample v is held in the bitmap as v * 256 (the sample is the value's high
// byte), an 8-bit alpha sample a as a itself (the low byte); every reader of the bitmap relies
// on this. Only one alpha channel reaches the bitmap: the first one a file announces.
#pragma once

#include "aeio/BaseBitmap.h"
#include "texture/VLMImage.h"

class ExampleVLMImage : public VLMImage {
  public:
    // bitmap is not owned and may be null; every operation then does nothing.
    explicit ExampleVLMImage(BaseBitmap* bitmap);

    // Sizes the bitmap at 24 bits whatever the mode: 1 when that worked (or without a bitmap).
    // A texture with a side above 30000 pixels or more than 2^27 pixels in all is refused
    // (0, the bitmap left empty): the host could not show it, or it would take more than
    // 1 GiB once decoded.
    int Init(long width, long height, long mode) override;
    // Asks the bitmap for its alpha channel; 1 when this call got it, 0 when it was taken.
    int InitAlphaChannel(long index, long width, long height) override;
    // Stores count pixels of row y from column x; pixel i's bytes start at data + i * step.
    int SetPixelCount(long x, long y, long count, unsigned char* data, long step) override;
    // Stores count alpha bytes of row y from column x in the channel the last
    // InitAlphaChannel got; 0 when there is none.
    int SetAlphaPixel(long index, long x, long y, long count, unsigned char* data) override;
    long GetBw() override;
    long GetBh() override;
    // 4 (RGB) with a bitmap, 0 without.
    long GetColorMode() override;
    // Red, green and blue samples of count pixels; 0 for pixels outside the bitmap.
    void GetPixelCount(long x, long y, long count, unsigned char* data) override;
    long GetAlphaCount() override;
    // Alpha samples of count pixels of the channel at index; 0 where there is none.
    void GetAlphaPixel(long index, long x, long y, long count, unsigned char* data) override;

  private:
    BaseBitmap* bitmap_;
    long colorMode_;
    long alphaChannel_;
};
