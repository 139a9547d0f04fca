// The in-memory picture a paint texture is decoded into and footage frames are drawn from: the
// file's 8-bit red, green and blue samples per pixel and at most one 8-bit alpha channel,
// numbered 1. Its accessors speak 16-bit values, as the bitmap's readers always have: colour
// sample v reads as v * 256 (the value's high byte), alpha sample a as a; a value stored keeps
// the byte that carries the sample (the high byte of colour, the low byte of alpha).
//
// All seven fields zero is the empty state, so memory cleared to zero is an empty bitmap.
//
// A buffer may come back from the module's pool of released buffers, still holding the texture
// it had: its rows are then stale until written, read as zero (black, transparent) through the
// accessors, and ClearUnwrittenRows clears those no write reached, so that the bitmap then
// holds exactly what one of fresh, zeroed memory would.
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
// Whether a buffer that comes back from the pool is cleared whole when taken (true) or row by
// row as it is written, with the rows no write reaches cleared at the end (false, the default).
// Both leave the same pixels; the setting is there to measure the two.
void SetClearReusedBuffers(bool clear);

class BaseBitmap {
  public:
    BaseBitmap();
    ~BaseBitmap();

    BaseBitmap(const BaseBitmap&) = delete;
    BaseBitmap& operator=(const BaseBitmap&) = delete;

    // Releases both buffers (into the module's pool while it has room) and makes the bitmap
    // empty.
    void Destroy();

    // Starts over with width x height pixels and room for width * height * depth / 8 samples,
    // all reading zero (black). 0 on success; 2 when the buffer cannot be had or the sizes are
    // negative or too large to address, leaving the bitmap empty.
    int64_t Init(int64_t width, int64_t height, int64_t depth);

    // The number of samples Init sets aside, width * height * depth / 8, into *values. False,
    // *values untouched, when a size is negative or width * height * depth or width * height * 3
    // does not fit 64 bits. The host's largest frame, 30000 x 30000 at 24 bits, needs 2.7e9.
    static bool ValueCount(int64_t width, int64_t height, int64_t depth, int64_t* values);

    // 0 and the three components at (x, y); 1 outside the bitmap, nothing written.
    int64_t GetPixel(int64_t x, int64_t y, unsigned short* red, unsigned short* green,
                     unsigned short* blue) const;
    // 0 after storing the three components' high bytes at (x, y); 1 outside the bitmap,
    // nothing stored.
    int64_t SetPixel(int64_t x, int64_t y, unsigned short red, unsigned short green,
                     unsigned short blue);

    // Channel 1 is the only one there is; channel 0 and a bitmap without alpha give 1. Set
    // stores the value's low byte.
    int64_t GetAlphaPixel(int64_t channel, int64_t x, int64_t y, unsigned short* alpha) const;
    int64_t SetAlphaPixel(int64_t channel, int64_t x, int64_t y, unsigned short alpha);

    int64_t GetChannelCount() const { return channelCount; }
    // The number of the alpha channel at index: for index 0 the channel count, else 0.
    int64_t GetChannelNum(int64_t index) const;
    // Adds the alpha channel, all zero: 1 (its number) when added, 0 when there is one
    // already, 2 when the buffer cannot be had. The arguments are accepted and ignored.
    int64_t AddChannel(int64_t, int);

    // Row-major red, green, blue samples, three bytes per pixel with no gap between rows;
    // null when the buffer does not hold three samples for every pixel. Stale rows are not
    // cleared here: read it once the texture is whole (ClearUnwrittenRows).
    const unsigned char* GetPixelBuffer() const;
    // One sample per pixel in the same order for channel 1 while the bitmap has it; else null.
    const unsigned char* GetAlphaBuffer(int64_t channel) const;

    // Row y's colour samples, to be written in columns [from, to) of it, y inside the bitmap
    // and the colour buffer there; a stale row is cleared first unless the write covers it.
    // Rows differ in their bytes, so different rows may be written on several threads at once.
    unsigned char* ColourRowForWrite(int64_t y, int64_t from, int64_t to);
    // The same for the alpha channel's row y.
    unsigned char* AlphaRowForWrite(int64_t y, int64_t from, int64_t to);
    // Clears the stale rows no write reached: the bitmap is then what fresh memory would hold.
    void ClearUnwrittenRows();

    int64_t width;
    int64_t height;
    int64_t depth;
    int64_t channelCount;
    unsigned char* pixels;
    unsigned char* alpha;
    // Rows of reused buffers not written yet, a byte each (nonzero: stale): height bytes for
    // the colour rows, then height for the alpha rows; null when no buffer has any.
    unsigned char* staleRows;

  private:
    bool Inside(int64_t x, int64_t y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    // Whether the pixel buffer holds a red, green and blue sample for every pixel.
    bool HoldsColour() const { return pixels != nullptr && depth >= 24; }
    bool ColourStale(int64_t y) const { return staleRows != nullptr && staleRows[y] != 0; }
    bool AlphaStale(int64_t y) const { return staleRows != nullptr && staleRows[height + y] != 0; }
    // Marks every row of one buffer (0 colour, 1 alpha) stale; false when the marks cannot be
    // had, and the caller clears the buffer instead.
    bool MarkStale(int part);
    // Moves the written rows of one buffer (of count samples) into fresh, zeroed memory and
    // gives the reused buffer back; false, nothing changed, without memory.
    bool MoveIntoFresh(unsigned char** buffer, int part, int64_t rowBytes, int64_t count);
    // Clears a stale row of one buffer (rowBytes a row) before a write, unless it covers it.
    unsigned char* RowForWrite(unsigned char* buffer, int part, int64_t rowBytes, int64_t y,
                               int64_t from, int64_t to);
};
