// Reads a paint-texture file into a VLMImage and writes one from it. Behind the container
// header ('AK9X', 'Velm') the root level holds the texture chunk 502. While a file is read or
// written, the container's private data points at the filter: the handlers reach the image and
// the texture's size and colour mode through it. A filter serves one load or one save.
#pragma once

#include <cstdint>
#include <memory>

#include "container/Chunk.h"
#include "container/PrivateHyperFile.h"
#include "texture/VLMImage.h"
#include "texture/VLMTexture.h"

class WorkerPool;

class VLMImageFilter : public Chunk {
  public:
    VLMImageFilter();

    VLMImageFilter(const VLMImageFilter&) = delete;
    VLMImageFilter& operator=(const VLMImageFilter&) = delete;

    // Reads the file at path into image; nonzero when the container's error code is 0 at the
    // end (the reason of a failure stays in container.GetError()).
    int LoadImage(const char* path, VLMImage* image);
    // Writes image as a texture file at path; nonzero when all of it was written.
    int SaveImage(const char* path, VLMImage* image);

    // Chunk 502 goes to the texture handler; everything else is skipped.
    bool HandleSubChunk(PrivateHyperFile* file, int64_t id, int64_t version) override;

    // PackBits (VLMPackBits.cpp). The encoder writes at most capacity bytes and returns how
    // many, or 0 when the output does not fit or the source is empty. The decoder expands count
    // bytes into exactly length bytes: true only when the destination was filled and the source
    // used up. Neither reads or writes outside the given ranges.
    static int64_t PackBitsEncode(const unsigned char* source, int64_t count,
                                  unsigned char* destination, int64_t capacity);
    static bool PackBitsDecode(const unsigned char* source, int64_t count,
                               unsigned char* destination, int64_t length);

    PrivateHyperFile container;
    VLMImage* image;  // not owned
    VLMTexture texture;
    int64_t width;  // from the texture header
    int64_t height;
    int64_t colorMode;
    // Where the pixel lines of a load may be decoded; null (after construction) keeps them on
    // the calling thread. Set it only for an image whose SetPixelCount and SetAlphaPixel take
    // lines of different rows from several threads at once, in any order; everything else the
    // image is asked comes from the calling thread.
    WorkerPool* lineWorkers;
    // Without lineWorkers: whether lines may be decoded on the module's pool (false after
    // construction), under the same condition on the image. The pool is then made only when a
    // chunk holds enough pixels to share out.
    bool moduleLineWorkers;
    // The largest file read whole into memory before it is decoded, its planes then decoded
    // where they lie in its bytes (0 after construction: every file is streamed). Larger files
    // stream, as do files whose buffer cannot be had.
    int64_t wholeFileBytes;
    // The pieces a file read whole is read in on the line workers' threads (0 after
    // construction: the container's own size).
    int64_t wholeFilePieceBytes;

    // Reads the open file whole when it is no larger than wholeFileBytes.
    void HoldWholeFile();

    // Where a chunk of bytes bytes of lines is decoded: lineWorkers, the module's pool (kept
    // alive by *held), or null for the calling thread.
    WorkerPool* LineWorkersFor(int64_t bytes, std::shared_ptr<WorkerPool>* held) const;
};
