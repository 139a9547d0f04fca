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

// The powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;
constexpr std::uint64_t kExactIntegers = 1ULL << 53;  // every integer below is a double
constexpr int kMantissaDigits = 19;                   // at most this many fit 64 bits

}  // namespace

bool PlainDecimalToFloat(const char* text, float* value) {
#if FLT_EVAL_METHOD == 0
    // Documents are full of numbers such as "-12.5": a sign, digits and a point, nothing else.
    // Such a number is m / 10^s with m and 10^s both exact doubles, so one division gives the
    // double nearest the number. Rounding that to a float gives the float nearest the number
    // too, except where the double is exactly half way between two floats (the number may lie
    // on either side of that point): those, and every other text, go to strtof.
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
    if (!any || *p != '\0' || mantissa >= kExactIntegers) {
        return false;
    }
    if (mantissa == 0) {
        *value = negative ? -0.0f : 0.0f;
        return true;
    }
    const double nearest = static_cast<double>(mantissa) / kExactPowersOfTen[scale];
    // The values lie between 1e-22 and 2^53, where every float is normal: 29 bits of the
    // double's significand lie below a float's, and a double half way between two floats has
    // exactly the top one of them set.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &nearest, sizeof(bits));
    constexpr std::uint64_t kBelowFloat = (1ULL << 29) - 1;
    if ((bits & kBelowFloat) == 1ULL << 28) {
        return false;
    }
    const float rounded = static_cast<float>(nearest);
    *value = negative ? -rounded : rounded;
    return true;
#else
    (void)text;
    (void)value;
    return false;
#endif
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
