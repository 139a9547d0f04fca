#include "texture/VLMPixelLines.h"

#include <cstring>
#include <limits>

#include "container/MemAlloc.h"
#include "texture/VLMChunkIds.h"
#include "texture/VLMImageFilter.h"

namespace {

constexpr long kLongMax = std::numeric_limits<long>::max();

// PackBits turns 2 bytes into at most 128.
constexpr long kMaxExpansion = 64;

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
    long* const fields[] = {&lines->x, &lines->y0, &lines->w, &lines->h, &lines->c};
    for (long* field : fields) {
        *field = 0;
        file->ReadLong(field);
    }
    return file->GetError() == kHyperOk;
}

bool VLMPixelLines::WriteHeader(PrivateHyperFile* file, const VLMLineHeader& lines) {
    return file->WriteLong(lines.x) && file->WriteLong(lines.y0) && file->WriteLong(lines.w) &&
           file->WriteLong(lines.h) && file->WriteLong(lines.c);
}

bool VLMPixelLines::Allocate(PrivateHyperFile* file, long w, long c, long packedBytes) {
    Release();
    line_ = static_cast<unsigned char*>(MemAlloc(w * c));
    plane_ = static_cast<unsigned char*>(MemAlloc(w));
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
    const long left = file->GetLength() - file->GetPosition();
    const bool sound =
        lines.c >= 1 && lines.w >= 0 && lines.w <= kLongMax / lines.c && lines.h >= 1 &&
        lines.y0 <= kLongMax - lines.h &&
        (left >= kLongMax / kMaxExpansion || lines.w * lines.c <= left * kMaxExpansion);
    if (!sound) {
        file->SetError(kHyperNoMemory);
        return false;
    }
    return Allocate(file, lines.w, lines.c, 0);
}

bool VLMPixelLines::BeginWrite(PrivateHyperFile* file, long w, long c) {
    if (w < 1 || c < 1 || w > kLongMax / 2 || w > kLongMax / c) {
        file->SetError(kHyperNoMemory);
        return false;
    }
    return Allocate(file, w, c, 2 * w);
}

void VLMPixelLines::Scatter(const unsigned char* plane, long count, long k) {
    if (count <= 0) {
        return;  // an empty plane comes without a block
    }
    if (c_ == 1) {
        std::memcpy(line_, plane, static_cast<size_t>(count));
        return;
    }
    unsigned char* out = line_ + k;
    for (long i = 0; i < count; ++i, out += c_) {
        *out = plane[i];
    }
}

void VLMPixelLines::ClearChannel(long k, long from) {
    if (c_ == 1) {
        std::memset(line_ + from, 0, static_cast<size_t>(w_ - from));
        return;
    }
    unsigned char* out = line_ + from * c_ + k;
    for (long i = from; i < w_; ++i, out += c_) {
        *out = 0;
    }
}

bool VLMPixelLines::ReadLine(PrivateHyperFile* file) {
    for (long k = 0; k < c_; ++k) {
        unsigned char encoding = 0;
        file->ReadUChar(&encoding);
        void* block = nullptr;
        long count = 0;
        if (!file->ReadMemory(&block, &count)) {
            MemFree(block);
            return false;
        }
        const auto* plane = static_cast<const unsigned char*>(block);
        if (encoding == kVLMPlanePackBits) {
            // A single channel expands straight into the line.
            unsigned char* target = c_ == 1 ? line_ : plane_;
            if (VLMImageFilter::PackBitsDecode(plane, count, target, w_)) {
                if (c_ != 1) {
                    Scatter(plane_, w_, k);
                }
            } else {
                ClearChannel(k, 0);
            }
        } else if (encoding == kVLMPlaneRaw) {
            const long present = count < w_ ? count : w_;
            Scatter(plane, present, k);
            ClearChannel(k, present);
        }
        MemFree(block);
    }
    return true;
}

bool VLMPixelLines::WriteLine(PrivateHyperFile* file) {
    for (long k = 0; k < c_; ++k) {
        const unsigned char* plane = line_;
        if (c_ != 1) {
            const unsigned char* in = line_ + k;
            for (long i = 0; i < w_; ++i, in += c_) {
                plane_[i] = *in;
            }
            plane = plane_;
        }
        const long packed = VLMImageFilter::PackBitsEncode(plane, w_, packed_, 2 * w_);
        const bool compress = packed > 0 && packed < w_;
        file->WriteUChar(compress ? kVLMPlanePackBits : kVLMPlaneRaw);
        file->WriteMemory(compress ? packed_ : plane, compress ? packed : w_);
    }
    return file->GetError() == kHyperOk;
}
