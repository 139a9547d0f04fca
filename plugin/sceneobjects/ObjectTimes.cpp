#include "sceneobjects/ObjectTimes.h"

#include <limits>

A_u_long HostTimeScale(float fps) {
    const float product = fps * 100;
    // Written so that a NaN fails too.
    if (!(product >= 0) || !(product < 2147483648.0f)) return 0;
    return static_cast<A_u_long>(static_cast<int32_t>(product));
}

bool HostFrameTime(int64_t frames, A_u_long scale, A_Time& time) {
    constexpr int64_t kMax = std::numeric_limits<A_long>::max() / 100;
    constexpr int64_t kMin = std::numeric_limits<A_long>::min() / 100;
    if (frames > kMax || frames < kMin) return false;
    time.value = static_cast<A_long>(frames * 100);
    time.scale = scale;
    return true;
}
