// Small text helpers of the composition import: keyword comparison and number conversion.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>

// Exact, case-sensitive comparison of two zero-terminated texts: 0 when equal, otherwise
// negative or positive by byte-wise order. Inline: every keyword test of the readers is one,
// several for most tokens.
inline int64_t Compare(const char* a, const char* b) {
    const auto* p = reinterpret_cast<const unsigned char*>(a);
    const auto* q = reinterpret_cast<const unsigned char*>(b);
    while (*p != '\0' && *p == *q) {
        ++p;
        ++q;
    }
    return static_cast<int64_t>(*p) - static_cast<int64_t>(*q);
}

// The longest prefix of text that forms a floating-point number, as a 32-bit float. A text
// without such a prefix (a lone "-") leaves value unchanged.
void StrToReal(const char* text, float& value);

// StrToReal's two ways: the quick one for texts that are a plain decimal number and nothing
// else (false, value untouched, for any other text and for the few numbers it cannot round
// exactly as strtof does), and strtof under the C locale, which takes every text and reads
// the same whatever locale the process runs in.
bool PlainDecimalToFloat(const char* text, float* value);
void StrToRealByStrtof(const char* text, float& value);

// The leading decimal integer of text as a 32-bit signed value widened to 64 bits; a value
// outside the 32-bit range gives the nearest 32-bit value. A text without digits (a lone "-")
// leaves value unchanged.
void StrToVal(const char* text, int64_t& value);

namespace decimal {

// The negative powers of ten down to the smallest a scale reaches, each the double nearest it.
inline constexpr double kInversePowersOfTen[] = {
    1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,  1e-10, 1e-11,
    1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
inline constexpr int kLargestExactPower = 22;
inline constexpr std::uint64_t kExactIntegers = 1ULL << 53;  // every integer below is a double

}  // namespace decimal

// The quick way's arithmetic: the float nearest -mantissa / 10^scale (negative) or
// mantissa / 10^scale; false, value untouched, where it cannot be had exactly so (a mantissa of
// 2^53 or more, a scale beyond 22, a double half way between two floats).
// Inline: the tokenizer converts nearly every number of a document with it.
inline bool DecimalToFloat(std::uint64_t mantissa, int scale, bool negative, float* value) {
#if FLT_EVAL_METHOD == 0
    // m is an exact double and 10^-s the double nearest it, so their product is within two
    // units in the last place of the double nearest the number: one for the inverse, one for
    // the product. Rounding it to a float gives the float nearest the number, unless it lies
    // so close to half way between two floats that the number may lie on the other side of
    // that point: those go back to the caller. A multiplication, since a division takes
    // several times as long and this is done for nearly every number of a document.
    if (scale < 0 || scale > decimal::kLargestExactPower || mantissa >= decimal::kExactIntegers) {
        return false;
    }
    if (mantissa == 0) {
        *value = negative ? -0.0f : 0.0f;
        return true;
    }
    const double nearest = static_cast<double>(mantissa) * decimal::kInversePowersOfTen[scale];
    // The values lie between 1e-22 and 2^53, where every float is normal: 29 bits of the
    // double's significand lie below a float's, and half way between two floats they are
    // exactly the top one of them. Eight units on either side are a wide margin over two.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &nearest, sizeof(bits));
    constexpr std::uint64_t kBelowFloat = (1ULL << 29) - 1;
    constexpr std::uint64_t kHalfWay = 1ULL << 28;
    constexpr std::uint64_t kMargin = 8;
    if ((bits & kBelowFloat) - (kHalfWay - kMargin) <= 2 * kMargin) {
        return false;
    }
    const float rounded = static_cast<float>(nearest);
    *value = negative ? -rounded : rounded;
    return true;
#else
    (void)mantissa;
    (void)scale;
    (void)negative;
    (void)value;
    return false;
#endif
}
