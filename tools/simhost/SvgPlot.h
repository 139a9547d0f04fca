// The one mapping of a plot from scene values to SVG coordinates, and the round values its axes
// are labelled with. Both axes of a scene view share one scale, so that directions and angles on
// the page are those of the scene.
#pragma once

#include <vector>

namespace simhost_cli {

// Round values (1, 2 or 5 times a power of ten) evenly spaced over [lo, hi], about count of them
// (at least two for a range that is not empty).
std::vector<double> NiceTicks(double lo, double hi, int count);

struct Range {
    double lo = 0;
    double hi = 0;
    bool empty = true;

    void Add(double value);  // non-finite values are left out
    double Span() const { return hi - lo; }
};

// Scene values (u across, v up or down the page) in the rectangle [left, left + width] x
// [top, top + height] of the SVG:
//     x = left + (u - u.lo) * scale
//     y = top + (v - v.lo) * scale      when v runs down the page
//     y = top + (v.hi - v) * scale      when it runs up
// The ranges given are padded and widened so that the data sits in the middle of the rectangle
// at one scale for both axes; U() and V() are the ranges the rectangle then shows.
class PlotTransform {
  public:
    PlotTransform(Range u, Range v, double left, double top, double width, double height,
                  bool v_down);

    double X(double u) const { return left_ + (u - u_.lo) * scale_; }
    double Y(double v) const {
        return v_down_ ? top_ + (v - v_.lo) * scale_ : top_ + (v_.hi - v) * scale_;
    }
    // The page vector of a scene direction (du, dv).
    double DX(double du) const { return du * scale_; }
    double DY(double dv) const { return v_down_ ? dv * scale_ : -dv * scale_; }

    const Range& U() const { return u_; }
    const Range& V() const { return v_; }
    double Scale() const { return scale_; }

  private:
    Range u_;
    Range v_;
    double left_;
    double top_;
    double scale_ = 1;
    bool v_down_;
};

}  // namespace simhost_cli
