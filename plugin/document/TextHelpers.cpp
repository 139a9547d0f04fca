#include "document/TextHelpers.h"

#include <cfloat>
#include <cstdlib>
#include <cstring>

#include "platform/CNumber.h"

namespace {

constexpr int kMantissaDigits = 19;  // at most this many fit 64 bits

}  // namespace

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
            if (point && ++scale > decimal::kLargestExactPower) {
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
