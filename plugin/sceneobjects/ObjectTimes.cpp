#include "sceneobjects/ObjectTimes.h"

#include <cmath>
#include <limits>

namespace {

// (int32_t)product, or 0 when it does not fit a scale; written so that a NaN fails too.
A_u_long Scale(float product) {
    if (!(product >= 0) || !(product < 2147483648.0f)) return 0;
    return static_cast<A_u_long>(static_cast<int32_t>(product));
}

}  // namespace

HostTimeBase HostTimeBaseOf(float fps) {
    // Each product is rounded to single precision before it is looked at or truncated.
    const float hundredfold = fps * 100.0f;
    if (std::isfinite(hundredfold) && std::trunc(hundredfold) != hundredfold) {
        const float thousandfold = fps * 1000.0f;
        return {1000, Scale(thousandfold)};
    }
    return {100, Scale(hundredfold)};
}

bool HostFrameTime(int64_t frames, const HostTimeBase& base, A_Time& time) {
    const int64_t kMax = std::numeric_limits<A_long>::max() / base.factor;
    const int64_t kMin = std::numeric_limits<A_long>::min() / base.factor;
    if (frames > kMax || frames < kMin) return false;
    time.value = static_cast<A_long>(frames * base.factor);
    time.scale = base.scale;
    return true;
}
