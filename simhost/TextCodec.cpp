/*
 * Converts text between UTF-8, UTF-16 and 8-bit bytes of unknown encoding. DecodeUtf8 is the one
 * strict reader and AppendUtf8 the one writer; the other conversions are loops around them. Bad
 * input never makes a conversion fail: it is replaced or read byte by byte, so there is always a
 * text to show.
 */
#include "simhost/TextCodec.h"

#include <cstdint>
#include <cstring>

namespace simhost {

namespace {

// Does no checking, so callers pass real code points. U+00E9 takes two bytes: 0xC0 | 3 = 0xC3,
// then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::size_t DecodeUtf8(std::string_view bytes, std::size_t i, char32_t* code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char b0 = byte(i);
    std::size_t len;
    char32_t c;
    // The smallest code point that needs this length. The bytes C0 80 decode to 0, which is below
    // 0x80, and are turned down as overlong.
    char32_t min;
    if (b0 < 0x80) {
        *code = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        c = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        c = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        c = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this test also keeps the loop below
    // inside bytes.
    if (i + len > bytes.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    *code = c;
    return len;
}

std::string Utf16ToUtf8(const A_UTF16Char* text) {
    std::string out;
    if (text == nullptr) {
        return out;
    }
    for (std::size_t i = 0; text[i] != 0; ++i) {
        char32_t c = text[i];
        // Looking at text[i + 1] stays inside the text: text[i] is not zero, so the next unit is
        // at worst the terminator, which fails the range test. D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = U+1F600.
        if (c >= 0xD800 && c <= 0xDBFF && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c;
        std::size_t len = DecodeUtf8(text, i, &c);
        // Taking exactly one byte keeps the loop moving and lets decoding resume at the very next
        // byte.
        if (len == 0) {
            c = static_cast<unsigned char>(text[i]);
            len = 1;
        }
        // The reverse of the joining in Utf16ToUtf8: U+1F600 leaves 0xF600, whose top part 0x3D
        // gives D83D and low part 0x200 gives DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += len;
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c;
        std::size_t len = DecodeUtf8(bytes, i, &c);
        if (len == 0) {
            return false;
        }
        i += len;
    }
    return true;
}

// The choice is made for the whole text: a single invalid byte makes even the valid sequences
// around it be read byte by byte. C3 A9 alone stays one character, while C3 A9 FF becomes three.
std::string EightBitToUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    for (char b : bytes) {
        // The cast matters where char is signed: without it a byte from 0x80 up would widen to a
        // huge code point.
        AppendUtf8(out, static_cast<unsigned char>(b));
    }
    return out;
}

std::string BoundedText(const char* text, std::size_t max_len) {
    if (text == nullptr) {
        return std::string();
    }
    // The search stops at max_len, so a field filled to its last byte without a zero is not read
    // past its end.
    const void* end = std::memchr(text, 0, max_len);
    std::size_t len = end ? static_cast<const char*>(end) - text : max_len;
    return std::string(text, len);
}

std::string FourCharCode(A_long code) {
    // Unsigned, so the shifts bring in no sign bits. 0x41424344 gives "ABCD".
    const auto u = static_cast<std::uint32_t>(code);
    const char bytes[4] = {static_cast<char>(u >> 24), static_cast<char>(u >> 16),
                           static_cast<char>(u >> 8), static_cast<char>(u)};
    return EightBitToUtf8(std::string_view(bytes, 4));
}

}  // namespace simhost
