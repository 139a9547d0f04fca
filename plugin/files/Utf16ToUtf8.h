// The one UTF-16 to UTF-8 encoder of the plug-in. Surrogate pairs are joined into one code
// point; what becomes of a surrogate without its partner is the caller's rule, stated where it
// calls.
#pragma once

#include <cstdint>

#include "HostSDK.h"

enum class LoneSurrogate {
    kReplace,  // becomes U+FFFD
    kFail,     // ends the conversion with false
};

// Hands each byte of the UTF-8 form of the zero-terminated text to put (a callable taking a
// char and returning false to stop). False when put stopped, or at a lone surrogate under
// kFail; the bytes handed over until then stay with the caller. A null text gives no bytes.
template <class Put>
bool EncodeUtf8(const A_UTF16Char* text, LoneSurrogate lone, Put&& put) {
    if (text == nullptr) {
        return true;
    }
    for (const A_UTF16Char* p = text; *p != 0; ++p) {
        uint32_t codePoint = *p;
        const bool high = codePoint >= 0xD800 && codePoint <= 0xDBFF;
        const bool low = codePoint >= 0xDC00 && codePoint <= 0xDFFF;
        if (high && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (high || low) {
            if (lone == LoneSurrogate::kFail) {
                return false;
            }
            codePoint = 0xFFFD;
        }
        bool fits;
        if (codePoint < 0x80) {
            fits = put(static_cast<char>(codePoint));
        } else if (codePoint < 0x800) {
            fits = put(static_cast<char>(0xC0 | (codePoint >> 6))) &&
                   put(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else if (codePoint < 0x10000) {
            fits = put(static_cast<char>(0xE0 | (codePoint >> 12))) &&
                   put(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F))) &&
                   put(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else {
            fits = put(static_cast<char>(0xF0 | (codePoint >> 18))) &&
                   put(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F))) &&
                   put(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F))) &&
                   put(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
        if (!fits) {
            return false;
        }
    }
    return true;
}
