// vlmtool: make, inspect and look at paint-texture files (.vlm) without the host.
//
//   vlmtool info FILE            texture header, alpha channels and chunk tree
//   vlmtool decode FILE OUT.png  the texture as an 8-bit PNG
//   vlmtool encode IN.png OUT.vlm  a PNG as a texture
//
// Exit codes: 0 done, 1 a file could not be read or written, 2 wrong usage.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "PngFile.h"
#include "TextureInfo.h"
#include "ToolImage.h"
#include "ToolProcess.h"
#include "texture/VLMImageFilter.h"

namespace {

constexpr int kDone = 0;
constexpr int kBadFile = 1;
constexpr int kUsage = 2;

const char kUsageText[] =
    "usage: vlmtool info FILE\n"
    "       vlmtool decode FILE OUT.png\n"
    "       vlmtool encode IN.png OUT.vlm\n"
    "       vlmtool --help\n";

const char kHelpText[] =
    "vlmtool - make, inspect and look at paint-texture files (.vlm)\n"
    "\n"
    "  info FILE\n"
    "      Prints the texture's size, colour mode and number of alpha channels, then its\n"
    "      chunk tree, one chunk a line, indented by depth: the id (a quoted four-character\n"
    "      code when it is one, else decimal), v<version> and @<offset of its start record>.\n"
    "      A damaged file prints what could be read, then 'error <code> at offset <n>'.\n"
    "  decode FILE OUT.png\n"
    "      Writes the texture as an 8-bit PNG: colour mode 2 as grey, 4 as RGB, with the\n"
    "      first alpha channel when there is one. Pixels that no line wrote are 0.\n"
    "  encode IN.png OUT.vlm\n"
    "      Writes an 8-bit PNG (grey, grey + alpha, RGB, RGBA; palettes and transparency\n"
    "      are expanded, 16-bit samples keep their high bytes) as a texture: grey as colour\n"
    "      mode 2, colour as mode 4, PNG alpha as one alpha channel.\n"
    "\n"
    "Exit codes: 0 done, 1 a file could not be read or written, 2 wrong usage.\n";

// Why the container stopped, in words.
std::string Cause(int64_t error) {
    switch (error) {
        case 1:
            return "the file ends early or cannot be read (error 1)";
        case -4:
            return "a chunk end was read while writing (error -4)";
        case -7:
            return "texture data that cannot be read: an unknown chunk version or colour mode, "
                   "a pixel line no buffer could hold, or no memory (error -7)";
        case -100:
            return "not a texture file, or a value of the wrong type (error -100)";
        case -103:
            return "a value where a chunk was expected (error -103)";
        default:
            return "error " + std::to_string(error);
    }
}

int Fail(const std::string& file, const std::string& why) {
    std::fprintf(stderr, "vlmtool: %s: %s\n", file.c_str(), why.c_str());
    return kBadFile;
}

int Info(const std::string& path) {
    const TextureInfo info = InspectTexture(path);
    if (!info.opened && info.error == 0) {
        return Fail(path, "cannot open the file");
    }
    std::fputs(ChunkTreeText(info).c_str(), stdout);
    if (info.error != 0) {
        std::fprintf(stderr, "vlmtool: %s: %s\n", path.c_str(), Cause(info.error).c_str());
        return kBadFile;
    }
    return kDone;
}

int Decode(const std::string& path, const std::string& out) {
    ToolImage image;
    VLMImageFilter filter;
    if (filter.LoadImage(path.c_str(), &image) == 0) {
        const int64_t error = filter.container.GetError();
        if (image.TooLarge()) {
            return Fail(path, "a texture of " + std::to_string(image.Width()) + " x " +
                                  std::to_string(image.Height()) + " pixels is too large");
        }
        return Fail(path, error == 0 ? "cannot open the file" : Cause(error));
    }
    if (image.Width() <= 0 || image.Height() <= 0) {
        return Fail(path, "a texture of " + std::to_string(image.Width()) + " x " +
                              std::to_string(image.Height()) + " pixels cannot be a PNG");
    }
    if (image.Mode() != kVLMModeGrey && image.Mode() != kVLMModeRGB) {
        return Fail(path, "colour mode " + std::to_string(image.Mode()) +
                              " cannot be a PNG (only 2, grey, and 4, RGB)");
    }
    PngPixels png;
    png.width = image.Width();
    png.height = image.Height();
    const int colour = static_cast<int>(image.SamplesPerPixel());
    png.channels = colour + (image.HasAlpha() ? 1 : 0);
    if (!image.HasAlpha()) {
        png.samples = image.Colour();
    } else {
        const size_t pixels = static_cast<size_t>(png.width * png.height);
        png.samples.resize(pixels * png.channels);
        const uint8_t* in = image.Colour().data();
        uint8_t* o = png.samples.data();
        for (size_t i = 0; i < pixels; ++i) {
            for (int k = 0; k < colour; ++k) *o++ = *in++;
            *o++ = image.Alpha()[i];
        }
    }
    std::string error;
    if (!WritePng(out, png, &error)) {
        return Fail(out, "cannot write the PNG: " + error);
    }
    return kDone;
}

int Encode(const std::string& in, const std::string& out) {
    PngPixels png;
    std::string error;
    if (!ReadPng(in, &png, &error)) {
        return Fail(in, error);
    }
    if (png.reduced16) {
        std::fprintf(stderr, "vlmtool: warning: %s has 16-bit samples; keeping their high bytes\n",
                     in.c_str());
    }
    const bool alpha = png.channels == 2 || png.channels == 4;
    const int colour = png.channels - (alpha ? 1 : 0);
    ToolImage image;
    if (!image.Reset(png.width, png.height, colour == 1 ? kVLMModeGrey : kVLMModeRGB, alpha)) {
        return Fail(in, "too large to be a texture");
    }
    const size_t pixels = static_cast<size_t>(png.width * png.height);
    const uint8_t* p = png.samples.data();
    uint8_t* c = image.Colour().data();
    for (size_t i = 0; i < pixels; ++i) {
        for (int k = 0; k < colour; ++k) *c++ = *p++;
        if (alpha) image.Alpha()[i] = *p++;
    }
    VLMImageFilter filter;
    if (filter.SaveImage(out.c_str(), &image) == 0) {
        const int64_t code = filter.container.GetError();
        return Fail(out, code == 0
                             ? "cannot create the file"
                             : "cannot write the texture (error " + std::to_string(code) + ")");
    }
    return kDone;
}

int Usage() {
    std::fputs(kUsageText, stderr);
    return kUsage;
}

int Run(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(kHelpText, stdout);
            return kDone;
        }
    }
    if (args.empty()) {
        return Usage();
    }
    const std::string& command = args[0];
    if (command == "info" && args.size() == 2) {
        return Info(args[1]);
    }
    if (command == "decode" && args.size() == 3) {
        return Decode(args[1], args[2]);
    }
    if (command == "encode" && args.size() == 3) {
        return Encode(args[1], args[2]);
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv) {
    tool_process::UseBinaryStandardStreams();
    try {
        return Run(tool_process::Arguments(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vlmtool: %s\n", e.what());
        return kBadFile;
    }
}
