// Small text helpers of the composition import: keyword comparison and number conversion.
#pragma once

#include <cstdint>

// Exact, case-sensitive comparison of two zero-terminated texts: 0 when equal, otherwise
// negative or positive by byte-wise order.
int64_t Compare(const char* a, const char* b);

// The longest prefix of text that forms a floating-point number, as a 32-bit float. A text
// without such a prefix (a lone "-") leaves value unchanged.
void StrToReal(const char* text, float& value);

// StrToReal's two ways: the quick one for texts that are a plain decimal number and nothing
// else (false, value untouched, for any other text and for the few numbers it cannot round
// exactly as strtof does), and strtof under the C locale, which takes every text and reads
// the same whatever locale the process runs in.
bool PlainDecimalToFloat(const char* text, float* value);
// The quick way's arithmetic: the float nearest -mantissa / 10^scale (negative) or
// mantissa / 10^scale; false, value untouched, where it cannot be had exactly so (a mantissa of
// 2^53 or more, a scale beyond 22, a double half way between two floats).
bool DecimalToFloat(std::uint64_t mantissa, int scale, bool negative, float* value);
void StrToRealByStrtof(const char* text, float& value);

// The leading decimal integer of text as a 32-bit signed value widened to 64 bits; a value
// outside the 32-bit range gives the nearest 32-bit value. A text without digits (a lone "-")
// leaves value unchanged.
void StrToVal(const char* text, int64_t& value);
