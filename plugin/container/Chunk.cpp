/*
 * Walks a chunk tag by tag until its end record, with each sub-chunk consumed by the handler or
 * skipped here.
 */
#include "container/Chunk.h"

bool Chunk::HandleSubChunk(PrivateHyperFile*, int64_t, int64_t) { return false; }

void Chunk::Write(PrivateHyperFile*) {}

bool Chunk::ReadChunk(PrivateHyperFile* file) {
    if (file->GetError() != kHyperOk) {
        return false;
    }
    for (;;) {
        unsigned char tag = 0;
        if (!file->ReadValueHeader(&tag)) {
            return false;
        }
        if (tag == kTagChunkEnd) {
            return file->ReadChunkEnd();
        }
        if (tag != kTagChunkStart) {
            file->SetError(kHyperNotAChunk);
            return false;
        }
        int64_t id = 0;
        int64_t version = 0;
        if (!file->ReadChunkStart(&id, &version)) {
            return false;
        }
        if (!HandleSubChunk(file, id, version)) {
            file->SkipToEndChunk();
        }
        // A skip that failed is noticed here through the error code. A sub-chunk ending exactly at
        // the end of the file stops the walk too; reading one more tag would set an error.
        if (file->GetError() != kHyperOk || file->GetPosition() >= file->GetLength()) {
            return false;
        }
    }
}

void Chunk::WriteObject(PrivateHyperFile* file, int64_t id) {
    file->WriteChunkStart(id, 0);
    Write(file);
    if (file->GetError() == kHyperOk) {
        file->WriteChunkEnd();
    }
}
