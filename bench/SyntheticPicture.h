// Deterministic picture content for the benchmarks: a photograph-like picture (smooth shading
// with fine grain in its busy parts and clean gradients elsewhere, so that PackBits meets both
// short runs and long literals), flat rows and noise, plus a soft-edged matte for alpha.
#pragma once

#include <cstdint>
#include <vector>

namespace bench {

enum class PlaneKind { kPhotographic, kFlat, kNoise };
const char* PlaneKindName(PlaneKind kind);  // "photographic", "flat", "noise"

// Rows of a photograph-like picture of a given width.
class SyntheticPicture {
  public:
    explicit SyntheticPicture(int64_t width);

    // Samples of colour channel k (0 red, 1 green, 2 blue) of row y into out[0 .. width - 1]:
    // at out[x * step].
    void Row(int64_t y, int k, std::uint8_t* out, int64_t step = 1) const;
    // The matte of a width x height picture: opaque inside an ellipse, clear outside, a ramp
    // of about 40 pixels across its edge.
    void MatteRow(int64_t y, int64_t height, std::uint8_t* out) const;

  private:
    int64_t width_;
    // Column terms of the shading, per channel where they depend on it.
    std::vector<double> broad_[3];
    std::vector<double> diagonalSin_;
    std::vector<double> diagonalCos_;
    std::vector<double> busy_;
};

// count planes of width bytes each, one after the other: rows of one channel as a texture
// stores them.
std::vector<std::uint8_t> MakePlanes(PlaneKind kind, int64_t width, int64_t count);

}  // namespace bench
