// The body shared by the two texture-loading targets: the bytes as a paint-texture file,
// loaded with VLMImageFilter::LoadImage into an ExampleVLMImage over a BaseBitmap.
//
// Checked besides what the sanitizers see: the load succeeds exactly when the container's
// error code is 0, and that code is one a reader can leave; every line the reader hands the
// image is as long as its count and step claim; and a bitmap the load left behind (when it is
// small) survives being written with SaveImage and read back unchanged.
//
// A texture whose declared size is above the targets' memory budget (DeclaredSize.h) is not
// loaded.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// False when the input was skipped for its declared size.
bool LoadTexture(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
