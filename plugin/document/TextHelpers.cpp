#include "document/TextHelpers.h"

#include <cfloat>
#include <cstdlib>
#include <cstring>

#include "platform/CNumber.h"

int64_t Compare(const char* a, const char* b) {
    const auto* p = reinterpret_cast<const unsigned char*>(a);
    const auto* q = reinterpret_cast<const unsigned char*>(b);
    while (*p != '\0' && *p == *q) {
        ++p;
        ++q;
    }
    return static_cast<int64_t>(*p) - static_cast<int64_t>(*q);
}

namespace {

// The negative powers of ten down to the smallest a scale reaches, each the double nearest it.
constexpr double kInversePowersOfTen[] = {1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                          1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                          1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
constexpr int kLargestExactPower = 22;
constexpr std::uint64_t kExactIntegers = 1ULL << 53;  // every integer below is a double
constexpr int kMantissaDigits = 19;                   // at most this many fit 64 bits

}  // namespace

bool DecimalToFloat(std::uint64_t mantissa, int scale, bool negative, float* value) {
#if FLT_EVAL_METHOD == 0
    // m is an exact double and 10^-s the double nearest it, so their product is within two
    // units in the last place of the double nearest the number: one for the inverse, one for
    // the product. Rounding it to a float gives the float nearest the number, unless it lies
    // so close to half way between two floats that the number may lie on the other side of
    // that point: those go back to the caller. A multiplication, since a division takes
    // several times as long and this is done for nearly every number of a document.
    if (scale < 0 || scale > kLargestExactPower || mantissa >= kExactIntegers) {
        return false;
    }
    if (mantissa == 0) {
        *value = negative ? -0.0f : 0.0f;
        return true;
    }
    const double nearest = static_cast<double>(mantissa) * kInversePowersOfTen[scale];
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

bool PlainDecimalToFloat(const char* text, float* value) {
    // Documents are full of numbers such as "-12.5": a sign, digits and a point, nothing else.
    const char* p = text;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    std::uint64_t mantissa = 0;
    int digits = 0;    // significant digits in mantissa
    int scale = 0;     // digits behind the point
    bool any = false;  // whether there was a digit at all
    bool point = false;
    for (;; ++p) {
        if (*p >= '0' && *p <= '9') {
            any = true;
            if (point && ++scale > kLargestExactPower) {
                return false;
            }
            if (mantissa == 0 && *p == '0') {
                continue;  // a leading zero
            }
            if (++digits > kMantissaDigits) {
                return false;
            }
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any || *p != '\0') {
        return false;
    }
    return DecimalToFloat(mantissa, scale, negative, value);
}

void StrToRealByStrtof(const char* text, float& value) {
    const char* end = text;
    const float converted = CLocaleStrtof(text, &end);
    if (end != text) {
        value = converted;
    }
}

void StrToReal(const char* text, float& value) {
    if (!PlainDecimalToFloat(text, &value)) {
        StrToRealByStrtof(text, value);
    }
}

void StrToVal(const char* text, int64_t& value) {
    char* end = nullptr;
    long long converted = std::strtoll(text, &end, 10);
    if (end == text) {
        return;
    }
    if (converted > INT32_MAX) {
        converted = INT32_MAX;
    } else if (converted < INT32_MIN) {
        converted = INT32_MIN;
    }
    value = static_cast<int64_t>(converted);
}
