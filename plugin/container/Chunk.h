// Base of the objects that interpret chunk content. ReadChunk walks one chunk, hands every
// sub-chunk to HandleSubChunk and skips whatever the handler leaves, so readers pass over
// sub-chunks they do not know.
#pragma once

#include <cstdint>

#include "container/PrivateHyperFile.h"

class Chunk {
  public:
    // Handles one sub-chunk whose start record has just been read. A handler that answers true
    // has consumed the sub-chunk through its end record; one that answers false has not
    // consumed the end record, and ReadChunk skips to it. The base handles nothing.
    virtual bool HandleSubChunk(PrivateHyperFile* file, int64_t id, int64_t version);
    // Writes this object's content. The base writes nothing.
    virtual void Write(PrivateHyperFile* file);

    // Interprets the content of one chunk, right after its start record (or the root level of a
    // freshly opened file). Only chunk start and end records may stand at this level. At the
    // root, reading ends with false and error code 0 at the end of the file, so the caller
    // judges the result by the error code.
    bool ReadChunk(PrivateHyperFile* file);

    // Writes a chunk start with id and version 0, this object's content and, unless the error
    // code is set, the chunk end.
    void WriteObject(PrivateHyperFile* file, int64_t id);

    // Declared after the operations, which so keep their slots; virtual, so that a handler
    // destroyed through this base is destroyed whole.
    virtual ~Chunk() = default;
};
