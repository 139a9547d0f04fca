// vlmtool's image: 8-bit samples as the texture file holds them, grey (1 a pixel) or RGB (3),
// with at most one alpha channel. It is the reader's destination and the writer's source.
#pragma once

#include <cstdint>
#include <vector>

#include "texture/VLMImage.h"

class ToolImage : public VLMImage {
  public:
    // The largest texture the tool takes on, in pixels.
    static constexpr int64_t kMaxPixels = int64_t{1} << 28;

    // Sizes the image (zeroed) for colour mode 2 or 4; other modes keep no pixels. False when
    // the size is beyond kMaxPixels or memory runs out.
    bool Reset(int64_t width, int64_t height, int64_t mode, bool alpha);

    int Init(int64_t width, int64_t height, int64_t mode) override;
    // The first channel is kept; every later one is refused and its values dropped (the reader
    // announces every channel as channel 0).
    int InitAlphaChannel(int64_t channel, int64_t width, int64_t height) override;
    int SetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data,
                      int64_t step) override;
    int SetAlphaPixel(int64_t channel, int64_t x, int64_t y, int64_t count,
                      unsigned char* data) override;
    int64_t GetBw() override { return width_; }
    int64_t GetBh() override { return height_; }
    int64_t GetColorMode() override { return mode_; }
    void GetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data) override;
    int64_t GetAlphaCount() override { return hasAlpha_ ? 1 : 0; }
    void GetAlphaPixel(int64_t channel, int64_t x, int64_t y, int64_t count,
                       unsigned char* data) override;

    int64_t Width() const { return width_; }
    int64_t Height() const { return height_; }
    int64_t Mode() const { return mode_; }
    bool HasAlpha() const { return hasAlpha_; }
    bool TooLarge() const { return tooLarge_; }
    // 1 for grey, 3 for RGB, 0 for modes without pixels here.
    int64_t SamplesPerPixel() const;
    // Row-major samples, SamplesPerPixel() a pixel.
    std::vector<uint8_t>& Colour() { return colour_; }
    const std::vector<uint8_t>& Colour() const { return colour_; }
    // Row-major alpha, one a pixel (empty without alpha).
    std::vector<uint8_t>& Alpha() { return alpha_; }
    const std::vector<uint8_t>& Alpha() const { return alpha_; }

  private:
    // The part of count pixels from column x on that lies in a row: [first, first + n) of the
    // pixels, starting at column column. False when none does.
    bool Clip(int64_t x, int64_t y, int64_t count, int64_t* first, int64_t* column,
              int64_t* n) const;

    int64_t width_ = 0;
    int64_t height_ = 0;
    int64_t mode_ = 0;
    bool hasAlpha_ = false;
    bool takingAlpha_ = false;
    bool tooLarge_ = false;
    std::vector<uint8_t> colour_;
    std::vector<uint8_t> alpha_;
};
