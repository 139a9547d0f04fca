// Layer transfer (blending) modes.
#pragma once

#include "A.h"

#ifdef __cplusplus
extern "C" {
#endif

// A signed 32-bit integer rather than the enum itself, so records that hold a mode keep a fixed
// layout and can store the -1 of PF_Xfer_NONE.
typedef A_long PF_TransferMode;
enum {
    PF_Xfer_NONE = -1,
    PF_Xfer_COPY = 0,
    PF_Xfer_BEHIND = 1,
    PF_Xfer_IN_FRONT = 2,
    PF_Xfer_DISSOLVE = 3,
    PF_Xfer_ADD = 4,
    PF_Xfer_MULTIPLY = 5,
    PF_Xfer_SCREEN = 6,
    PF_Xfer_OVERLAY = 7,
    PF_Xfer_SOFT_LIGHT = 8,
    PF_Xfer_HARD_LIGHT = 9,
    PF_Xfer_DARKEN = 10,
    PF_Xfer_LIGHTEN = 11,
    PF_Xfer_DIFFERENCE = 12,
    PF_Xfer_HUE = 13,
    PF_Xfer_SATURATION = 14,
    PF_Xfer_COLOR = 15,
    PF_Xfer_LUMINOSITY = 16,
    PF_Xfer_MULTIPLY_ALPHA = 17,
    PF_Xfer_MULTIPLY_ALPHA_LUMA = 18,
    PF_Xfer_MULTIPLY_NOT_ALPHA = 19,
    PF_Xfer_MULTIPLY_NOT_ALPHA_LUMA = 20,
    PF_Xfer_ADDITIVE_PREMUL = 21,
    PF_Xfer_ALPHA_ADD = 22,
    PF_Xfer_COLOR_DODGE = 23,
    PF_Xfer_COLOR_BURN = 24,
    PF_Xfer_EXCLUSION = 25,
    PF_Xfer_DIFFERENCE2 = 26,
    PF_Xfer_COLOR_DODGE2 = 27,
    PF_Xfer_COLOR_BURN2 = 28,
    // Some values carry two names: 29, 30 and 32 each appear twice. A switch that lists both names
    // of a pair does not compile, since the case labels collide.
    PF_Xfer_LINEAR_DODGE = 29,
    PF_Xfer_TINT = 29,
    PF_Xfer_LINEAR_BURN = 30,
    PF_Xfer_SHADE = 30,
    PF_Xfer_LINEAR_LIGHT = 31,
    PF_Xfer_INTENSE_LIGHT = 32,
    PF_Xfer_VIVID_LIGHT = 32,
    PF_Xfer_PIN_LIGHT = 33,
    PF_Xfer_HARD_MIX = 34,
    PF_Xfer_LIGHTER_COLOR = 35,
    PF_Xfer_DARKER_COLOR = 36,
    PF_Xfer_SUBTRACT = 37,
    PF_Xfer_DIVIDE = 38,
    PF_Xfer_RESERVED0 = 39,
    PF_Xfer_RESERVED1 = 40,
    // One past the highest mode, 40, so it can bound a table indexed from 0; PF_Xfer_NONE lies
    // outside that range.
    PF_Xfer_NUM_MODES = 41,
};

#ifdef __cplusplus
}
#endif
