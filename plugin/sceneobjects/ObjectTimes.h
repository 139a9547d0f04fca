// Host times of a document: a number of document frames becomes the value frames x factor over
// the scale (int32_t)(fps x factor), the product taken in single precision and truncated. The
// factor is 100, or 1000 for a rate whose hundredfold is not whole (23.976), so that the scale
// is the rate itself and not a neighbour of it.
#pragma once

#include <cstdint>

#include "HostSDK.h"

struct HostTimeBase {
    A_long factor;   // ticks per frame: 100 or 1000
    A_u_long scale;  // ticks per second; 0 when the rate cannot be carried, which the host refuses
};

// The time base of every time handed to the host for a document at fps frames per second. A
// rate whose product does not fit a 32-bit time (or is no number) gives the scale 0.
HostTimeBase HostTimeBaseOf(float fps);

// frames x factor over the scale into time. False, with time untouched, when the value does not
// fit the host's 32-bit time: nothing may be handed over wrapped.
bool HostFrameTime(int64_t frames, const HostTimeBase& base, A_Time& time);
