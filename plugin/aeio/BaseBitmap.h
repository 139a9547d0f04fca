// The in-memory picture a paint texture is decoded into and footage frames are drawn from:
// 16-bit red, green and blue per pixel and at most one 16-bit alpha channel, numbered 1.
//
// All six fields zero is the empty state, so memory cleared to zero is an empty bitmap: the
// footage importer keeps one in a block the host clears, without running the constructor.
#pragma once

#include <cstddef>
#include <cstdint>

// Where the bitmaps' zero-filled buffers come from and go back to: calloc and free unless
// replaced. Tests replace them to make an allocation fail where the machine would not.
struct BitmapMemory {
    void* (*allocate)(std::size_t count, std::size_t size);  // zero-filled, null when refused
    void (*release)(void* buffer);
};
// Installs memory for every later allocation and release; returns what was installed before.
// Buffers must go back to the memory they came from, so replace it only while no bitmap holds
// a buffer.
BitmapMemory SetBitmapMemory(BitmapMemory memory);

class BaseBitmap {
  public:
    BaseBitmap();
    ~BaseBitmap();

    BaseBitmap(const BaseBitmap&) = delete;
    BaseBitmap& operator=(const BaseBitmap&) = delete;

    // Releases both buffers and makes the bitmap empty.
    void Destroy();

    // Starts over with width x height pixels and room for width * height * depth / 8 values,
    // all zero (black). 0 on success; 2 when the buffer cannot be had or the sizes are negative
    // or too large to address, leaving the bitmap empty.
    int64_t Init(int64_t width, int64_t height, int64_t depth);

    // The number of values Init sets aside, width * height * depth / 8, into *values. False,
    // *values untouched, when a size is negative or width * height * depth or width * height * 3
    // does not fit 64 bits. The host's largest frame, 30000 x 30000 at 24 bits, needs 2.7e9.
    static bool ValueCount(int64_t width, int64_t height, int64_t depth, int64_t* values);

    // 0 and the three components at (x, y); 1 outside the bitmap, nothing written.
    int64_t GetPixel(int64_t x, int64_t y, unsigned short* red, unsigned short* green,
                     unsigned short* blue) const;
    // 0 after storing the three components at (x, y); 1 outside the bitmap, nothing stored.
    int64_t SetPixel(int64_t x, int64_t y, unsigned short red, unsigned short green,
                     unsigned short blue);

    // Channel 1 is the only one there is; channel 0 and a bitmap without alpha give 1.
    int64_t GetAlphaPixel(int64_t channel, int64_t x, int64_t y, unsigned short* alpha) const;
    int64_t SetAlphaPixel(int64_t channel, int64_t x, int64_t y, unsigned short alpha);

    int64_t GetChannelCount() const { return channelCount; }
    // The number of the alpha channel at index: for index 0 the channel count, else 0.
    int64_t GetChannelNum(int64_t index) const;
    // Adds the alpha channel, all zero: 1 (its number) when added, 0 when there is one
    // already, 2 when the buffer cannot be had. The arguments are accepted and ignored.
    int64_t AddChannel(int64_t, int);

    // Row-major red, green, blue triples, three values per pixel with no gap between rows;
    // null when the buffer does not hold three values for every pixel.
    const unsigned short* GetPixelBuffer() const;
    // One value per pixel in the same order for channel 1 while the bitmap has it; else null.
    const unsigned short* GetAlphaBuffer(int64_t channel) const;

    int64_t width;
    int64_t height;
    int64_t depth;
    int64_t channelCount;
    unsigned short* pixels;
    unsigned short* alpha;

  private:
    bool Inside(int64_t x, int64_t y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    // Whether the pixel buffer holds a red, green and blue value for every pixel.
    bool HoldsColour() const { return pixels != nullptr && depth >= 24; }
};
