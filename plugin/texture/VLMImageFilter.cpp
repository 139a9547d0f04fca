#include "texture/VLMImageFilter.h"

#include "concurrency/WorkerPool.h"
#include "texture/VLMChunkIds.h"

VLMImageFilter::VLMImageFilter()
    : image(nullptr),
      width(0),
      height(0),
      colorMode(0),
      lineWorkers(nullptr),
      moduleLineWorkers(false),
      wholeFileBytes(0),
      wholeFilePieceBytes(0) {}

WorkerPool* VLMImageFilter::LineWorkersFor(int64_t bytes, std::shared_ptr<WorkerPool>* held) const {
    if (lineWorkers != nullptr || !moduleLineWorkers) {
        return lineWorkers;
    }
    *held = ModuleWorkersFor(bytes);
    return held->get();
}

int VLMImageFilter::LoadImage(const char* path, VLMImage* destination) {
    image = destination;
    container.SetPrivateData(this);
    if (image == nullptr) {
        return 0;
    }
    if (!container.Open(kVLMFileIdent, path, kHyperRead, 0, 0)) {
        return 0;
    }
    HoldWholeFile();
    // At the root level reading ends with false at the end of the file; only the error code
    // tells a whole file from a damaged one.
    ReadChunk(&container);
    return container.GetError() == kHyperOk;
}

void VLMImageFilter::HoldWholeFile() {
    const int64_t length = container.GetLength();
    if (length > wholeFileBytes) {
        return;
    }
    // Several streams read pieces of the file at once faster than one reads it all.
    std::shared_ptr<WorkerPool> held;
    WorkerPool* pool = LineWorkersFor(length, &held);
    PieceRunner runner;
    if (pool != nullptr && pool->Threads() > 1) {
        runner = [pool](int64_t count, const std::function<void(int64_t)>& piece) {
            pool->Run(count, piece);
        };
    }
    container.HoldWhole(runner, wholeFilePieceBytes);
}

int VLMImageFilter::SaveImage(const char* path, VLMImage* source) {
    image = source;
    container.SetPrivateData(this);
    if (image == nullptr) {
        return 0;
    }
    if (!container.Open(kVLMFileIdent, path, kHyperWrite, 0, 1)) {
        return 0;
    }
    container.WriteChunkStart(kVLMChunkTexture, kVLMVersionTexture);
    texture.Write(&container);
    if (container.GetError() != kHyperOk) {
        return 0;
    }
    container.WriteChunkEnd();
    // Buffered bytes that cannot reach the disk must not pass for a written file.
    container.Flush();
    return container.GetError() == kHyperOk;
}

bool VLMImageFilter::HandleSubChunk(PrivateHyperFile* file, int64_t id, int64_t) {
    if (file->GetPrivateData() == nullptr || id != kVLMChunkTexture) {
        return false;
    }
    return texture.ReadChunk(file);
}
