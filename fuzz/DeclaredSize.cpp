#include "DeclaredSize.h"

#include <algorithm>

#include "aeio/ExampleVLMImage.h"
#include "texture/VLMImageFilter.h"

namespace fuzz {

namespace {

// A header with a side longer than the footage's bitmap takes is refused before anything is
// allocated (ExampleVLMImage::Init), so such inputs cost nothing and stay in.
constexpr std::int64_t kLargestSide = ExampleVLMImage::kMaxSide;
constexpr std::uint64_t kBytesPerPixel = 8;

// Every header the reader hands its image goes through Init before the bitmap is sized, so
// this image sees each declared size first. It owns no bitmap, so it allocates nothing, and it
// accepts every header so that a later, larger one is seen too; once one is above the budget
// the answer is known and reading stops.
class SizeProbe : public ExampleVLMImage {
  public:
    SizeProbe() : ExampleVLMImage(nullptr) {}

    int Init(std::int64_t width, std::int64_t height, std::int64_t mode) override {
        ExampleVLMImage::Init(width, height, mode);
        largest_ = std::max(largest_, BitmapBytes(width, height));
        return largest_ > kTextureBudgetBytes ? 0 : 1;
    }

    std::uint64_t Largest() const { return largest_; }

  private:
    static std::uint64_t BitmapBytes(std::int64_t width, std::int64_t height) {
        if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
            return 0;
        }
        return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) *
               kBytesPerPixel;
    }

    std::uint64_t largest_ = 0;
};

}  // namespace

std::uint64_t DeclaredBitmapBytes(const std::string& path) {
    SizeProbe probe;
    VLMImageFilter reader;
    reader.LoadImage(path.c_str(), &probe);
    return probe.Largest();
}

}  // namespace fuzz
