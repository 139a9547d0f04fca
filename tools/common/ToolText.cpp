/*
 * Decodes UTF-8 one sequence at a time, both to check whole strings and to escape what a terminal
 * might act on. Sequence judges the bytes at one position and returns how far to step. IsValidUtf8
 * stops at the first 0, while Printable escapes that one byte, moves on by one and tries again.
 */
#include "ToolText.h"

#include <cstdint>
#include <cstdio>

namespace {

// The length of the well-formed UTF-8 sequence at text[at], and its code point; 0 when the
// bytes there form none.
size_t Sequence(const std::string& text, size_t at, uint32_t* codePoint) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    }
    size_t length;
    uint32_t value;
    uint32_t least;
    // C0 and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so these leads
    // are refused below, as are stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        // For the bytes E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // E0 80 80 decodes to 0, under the least of 0x800 for three bytes, and is refused as overlong.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    *codePoint = value;
    return length;
}

std::string Escape(const char* format, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

bool IsValidUtf8(const std::string& text) {
    uint32_t codePoint = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = Sequence(text, at, &codePoint);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string Printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    uint32_t codePoint = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = Sequence(text, at, &codePoint);
        if (length == 0) {
            out += Escape("\\x%02X", static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        if (codePoint < 0x20 || codePoint == 0x7F) {
            out += Escape("\\x%02X", codePoint);
        } else if (codePoint >= 0x80 && codePoint <= 0x9F) {
            out += Escape("\\u%04X", codePoint);
        } else {
            out.append(text, at, length);
        }
        at += length;
    }
    return out;
}
