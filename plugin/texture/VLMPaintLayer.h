// Interprets the content of one layer chunk (501): the layer header 'VlLy' and the pixel lines
// 'VlVx'. It does not know what the pixels are for and hands everything it decodes to its
// owner, the alpha-channel handler.
#pragma once

#include <cstdint>

#include "container/Chunk.h"

class VLMAlpha;

class VLMPaintLayer : public Chunk {
  public:
    VLMPaintLayer();

    bool HandleSubChunk(PrivateHyperFile* file, int64_t id, int64_t version) override;
    void Write(PrivateHyperFile* file) override;

    // Passed unchanged to the owner; 0 (or nothing) without one.
    virtual int Init(PrivateHyperFile* file, int64_t width, int64_t height, int64_t mode);
    virtual int SetPixelCount(PrivateHyperFile* file, int64_t x, int64_t y, int64_t count,
                              unsigned char* data, int64_t step);
    virtual int64_t GetColorMode(PrivateHyperFile* file);
    virtual void GetPixelCount(PrivateHyperFile* file, int64_t x, int64_t y, int64_t count,
                               unsigned char* data);

    void SetOwner(VLMAlpha* owner) { owner_ = owner; }
    VLMAlpha* GetOwner() const { return owner_; }
    // Value 1 of the last layer header read (or the mode last written).
    int64_t GetLayerColorMode() const { return colorMode_; }

  private:
    bool ReadHeader(PrivateHyperFile* file, int64_t version);
    bool ReadLines(PrivateHyperFile* file, int64_t version);

    int64_t colorMode_;
    VLMAlpha* owner_;
};
