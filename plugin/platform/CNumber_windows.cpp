// Windows: std::from_chars, which never consults a locale, given strtof's forms: leading blanks,
// a "+" sign and a "0x" prefix are taken here (from_chars accepts none of them).
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/CNumber.h"

bool SystemCLocaleAvailable() { return true; }

float CLocaleStrtof(const char* text, const char** end) {
    *end = text;
    if (!CNumbersIndependentOfLocale()) {
        return 0.0f;
    }
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) {
        ++p;
    }
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    std::chars_format format = std::chars_format::general;
    const char* digits = p;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        format = std::chars_format::hex;
        digits = p + 2;
    }
    // from_chars reads a sign of its own; one after ours is no number.
    if (*digits == '-' || *digits == '+') {
        if (format == std::chars_format::hex) {
            *end = p + 1;  // the "0" before the x
            return negative ? -0.0f : 0.0f;
        }
        return 0.0f;
    }
    float value = 0.0f;
    const char* last = digits + std::strlen(digits);
    const std::from_chars_result result = std::from_chars(digits, last, value, format);
    if (result.ptr == digits) {
        if (format == std::chars_format::hex) {
            *end = p + 1;  // "0x" without hexadecimal digits is the number 0
            return negative ? -0.0f : 0.0f;
        }
        return 0.0f;
    }
    if (result.ec == std::errc::result_out_of_range) {
        // As strtof: too large becomes infinity, too small zero, each with its sign. A double
        // tells which, unless the number is beyond its range too; its exponent's sign then does.
        double wide = 0.0;
        bool tooSmall = false;
        if (std::from_chars(digits, last, wide, format).ec == std::errc()) {
            tooSmall = wide < 1.0;
        } else {
            for (const char* q = digits; q < result.ptr; ++q) {
                if (*q == 'e' || *q == 'E' || *q == 'p' || *q == 'P') {
                    tooSmall = q[1] == '-';
                    break;
                }
            }
        }
        value = tooSmall ? 0.0f : std::numeric_limits<float>::infinity();
    }
    *end = result.ptr;
    return negative ? -value : value;
}
