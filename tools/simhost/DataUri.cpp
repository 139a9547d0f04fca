/*
 * Turns 8-bit samples into text that a page can embed: PngDataUri checks the dimensions against
 * the buffer, has the PNG made in memory and passes its bytes through Base64.
 */
#include "DataUri.h"

#include "PngOutput.h"

namespace simhost_cli {

std::string Base64(const std::vector<unsigned char>& bytes) {
    static const char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t at = 0;
    for (; at + 3 <= bytes.size(); at += 3) {
        const unsigned group = (bytes[at] << 16) | (bytes[at + 1] << 8) | bytes[at + 2];
        out += kDigits[(group >> 18) & 63];
        out += kDigits[(group >> 12) & 63];
        out += kDigits[(group >> 6) & 63];
        out += kDigits[group & 63];
    }
    const std::size_t rest = bytes.size() - at;
    if (rest > 0) {
        // Missing bytes count as zero bits: the single byte 77 gives digits 19 and 16, so "TQ==".
        const unsigned group = (bytes[at] << 16) | (rest == 2 ? bytes[at + 1] << 8 : 0);
        out += kDigits[(group >> 18) & 63];
        out += kDigits[(group >> 12) & 63];
        out += rest == 2 ? kDigits[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string PngDataUri(int width, int height, int channels,
                       const std::vector<unsigned char>& samples) {
    std::vector<unsigned char> png;
    // EncodePng gets a bare pointer without a length, so the count must match first: 2 by 2 RGB
    // needs 12 samples.
    if (width <= 0 || height <= 0 ||
        samples.size() != static_cast<std::size_t>(width) * height * channels ||
        !EncodePng(width, height, channels, samples.data(), &png)) {
        return std::string();
    }
    return "data:image/png;base64," + Base64(png);
}

}  // namespace simhost_cli
