#include "texture/VLMPixelLines.h"

#include <cstring>
#include <limits>

#include "container/CpuFeatures.h"
#include "container/MemAlloc.h"
#include "texture/VLMChunkIds.h"
#include "texture/VLMImageFilter.h"

namespace {

constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();

// PackBits turns 2 bytes into at most 128.
constexpr int64_t kMaxExpansion = 64;

// Every plane costs work in proportion to the line's width, however few bytes it holds (a
// short or failing plane leaves its channel zero), so the width bounds what a file of many
// tiny planes can cost. No host shows a texture half as wide.
constexpr int64_t kMaxLineWidth = 65536;

// Red, green and blue planes of w bytes into w pixels of three bytes.
KARVOS_LOOP_BODY void InterleaveRgb(const unsigned char* __restrict red,
                                    const unsigned char* __restrict green,
                                    const unsigned char* __restrict blue,
                                    unsigned char* __restrict out, int64_t w) {
    for (int64_t i = 0; i < w; ++i) {
        out[3 * i] = red[i];
        out[3 * i + 1] = green[i];
        out[3 * i + 2] = blue[i];
    }
}

#if KARVOS_HAVE_SSSE3_FORMS
// The same loop with byte shuffles: about six times as fast.
KARVOS_SSSE3_TARGET void InterleaveRgbSsse3(const unsigned char* red, const unsigned char* green,
                                            const unsigned char* blue, unsigned char* out,
                                            int64_t w) {
    InterleaveRgb(red, green, blue, out, w);
}
#endif

}  // namespace

VLMPixelLines::VLMPixelLines() : line_(nullptr), plane_(nullptr), packed_(nullptr), w_(0), c_(0) {}

VLMPixelLines::~VLMPixelLines() { Release(); }

void VLMPixelLines::Release() {
    MemFree(line_);
    MemFree(plane_);
    MemFree(packed_);
    line_ = plane_ = packed_ = nullptr;
    w_ = c_ = 0;
}

bool VLMPixelLines::ReadHeader(PrivateHyperFile* file, VLMLineHeader* lines) {
    int64_t* const fields[] = {&lines->x, &lines->y0, &lines->w, &lines->h, &lines->c};
    for (int64_t* field : fields) {
        *field = 0;
        file->ReadLong(field);
    }
    return file->GetError() == kHyperOk;
}

bool VLMPixelLines::WriteHeader(PrivateHyperFile* file, const VLMLineHeader& lines) {
    return file->WriteLong(lines.x) && file->WriteLong(lines.y0) && file->WriteLong(lines.w) &&
           file->WriteLong(lines.h) && file->WriteLong(lines.c);
}

bool VLMPixelLines::Allocate(PrivateHyperFile* file, int64_t w, int64_t c, int64_t planeBytes,
                             int64_t packedBytes) {
    Release();
    line_ = static_cast<unsigned char*>(MemAlloc(w * c));
    plane_ = static_cast<unsigned char*>(MemAlloc(planeBytes));
    packed_ = packedBytes > 0 ? static_cast<unsigned char*>(MemAlloc(packedBytes)) : nullptr;
    if (line_ == nullptr || plane_ == nullptr || (packedBytes > 0 && packed_ == nullptr)) {
        Release();
        file->SetError(kHyperNoMemory);
        return false;
    }
    // A fresh line is zero, so no uninitialised byte can reach a pixel.
    std::memset(line_, 0, static_cast<size_t>(w * c));
    w_ = w;
    c_ = c;
    return true;
}

bool VLMPixelLines::BeginRead(PrivateHyperFile* file, const VLMLineHeader& lines) {
    const int64_t left = file->GetLength() - file->GetPosition();
    const bool sound =
        lines.c >= 1 && lines.w >= 0 && lines.w <= kMaxLineWidth && lines.w <= kLongMax / lines.c &&
        lines.h >= 1 && lines.y0 <= kLongMax - lines.h &&
        (left >= kLongMax / kMaxExpansion || lines.w * lines.c <= left * kMaxExpansion);
    if (!sound) {
        file->SetError(kHyperNoMemory);
        return false;
    }
    // One plane for each channel: a line's planes are expanded first and interleaved once.
    return Allocate(file, lines.w, lines.c, lines.w * lines.c, 0);
}

bool VLMPixelLines::BeginWrite(PrivateHyperFile* file, int64_t w, int64_t c) {
    if (w < 1 || c < 1 || w > kLongMax / 2 || w > kLongMax / c) {
        file->SetError(kHyperNoMemory);
        return false;
    }
    return Allocate(file, w, c, w, 2 * w);
}

void VLMPixelLines::Scatter(const unsigned char* plane, int64_t count, int64_t k) {
    if (count <= 0) {
        return;  // an empty plane comes without a block
    }
    if (c_ == 1) {
        std::memcpy(line_, plane, static_cast<size_t>(count));
        return;
    }
    const int64_t c = c_;
    unsigned char* __restrict out = line_ + k;
    const unsigned char* __restrict in = plane;
    for (int64_t i = 0; i < count; ++i) {
        out[i * c] = in[i];
    }
}

bool VLMPixelLines::ExpandPlane(PrivateHyperFile* file, int64_t k, bool* fresh) {
    unsigned char encoding = 0;
    file->ReadUChar(&encoding);
    void* block = nullptr;
    int64_t count = 0;
    if (!file->ReadMemory(&block, &count)) {
        MemFree(block);
        return false;
    }
    const auto* plane = static_cast<const unsigned char*>(block);
    // A single channel expands straight into the line, several into their own planes.
    unsigned char* target = c_ == 1 ? line_ : plane_ + k * w_;
    *fresh = true;
    if (encoding == kVLMPlanePackBits) {
        if (!VLMImageFilter::PackBitsDecode(plane, count, target, w_)) {
            std::memset(target, 0, static_cast<size_t>(w_));
        }
    } else if (encoding == kVLMPlaneRaw) {
        const int64_t present = count < w_ ? count : w_;
        if (present > 0) {
            std::memcpy(target, plane, static_cast<size_t>(present));
        }
        std::memset(target + present, 0, static_cast<size_t>(w_ - present));
    } else {
        *fresh = false;  // the channel keeps what the line held
    }
    MemFree(block);
    return true;
}

bool VLMPixelLines::ReadLine(PrivateHyperFile* file) {
    if (c_ == 1) {
        bool fresh = false;
        return ExpandPlane(file, 0, &fresh);
    }
    // Every plane of the line first, then the channels into the line in one pass where they
    // all came: the line a reader sees is the same, and a line whose planes stop half way is
    // never seen.
    bool all = true;
    bool fresh[kInterleavedChannels] = {};
    for (int64_t k = 0; k < c_; ++k) {
        bool expanded = false;
        if (!ExpandPlane(file, k, &expanded)) {
            return false;
        }
        if (k < kInterleavedChannels) {
            fresh[k] = expanded;
        } else if (expanded) {
            Scatter(plane_ + k * w_, w_, k);
        }
        all = all && expanded;
    }
    if (c_ == kInterleavedChannels && all) {
#if KARVOS_HAVE_SSSE3_FORMS
        if (ProcessorHasSsse3()) {
            InterleaveRgbSsse3(plane_, plane_ + w_, plane_ + 2 * w_, line_, w_);
            return true;
        }
#endif
        InterleaveRgb(plane_, plane_ + w_, plane_ + 2 * w_, line_, w_);
        return true;
    }
    for (int64_t k = 0; k < c_ && k < kInterleavedChannels; ++k) {
        if (fresh[k]) {
            Scatter(plane_ + k * w_, w_, k);
        }
    }
    return true;
}

bool VLMPixelLines::WriteLine(PrivateHyperFile* file) {
    for (int64_t k = 0; k < c_; ++k) {
        const unsigned char* plane = line_;
        if (c_ != 1) {
            const unsigned char* in = line_ + k;
            for (int64_t i = 0; i < w_; ++i, in += c_) {
                plane_[i] = *in;
            }
            plane = plane_;
        }
        const int64_t packed = VLMImageFilter::PackBitsEncode(plane, w_, packed_, 2 * w_);
        const bool compress = packed > 0 && packed < w_;
        file->WriteUChar(compress ? kVLMPlanePackBits : kVLMPlaneRaw);
        file->WriteMemory(compress ? packed_ : plane, compress ? packed : w_);
    }
    return file->GetError() == kHyperOk;
}
