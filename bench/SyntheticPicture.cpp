#include "SyntheticPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bench {

namespace {

// A small integer hash: the same grain for the same position on every run.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ c * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

std::uint8_t Clamp(double v) {
    if (v < 0) {
        return 0;
    }
    if (v > 255) {
        return 255;
    }
    return static_cast<std::uint8_t>(v);
}

}  // namespace

const char* PlaneKindName(PlaneKind kind) {
    switch (kind) {
        case PlaneKind::kPhotographic:
            return "photographic";
        case PlaneKind::kFlat:
            return "flat";
        case PlaneKind::kNoise:
            return "noise";
    }
    return "?";
}

SyntheticPicture::SyntheticPicture(int64_t width)
    : width_(width), diagonalSin_(width), diagonalCos_(width), busy_(width) {
    for (int k = 0; k < 3; ++k) {
        broad_[k].resize(width);
        for (int64_t x = 0; x < width; ++x) {
            broad_[k][x] = std::sin(x * 0.0021 + k * 0.7);
        }
    }
    for (int64_t x = 0; x < width; ++x) {
        diagonalSin_[x] = std::sin(x * 0.0063);
        diagonalCos_[x] = std::cos(x * 0.0063);
        busy_[x] = std::sin(x * 0.0047);
    }
}

void SyntheticPicture::Row(int64_t y, int k, std::uint8_t* out, int64_t step) const {
    // Broad shading: sky-like gradients and large soft shapes, as
    // 110 + 70 sin(0.0021 x + 0.7 k) cos(0.0017 y - 0.4 k) + 35 sin(0.0063 (x + 1.3 y) + 2 k).
    const double vertical = 70 * std::cos(y * 0.0017 - k * 0.4);
    const double phase = 1.3 * y * 0.0063 + 2.0 * k;
    const double phaseSin = 35 * std::sin(phase);
    const double phaseCos = 35 * std::cos(phase);
    const double busyRow = std::sin(y * 0.0039 + 1.0);
    for (int64_t x = 0; x < width_; ++x) {
        double v =
            110 + vertical * broad_[k][x] + diagonalSin_[x] * phaseCos + diagonalCos_[x] * phaseSin;
        // Busy regions carry grain of a few levels, as a photograph's texture and sensor noise
        // do; the calm regions stay clean and quantise into short runs.
        const double busy = busy_[x] * busyRow;
        if (busy > -0.2) {
            const int grain =
                static_cast<int>(
                    Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), k) % 9) -
                4;
            v += grain * (busy + 0.2) * 2.5;
        }
        out[x * step] = Clamp(v);
    }
}

void SyntheticPicture::MatteRow(int64_t y, int64_t height, std::uint8_t* out) const {
    const double dy = (y - height * 0.5) / (height * 0.36);
    const double slope = width_ * 0.42 / 40.0 * 255.0;
    for (int64_t x = 0; x < width_; ++x) {
        const double dx = (x - width_ * 0.5) / (width_ * 0.42);
        out[x] = Clamp((1.0 - std::sqrt(dx * dx + dy * dy)) * slope + 128.0);
    }
}

std::vector<std::uint8_t> MakePlanes(PlaneKind kind, int64_t width, int64_t count) {
    std::vector<std::uint8_t> planes(static_cast<size_t>(width * count));
    const SyntheticPicture picture(width);
    for (int64_t row = 0; row < count; ++row) {
        std::uint8_t* plane = planes.data() + row * width;
        switch (kind) {
            case PlaneKind::kPhotographic:
                // Rows spread over a whole picture and its three channels.
                picture.Row(row * 16, static_cast<int>(row % 3), plane);
                break;
            case PlaneKind::kFlat:
                std::fill(plane, plane + width, static_cast<std::uint8_t>(row * 37));
                break;
            case PlaneKind::kNoise:
                for (int64_t x = 0; x < width; ++x) {
                    plane[x] = static_cast<std::uint8_t>(
                        Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(row), 99));
                }
                break;
        }
    }
    return planes;
}

}  // namespace bench
