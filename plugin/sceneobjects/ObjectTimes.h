// Host times of the scene objects: a number of document frames becomes the value frames x 100
// over the scale (int32_t)(fps x 100), the product taken in single precision and truncated.
#pragma once

#include <cstdint>

#include "HostSDK.h"

// The scale of every time handed to the host for a document at fps frames per second. A rate
// whose product does not fit a 32-bit time (or is no number) gives 0, which the host refuses.
A_u_long HostTimeScale(float fps);

// frames x 100 over scale into time. False, with time untouched, when the value does not fit
// the host's 32-bit time: nothing may be handed over wrapped.
bool HostFrameTime(int64_t frames, A_u_long scale, A_Time& time);
