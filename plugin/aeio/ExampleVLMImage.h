// The texture reader's destination image on a BaseBitmap, and the texture writer's source.
//
// The file's 8-bit samples are stored in the bitmap as they are; its accessors show colour
// sample v as v * 256 and alpha sample a as a. Only one alpha channel reaches the bitmap: the
// first one a file announces. Rows of a reused buffer that the file never delivered are
// cleared when the image goes, so the bitmap then holds what fresh memory would.
#pragma once

#include <cstdint>

#include "aeio/BaseBitmap.h"
#include "texture/VLMImage.h"

class ExampleVLMImage : public VLMImage {
  public:
    // The longest side of a frame the host can show, and of a texture Init takes on. There is
    // no cap on the area: what the machine cannot hold fails as memory that cannot be had.
    static constexpr int64_t kMaxSide = 30000;

    // bitmap is not owned and may be null; every operation then does nothing.
    explicit ExampleVLMImage(BaseBitmap* bitmap);
    ~ExampleVLMImage() override;

    ExampleVLMImage(const ExampleVLMImage&) = delete;
    ExampleVLMImage& operator=(const ExampleVLMImage&) = delete;

    // Sizes the bitmap at 24 bits whatever the mode: 1 when that worked (or without a bitmap).
    // A texture with a side above 30000 pixels, which the host could not show, is refused like
    // one whose buffer cannot be had: 0, the bitmap left empty.
    int Init(int64_t width, int64_t height, int64_t mode) override;
    // Asks the bitmap for its alpha channel; 1 when this call got it, 0 when it was taken,
    // -1 when its buffer cannot be had.
    int InitAlphaChannel(int64_t index, int64_t width, int64_t height) override;
    // Stores count pixels of row y from column x; pixel i's bytes start at data + i * step.
    int SetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data,
                      int64_t step) override;
    // Stores count alpha bytes of row y from column x in the channel the last
    // InitAlphaChannel got; 0 when there is none.
    int SetAlphaPixel(int64_t index, int64_t x, int64_t y, int64_t count,
                      unsigned char* data) override;
    int64_t GetBw() override;
    int64_t GetBh() override;
    // 4 (RGB) with a bitmap, 0 without.
    int64_t GetColorMode() override;
    // Red, green and blue samples of count pixels; 0 for pixels outside the bitmap.
    void GetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data) override;
    int64_t GetAlphaCount() override;
    // Alpha samples of count pixels of the channel at index; 0 where there is none.
    void GetAlphaPixel(int64_t index, int64_t x, int64_t y, int64_t count,
                       unsigned char* data) override;

    // Whether the bitmap could not have the memory for the texture or its alpha channel: the
    // load failed for want of memory, not for what the file holds.
    bool OutOfMemory() const { return outOfMemory_; }

  private:
    BaseBitmap* bitmap_;
    int64_t colorMode_;
    int64_t alphaChannel_;
    bool outOfMemory_;
};
