// Text conversions between what the plug-in hands the host and what the host shows: UTF-16
// names and paths, 8-bit texts (messages, placeholder names) and four-character codes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "simhost/HostApi.h"

namespace simhost {

// A zero-terminated UTF-16 text as UTF-8; surrogate pairs are joined, a lone surrogate becomes
// U+FFFD. A null pointer gives an empty text.
std::string Utf16ToUtf8(const A_UTF16Char* text);

// UTF-8 as UTF-16 (without the terminating zero); a byte that is not part of valid UTF-8 is
// taken as the character U+0000..U+00FF of the same value.
std::u16string Utf8ToUtf16(std::string_view text);

bool IsValidUtf8(std::string_view bytes);

// The length of the valid UTF-8 sequence starting at bytes[i] (i inside bytes), with its code
// point in *code; 0 when the bytes there are not valid UTF-8 (overlong forms, surrogates and
// values above U+10FFFF included).
std::size_t DecodeUtf8(std::string_view bytes, std::size_t i, char32_t* code);

// An 8-bit text as UTF-8: unchanged when it is valid UTF-8, otherwise byte by byte, a byte
// from 0x80 up becoming U+0080..U+00FF.
std::string EightBitToUtf8(std::string_view bytes);

// Up to max_len bytes of a zero-terminated 8-bit text (a fixed-size record field).
std::string BoundedText(const char* text, std::size_t max_len);

// A four-character code (most significant byte first) as text, by the 8-bit rule.
std::string FourCharCode(A_long code);

}  // namespace simhost
