/*
 * Copies a frame pixel by pixel into one tightly packed RGBA buffer and hands it to WritePngFile.
 * Size checks come first, so nothing is allocated or written for a frame they reject. On failure
 * *error is assigned without a null test, so callers must pass a string; on success it is left as
 * it was.
 */
#include "PngWriter.h"

#include <vector>

#include "PngOutput.h"

namespace simhost_cli {

bool WriteFramePng(const simhost::FrameWorld& frame, const std::string& path, std::string* error) {
    if (frame.Width() <= 0 || frame.Height() <= 0) {
        *error = "the frame is empty (" + std::to_string(frame.Width()) + "x" +
                 std::to_string(frame.Height()) + ")";
        return false;
    }
    const auto width = static_cast<std::size_t>(frame.Width());
    const auto height = static_cast<std::size_t>(frame.Height());
    // A row's byte count must not exceed 0x7FFFFFFF: 536870911 pixels make 2147483644 bytes and
    // pass, one pixel more is refused.
    if (width * 4 > 0x7FFFFFFF) {
        *error = "the frame is too wide for a PNG row (" + std::to_string(width) + " pixels)";
        return false;
    }
    std::vector<unsigned char> rgba(width * height * 4);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const PF_Pixel p = frame.Argb8(static_cast<A_long>(x), static_cast<A_long>(y));
            // Rows follow each other without padding: in a frame 10 pixels wide, the pixel at x 2,
            // y 1 starts at byte 48. Alpha moves to the last place, and the channel values are
            // copied unchanged.
            unsigned char* out = &rgba[(y * width + x) * 4];
            out[0] = p.red;
            out[1] = p.green;
            out[2] = p.blue;
            out[3] = p.alpha;
        }
    }
    std::string why;
    if (!WritePngFile(path, static_cast<int>(width), static_cast<int>(height), 4, rgba.data(),
                      &why)) {
        *error = "cannot write " + path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace simhost_cli
