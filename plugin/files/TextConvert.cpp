#include "files/TextConvert.h"

#include <cstdint>
#include <cstring>

namespace {

int HexDigitValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// At a backslash: "\u" and one to four hexadecimal digits give a unit. The text then goes on
// six characters after the backslash, however many digits there were, but never beyond the
// terminating NUL. Returns the number of bytes the escape takes, 0 when there is none.
size_t ScanEscape(const unsigned char* p, uint16_t* unit) {
    if (p[0] != '\\' || p[1] != 'u' || HexDigitValue(p[2]) < 0) {
        return 0;
    }
    unsigned value = 0;
    for (size_t i = 2; i < 6; ++i) {
        const int digit = HexDigitValue(p[i]);
        if (digit < 0) break;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    *unit = static_cast<uint16_t>(value);
    size_t taken = 2;
    while (taken < 6 && p[taken] != '\0') ++taken;
    return taken;
}

// A well-formed UTF-8 sequence at p (no overlong forms, no surrogates, at most U+10FFFF).
// Returns its length, 0 when the bytes form none.
size_t DecodeUtf8(const unsigned char* p, uint32_t* codePoint) {
    const unsigned char lead = p[0];
    size_t length;
    uint32_t value;
    uint32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        // A NUL is no continuation byte, so this never reads past the terminator.
        if ((p[i] & 0xC0) != 0x80) return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    *codePoint = value;
    return length;
}

A_UTF16Char* ToUtf16(const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    // No input sequence yields more units than it has bytes.
    A_UTF16Char* result = new A_UTF16Char[std::strlen(text) + 1];
    size_t out = 0;
    while (*p != '\0') {
        uint16_t unit;
        uint32_t codePoint;
        if (size_t taken = ScanEscape(p, &unit)) {
            result[out++] = unit;
            p += taken;
        } else if (*p < 0x80) {
            result[out++] = *p++;
        } else if (size_t length = DecodeUtf8(p, &codePoint)) {
            if (codePoint >= 0x10000) {
                codePoint -= 0x10000;
                result[out++] = static_cast<A_UTF16Char>(0xD800 | (codePoint >> 10));
                result[out++] = static_cast<A_UTF16Char>(0xDC00 | (codePoint & 0x3FF));
            } else {
                result[out++] = static_cast<A_UTF16Char>(codePoint);
            }
            p += length;
        } else {
            result[out++] = *p++;
        }
    }
    result[out] = 0;
    return result;
}

}  // namespace

A_UTF16Char* ConvertString(const char* text) { return ToUtf16(text); }

A_UTF16Char* ConvertStringUWord(const char* text) { return ToUtf16(text); }

void ConvertStringChar(const char* text, char* dest) {
    if (text == nullptr) {
        return;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    size_t out = 0;
    while (*p != '\0') {
        uint16_t unit;
        if (size_t taken = ScanEscape(p, &unit)) {
            dest[out++] = static_cast<char>(unit & 0xFF);
            p += taken;
        } else {
            dest[out++] = static_cast<char>(*p++);
        }
    }
    dest[out] = '\0';
}

std::string KeepBackslashes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint16_t unit;
        if (ScanEscape(reinterpret_cast<const unsigned char*>(text.c_str() + i), &unit) != 0) {
            out += "\\u005c";
        } else {
            out += text[i];
        }
    }
    return out;
}
