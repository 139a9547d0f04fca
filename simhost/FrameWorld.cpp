/*
 * Gives the host a frame buffer of its own and lets a test check what was written into it. The
 * constructor fills one block of memory with the canary byte, zeroes the pixels and describes the
 * block in the world_ record that plug-in code gets. Reads and fills of pixels go through
 * PixelBytes, the one place that turns x and y into a byte offset, while PaddingIntact walks the
 * bytes between the rows. The record's address is also entered in a table shared by all threads,
 * so that a bare record pointer can be traced back to its depth until the destructor takes it out.
 */
#include "simhost/FrameWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace simhost {

namespace {

// The largest value of a 16-bit channel: the host's 16-bit worlds run 0..32768.
constexpr unsigned kMax16 = 32768;

// Adding 127 before the division rounds to the nearest: 255 gives exactly 32768, and 128 gives
// 4194431 / 255 = 16448, which From16 turns back into 128.
std::uint16_t To16(A_u_char v) { return static_cast<std::uint16_t>((v * kMax16 + 127) / 255); }
// A 16-bit channel can hold up to 65535, so values above 32768 are cut to it first; without that,
// 40000 would come to 311 and wrap in the 8-bit result.
A_u_char From16(std::uint16_t v) {
    return static_cast<A_u_char>((std::min<unsigned>(v, kMax16) * 255 + kMax16 / 2) / kMax16);
}
// NaN counts as 0 and infinities end at 0 or 1, so lround gets a number from 0 to 255; 0.5 gives
// 127.5, which rounds away from zero to 128.
A_u_char FromFloat(float v) {
    const float clamped = std::isnan(v) ? 0.0f : std::min(1.0f, std::max(0.0f, v));
    return static_cast<A_u_char>(std::lround(clamped * 255.0f));
}

// Every FrameWorld alive, by its record: worlds are made and dropped on any thread.
struct LiveWorlds {
    std::mutex mutex;
    std::unordered_map<const PF_EffectWorld*, int> depths;
};

LiveWorlds& Live() {
    // Never destroyed: a world may be dropped by another static's destructor (a host kept for
    // a whole program) after this function's own statics would be gone.
    static LiveWorlds* const live = new LiveWorlds;
    return *live;
}

}  // namespace

// Looks the pointer up by address and does not read through it, so a record from elsewhere, or one
// whose world is gone, simply gives 0.
int FrameWorld::LiveDepthOf(const PF_EffectWorld* record) {
    LiveWorlds& live = Live();
    std::lock_guard<std::mutex> lock(live.mutex);
    const auto found = live.depths.find(record);
    return found == live.depths.end() ? 0 : found->second;
}

FrameWorld::~FrameWorld() {
    LiveWorlds& live = Live();
    std::lock_guard<std::mutex> lock(live.mutex);
    // The key is the address of a member, so it has to leave the table before that memory can be
    // used for something else.
    live.depths.erase(&world_);
}

FrameWorld::FrameWorld(A_long width, A_long height, A_long padding_bytes, bool bottom_up, int depth)
    : stride_(0), bottom_up_(bottom_up), depth_(depth) {
    // The depth is checked first because PixelSize() is derived from it, and the size check below
    // divides by the result.
    if (depth != 8 && depth != 16 && depth != 32) {
        throw std::invalid_argument("FrameWorld: bad depth");
    }
    const A_long pixel = static_cast<A_long>(PixelSize());
    // Dividing rather than multiplying keeps the check itself from overflowing. It guarantees that
    // width * pixel + padding_bytes, and its negative for a bottom-up world, fit in rowbytes.
    if (width < 0 || height < 0 || padding_bytes < 0 ||
        width > (0x7FFFFFFF - padding_bytes) / pixel) {
        throw std::invalid_argument("FrameWorld: bad size");
    }
    stride_ = width * pixel + padding_bytes;
    // The one extra byte is a canary after the last row. It also keeps the block from being empty,
    // so the address of byte 0 exists even for a world of no rows.
    memory_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height) + 1,
                   kCanary);
    for (A_long y = 0; y < height; ++y) {
        std::memset(&memory_[static_cast<std::size_t>(y) * stride_], 0,
                    static_cast<std::size_t>(width) * PixelSize());
    }
    world_.width = width;
    world_.height = height;
    // For 4 x 3 pixels of 8 bits with 16 bytes of padding the stride is 32 and the block 97 bytes.
    // Bottom up, data points at byte 64 and rowbytes is -32, so stepping by rowbytes reaches rows
    // 1 and 2 at bytes 32 and 0.
    world_.rowbytes = bottom_up ? -stride_ : stride_;
    const std::size_t first_row =
        bottom_up && height > 0 ? static_cast<std::size_t>(height - 1) * stride_ : 0;
    world_.data = reinterpret_cast<PF_Pixel*>(&memory_[first_row]);
    world_.extent_hint = {0, 0, width, height};
    world_.world_flags = PF_WorldFlag_WRITEABLE;
    if (depth == 16) {
        world_.world_flags |= PF_WorldFlag_DEEP;
    }
    world_.pix_aspect_ratio = {1, 1};
    LiveWorlds& live = Live();
    std::lock_guard<std::mutex> lock(live.mutex);
    // Registered last, so a constructor that throws earlier leaves no entry behind; its destructor
    // would not run to remove one.
    live.depths[&world_] = depth_;
}

unsigned char* FrameWorld::PixelBytes(A_long x, A_long y) {
    return const_cast<unsigned char*>(static_cast<const FrameWorld*>(this)->PixelBytes(x, y));
}

const unsigned char* FrameWorld::PixelBytes(A_long x, A_long y) const {
    if (x < 0 || y < 0 || x >= world_.width || y >= world_.height) {
        throw std::out_of_range("FrameWorld::Pixel");
    }
    // y counts from the top of the picture, memory rows from the start of the block; in a
    // bottom-up world of 3 rows, y = 0 is memory row 2.
    const A_long row = bottom_up_ ? world_.height - 1 - y : y;
    return &memory_[static_cast<std::size_t>(row) * stride_ +
                    static_cast<std::size_t>(x) * PixelSize()];
}

const PF_Pixel& FrameWorld::Pixel(A_long x, A_long y) const {
    if (depth_ != 8) {
        throw std::logic_error("FrameWorld::Pixel of a world deeper than 8 bits");
    }
    return *reinterpret_cast<const PF_Pixel*>(PixelBytes(x, y));
}

PF_Pixel FrameWorld::Argb8(A_long x, A_long y) const {
    const unsigned char* bytes = PixelBytes(x, y);
    if (depth_ == 8) {
        return *reinterpret_cast<const PF_Pixel*>(bytes);
    }
    A_u_char c[4];
    for (int i = 0; i < 4; ++i) {
        if (depth_ == 16) {
            std::uint16_t v;
            // Copied out with memcpy, so the bytes need not be read through a pointer of another
            // type.
            std::memcpy(&v, bytes + i * sizeof v, sizeof v);
            c[i] = From16(v);
        } else {
            float v;
            std::memcpy(&v, bytes + i * sizeof v, sizeof v);
            c[i] = FromFloat(v);
        }
    }
    return PF_Pixel{c[0], c[1], c[2], c[3]};
}

bool FrameWorld::PaddingIntact() const {
    const std::size_t pixel_bytes = static_cast<std::size_t>(world_.width) * PixelSize();
    for (A_long y = 0; y < world_.height; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * stride_;
        // Rows are taken in memory order, where padding follows the pixels whichever way up the
        // world is. A stray write of the canary's own value goes unnoticed.
        for (std::size_t i = start + pixel_bytes; i < start + stride_; ++i) {
            if (memory_[i] != kCanary) {
                return false;
            }
        }
    }
    // The byte after the last row shows an overrun even when the rows have no padding.
    return memory_.back() == kCanary;
}

void FrameWorld::Fill(const PF_Pixel& value) {
    const A_u_char argb[4] = {value.alpha, value.red, value.green, value.blue};
    // Room for the largest pixel, four floats. The value is converted once here and then copied to
    // each position.
    unsigned char pixel[16];
    for (int i = 0; i < 4; ++i) {
        if (depth_ == 8) {
            pixel[i] = argb[i];
        } else if (depth_ == 16) {
            const std::uint16_t v = To16(argb[i]);
            std::memcpy(pixel + i * sizeof v, &v, sizeof v);
        } else {
            const float v = argb[i] / 255.0f;
            std::memcpy(pixel + i * sizeof v, &v, sizeof v);
        }
    }
    for (A_long y = 0; y < world_.height; ++y) {
        for (A_long x = 0; x < world_.width; ++x) {
            std::memcpy(PixelBytes(x, y), pixel, PixelSize());
        }
    }
}

bool FrameWorld::SamePixels(const FrameWorld& other) const {
    if (world_.width != other.world_.width || world_.height != other.world_.height ||
        depth_ != other.depth_) {
        return false;
    }
    for (A_long y = 0; y < world_.height; ++y) {
        for (A_long x = 0; x < world_.width; ++x) {
            // Compares bytes, row by row as seen in the picture, so padding and row direction
            // don't matter; in float worlds 0.0 and -0.0 count as different.
            if (std::memcmp(PixelBytes(x, y), other.PixelBytes(x, y), PixelSize()) != 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace simhost
