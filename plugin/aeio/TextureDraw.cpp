#include "aeio/TextureDraw.h"

#include <algorithm>
#include <cstddef>

#include "concurrency/CpuFeatures.h"

namespace {

// One pixel of the world from the bitmap's samples: alpha first, then red, green and blue.
// The rows are restrict-qualified: the world's bytes could otherwise alias the bitmap's
// samples, which would keep the compiler from vectorising the copy.
KARVOS_LOOP_BODY void PutPixel(unsigned char* __restrict dst, unsigned char alpha,
                               unsigned char red, unsigned char green, unsigned char blue) {
    dst[0] = alpha;
    dst[1] = red;
    dst[2] = green;
    dst[3] = blue;
}

KARVOS_LOOP_BODY void CopyRowPlain(const unsigned char* __restrict src,
                                   const unsigned char* __restrict alpha,
                                   unsigned char* __restrict dst, int64_t columns) {
    for (int64_t x = 0; x < columns; ++x) {
        PutPixel(dst + 4 * x, alpha[x], src[3 * x], src[3 * x + 1], src[3 * x + 2]);
    }
}

KARVOS_LOOP_BODY void CopyOpaqueRowPlain(const unsigned char* __restrict src,
                                         unsigned char* __restrict dst, int64_t columns) {
    for (int64_t x = 0; x < columns; ++x) {
        PutPixel(dst + 4 * x, 0xFFu, src[3 * x], src[3 * x + 1], src[3 * x + 2]);
    }
}

#if KARVOS_HAVE_SSSE3_FORMS
// The same loops with byte shuffles, twice as fast: the copy then moves bytes about as fast as
// memory takes them.
KARVOS_SSSE3_TARGET void CopyRowSsse3(const unsigned char* src, const unsigned char* alpha,
                                      unsigned char* dst, int64_t columns) {
    CopyRowPlain(src, alpha, dst, columns);
}

KARVOS_SSSE3_TARGET void CopyOpaqueRowSsse3(const unsigned char* src, unsigned char* dst,
                                            int64_t columns) {
    CopyOpaqueRowPlain(src, dst, columns);
}
#endif

void CopyRow(const unsigned char* src, const unsigned char* alpha, unsigned char* dst,
             int64_t columns) {
#if KARVOS_HAVE_SSSE3_FORMS
    if (ProcessorHasSsse3()) {
        CopyRowSsse3(src, alpha, dst, columns);
        return;
    }
#endif
    CopyRowPlain(src, alpha, dst, columns);
}

void CopyOpaqueRow(const unsigned char* src, unsigned char* dst, int64_t columns) {
#if KARVOS_HAVE_SSSE3_FORMS
    if (ProcessorHasSsse3()) {
        CopyOpaqueRowSsse3(src, dst, columns);
        return;
    }
#endif
    CopyOpaqueRowPlain(src, dst, columns);
}

// The scale of one axis, or 1/1 when the request gives none that is usable.
void AxisScale(const A_Ratio* ratio, uint64_t* num, uint64_t* den) {
    if (ratio != nullptr && ratio->num > 0 && ratio->den > 0) {
        *num = static_cast<uint64_t>(ratio->num);
        *den = static_cast<uint64_t>(ratio->den);
        // The same scale in lowest terms draws the same pixels: a plain 1/1 test then holds.
        uint64_t a = *num, b = *den;
        while (b != 0) {
            const uint64_t t = a % b;
            a = b;
            b = t;
        }
        *num /= a;
        *den /= a;
    } else {
        *num = 1;
        *den = 1;
    }
}

// The world pixels the scaled texture covers along an axis of size pixels: ceil(size * N / D).
// Texture sizes stay below 2^31 and N below 2^31, so the product fits.
int64_t ScaledExtent(int64_t size, uint64_t num, uint64_t den) {
    return static_cast<int64_t>((static_cast<uint64_t>(size) * num + den - 1) / den);
}

// The texture pixels [*start, *end) behind world pixel index along an axis of size pixels.
void SourceSpan(int64_t index, int64_t size, uint64_t num, uint64_t den, int64_t* start,
                int64_t* end) {
    const uint64_t i = static_cast<uint64_t>(index);
    const int64_t first = static_cast<int64_t>(i * den / num);
    const int64_t last = std::max<int64_t>(static_cast<int64_t>((i + 1) * den / num), first + 1);
    *start = first;
    *end = std::min(last, size);
}

// Means of sums over one count of values, rounded to nearest with halves up: (2 sum + count) /
// (2 count) exactly, from a multiplication by the reciprocal and one correction step each way,
// instead of a division per channel and pixel (which would take most of a scaled draw's time).
// The means are bytes, so the estimate is never more than one off.
class MeanOf {
  public:
    void Count(uint64_t count) {
        if (count != count_) {
            count_ = count;
            twice_ = 2 * count;
            inverse_ = 1.0 / static_cast<double>(twice_);
        }
    }
    unsigned char operator()(uint64_t sum) const {
        const uint64_t numerator = 2 * sum + count_;
        uint64_t q = static_cast<uint64_t>(static_cast<double>(numerator) * inverse_);
        if (q * twice_ > numerator) {
            --q;
        } else if ((q + 1) * twice_ <= numerator) {
            ++q;
        }
        return static_cast<unsigned char>(q);
    }

  private:
    uint64_t count_ = 0;
    uint64_t twice_ = 0;
    double inverse_ = 0;
};

// The means of every sum over one small count, looked up: most pixels of a scaled draw average
// the same number of texture pixels (4 at 1/2, 16 at 1/4), and a lookup is cheaper still.
class MeanTable {
  public:
    static constexpr uint64_t kLargestCount = 256;  // 64 KiB of means

    // Whether count has the table: made for the first small count asked for, and only for that
    // one, so that counts that vary from pixel to pixel (at 2/3) never remake it.
    bool For(uint64_t count) {
        if (count == count_) {
            return true;
        }
        if (count_ != 0 || count == 0 || count > kLargestCount) {
            return false;
        }
        count_ = count;
        means_.resize(static_cast<std::size_t>(255 * count + 1));
        for (uint64_t sum = 0; sum < means_.size(); ++sum) {
            means_[static_cast<std::size_t>(sum)] =
                static_cast<unsigned char>((2 * sum + count) / (2 * count));
        }
        return true;
    }
    unsigned char operator()(uint64_t sum) const { return means_[static_cast<std::size_t>(sum)]; }

  private:
    uint64_t count_ = 0;
    std::vector<unsigned char> means_;
};

// The channel sums of one texture column over a world row's texture rows: alpha, red, green,
// blue. A row's span is at most the texture's height, so 255 times it fits 32 bits.
struct ColumnSums {
    uint32_t a, r, g, b;
};

// Adds a texture row's count columns into sums; without alpha every pixel is opaque.
KARVOS_LOOP_BODY void AddRowPlain(const unsigned char* __restrict colour,
                                  const unsigned char* __restrict alpha,
                                  ColumnSums* __restrict sums, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        sums[i].a += alpha[i];
        sums[i].r += colour[3 * i];
        sums[i].g += colour[3 * i + 1];
        sums[i].b += colour[3 * i + 2];
    }
}

KARVOS_LOOP_BODY void AddOpaqueRowPlain(const unsigned char* __restrict colour,
                                        ColumnSums* __restrict sums, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        sums[i].a += 0xFFu;
        sums[i].r += colour[3 * i];
        sums[i].g += colour[3 * i + 1];
        sums[i].b += colour[3 * i + 2];
    }
}

#if KARVOS_HAVE_SSSE3_FORMS
KARVOS_SSSE3_TARGET void AddRowSsse3(const unsigned char* colour, const unsigned char* alpha,
                                     ColumnSums* sums, int64_t count) {
    AddRowPlain(colour, alpha, sums, count);
}

KARVOS_SSSE3_TARGET void AddOpaqueRowSsse3(const unsigned char* colour, ColumnSums* sums,
                                           int64_t count) {
    AddOpaqueRowPlain(colour, sums, count);
}
#endif

void AddRow(const unsigned char* colour, const unsigned char* alpha, ColumnSums* sums,
            int64_t count) {
#if KARVOS_HAVE_SSSE3_FORMS
    if (ProcessorHasSsse3()) {
        if (alpha != nullptr) {
            AddRowSsse3(colour, alpha, sums, count);
        } else {
            AddOpaqueRowSsse3(colour, sums, count);
        }
        return;
    }
#endif
    if (alpha != nullptr) {
        AddRowPlain(colour, alpha, sums, count);
    } else {
        AddOpaqueRowPlain(colour, sums, count);
    }
}

// A scaled row in two passes: the texture rows behind it summed column by column (reading the
// bitmap row after row, as it lies in memory), then each world pixel the mean of its columns'
// sums. sums has room for the plan's texture columns.
void DrawScaledRow(const TextureDrawPlan& plan, int64_t y, std::vector<ColumnSums>* sums,
                   MeanTable* table) {
    int64_t sy0 = 0, sy1 = 0;
    SourceSpan(y, plan.textureHeight, plan.yNum, plan.yDen, &sy0, &sy1);
    const int64_t w = plan.textureWidth;
    const int64_t first = plan.columnStart.front();
    const int64_t count = plan.columnEnd.back() - first;
    std::fill(sums->begin(), sums->begin() + count, ColumnSums{0, 0, 0, 0});
    for (int64_t sy = sy0; sy < sy1; ++sy) {
        const int64_t at = sy * w + first;
        AddRow(plan.colour + 3 * at, plan.alpha != nullptr ? plan.alpha + at : nullptr,
               sums->data(), count);
    }
    const uint64_t rows = static_cast<uint64_t>(sy1 - sy0);
    unsigned char* const row = plan.origin + static_cast<std::ptrdiff_t>(y * plan.rowbytes);
    MeanOf mean;
    for (int64_t X = plan.left; X < plan.right; ++X) {
        const std::size_t i = static_cast<std::size_t>(X - plan.left);
        const int64_t sx0 = plan.columnStart[i] - first;
        const int64_t sx1 = plan.columnEnd[i] - first;
        uint64_t a = 0, r = 0, g = 0, b = 0;
        for (int64_t sx = sx0; sx < sx1; ++sx) {
            const ColumnSums& c = (*sums)[static_cast<std::size_t>(sx)];
            a += c.a, r += c.r, g += c.g, b += c.b;
        }
        const uint64_t count = rows * static_cast<uint64_t>(sx1 - sx0);
        unsigned char* dst = row + 4 * X;
        if (table->For(count)) {
            dst[0] = (*table)(a);
            dst[1] = (*table)(r);
            dst[2] = (*table)(g);
            dst[3] = (*table)(b);
            continue;
        }
        mean.Count(count);
        dst[0] = mean(a);
        dst[1] = mean(r);
        dst[2] = mean(g);
        dst[3] = mean(b);
    }
}

}  // namespace

bool MakeTextureDrawPlan(const BaseBitmap& bitmap, const AEIO_DrawSparseFramePB* request,
                         const PF_EffectWorld& world, TextureDrawPlan* plan) {
    *plan = TextureDrawPlan();
    plan->colour = bitmap.GetPixelBuffer();
    plan->alpha = bitmap.GetAlphaBuffer(bitmap.GetChannelNum(0));
    plan->textureWidth = bitmap.width;
    plan->textureHeight = bitmap.height;
    plan->origin = reinterpret_cast<unsigned char*>(world.data);
    plan->rowbytes = world.rowbytes;
    AxisScale(request != nullptr ? &request->rs.x : nullptr, &plan->xNum, &plan->xDen);
    AxisScale(request != nullptr ? &request->rs.y : nullptr, &plan->yNum, &plan->yDen);
    plan->unscaled = plan->xNum == 1 && plan->xDen == 1 && plan->yNum == 1 && plan->yDen == 1;
    if (plan->colour == nullptr || bitmap.width <= 0 || bitmap.height <= 0) {
        return true;  // nothing to draw
    }

    int64_t left = 0, top = 0;
    int64_t right =
        std::min<int64_t>(world.width, ScaledExtent(bitmap.width, plan->xNum, plan->xDen));
    int64_t bottom =
        std::min<int64_t>(world.height, ScaledExtent(bitmap.height, plan->yNum, plan->yDen));
    if (request != nullptr) {
        const A_LRect& region = request->required_region;
        if (region.right > region.left && region.bottom > region.top) {
            left = std::max<int64_t>(left, region.left);
            top = std::max<int64_t>(top, region.top);
            right = std::min<int64_t>(right, region.right);
            bottom = std::min<int64_t>(bottom, region.bottom);
        }
    }
    if (right <= left || bottom <= top) {
        return true;
    }
    if (plan->origin == nullptr) {
        return false;
    }
    plan->left = left;
    plan->top = top;
    plan->right = right;
    plan->bottom = bottom;
    if (!plan->unscaled) {
        const std::size_t columns = static_cast<std::size_t>(right - left);
        plan->columnStart.resize(columns);
        plan->columnEnd.resize(columns);
        for (std::size_t i = 0; i < columns; ++i) {
            SourceSpan(left + static_cast<int64_t>(i), bitmap.width, plan->xNum, plan->xDen,
                       &plan->columnStart[i], &plan->columnEnd[i]);
        }
    }
    return true;
}

void DrawTextureRows(const TextureDrawPlan& plan, int64_t y0, int64_t y1) {
    y0 = std::max(y0, plan.top);
    y1 = std::min(y1, plan.bottom);
    if (plan.unscaled) {
        const int64_t columns = plan.right - plan.left;
        for (int64_t y = y0; y < y1; ++y) {
            const int64_t first = y * plan.textureWidth + plan.left;
            const unsigned char* src = plan.colour + 3 * first;
            unsigned char* dst =
                plan.origin + static_cast<std::ptrdiff_t>(y * plan.rowbytes) + 4 * plan.left;
            if (plan.alpha != nullptr) {
                CopyRow(src, plan.alpha + first, dst, columns);
            } else {
                CopyOpaqueRow(src, dst, columns);
            }
        }
        return;
    }
    if (y0 >= y1) {
        return;
    }
    // Scratch of this call's own, so that calls for different rows share nothing they write.
    std::vector<ColumnSums> sums(
        static_cast<std::size_t>(plan.columnEnd.back() - plan.columnStart.front()));
    MeanTable table;
    for (int64_t y = y0; y < y1; ++y) {
        DrawScaledRow(plan, y, &sums, &table);
    }
}
