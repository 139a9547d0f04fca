// Drawing a decoded texture into a host frame buffer: 8-bit alpha, red, green, blue per world
// pixel, the bitmap's 8-bit samples as they are (opaque without an alpha channel).
//
// At 1/1 on both axes world pixel (X, Y) is texture pixel (X, Y). At a scale N/D the world pixel
// is the mean of the texture pixels x in [floor(X*D/N), max(floor((X+1)*D/N), floor(X*D/N) + 1))
// and y likewise, cut to the texture, each channel averaged on its own and rounded to nearest
// with halves up; the pixels are premultiplied, so a plain mean is right. Only the world's part
// that the scaled texture covers is drawn, and of that only the required region when it is not
// empty; every other world pixel keeps its value.
//
// A plan is made once per draw; DrawTextureRows then draws any range of its rows. Rows are
// independent of each other and the plan is only read, so ranges may be drawn on several
// threads at once.
#pragma once

#include <cstdint>
#include <vector>

#include "HostSDK.h"
#include "aeio/BaseBitmap.h"

struct TextureDrawPlan {
    const unsigned char* colour = nullptr;  // the bitmap's red, green, blue samples
    const unsigned char* alpha = nullptr;   // its alpha samples, or null: opaque
    int64_t textureWidth = 0;
    int64_t textureHeight = 0;
    unsigned char* origin = nullptr;  // the world's row 0
    int64_t rowbytes = 0;             // signed: rows may go upwards in memory
    // The world rectangle drawn, right and bottom exclusive; empty when nothing is drawn.
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    bool unscaled = true;
    // The scale on each axis, numerator over denominator, both above 0.
    uint64_t xNum = 1, xDen = 1, yNum = 1, yDen = 1;
    // For scaled plans: the texture columns of world column left + i are
    // [columnStart[i], columnEnd[i]).
    std::vector<int64_t> columnStart, columnEnd;
};

// The plan for drawing bitmap into world at the request's scale and region. A null request, or
// a scale whose numerator or denominator is not above 0, draws at 1/1 and all of it. False when
// there is something to draw but the world has no pixels. Throws std::bad_alloc when the column
// table cannot be had.
bool MakeTextureDrawPlan(const BaseBitmap& bitmap, const AEIO_DrawSparseFramePB* request,
                         const PF_EffectWorld& world, TextureDrawPlan* plan);

// Draws the world rows [y0, y1) of the plan; rows outside [top, bottom) are left alone. A
// scaled plan takes scratch memory of a few bytes per texture column: std::bad_alloc when it
// cannot be had, with no row of the range drawn.
void DrawTextureRows(const TextureDrawPlan& plan, int64_t y0, int64_t y1);
