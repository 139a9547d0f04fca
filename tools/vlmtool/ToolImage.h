// vlmtool's image: 8-bit samples as the texture file holds them, grey (1 a pixel) or RGB (3),
// with at most one alpha channel. It is the reader's destination and the writer's source.
#pragma once

#include <cstdint>
#include <vector>

#include "texture/VLMImage.h"

class ToolImage : public VLMImage {
  public:
    // The largest texture the tool takes on, in pixels.
    static constexpr long kMaxPixels = 1L << 28;

    // Sizes the image (zeroed) for colour mode 2 or 4; other modes keep no pixels. False when
    // the size is beyond kMaxPixels or memory runs out.
    bool Reset(long width, long height, long mode, bool alpha);

    int Init(long width, long height, long mode) override;
    // The first channel is kept; every later one is refused and its values dropped (the reader
    // announces every channel as channel 0).
    int InitAlphaChannel(long channel, long width, long height) override;
    int SetPixelCount(long x, long y, long count, unsigned char* data, long step) override;
    int SetAlphaPixel(long channel, long x, long y, long count, unsigned char* data) override;
    long GetBw() override { return width_; }
    long GetBh() override { return height_; }
    long GetColorMode() override { return mode_; }
    void GetPixelCount(long x, long y, long count, unsigned char* data) override;
    long GetAlphaCount() override { return hasAlpha_ ? 1 : 0; }
    void GetAlphaPixel(long channel, long x, long y, long count, unsigned char* data) override;

    long Width() const { return width_; }
    long Height() const { return height_; }
    long Mode() const { return mode_; }
    bool HasAlpha() const { return hasAlpha_; }
    bool TooLarge() const { return tooLarge_; }
    // 1 for grey, 3 for RGB, 0 for modes without pixels here.
    long SamplesPerPixel() const;
    // Row-major samples, SamplesPerPixel() a pixel.
    std::vector<uint8_t>& Colour() { return colour_; }
    const std::vector<uint8_t>& Colour() const { return colour_; }
    // Row-major alpha, one a pixel (empty without alpha).
    std::vector<uint8_t>& Alpha() { return alpha_; }
    const std::vector<uint8_t>& Alpha() const { return alpha_; }

  private:
    // The part of count pixels from column x on that lies in a row: [first, first + n) of the
    // pixels, starting at column column. False when none does.
    bool Clip(long x, long y, long count, long* first, long* column, long* n) const;

    long width_ = 0;
    long height_ = 0;
    long mode_ = 0;
    bool hasAlpha_ = false;
    bool takingAlpha_ = false;
    bool tooLarge_ = false;
    std::vector<uint8_t> colour_;
    std::vector<uint8_t> alpha_;
};
