/*
 * Decides whether a composition, a layer's times or a footage file would be accepted, answering
 * with the text of a refusal or with nothing. Compositions and layer times are judged by integer
 * arithmetic widened to 64 bits, so no rounding blurs a limit. A footage file is judged by its
 * size and then by its extension, which picks an entry of a fixed signature table to compare with
 * the bytes at its start. The first check that fails gives the reason.
 */
#include "simhost/HostLimits.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numeric>
#include <vector>

#include "simhost/Utf8Path.h"

namespace simhost {

namespace {

constexpr A_long kMinCompSize = 4;
constexpr A_long kMaxCompSize = 30000;
constexpr std::int64_t kMaxCompSeconds = 10800;

// Whether lo <= num / den <= hi for a ratio with a positive denominator, without division.
bool RatioWithin(const A_Ratio& r, std::int64_t lo_num, std::int64_t lo_den, std::int64_t hi_num,
                 std::int64_t hi_den) {
    const std::int64_t num = r.num;
    const std::int64_t den = r.den;
    // Cross-multiplying keeps the comparison exact, and 32-bit terms times these small bounds fit
    // in 64 bits. A pixel aspect of 1/200 against the lower bound 1/100 compares 1 * 100 with 1 *
    // 200 and fails.
    return num * lo_den >= lo_num * den && num * hi_den <= hi_num * den;
}

std::string RatioText(const A_Ratio& r) {
    return std::to_string(r.num) + "/" + std::to_string(r.den);
}
std::string TimeText(const A_Time& t) {
    return std::to_string(t.value) + "/" + std::to_string(t.scale);
}

struct Signature {
    const char* extensions;                          // each with its dot, separated by spaces
    std::vector<std::vector<unsigned char>> starts;  // any one of them
    const char* format;
};

const std::vector<Signature>& Signatures() {
    // Built on the first call and kept until the program ends, so the pointers SignatureFor
    // returns stay valid. No start may be longer than the 8 bytes FootageFileUnreadable reads, or
    // it could never match.
    static const std::vector<Signature> signatures = {
        {".png", {{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}}, "PNG"},
        {".jpg .jpeg .jpe", {{0xFF, 0xD8, 0xFF}}, "JPEG"},
        {".tif .tiff",
         {{'I', 'I', 42, 0}, {'M', 'M', 0, 42}, {'I', 'I', 43, 0}, {'M', 'M', 0, 43}},
         "TIFF"},
        {".exr", {{0x76, 0x2F, 0x31, 0x01}}, "OpenEXR"},
        {".psd .psb", {{'8', 'B', 'P', 'S'}}, "PSD"},
        {".dpx", {{'S', 'D', 'P', 'X'}, {'X', 'P', 'D', 'S'}}, "DPX"},
        {".gif", {{'G', 'I', 'F', '8', '7', 'a'}, {'G', 'I', 'F', '8', '9', 'a'}}, "GIF"},
        {".bmp", {{'B', 'M'}}, "BMP"},
    };
    return signatures;
}

std::string LowerExtension(const std::string& utf8_path) {
    const std::string name = FileNameOf(utf8_path);
    const std::size_t dot = name.find_last_of('.');
    // The last dot counts and stays in the result: "shot.v2.PNG" ends up as ".png". A name without
    // a dot gives an empty text, for which SignatureFor finds no entry.
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

const Signature* SignatureFor(const std::string& ext) {
    if (ext.empty()) {
        return nullptr;
    }
    for (const Signature& signature : Signatures()) {
        // The spaces at both ends make whole extensions match: ".jpe" is found as an entry of its
        // own, while ".jp" is not found inside ".jpg".
        const std::string list = std::string(" ") + signature.extensions + " ";
        if (list.find(" " + ext + " ") != std::string::npos) {
            return &signature;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> CompositionOutsideLimits(A_long width, A_long height,
                                                    const A_Ratio& pixel_aspect,
                                                    const A_Time& duration,
                                                    const A_Ratio& frame_rate) {
    if (width < kMinCompSize || width > kMaxCompSize || height < kMinCompSize ||
        height > kMaxCompSize) {
        return "a composition of " + std::to_string(width) + "x" + std::to_string(height) +
               " pixels: width and height must be 4 to 30000";
    }
    if (!RatioWithin(pixel_aspect, 1, 100, 100, 1)) {
        return "a composition of pixel aspect " + RatioText(pixel_aspect) +
               ": it must be 0.01 to 100";
    }
    if (!RatioWithin(frame_rate, 1, 1, 999, 1)) {
        return "a composition of " + RatioText(frame_rate) +
               " frames per second: the frame rate must be 1 to 999";
    }
    // Compares the value with 10800 * scale instead of dividing; the product needs 64 bits for
    // large scales. At scale 30 the bound is 324000, so 324000/30 passes and 324001/30 is refused.
    // A positive value on a zero scale is refused too, since its bound is 0.
    if (duration.value <= 0 || static_cast<std::int64_t>(duration.value) >
                                   kMaxCompSeconds * static_cast<std::int64_t>(duration.scale)) {
        return "a composition of duration " + TimeText(duration) +
               ": it must be above 0 and at most 10800 s";
    }
    return std::nullopt;
}

std::optional<std::string> LayerTimesOutsideLimits(const A_Time& in_point, const A_Time& duration) {
    if (duration.value < 0) {
        return "a layer duration of " + TimeText(duration) + ": below zero";
    }
    // Both on the scale they share, as the host keeps a layer's times.
    const std::uint64_t scale = std::lcm<std::uint64_t>(in_point.scale, duration.scale);
    constexpr std::int64_t kMin = std::numeric_limits<A_long>::min();
    constexpr std::int64_t kMax = std::numeric_limits<A_long>::max();
    if (scale > std::numeric_limits<A_u_long>::max()) {
        return "a layer in point of " + TimeText(in_point) + " and duration of " +
               TimeText(duration) + ": no 32-bit time scale holds both";
    }
    // Both scales must be non-zero, as they are divisors. An in point of 1/24 and a duration of
    // 10/30 share the scale 120, giving 5 and 40, so the out point is 45/120.
    const std::int64_t in = static_cast<std::int64_t>(in_point.value) *
                            static_cast<std::int64_t>(scale / in_point.scale);
    const std::int64_t length = static_cast<std::int64_t>(duration.value) *
                                static_cast<std::int64_t>(scale / duration.scale);
    if (in < kMin || in > kMax || length > kMax || in + length > kMax) {
        return "a layer in point of " + TimeText(in_point) + " and duration of " +
               TimeText(duration) + ": its in and out points do not fit a 32-bit time";
    }
    return std::nullopt;
}

std::optional<std::string> FootageFileUnreadable(const std::string& utf8_path) {
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(utf8_path);
    // A missing file or a folder is not a regular file, so it is not called empty here.
    if (std::filesystem::is_regular_file(path, error) &&
        std::filesystem::file_size(path, error) == 0 && !error) {
        return "the file \"" + utf8_path + "\" is empty (0 bytes)";
    }
    const Signature* signature = SignatureFor(LowerExtension(utf8_path));
    if (signature == nullptr) {
        return std::nullopt;
    }
    // A file the host cannot open now (no descriptor to spare, no permission) is not judged by
    // its content: the importer says what it says when it reads the file.
    std::ifstream file(path, std::ios::binary);
    unsigned char start[8] = {};
    file.read(reinterpret_cast<char*>(start), sizeof start);
    const std::size_t got = static_cast<std::size_t>(file.gcount());
    // Reading a file shorter than 8 bytes also sets the stream's failure state, so the byte count
    // decides: with 1 to 7 bytes the comparison still goes ahead, and a 5-byte .png is refused
    // because its signature needs 8.
    if (!file && got == 0) {
        return std::nullopt;
    }
    for (const std::vector<unsigned char>& expected : signature->starts) {
        if (got >= expected.size() && std::equal(expected.begin(), expected.end(), start)) {
            return std::nullopt;
        }
    }
    return "the file \"" + utf8_path + "\" is named as " + signature->format +
           " but does not start as one";
}

}  // namespace simhost
