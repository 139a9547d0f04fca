// The content of a pixel-lines chunk, shared by the texture and its alpha-channel layers: five
// Longs (x, y0, w, h, c), then for every line and every channel an encoding UChar (1 PackBits,
// 0 raw) and a Memory plane holding that channel of the line. Lines reach the image
// interleaved: channel k of pixel i at byte i * c + k.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "container/PrivateHyperFile.h"

class WorkerPool;

struct VLMLineHeader {
    int64_t x;   // column of the first pixel of every line
    int64_t y0;  // row of the first line
    int64_t w;   // pixels per line
    int64_t h;   // number of lines
    int64_t c;   // channels (bytes) per pixel
};

// The bytes the lines of a header decode to, w * c * h (the largest Long when more; 0 when a
// value is below 1).
int64_t LinesBytes(const VLMLineHeader& lines);

class VLMPixelLines {
  public:
    VLMPixelLines();
    ~VLMPixelLines();

    VLMPixelLines(const VLMPixelLines&) = delete;
    VLMPixelLines& operator=(const VLMPixelLines&) = delete;

    // Reads the five Longs; a value whose read fails counts as 0. False when one failed (the
    // container's error code says why).
    static bool ReadHeader(PrivateHyperFile* file, VLMLineHeader* lines);
    static bool WriteHeader(PrivateHyperFile* file, const VLMLineHeader& lines);

    // Makes the buffers for the lines of a header with at least one line: a zeroed line buffer
    // of c * w bytes and a plane buffer. Fails with -7 before allocating when no buffer can be
    // right: c below 1, w below 0 or above 65536, c * w or y0 + h beyond a Long, or a line
    // longer than the rest of the file could expand to (PackBits expands at most 64-fold).
    // Also -7 without memory.
    bool BeginRead(PrivateHyperFile* file, const VLMLineHeader& lines);
    // Reads the c planes of the next line into the line buffer. A plane that does not expand
    // to exactly w bytes leaves its channel 0, a raw plane shorter than w bytes leaves the
    // missing pixels 0, an unknown encoding leaves the channel as it was. False when a value
    // could not be read.
    bool ReadLine(PrivateHyperFile* file);

    // Reads the h lines of the header given to BeginRead and hands line i (from 0) to
    // deliver(i, line), where line holds c * w bytes that deliver may change, just as ReadLine
    // in a loop would: the same lines with the same bytes, the lines before a damaged one and
    // none after it, the same result. With a pool of more than one thread and enough pixels the
    // lines are decoded on the pool: their planes are read in order, in batches, and then
    // expanded on several threads at once, so deliver is then called for different lines at the
    // same time and in any order. A line with a plane of unknown encoding keeps that channel
    // from the line before it as delivered; such lines are decoded in order after that line.
    bool ReadLines(PrivateHyperFile* file, int64_t h, WorkerPool* pool,
                   const std::function<void(int64_t, unsigned char*)>& deliver);

    // Makes the buffers for writing lines of w pixels of c bytes (w, c above 0); -7 on failure.
    bool BeginWrite(PrivateHyperFile* file, int64_t w, int64_t c);
    // Writes the c planes of the line buffer, each PackBits-compressed when that is shorter.
    bool WriteLine(PrivateHyperFile* file);

    // The line buffer: c * w bytes.
    unsigned char* Line() { return line_; }

  private:
    using Deliver = std::function<void(int64_t, unsigned char*)>;
    struct PlaneRef;
    struct Batch;

    // The lines on the pool: the planes of one batch are read while the lines of the one
    // before are decoded.
    bool ReadLinesOn(PrivateHyperFile* file, int64_t h, WorkerPool* pool, const Deliver& deliver);
    // Reads the planes of the lines from first on (of h) into batch, up to the batch's limits
    // or the last line; *end is the line behind the last whole one read. Planes of a file held
    // whole stay where they lie, others are copied into the batch. False when a value could
    // not be read (the container's error says why) or the batch had no memory (-7).
    bool ReadBatch(PrivateHyperFile* file, int64_t h, int64_t first, Batch* batch, int64_t* end);
    static bool ReadPlaneInPlace(PrivateHyperFile* file, PlaneRef* plane);
    static bool CopyPlane(PrivateHyperFile* file, Batch* batch, PlaneRef* plane);
    // Decodes and delivers the lines [first, last) of batch, on the pool, and meanwhile() on
    // the calling thread. line_ holds the line as the one before first was delivered, and
    // afterwards as last - 1 was.
    void DecodeBatch(const Batch& batch, int64_t first, int64_t last, WorkerPool* pool,
                     const Deliver& deliver, const std::function<void()>& meanwhile);
    // Decodes and delivers the lines [from, to) of batch (whose first line is first) in line,
    // with planes for the channels' planes.
    void DecodeLines(const Batch& batch, int64_t first, int64_t from, int64_t to,
                     unsigned char* line, unsigned char* planes, const Deliver& deliver) const;
    // Whether line i of batch depends on no line before it: all its planes' encodings known.
    bool Independent(const Batch& batch, int64_t first, int64_t i) const;
    // The first lines of up to pieces pieces of [first, last) into starts_.
    void PieceStarts(const Batch& batch, int64_t first, int64_t last, int64_t pieces);

    bool Allocate(PrivateHyperFile* file, int64_t w, int64_t c, int64_t planeBytes,
                  int64_t packedBytes);
    // Reads channel k's encoding and plane and expands it into plane k (into the line when
    // there is one channel): w bytes, zeros where the data falls short. *fresh is false for
    // an unknown encoding, which leaves the plane as it was. False when a value could not be
    // read.
    bool ExpandPlane(PrivateHyperFile* file, int64_t k, bool* fresh);
    void Release();

    unsigned char* line_;
    unsigned char* plane_;
    unsigned char* packed_;
    int64_t w_;
    int64_t c_;
    // For decoding on the pool: two line buffers per piece, and where the pieces start.
    std::vector<unsigned char> scratch_;
    std::vector<int64_t> starts_;
};
