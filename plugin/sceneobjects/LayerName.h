// The name a builder gives the host layer of a scene object: the object's own name, or, for an
// object without one, a fixed default converted for as long as the builder needs it.
#pragma once

#include <memory>

#include "HostSDK.h"
#include "files/TextConvert.h"

class LayerName {
  public:
    LayerName(const A_UTF16Char* own, const char* fallback)
        : converted_(own == nullptr ? ConvertString(fallback) : nullptr),
          text_(own != nullptr ? own : converted_.get()) {}

    const A_UTF16Char* Text() const { return text_; }

  private:
    std::unique_ptr<A_UTF16Char[]> converted_;
    const A_UTF16Char* text_;
};
