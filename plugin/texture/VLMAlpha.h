// Interprets the alpha-channel chunks (599, the group 110100 and the layers 501 inside it) and
// turns what the layer handler decodes into one-byte alpha values for the image. While reading,
// every channel reaches the image as channel 0: one InitAlphaChannel, then that channel's
// SetAlphaPixel calls. While writing, the channels are fetched as 0, 1, 2, ...
#pragma once

#include <cstdint>

#include "container/Chunk.h"
#include "texture/VLMPaintLayer.h"

class VLMAlpha : public Chunk {
  public:
    VLMAlpha();

    VLMAlpha(const VLMAlpha&) = delete;
    VLMAlpha& operator=(const VLMAlpha&) = delete;

    bool HandleSubChunk(PrivateHyperFile* file, int64_t id, int64_t version) override;
    void Write(PrivateHyperFile* file) override;

    // Records mode as the colour mode of the layer being read and announces the channel.
    virtual int Init(PrivateHyperFile* file, int64_t width, int64_t height, int64_t mode);
    // Converts the line in place to one byte a pixel by the recorded colour mode and hands it
    // to the image. Returns 1.
    virtual int SetPixelCount(PrivateHyperFile* file, int64_t x, int64_t y, int64_t count,
                              unsigned char* data, int64_t step);
    // 2: alpha channels are written as one-byte grey layers.
    virtual int64_t GetColorMode(PrivateHyperFile* file);
    // The image's alpha values of the current channel.
    virtual void GetPixelCount(PrivateHyperFile* file, int64_t x, int64_t y, int64_t count,
                               unsigned char* data);

    VLMPaintLayer& GetLayer() { return layer_; }
    int64_t GetChannel() const { return channel_; }
    int64_t GetLayerColorMode() const { return colorMode_; }

  private:
    VLMPaintLayer layer_;
    int64_t channel_;
    int64_t colorMode_;
    int64_t groupDepth_;  // groups 110100 open around the one being read
};
