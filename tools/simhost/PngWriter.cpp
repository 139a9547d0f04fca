#include "PngWriter.h"

#include <filesystem>
#include <fstream>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include "stb_image_write.h"

namespace simhost_cli {

namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool WriteFramePng(const simhost::FrameWorld& frame, const std::string& path, std::string* error) {
    if (frame.Width() <= 0 || frame.Height() <= 0) {
        *error = "the frame is empty (" + std::to_string(frame.Width()) + "x" +
                 std::to_string(frame.Height()) + ")";
        return false;
    }
    const auto width = static_cast<std::size_t>(frame.Width());
    const auto height = static_cast<std::size_t>(frame.Height());
    if (width * 4 > 0x7FFFFFFF) {
        *error = "the frame is too wide for a PNG row (" + std::to_string(width) + " pixels)";
        return false;
    }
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
    std::vector<unsigned char> encoded;
    if (!stbi_write_png_to_func(AppendBytes, &encoded, static_cast<int>(width),
                                static_cast<int>(height), 4, rgba.data(),
                                static_cast<int>(width * 4))) {
        *error = "cannot write " + path + ": out of memory";
        return false;
    }
    // The name is UTF-8 on every system (Windows opens it by its UTF-16 form).
    std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(reinterpret_cast<const char*>(encoded.data()),
                  static_cast<std::streamsize>(encoded.size()));
        out.close();
    }
    if (!out) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace simhost_cli
