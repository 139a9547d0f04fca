// Interprets the content of the texture chunk (502): the texture header 'VlTx', the colour pixel
// lines 'VlVx' and the alpha channels 599; and writes them.
#pragma once

#include <cstdint>

#include "container/Chunk.h"
#include "texture/VLMAlpha.h"

class VLMImageFilter;

class VLMTexture : public Chunk {
  public:
    bool HandleSubChunk(PrivateHyperFile* file, int64_t id, int64_t version) override;
    void Write(PrivateHyperFile* file) override;

    VLMAlpha& GetAlpha() { return alpha_; }

  private:
    bool ReadHeader(PrivateHyperFile* file, VLMImageFilter* filter, int64_t version);
    bool ReadLines(PrivateHyperFile* file, VLMImageFilter* filter, int64_t version);

    VLMAlpha alpha_;
};
