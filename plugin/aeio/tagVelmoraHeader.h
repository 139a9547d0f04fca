// The options block of a paint-texture in-spec: the decoded texture and what the host was
// told about it. It lives in a host memory handle that the host zero-fills; no constructor
// runs on it, and the zero fill is the bitmap's empty state.
#pragma once

#include <cstdint>

#include "aeio/BaseBitmap.h"

struct tagVelmoraHeader {
    int64_t width;
    int64_t height;
    int64_t depth;  // 32 with an alpha channel, 24 without
    BaseBitmap bitmap;
};
