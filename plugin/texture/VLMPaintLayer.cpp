/*
 * Translates one layer between its chunk form and calls on the owner. When reading, HandleSubChunk
 * picks the header or the lines: the header stores the colour mode and sets the owner up through
 * Init, and the lines are decoded by VLMPixelLines and passed on row by row through SetPixelCount.
 * Write goes the other way, asking the owner for mode and rows and emitting the header chunk
 * before the pixel chunk.
 */
#include "texture/VLMPaintLayer.h"

#include <memory>

#include "concurrency/WorkerPool.h"
#include "container/MemAlloc.h"
#include "texture/VLMAlpha.h"
#include "texture/VLMChunkIds.h"
#include "texture/VLMImageFilter.h"
#include "texture/VLMPixelLines.h"

namespace {

VLMImageFilter* FilterOf(PrivateHyperFile* file) {
    auto* filter = static_cast<VLMImageFilter*>(file->GetPrivateData());
    return filter != nullptr && filter->image != nullptr ? filter : nullptr;
}

}  // namespace

VLMPaintLayer::VLMPaintLayer() : colorMode_(0), owner_(nullptr) {}

int VLMPaintLayer::Init(PrivateHyperFile* file, int64_t width, int64_t height, int64_t mode) {
    return owner_ != nullptr ? owner_->Init(file, width, height, mode) : 0;
}

int VLMPaintLayer::SetPixelCount(PrivateHyperFile* file, int64_t x, int64_t y, int64_t count,
                                 unsigned char* data, int64_t step) {
    return owner_ != nullptr ? owner_->SetPixelCount(file, x, y, count, data, step) : 0;
}

int64_t VLMPaintLayer::GetColorMode(PrivateHyperFile* file) {
    return owner_ != nullptr ? owner_->GetColorMode(file) : 0;
}

void VLMPaintLayer::GetPixelCount(PrivateHyperFile* file, int64_t x, int64_t y, int64_t count,
                                  unsigned char* data) {
    if (owner_ != nullptr) {
        owner_->GetPixelCount(file, x, y, count, data);
    }
}

bool VLMPaintLayer::HandleSubChunk(PrivateHyperFile* file, int64_t id, int64_t version) {
    // ReadHeader and ReadLines use FilterOf's result unchecked, so this test has to come first.
    if (FilterOf(file) == nullptr) {
        return false;
    }
    if (id == kVLMChunkLayerHeader) {
        return ReadHeader(file, version);
    }
    if (id == kVLMChunkPixelLines) {
        return ReadLines(file, version);
    }
    return false;
}

bool VLMPaintLayer::ReadHeader(PrivateHyperFile* file, int64_t version) {
    // A negative version counts as handled: its content is skipped, and neither the mode nor the
    // owner changes.
    if (version < 0) {
        file->SkipToEndChunk();
        return true;
    }
    // Only the colour mode matters; the other values must have their types.
    file->ReadLong(&colorMode_);
    void* block = nullptr;
    int64_t bytes = 0;
    file->ReadMemory(&block, &bytes);
    MemFree(block);
    // These variables are reused because their values are dropped, but the sequence of types must
    // match what Write emits.
    int64_t number = 0;
    float real = 0;
    int flag = 0;
    PrivateString name;
    file->ReadLong(&number);
    file->ReadReal(&real);
    file->ReadBool(&flag);
    file->ReadLong(&number);
    file->ReadLong(&number);
    file->ReadString(&name);
    file->ReadLong(&number);
    file->ReadLong(&number);
    file->ReadBool(&flag);
    if (file->GetError() != kHyperOk) {
        return false;
    }
    const VLMImageFilter* filter = FilterOf(file);
    // The size comes from the filter, since the header holds none. Without an owner Init gives 0,
    // which counts as a refusal too.
    if (Init(file, filter->width, filter->height, colorMode_) == 0) {
        return false;  // refused: not an error, the lines are still read
    }
    file->SkipToEndChunk();
    return true;
}

bool VLMPaintLayer::ReadLines(PrivateHyperFile* file, int64_t version) {
    if (version <= 0) {
        return false;
    }
    VLMLineHeader lines;
    if (!VLMPixelLines::ReadHeader(file, &lines)) {
        return false;
    }
    // Tested before BeginRead, which would turn a height of 0 into an error. Write produces such a
    // header for an empty image.
    if (lines.w < 1 || lines.h < 1) {
        file->SkipToEndChunk();
        return true;
    }
    VLMPixelLines decoder;
    if (!decoder.BeginRead(file, lines)) {
        return false;
    }
    // Stays in scope until decoding has ended, so a pool shared through it outlives the work
    // running on it.
    std::shared_ptr<WorkerPool> held;
    WorkerPool* pool = FilterOf(file)->LineWorkersFor(LinesBytes(lines), &held);
    const bool read = decoder.ReadLines(
        file, lines.h, pool, [this, file, &lines](int64_t i, unsigned char* line) {
            SetPixelCount(file, lines.x, lines.y0 + i, lines.w, line, lines.c);
        });
    if (!read) {
        return false;
    }
    file->SkipToEndChunk();
    return true;
}

void VLMPaintLayer::Write(PrivateHyperFile* file) {
    VLMImageFilter* filter = FilterOf(file);
    if (filter == nullptr) {
        return;
    }
    colorMode_ = GetColorMode(file);
    // Bytes per pixel, used for the header's block and the lines alike; kZeros must hold at least
    // this many.
    const int64_t b = colorMode_ == kVLMModeGrey ? 1 : 3;
    static const unsigned char kZeros[3] = {0, 0, 0};

    file->WriteChunkStart(kVLMChunkLayerHeader, kVLMVersionLayerHeader);
    file->WriteLong(colorMode_);
    file->WriteMemory(kZeros, b);
    file->WriteLong(0);
    file->WriteReal(1.0f);
    file->WriteBool(0);
    file->WriteLong(0);
    file->WriteLong(0);
    file->WriteString(PrivateString("Alpha"));
    file->WriteLong(0);
    file->WriteLong(0);
    file->WriteBool(0);
    file->WriteChunkEnd();

    const int64_t width = filter->image->GetBw();
    const int64_t height = filter->image->GetBh();
    file->WriteChunkStart(kVLMChunkPixelLines, kVLMVersionLayerPixels);
    VLMPixelLines::WriteHeader(file, VLMLineHeader{0, 0, width, height, b});
    if (width > 0 && height > 0 && file->GetError() == kHyperOk) {
        VLMPixelLines encoder;
        if (!encoder.BeginWrite(file, width, b)) {
            return;
        }
        for (int64_t row = 0; row < height && file->GetError() == kHyperOk; ++row) {
            // Fills the encoder's own buffer, width * b bytes, which WriteLine then compresses.
            // Without an owner it stays zeroed from BeginWrite.
            GetPixelCount(file, 0, row, width, encoder.Line());
            encoder.WriteLine(file);
        }
    }
    file->WriteChunkEnd();
}
