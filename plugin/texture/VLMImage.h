// The destination (when reading) and source (when writing) of a texture's pixels. Every
// operation has a default, so an image implements only what it needs. Pixels outside the size
// given to Init can arrive; they are the image's to ignore.
#pragma once

// Colour modes of a texture header and of a layer header.
constexpr long kVLMModeGrey = 2;     // 1 byte a pixel
constexpr long kVLMModeGreyPad = 3;  // 2 bytes, byte 1 carries the value (layers only)
constexpr long kVLMModeRGB = 4;      // 3 bytes: red, green, blue
constexpr long kVLMModeRGBPad = 5;   // 4 bytes, bytes 1 to 3 carry the colour (layers only)

class VLMImage {
  public:
    // The texture header: size and colour mode. Nonzero accepts (the default).
    virtual int Init(long width, long height, long mode);
    // Announces an alpha channel. Nonzero accepts (the default).
    virtual int InitAlphaChannel(long channel, long width, long height);
    // count pixels of row y from column x on, step bytes each, channels interleaved.
    virtual int SetPixelCount(long x, long y, long count, unsigned char* data, long step);
    // count one-byte alpha values of row y from column x on.
    virtual int SetAlphaPixel(long channel, long x, long y, long count, unsigned char* data);
    virtual long GetBw();
    virtual long GetBh();
    virtual long GetColorMode();
    // Fills count pixels of 1 byte (colour modes 2, 3) or 3 bytes (4, 5) of row y from x on.
    virtual void GetPixelCount(long x, long y, long count, unsigned char* data);
    virtual long GetAlphaCount();
    // Fills count one-byte alpha values of the channel's row y from x on.
    virtual void GetAlphaPixel(long channel, long x, long y, long count, unsigned char* data);
};
