#include "PngWriter.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace simhost_cli {

bool WriteFramePng(const simhost::FrameWorld& frame, const std::string& path, std::string* error) {
    if (frame.Width() <= 0 || frame.Height() <= 0) {
        *error = "the frame is empty (" + std::to_string(frame.Width()) + "x" +
                 std::to_string(frame.Height()) + ")";
        return false;
    }
    const auto width = static_cast<std::size_t>(frame.Width());
    const auto height = static_cast<std::size_t>(frame.Height());
    std::vector<unsigned char> rgba(width * height * 4);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const PF_Pixel& p = frame.Pixel(static_cast<A_long>(x), static_cast<A_long>(y));
            unsigned char* out = &rgba[(y * width + x) * 4];
            out[0] = p.red;
            out[1] = p.green;
            out[2] = p.blue;
            out[3] = p.alpha;
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        *error = "cannot write " + path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace simhost_cli
