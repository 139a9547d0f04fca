// The destination (when reading) and source (when writing) of a texture's pixels. Every
// operation has a default, so an image implements only what it needs. Pixels outside the size
// given to Init can arrive; they are the image's to ignore.
#pragma once

#include <cstdint>

// Colour modes of a texture header and of a layer header.
constexpr int64_t kVLMModeGrey = 2;     // 1 byte a pixel
constexpr int64_t kVLMModeGreyPad = 3;  // 2 bytes, byte 1 carries the value (layers only)
constexpr int64_t kVLMModeRGB = 4;      // 3 bytes: red, green, blue
constexpr int64_t kVLMModeRGBPad = 5;   // 4 bytes, bytes 1 to 3 carry the colour (layers only)

class VLMImage {
  public:
    // The texture header: size and colour mode. Nonzero accepts (the default).
    virtual int Init(int64_t width, int64_t height, int64_t mode);
    // Announces an alpha channel. Positive accepts (the default), 0 refuses the channel (its
    // values are read and dropped), negative is memory the image could not get for it, which
    // ends the reading with the reader's out-of-memory error.
    virtual int InitAlphaChannel(int64_t channel, int64_t width, int64_t height);
    // count pixels of row y from column x on, step bytes each, channels interleaved.
    virtual int SetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data,
                              int64_t step);
    // count one-byte alpha values of row y from column x on.
    virtual int SetAlphaPixel(int64_t channel, int64_t x, int64_t y, int64_t count,
                              unsigned char* data);
    virtual int64_t GetBw();
    virtual int64_t GetBh();
    virtual int64_t GetColorMode();
    // Fills count pixels of 1 byte (colour modes 2, 3) or 3 bytes (4, 5) of row y from x on.
    virtual void GetPixelCount(int64_t x, int64_t y, int64_t count, unsigned char* data);
    virtual int64_t GetAlphaCount();
    // Fills count one-byte alpha values of the channel's row y from x on.
    virtual void GetAlphaPixel(int64_t channel, int64_t x, int64_t y, int64_t count,
                               unsigned char* data);

    // Declared after the operations, which so keep their slots; virtual, so that an image
    // destroyed through this interface is destroyed whole.
    virtual ~VLMImage() = default;
};
