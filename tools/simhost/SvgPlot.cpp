#include "SvgPlot.h"

#include <algorithm>
#include <cmath>

namespace simhost_cli {

std::vector<double> NiceTicks(double lo, double hi, int count) {
    std::vector<double> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi <= lo || count < 1) {
        return ticks;
    }
    // The round step whose number of ticks comes nearest to count.
    const double rough = (hi - lo) / count;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    double best = HUGE_VAL;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        const double miss = std::abs((hi - lo) / (factor * power) - count);
        if (miss < best) {
            best = miss;
            step = factor * power;
        }
    }
    // Counted in whole steps so that the values do not drift from their round form.
    const double first = std::ceil(lo / step - 1e-9);
    const double last = std::floor(hi / step + 1e-9);
    for (double k = first; k <= last; ++k) {
        const double value = k * step;
        ticks.push_back(std::abs(value) < step * 1e-9 ? 0.0 : value);
    }
    return ticks;
}

void Range::Add(double value) {
    if (!std::isfinite(value)) {
        return;
    }
    if (empty) {
        lo = hi = value;
        empty = false;
    } else {
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    }
}

namespace {

// A range padded by a share of its span, and at least min_span wide.
Range Padded(Range r, double min_span) {
    if (r.empty) {
        r.lo = -min_span / 2;
        r.hi = min_span / 2;
        r.empty = false;
    }
    const double pad = r.Span() * 0.08;
    r.lo -= pad;
    r.hi += pad;
    if (r.Span() < min_span) {
        const double mid = (r.lo + r.hi) / 2;
        r.lo = mid - min_span / 2;
        r.hi = mid + min_span / 2;
    }
    return r;
}

}  // namespace

PlotTransform::PlotTransform(Range u, Range v, double left, double top, double width, double height,
                             bool v_down)
    : left_(left), top_(top), v_down_(v_down) {
    // A scene of one point still gets a view some hundred units wide.
    const double min_span = std::max({u.empty ? 0.0 : u.Span(), v.empty ? 0.0 : v.Span()}) / 4;
    u_ = Padded(u, std::max(min_span, 100.0));
    v_ = Padded(v, std::max(min_span, 100.0));
    scale_ = std::min(width / u_.Span(), height / v_.Span());
    // The axis with room to spare is widened about its middle.
    const double u_mid = (u_.lo + u_.hi) / 2;
    const double v_mid = (v_.lo + v_.hi) / 2;
    u_.lo = u_mid - width / scale_ / 2;
    u_.hi = u_mid + width / scale_ / 2;
    v_.lo = v_mid - height / scale_ / 2;
    v_.hi = v_mid + height / scale_ / 2;
}

}  // namespace simhost_cli
