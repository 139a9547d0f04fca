// The content of a pixel-lines chunk, shared by the texture and its alpha-channel layers: five
// Longs (x, y0, w, h, c), then for every line and every channel an encoding UChar (1 PackBits,
// 0 raw) and a Memory plane holding that channel of the line. Lines reach the image
// interleaved: channel k of pixel i at byte i * c + k.
#pragma once

#include <cstdint>

#include "container/PrivateHyperFile.h"

struct VLMLineHeader {
    int64_t x;   // column of the first pixel of every line
    int64_t y0;  // row of the first line
    int64_t w;   // pixels per line
    int64_t h;   // number of lines
    int64_t c;   // channels (bytes) per pixel
};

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

    // Makes the buffers for writing lines of w pixels of c bytes (w, c above 0); -7 on failure.
    bool BeginWrite(PrivateHyperFile* file, int64_t w, int64_t c);
    // Writes the c planes of the line buffer, each PackBits-compressed when that is shorter.
    bool WriteLine(PrivateHyperFile* file);

    // The line buffer: c * w bytes.
    unsigned char* Line() { return line_; }

  private:
    // Channels interleaved in one pass after their planes are expanded: red, green, blue.
    static constexpr int64_t kInterleavedChannels = 3;

    bool Allocate(PrivateHyperFile* file, int64_t w, int64_t c, int64_t planeBytes,
                  int64_t packedBytes);
    // Reads channel k's encoding and plane and expands it into plane k (into the line when
    // there is one channel): w bytes, zeros where the data falls short. *fresh is false for
    // an unknown encoding, which leaves the plane as it was. False when a value could not be
    // read.
    bool ExpandPlane(PrivateHyperFile* file, int64_t k, bool* fresh);
    void Release();
    // Puts count plane bytes into channel k of the line.
    void Scatter(const unsigned char* plane, int64_t count, int64_t k);

    unsigned char* line_;
    unsigned char* plane_;
    unsigned char* packed_;
    int64_t w_;
    int64_t c_;
};
