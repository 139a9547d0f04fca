/*
 * Compares and converts the text of tokens. Both conversions leave the caller's value untouched
 * when the text doesn't start with a number, and ignore whatever follows one.
 */
#include "compimport/TextHelpers.h"

#include <cstdlib>

int64_t Compare(const char* a, const char* b) {
    const auto* p = reinterpret_cast<const unsigned char*>(a);
    const auto* q = reinterpret_cast<const unsigned char*>(b);
    while (*p != '\0' && *p == *q) {
        ++p;
        ++q;
    }
    return static_cast<int64_t>(*p) - static_cast<int64_t>(*q);
}

void StrToReal(const char* text, float& value) {
    char* end = nullptr;
    const float converted = std::strtof(text, &end);
    if (end != text) {
        value = converted;
    }
}

void StrToVal(const char* text, int64_t& value) {
    char* end = nullptr;
    long long converted = std::strtoll(text, &end, 10);
    if (end == text) {
        return;
    }
    // The result type has 64 bits, but values are held to 32: "3000000000" gives 2147483647.
    if (converted > INT32_MAX) {
        converted = INT32_MAX;
    } else if (converted < INT32_MIN) {
        converted = INT32_MIN;
    }
    value = static_cast<int64_t>(converted);
}
