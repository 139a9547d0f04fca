// A frame buffer the host hands an AEIO module's draw call: ARGB pixels of 8 bits per channel
// (0..255), 16 (0..32768) or 32 (float, 0..1) that start zero, rows padded beyond the pixels so
// that a module ignoring rowbytes is caught, and a canary in the padding that shows whether
// anything was written outside the pixels.
#pragma once

#include <vector>

#include "simhost/HostApi.h"

namespace simhost {

class FrameWorld {
  public:
    // bottom_up: row 0 is last in memory and rowbytes is negative. depth: bits per channel,
    // 8, 16 or 32; a 16-bit world carries PF_WorldFlag_DEEP.
    FrameWorld(A_long width, A_long height, A_long padding_bytes = 16, bool bottom_up = false,
               int depth = 8);
    FrameWorld(const FrameWorld&) = delete;
    FrameWorld& operator=(const FrameWorld&) = delete;
    ~FrameWorld();

    // The bits per channel of the live FrameWorld whose record this is, or 0. A FrameWorld is
    // a world of the host's whichever part of it made the world (a draw, a plug-in's request, a
    // test standing in for the host), so the World suite can tell its pixel format.
    static int LiveDepthOf(const PF_EffectWorld* record);

    PF_EffectWorld* World() { return &world_; }
    A_long Width() const { return world_.width; }
    A_long Height() const { return world_.height; }
    A_long RowBytes() const { return world_.rowbytes; }
    int Depth() const { return depth_; }
    // The pixel of an 8-bit world (std::logic_error for a deeper one).
    const PF_Pixel& Pixel(A_long x, A_long y) const;
    // The pixel at any depth in 8 bits per channel, rounded to the nearest (a float channel
    // clamped to 0..1 first).
    PF_Pixel Argb8(A_long x, A_long y) const;
    // Whether every padding byte still holds the canary.
    bool PaddingIntact() const;
    // Sets every pixel (not the padding) to value, given in 8 bits per channel and scaled to
    // the world's depth.
    void Fill(const PF_Pixel& value);
    // Whether both worlds have the same size, depth and pixels.
    bool SamePixels(const FrameWorld& other) const;

    static constexpr unsigned char kCanary = 0xA5;

  private:
    unsigned char* PixelBytes(A_long x, A_long y);
    const unsigned char* PixelBytes(A_long x, A_long y) const;
    std::size_t PixelSize() const { return static_cast<std::size_t>(depth_) / 2; }

    std::vector<unsigned char> memory_;
    A_long stride_;  // bytes between rows in memory
    bool bottom_up_;
    int depth_;
    PF_LayerDef world_{};
};

}  // namespace simhost
