// The pixel size an image file declares in its header, read without decoding the image: PNG,
// JPEG, TIFF, OpenEXR, PSD, DPX, TGA and BMP. The preflight compares it with the composition the
// footage is used in.
#pragma once

#include <string>

namespace preflight {

struct ImageHeader {
    enum class Status {
        kSize,           // format and size read
        kUnknownFormat,  // not one of the formats above (the size is not known)
        kUnreadable,     // the file cannot be read, or its header is cut short or wrong
    };
    Status status = Status::kUnknownFormat;
    std::string format;  // "PNG", "JPEG", ...; empty when unknown
    long width = 0;      // pixels
    long height = 0;
    std::string problem;  // why it is unreadable
};

// Reads the header of the file at utf8_path. A TGA file is known by its extension (.tga), the
// others by their signature.
ImageHeader ReadImageHeader(const std::string& utf8_path);

}  // namespace preflight
