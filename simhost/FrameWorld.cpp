#include "simhost/FrameWorld.h"

#include <cstring>
#include <stdexcept>

namespace simhost {

FrameWorld::FrameWorld(A_long width, A_long height, A_long padding_bytes, bool bottom_up)
    : stride_(0), bottom_up_(bottom_up) {
    if (width < 0 || height < 0 || padding_bytes < 0 || width > (0x7FFFFFFF - padding_bytes) / 4) {
        throw std::invalid_argument("FrameWorld: bad size");
    }
    stride_ = width * 4 + padding_bytes;
    memory_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height) + 1,
                   kCanary);
    for (A_long y = 0; y < height; ++y) {
        std::memset(&memory_[static_cast<std::size_t>(y) * stride_], 0,
                    static_cast<std::size_t>(width) * 4);
    }
    world_.width = width;
    world_.height = height;
    world_.rowbytes = bottom_up ? -stride_ : stride_;
    const std::size_t first_row =
        bottom_up && height > 0 ? static_cast<std::size_t>(height - 1) * stride_ : 0;
    world_.data = reinterpret_cast<PF_Pixel*>(&memory_[first_row]);
    world_.extent_hint = {0, 0, width, height};
    world_.world_flags = PF_WorldFlag_WRITEABLE;
    world_.pix_aspect_ratio = {1, 1};
}

const PF_Pixel& FrameWorld::Pixel(A_long x, A_long y) const {
    if (x < 0 || y < 0 || x >= world_.width || y >= world_.height) {
        throw std::out_of_range("FrameWorld::Pixel");
    }
    const A_long row = bottom_up_ ? world_.height - 1 - y : y;
    return *reinterpret_cast<const PF_Pixel*>(
        &memory_[static_cast<std::size_t>(row) * stride_ + static_cast<std::size_t>(x) * 4]);
}

bool FrameWorld::PaddingIntact() const {
    const std::size_t pixel_bytes = static_cast<std::size_t>(world_.width) * 4;
    for (A_long y = 0; y < world_.height; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * stride_;
        for (std::size_t i = start + pixel_bytes; i < start + stride_; ++i) {
            if (memory_[i] != kCanary) {
                return false;
            }
        }
    }
    return memory_.back() == kCanary;
}

void FrameWorld::Fill(const PF_Pixel& value) {
    for (A_long y = 0; y < world_.height; ++y) {
        for (A_long x = 0; x < world_.width; ++x) {
            const_cast<PF_Pixel&>(Pixel(x, y)) = value;
        }
    }
}

bool FrameWorld::SamePixels(const FrameWorld& other) const {
    if (world_.width != other.world_.width || world_.height != other.world_.height) {
        return false;
    }
    for (A_long y = 0; y < world_.height; ++y) {
        for (A_long x = 0; x < world_.width; ++x) {
            const PF_Pixel& a = Pixel(x, y);
            const PF_Pixel& b = other.Pixel(x, y);
            if (a.alpha != b.alpha || a.red != b.red || a.green != b.green || a.blue != b.blue) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace simhost
