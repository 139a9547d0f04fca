/*
 * Finds the pixel size an image declares from its leading bytes, without decoding any pixels.
 * ReadImageHeader loads up to 64 KiB, picks the format by signature or, for TGA, by extension, and
 * passes the bytes to that format's reader. The readers end in Sized when they found a width and a
 * height and in Broken when they did not, so a failure comes back as a status with a sentence
 * saying why. Tiff alone goes back to the open stream, since its directory may lie beyond the
 * bytes loaded.
 */
#include "ImageHeader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "simhost/Utf8Path.h"

namespace preflight {

namespace {

// Enough for every header below but JPEG's and TIFF's, which are read further as needed.
constexpr std::size_t kHeadBytes = 64 * 1024;

std::uint32_t Be32(const unsigned char* p) {
    // Each shifted byte is widened to 32 bits first; as a plain int, a top byte of 0x80 or more
    // would be shifted into the sign bit.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}
std::uint32_t Le32(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) |
           p[0];
}
std::uint16_t Be16(const unsigned char* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>((p[1] << 8) | p[0]);
}

// Common end of the readers: a side of zero or less becomes kUnreadable with both numbers quoted,
// so a kSize result has both sides above zero. Where long has 32 bits, an unsigned field of 2^31
// or more arrives negative and is refused the same way.
ImageHeader Sized(const char* format, long width, long height) {
    ImageHeader header;
    header.format = format;
    if (width <= 0 || height <= 0) {
        header.status = ImageHeader::Status::kUnreadable;
        header.problem = std::string("its ") + format + " header declares " +
                         std::to_string(width) + " x " + std::to_string(height) + " pixels";
        return header;
    }
    header.status = ImageHeader::Status::kSize;
    header.width = width;
    header.height = height;
    return header;
}

ImageHeader Broken(const char* format, const std::string& why) {
    ImageHeader header;
    header.status = ImageHeader::Status::kUnreadable;
    header.format = format;
    header.problem = std::string("its ") + format + " header " + why;
    return header;
}

ImageHeader Png(const std::vector<unsigned char>& d) {
    // 24 bytes reach just past the height: the 8-byte signature, the chunk's length at 8, its name
    // at 12, the width at 16 and the height at 20. The size test comes first to keep the
    // comparison inside the buffer.
    if (d.size() < 24 || std::memcmp(&d[12], "IHDR", 4) != 0) return Broken("PNG", "is cut short");
    return Sized("PNG", static_cast<long>(Be32(&d[16])), static_cast<long>(Be32(&d[20])));
}

// Walks the marker segments that follow the two start bytes until a start of frame gives the size.
// The loop condition keeps a marker and its length field inside the buffer.
ImageHeader Jpeg(const std::vector<unsigned char>& d) {
    std::size_t at = 2;
    while (at + 4 <= d.size()) {
        if (d[at] != 0xFF) return Broken("JPEG", "has no marker where one belongs");
        const unsigned char marker = d[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone, with no length behind them; taking the next two bytes for a
        // length would make the walk jump astray.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const std::size_t length = Be16(&d[at + 2]);
        // Start of frame: every SOFn but DHT (C4), JPG (C8) and DAC (CC).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            // After the marker and the length come one byte of precision, the height at 5 and the
            // width at 7, so nine bytes must be there.
            if (at + 9 > d.size()) break;
            return Sized("JPEG", Be16(&d[at + 7]), Be16(&d[at + 5]));
        }
        if (marker == 0xD9 || marker == 0xDA) break;  // end of image or of the headers
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // ends at 20, where the next marker is expected.
        at += 2 + length;
    }
    return Broken("JPEG", "ends before its frame size");
}

ImageHeader Tiff(std::ifstream& in, const std::vector<unsigned char>& d) {
    const bool little = d[0] == 'I';
    auto u16 = [&](const unsigned char* p) { return little ? Le16(p) : Be16(p); };
    auto u32 = [&](const unsigned char* p) { return little ? Le32(p) : Be32(p); };
    const std::uint32_t ifd = u32(&d[4]);
    unsigned char count_bytes[2];
    // A file shorter than the first read left failbit set, and the seek would fail until that is
    // cleared.
    in.clear();
    in.seekg(ifd);
    if (!in.read(reinterpret_cast<char*>(count_bytes), 2)) return Broken("TIFF", "is cut short");
    const std::uint16_t count = u16(count_bytes);
    std::vector<unsigned char> entries(static_cast<std::size_t>(count) * 12);
    if (!in.read(reinterpret_cast<char*>(entries.data()),
                 static_cast<std::streamsize>(entries.size())))
        return Broken("TIFF", "is cut short");
    long width = -1, height = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* e = &entries[i * 12];
        const std::uint16_t tag = u16(e), type = u16(e + 2);
        // An entry is 12 bytes: tag, type, a 4-byte count and the value at 8. A 16-bit value (type
        // 3) fills the first two bytes of its field; read as 32 bits, a zero-padded big-endian
        // 1920 would come out as 1920 * 65536.
        const long value = type == 3 ? u16(e + 8) : static_cast<long>(u32(e + 8));
        if (tag == 256) width = value;
        if (tag == 257) height = value;
    }
    if (width < 0 || height < 0) return Broken("TIFF", "names no image width or length");
    return Sized("TIFF", width, height);
}

ImageHeader Exr(const std::vector<unsigned char>& d) {
    // Attributes after the magic and the version: name\0 type\0 size value.
    std::size_t at = 8;
    // Reads a string up to its NUL and moves at past it; with no NUL in the bytes loaded it
    // returns false and leaves at where it was.
    auto text = [&](std::string* out) {
        const auto end = std::find(d.begin() + static_cast<std::ptrdiff_t>(at), d.end(), 0);
        if (end == d.end()) return false;
        out->assign(d.begin() + static_cast<std::ptrdiff_t>(at), end);
        at = static_cast<std::size_t>(end - d.begin()) + 1;
        return true;
    };
    while (at < d.size()) {
        std::string name, type;
        if (!text(&name)) break;
        if (name.empty()) break;  // the end of the header
        if (!text(&type) || at + 4 > d.size()) break;
        const std::uint32_t size = Le32(&d[at]);
        at += 4;
        if (name == "dataWindow" && type == "box2i" && size == 16 && at + 16 <= d.size()) {
            const auto xmin = static_cast<std::int32_t>(Le32(&d[at]));
            const auto ymin = static_cast<std::int32_t>(Le32(&d[at + 4]));
            const auto xmax = static_cast<std::int32_t>(Le32(&d[at + 8]));
            const auto ymax = static_cast<std::int32_t>(Le32(&d[at + 12]));
            // Both corners belong to the window, hence the + 1: x from 0 to 1919 is 1920 wide.
            return Sized("OpenEXR", static_cast<long>(xmax) - xmin + 1,
                         static_cast<long>(ymax) - ymin + 1);
        }
        at += size;
    }
    return Broken("OpenEXR", "has no data window");
}

ImageHeader Dpx(const std::vector<unsigned char>& d) {
    if (d.size() < 780) return Broken("DPX", "is cut short");
    const bool big = d[0] == 'S';
    const std::uint32_t width = big ? Be32(&d[772]) : Le32(&d[772]);
    const std::uint32_t height = big ? Be32(&d[776]) : Le32(&d[776]);
    return Sized("DPX", static_cast<long>(width), static_cast<long>(height));
}

ImageHeader Bmp(const std::vector<unsigned char>& d) {
    if (d.size() < 26) return Broken("BMP", "is cut short");
    if (Le32(&d[14]) == 12) {  // the old OS/2 header: 16-bit sizes
        return Sized("BMP", Le16(&d[18]), Le16(&d[20]));
    }
    const auto height = static_cast<std::int32_t>(Le32(&d[22]));  // negative: top-down rows
    return Sized("BMP", static_cast<std::int32_t>(Le32(&d[18])),
                 height < 0 ? -static_cast<long>(height) : height);
}

// The path's characters are lowered but the extension's are not, so callers must pass it in lower
// case.
bool HasExtension(const std::string& path, const char* extension) {
    const std::size_t n = std::strlen(extension);
    if (path.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(path[path.size() - n + i])) != extension[i])
            return false;
    }
    return true;
}

}  // namespace

ImageHeader ReadImageHeader(const std::string& utf8_path) {
    ImageHeader unreadable;
    unreadable.status = ImageHeader::Status::kUnreadable;
    // Only a regular file: a FIFO or a device would hold the read forever.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(simhost::PathFromUtf8(utf8_path), ec)) {
        unreadable.problem = "it is no regular file";
        return unreadable;
    }
    std::ifstream in(simhost::PathFromUtf8(utf8_path), std::ios::binary);
    if (!in) {
        unreadable.problem = "it cannot be opened";
        return unreadable;
    }
    std::vector<unsigned char> d(kHeadBytes);
    in.read(reinterpret_cast<char*>(d.data()), static_cast<std::streamsize>(d.size()));
    // A short file ends in failbit too, so bad() is what tells a read error. Cutting d to the
    // bytes received lets the size tests below count real data.
    d.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        unreadable.problem = "it cannot be read";
        return unreadable;
    }
    // The length is passed apart because the TIFF signatures contain a NUL, where strlen would
    // stop.
    auto starts = [&](const char* magic, std::size_t n) {
        return d.size() >= n && std::memcmp(d.data(), magic, n) == 0;
    };
    if (starts("\x89PNG\r\n\x1a\n", 8)) return Png(d);
    if (starts("\xFF\xD8\xFF", 3)) return Jpeg(d);
    if (starts("II*\0", 4) || starts("MM\0*", 4))
        return d.size() < 8 ? Broken("TIFF", "is cut short") : Tiff(in, d);
    if (starts("\x76\x2F\x31\x01", 4)) return Exr(d);
    if (starts("8BPS", 4)) {
        if (d.size() < 26) return Broken("PSD", "is cut short");
        // PSD stores the height (at 14) ahead of the width (at 18).
        return Sized("PSD", static_cast<long>(Be32(&d[18])), static_cast<long>(Be32(&d[14])));
    }
    if (starts("SDPX", 4) || starts("XPDS", 4)) return Dpx(d);
    if (starts("BM", 2)) return Bmp(d);
    // Tried after the signatures, so a PNG that was named .tga is still read as a PNG.
    if (HasExtension(utf8_path, ".tga")) {
        if (d.size() < 18) return Broken("TGA", "is cut short");
        return Sized("TGA", Le16(&d[12]), Le16(&d[14]));
    }
    ImageHeader unknown;
    if (d.empty()) {
        unknown.status = ImageHeader::Status::kUnreadable;
        unknown.problem = "it is empty (0 bytes)";
    }
    return unknown;
}

}  // namespace preflight
