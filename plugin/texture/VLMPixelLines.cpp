#include "texture/VLMPixelLines.h"

#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "concurrency/CpuFeatures.h"
#include "concurrency/WorkerPool.h"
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

void Interleave(const unsigned char* planes, unsigned char* line, int64_t w) {
#if KARVOS_HAVE_SSSE3_FORMS
    if (ProcessorHasSsse3()) {
        InterleaveRgbSsse3(planes, planes + w, planes + 2 * w, line, w);
        return;
    }
#endif
    InterleaveRgb(planes, planes + w, planes + 2 * w, line, w);
}

// Puts count plane bytes into channel k of a line of c channels.
void ScatterInto(unsigned char* line, int64_t c, const unsigned char* plane, int64_t count,
                 int64_t k) {
    if (count <= 0) {
        return;  // an empty plane comes without a block
    }
    if (c == 1) {
        std::memcpy(line, plane, static_cast<size_t>(count));
        return;
    }
    unsigned char* __restrict out = line + k;
    const unsigned char* __restrict in = plane;
    for (int64_t i = 0; i < count; ++i) {
        out[i * c] = in[i];
    }
}

// Expands a plane of count bytes with the given encoding into the w bytes at target, zeros
// where the data falls short. False for an unknown encoding, which leaves target as it was.
bool ExpandInto(unsigned char encoding, const unsigned char* data, int64_t count,
                unsigned char* target, int64_t w) {
    if (encoding == kVLMPlanePackBits) {
        if (!VLMImageFilter::PackBitsDecode(data, count, target, w)) {
            std::memset(target, 0, static_cast<size_t>(w));
        }
        return true;
    }
    if (encoding == kVLMPlaneRaw) {
        const int64_t present = count < w ? count : w;
        if (present > 0) {
            std::memcpy(target, data, static_cast<size_t>(present));
        }
        std::memset(target + present, 0, static_cast<size_t>(w - present));
        return true;
    }
    return false;
}

constexpr int64_t kInterleaved = 3;  // red, green, blue: interleaved in one pass

// Builds one line of c channels of w pixels. expand(k, target, &fresh) expands channel k's
// plane into target (false when it could not be read; fresh false for an unknown encoding,
// which keeps the channel as the line held it). A single channel expands straight into the
// line, several into planes (c * w bytes) first and then into the line in one pass where they
// all came: the line is the same, and a line whose planes stop half way is never seen.
template <class Expand>
bool AssembleLine(Expand&& expand, unsigned char* line, unsigned char* planes, int64_t w,
                  int64_t c) {
    if (c == 1) {
        bool fresh = false;
        return expand(0, line, &fresh);
    }
    bool all = true;
    bool fresh[kInterleaved] = {};
    for (int64_t k = 0; k < c; ++k) {
        bool expanded = false;
        if (!expand(k, planes + k * w, &expanded)) {
            return false;
        }
        if (k < kInterleaved) {
            fresh[k] = expanded;
        } else if (expanded) {
            ScatterInto(line, c, planes + k * w, w, k);
        }
        all = all && expanded;
    }
    if (c == kInterleaved && all) {
        Interleave(planes, line, w);
        return true;
    }
    for (int64_t k = 0; k < c && k < kInterleaved; ++k) {
        if (fresh[k]) {
            ScatterInto(line, c, planes + k * w, w, k);
        }
    }
    return true;
}

// Planes read before their lines are decoded: so many times a piece's least bytes of
// compressed data at most (8 MB with the module's threshold), unless one line needs more.
constexpr int64_t kBatchPieces = 32;
// Lines decoded at once: so many times a piece's least bytes of decoded lines.
constexpr int64_t kBatchLinePieces = 64;
// The most the pieces' own line buffers of a batch may take together.
constexpr int64_t kScratchBytes = int64_t{64} << 20;

}  // namespace

// Where one plane of a batch lies: in the file's own bytes when the file is held whole, else
// at offset in the batch's bytes, which it was copied into.
struct VLMPixelLines::PlaneRef {
    const unsigned char* inPlace;
    int64_t offset;
    int64_t count;
    unsigned char encoding;
};

struct VLMPixelLines::Batch {
    Batch(int64_t targetBytes, int64_t targetLines) : target(targetBytes), lines(targetLines) {}

    std::vector<PlaneRef> planes;  // c per line, in file order
    int64_t target;                // bytes of compressed planes a batch reads at most...
    int64_t lines;                 // ...and lines, unless one line needs more
    unsigned char* bytes = nullptr;
    int64_t used = 0;
    int64_t capacity = 0;

    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() { MemFree(bytes); }

    // Room for count more bytes; false without memory.
    bool Reserve(int64_t count) {
        if (count <= capacity - used) {
            return true;
        }
        int64_t wanted = capacity > target / 2 ? 2 * capacity : target;
        if (wanted - used < count) {
            wanted = used + count;
        }
        auto* grown = static_cast<unsigned char*>(MemAlloc(wanted));
        if (grown == nullptr && wanted > used + count) {
            wanted = used + count;
            grown = static_cast<unsigned char*>(MemAlloc(wanted));
        }
        if (grown == nullptr) {
            return false;
        }
        if (used > 0) {
            std::memcpy(grown, bytes, static_cast<size_t>(used));
        }
        MemFree(bytes);
        bytes = grown;
        capacity = wanted;
        return true;
    }

    const unsigned char* Data(const PlaneRef& plane) const {
        return plane.inPlace != nullptr ? plane.inPlace : bytes + plane.offset;
    }
};

int64_t LinesBytes(const VLMLineHeader& lines) {
    if (lines.w <= 0 || lines.c <= 0 || lines.h <= 0 || lines.w > kLongMax / lines.c) {
        return 0;
    }
    const int64_t line = lines.w * lines.c;
    return lines.h > kLongMax / line ? kLongMax : line * lines.h;
}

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
        file->SetOutOfMemory();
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

bool VLMPixelLines::ExpandPlane(PrivateHyperFile* file, int64_t k, bool* fresh) {
    unsigned char encoding = 0;
    file->ReadUChar(&encoding);
    // A single channel expands straight into the line, several into their own planes.
    unsigned char* target = c_ == 1 ? line_ : plane_ + k * w_;
    int64_t count = 0;
    if (file->HeldWhole()) {
        const unsigned char* data = nullptr;
        if (!file->ReadMemoryInPlace(&data, &count)) {
            return false;
        }
        *fresh = ExpandInto(encoding, data, count, target, w_);
        return true;
    }
    void* block = nullptr;
    if (!file->ReadMemory(&block, &count)) {
        MemFree(block);
        return false;
    }
    *fresh = ExpandInto(encoding, static_cast<const unsigned char*>(block), count, target, w_);
    MemFree(block);
    return true;
}

bool VLMPixelLines::ReadLine(PrivateHyperFile* file) {
    return AssembleLine([this, file](int64_t k, unsigned char*,
                                     bool* fresh) { return ExpandPlane(file, k, fresh); },
                        line_, plane_, w_, c_);
}

bool VLMPixelLines::ReadLines(PrivateHyperFile* file, int64_t h, WorkerPool* pool,
                              const std::function<void(int64_t, unsigned char*)>& deliver) {
    const int64_t lineBytes = w_ * c_;
    const bool shared = pool != nullptr && pool->Threads() > 1 && h > 1 && lineBytes > 0 &&
                        h > 2 * pool->MinBytesPerPiece() / lineBytes;
    if (shared) {
        return ReadLinesOn(file, h, pool, deliver);
    }
    for (int64_t i = 0; i < h; ++i) {
        if (!ReadLine(file)) {
            return false;
        }
        deliver(i, line_);
    }
    return true;
}

bool VLMPixelLines::ReadLinesOn(PrivateHyperFile* file, int64_t h, WorkerPool* pool,
                                const Deliver& deliver) {
    const int64_t least = pool->MinBytesPerPiece();
    const int64_t most = std::numeric_limits<int64_t>::max();
    const int64_t batchBytes = least < most / kBatchPieces ? least * kBatchPieces : most;
    const int64_t batchLines =
        (least < most / kBatchLinePieces ? least * kBatchLinePieces : most) / (w_ * c_);
    // Two batches: the planes of one are read while the lines of the other are decoded.
    Batch batches[2] = {Batch(batchBytes, batchLines), Batch(batchBytes, batchLines)};
    int64_t first = 0;
    int64_t end = 0;
    bool whole = ReadBatch(file, h, first, &batches[0], &end);
    for (int which = 0;; which ^= 1) {
        const int64_t last = end;
        if (!whole || last == h) {
            DecodeBatch(batches[which], first, last, pool, deliver, nullptr);
            return whole;
        }
        Batch* next = &batches[which ^ 1];
        DecodeBatch(batches[which], first, last, pool, deliver,
                    [&] { whole = ReadBatch(file, h, last, next, &end); });
        first = last;
    }
}

bool VLMPixelLines::ReadBatch(PrivateHyperFile* file, int64_t h, int64_t first, Batch* batch,
                              int64_t* end) {
    batch->planes.clear();
    batch->used = 0;
    const bool inPlace = file->HeldWhole();
    for (int64_t i = first; i < h; ++i) {
        for (int64_t k = 0; k < c_; ++k) {
            PlaneRef plane{nullptr, batch->used, 0, 0};
            file->ReadUChar(&plane.encoding);
            if (!(inPlace ? ReadPlaneInPlace(file, &plane) : CopyPlane(file, batch, &plane))) {
                // Only whole lines count: the planes of this one are dropped.
                batch->planes.resize(static_cast<size_t>((i - first) * c_));
                *end = i;
                return false;
            }
            batch->planes.push_back(plane);
        }
        if (i + 1 - first >= batch->lines || batch->used >= batch->target) {
            *end = i + 1;
            return true;
        }
    }
    *end = h;
    return true;
}

bool VLMPixelLines::ReadPlaneInPlace(PrivateHyperFile* file, PlaneRef* plane) {
    return file->ReadMemoryInPlace(&plane->inPlace, &plane->count);
}

bool VLMPixelLines::CopyPlane(PrivateHyperFile* file, Batch* batch, PlaneRef* plane) {
    if (!file->ReadMemoryCount(&plane->count)) {
        return false;
    }
    if (!batch->Reserve(plane->count)) {
        file->SetOutOfMemory();
        return false;
    }
    if (!file->ReadMemoryBytes(batch->bytes + batch->used, plane->count)) {
        return false;
    }
    batch->used += plane->count;
    return true;
}

void VLMPixelLines::DecodeLines(const Batch& batch, int64_t first, int64_t from, int64_t to,
                                unsigned char* line, unsigned char* planes,
                                const Deliver& deliver) const {
    const int64_t w = w_;
    for (int64_t i = from; i < to; ++i) {
        const PlaneRef* plane = batch.planes.data() + (i - first) * c_;
        AssembleLine(
            [&](int64_t k, unsigned char* target, bool* fresh) {
                *fresh =
                    ExpandInto(plane[k].encoding, batch.Data(plane[k]), plane[k].count, target, w);
                return true;
            },
            line, planes, w, c_);
        deliver(i, line);
    }
}

bool VLMPixelLines::Independent(const Batch& batch, int64_t first, int64_t i) const {
    const PlaneRef* line = batch.planes.data() + (i - first) * c_;
    for (int64_t k = 0; k < c_; ++k) {
        if (line[k].encoding != kVLMPlanePackBits && line[k].encoding != kVLMPlaneRaw) {
            return false;
        }
    }
    return true;
}

void VLMPixelLines::PieceStarts(const Batch& batch, int64_t first, int64_t last, int64_t pieces) {
    const int64_t lines = last - first;
    // Every piece but the first starts at an independent line, the first at or behind its even
    // share; a piece that finds none before the next share is joined to the one before it.
    starts_.clear();
    starts_.push_back(first);
    for (int64_t p = 1; p < pieces; ++p) {
        int64_t s = first + lines * p / pieces;
        if (s <= starts_.back()) {
            s = starts_.back() + 1;
        }
        const int64_t next = first + lines * (p + 1) / pieces;
        while (s < next && !Independent(batch, first, s)) {
            ++s;
        }
        if (s < next) {
            starts_.push_back(s);
        }
    }
}

void VLMPixelLines::DecodeBatch(const Batch& batch, int64_t first, int64_t last, WorkerPool* pool,
                                const Deliver& deliver, const std::function<void()>& meanwhile) {
    const int64_t lineBytes = w_ * c_;
    const int64_t lines = last - first;
    int64_t pieces = pool->PiecesFor(lines * lineBytes);
    const int64_t room = kScratchBytes / (2 * lineBytes);
    pieces = pieces < lines ? pieces : lines;
    pieces = pieces < room ? pieces : room;
    PieceStarts(batch, first, last, pieces);
    pieces = static_cast<int64_t>(starts_.size());
    if (pieces > 1) {
        try {
            scratch_.resize(static_cast<size_t>(2 * lineBytes * pieces));
        } catch (const std::bad_alloc&) {
            pieces = 1;
        }
    }
    if (pieces <= 1) {
        // One piece: on a worker, so that the caller can go on reading meanwhile.
        pool->Run(
            1, [&](int64_t) { DecodeLines(batch, first, first, last, line_, plane_, deliver); },
            meanwhile);
        return;
    }
    starts_.push_back(last);
    // The first piece goes on from the line as it was delivered last; the last piece leaves
    // its final line where the next batch goes on from.
    std::memcpy(scratch_.data(), line_, static_cast<size_t>(lineBytes));
    pool->Run(
        pieces,
        [&](int64_t p) {
            unsigned char* line = scratch_.data() + 2 * lineBytes * p;
            DecodeLines(batch, first, starts_[static_cast<size_t>(p)],
                        starts_[static_cast<size_t>(p) + 1], line, line + lineBytes, deliver);
            if (p == pieces - 1) {
                std::memcpy(line_, line, static_cast<size_t>(lineBytes));
            }
        },
        meanwhile);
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
