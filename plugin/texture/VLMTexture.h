// Interprets the content of the texture chunk (502): the texture header 'VlTx', the colour pixel
// lines 'VlVx' and the alpha channels 599; and writes them.
#pragma once

#include "container/Chunk.h"
#include "texture/VLMAlpha.h"

class VLMImageFilter;

class VLMTexture : public Chunk {
  public:
    bool HandleSubChunk(PrivateHyperFile* file, long id, long version) override;
    void Write(PrivateHyperFile* file) override;

    VLMAlpha& GetAlpha() { return alpha_; }

  private:
    bool ReadHeader(PrivateHyperFile* file, VLMImageFilter* filter, long version);
    bool ReadLines(PrivateHyperFile* file, VLMImageFilter* filter, long version);

    VLMAlpha alpha_;
};
