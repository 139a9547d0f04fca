// Interprets the content of one layer chunk (501): the layer header 'VlLy' and the pixel lines
// 'VlVx'. It does not know what the pixels are for and hands everything it decodes to its
// owner, the alpha-channel handler.
#pragma once

#include "container/Chunk.h"

class VLMAlpha;

class VLMPaintLayer : public Chunk {
  public:
    VLMPaintLayer();

    bool HandleSubChunk(PrivateHyperFile* file, long id, long version) override;
    void Write(PrivateHyperFile* file) override;

    // Passed unchanged to the owner; 0 (or nothing) without one.
    virtual int Init(PrivateHyperFile* file, long width, long height, long mode);
    virtual int SetPixelCount(PrivateHyperFile* file, long x, long y, long count,
                              unsigned char* data, long step);
    virtual long GetColorMode(PrivateHyperFile* file);
    virtual void GetPixelCount(PrivateHyperFile* file, long x, long y, long count,
                               unsigned char* data);

    void SetOwner(VLMAlpha* owner) { owner_ = owner; }
    VLMAlpha* GetOwner() const { return owner_; }
    // Value 1 of the last layer header read (or the mode last written).
    long GetLayerColorMode() const { return colorMode_; }

  private:
    bool ReadHeader(PrivateHyperFile* file, long version);
    bool ReadLines(PrivateHyperFile* file, long version);

    long colorMode_;
    VLMAlpha* owner_;
};
