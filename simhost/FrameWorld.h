// A frame buffer the host hands an AEIO module's draw call: 8-bit ARGB pixels that start zero,
// rows padded beyond width x 4 bytes so that a module ignoring rowbytes is caught, and a
// canary in the padding that shows whether anything was written outside the pixels.
#pragma once

#include <vector>

#include "simhost/HostApi.h"

namespace simhost {

class FrameWorld {
  public:
    // bottom_up: row 0 is last in memory and rowbytes is negative.
    FrameWorld(A_long width, A_long height, A_long padding_bytes = 16, bool bottom_up = false);
    FrameWorld(const FrameWorld&) = delete;
    FrameWorld& operator=(const FrameWorld&) = delete;

    PF_EffectWorld* World() { return &world_; }
    A_long Width() const { return world_.width; }
    A_long Height() const { return world_.height; }
    A_long RowBytes() const { return world_.rowbytes; }
    const PF_Pixel& Pixel(A_long x, A_long y) const;
    // Whether every padding byte still holds the canary.
    bool PaddingIntact() const;
    // Sets every pixel (not the padding) to value.
    void Fill(const PF_Pixel& value);
    // Whether both worlds have the same size and the same pixels.
    bool SamePixels(const FrameWorld& other) const;

    static constexpr unsigned char kCanary = 0xA5;

  private:
    std::vector<unsigned char> memory_;
    A_long stride_;  // bytes between rows in memory
    bool bottom_up_;
    PF_LayerDef world_{};
};

}  // namespace simhost
