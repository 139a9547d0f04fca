/*
 * Reads and writes a texture's content as chunks in a PrivateHyperFile, moving pixels between the
 * file and the image of the filter held as the file's private data. HandleSubChunk sends each
 * chunk to its reader; the header has to come before the pixel lines, because ReadLines checks
 * them against the size and colour mode that ReadHeader stored in the filter. Write emits the
 * header, then the lines, then alpha if there is some. Failures travel as a false result or
 * through the file's error state.
 */
#include "texture/VLMTexture.h"

#include <memory>

#include "concurrency/WorkerPool.h"
#include "texture/VLMChunkIds.h"
#include "texture/VLMImageFilter.h"
#include "texture/VLMPixelLines.h"

namespace {

// The filter whose file is being read or written; null when there is none or it has no image.
VLMImageFilter* FilterOf(PrivateHyperFile* file) {
    // The cast is unchecked, so the file's private data must be a VLMImageFilter or null.
    auto* filter = static_cast<VLMImageFilter*>(file->GetPrivateData());
    return filter != nullptr && filter->image != nullptr ? filter : nullptr;
}

}  // namespace

bool VLMTexture::HandleSubChunk(PrivateHyperFile* file, int64_t id, int64_t version) {
    VLMImageFilter* filter = FilterOf(file);
    if (filter == nullptr) {
        return false;
    }
    switch (id) {
        case kVLMChunkAlpha:
            return alpha_.ReadChunk(file);
        case kVLMChunkTextureHeader:
            return ReadHeader(file, filter, version);
        case kVLMChunkPixelLines:
            return ReadLines(file, filter, version);
        default:
            return false;
    }
}

bool VLMTexture::ReadHeader(PrivateHyperFile* file, VLMImageFilter* filter, int64_t version) {
    if (version >= 0) {
        file->ReadLong(&filter->width);
        file->ReadLong(&filter->height);
        // A version 0 header carries no colour mode, so the filter keeps the value it already had.
        if (version >= 1) {
            file->ReadLong(&filter->colorMode);
        }
    }
    if (file->GetError() != kHyperOk) {
        return false;  // the header did not arrive whole; the image is not told a part of it
    }
    if (filter->image->Init(filter->width, filter->height, filter->colorMode) == 0) {
        file->SetError(kHyperNoMemory);
        return false;
    }
    // Passes over whatever else the chunk holds, so the next read starts behind it.
    file->SkipToEndChunk();
    return true;
}

bool VLMTexture::ReadLines(PrivateHyperFile* file, VLMImageFilter* filter, int64_t version) {
    if (version < kVLMVersionTexturePixels) {
        file->SetError(kHyperNoMemory);
        return false;
    }
    VLMLineHeader lines;
    if (!VLMPixelLines::ReadHeader(file, &lines)) {
        return false;  // keeps the reason of the failed read (end of file, wrong type)
    }
    // One component per pixel goes with grey and three with RGB; any other pairing is refused
    // before a pixel is stored.
    const bool matching = (filter->colorMode == kVLMModeGrey && lines.c == 1) ||
                          (filter->colorMode == kVLMModeRGB && lines.c == 3);
    if (!matching) {
        file->SetError(kHyperNoMemory);
        return false;
    }
    // An image without area takes no pixels: the lines are skipped and the read still succeeds.
    if (filter->width <= 0 || filter->height <= 0) {
        file->SkipToEndChunk();
        return true;
    }
    if (lines.w < 0) {
        file->SetError(kHyperNoMemory);
        return false;
    }
    if (lines.h > 0) {
        VLMPixelLines decoder;
        if (!decoder.BeginRead(file, lines)) {
            return false;
        }
        VLMImage* image = filter->image;
        // Stays in scope until ReadLines returns, so a pool it shares ownership of lives as long
        // as the raw pointer is used.
        std::shared_ptr<WorkerPool> held;
        WorkerPool* pool = filter->LineWorkersFor(LinesBytes(lines), &held);
        const bool read =
            decoder.ReadLines(file, lines.h, pool, [image, &lines](int64_t i, unsigned char* line) {
                // Row i is relative to the block: with y0 = 10, i = 3 lands in image row 13.
                image->SetPixelCount(lines.x, lines.y0 + i, lines.w, line, lines.c);
            });
        if (!read) {
            return false;
        }
    }
    file->SkipToEndChunk();
    return true;
}

void VLMTexture::Write(PrivateHyperFile* file) {
    VLMImageFilter* filter = FilterOf(file);
    if (filter == nullptr) {
        return;
    }
    VLMImage* image = filter->image;
    // Clears the lowest bit, so an odd mode is written as the even one below it, for example 5 as
    // 4.
    const int64_t mode = image->GetColorMode() & ~int64_t{1};
    const int64_t width = image->GetBw();
    const int64_t height = image->GetBh();

    file->WriteChunkStart(kVLMChunkTextureHeader, kVLMVersionTextureHeader);
    file->WriteLong(width);
    file->WriteLong(height);
    file->WriteLong(mode);
    file->WriteChunkEnd();

    file->WriteChunkStart(kVLMChunkPixelLines, kVLMVersionTexturePixels);
    if (mode != kVLMModeGrey && mode != kVLMModeRGB) {
        // No reader could take such a texture; the open chunk stays without its end.
        if (file->GetError() == kHyperOk) {
            file->SetError(kHyperNoMemory);
        }
        return;
    }
    const int64_t c = mode == kVLMModeRGB ? 3 : 1;
    VLMPixelLines::WriteHeader(file, VLMLineHeader{0, 0, width, height, c});
    // An empty image still gets its line header, but no rows follow.
    if (width > 0 && height > 0 && file->GetError() == kHyperOk) {
        VLMPixelLines encoder;
        if (!encoder.BeginWrite(file, width, c)) {
            return;
        }
        for (int64_t row = 0; row < height && file->GetError() == kHyperOk; ++row) {
            image->GetPixelCount(0, row, width, encoder.Line());
            encoder.WriteLine(file);
        }
    }
    file->WriteChunkEnd();
    // Alpha is added only after header and pixels were written without error.
    if (file->GetError() != kHyperOk) {
        return;
    }

    if (image->GetAlphaCount() != 0) {
        file->WriteChunkStart(kVLMChunkAlpha, kVLMVersionAlpha);
        alpha_.Write(file);
        file->WriteChunkEnd();
    }
}
