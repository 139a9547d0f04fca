/*
 * Checks the text helpers against tables of inputs: the sign of Compare, and what StrToVal and
 * StrToReal leave in their output for whole, partial and unreadable numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "compimport/TextHelpers.h"

TEST(TextHelpersTest, CompareIsExactAndByteWise) {
    const struct {
        const char* a;
        const char* b;
        // The \xE9 row holds only if bytes compare as unsigned: 233 is above 'a' (97), but as a
        // signed char it would be -23.
        int sign;
    } cases[] = {
        {"KEY", "KEY", 0},   {"", "", 0},        {"KEY", "key", -1}, {"key", "KEY", 1},
        {"KEY", "KEYS", -1}, {"KEYS", "KEY", 1}, {"\xE9", "a", 1},   {"NULL2", "NULL", 1},
    };
    for (const auto& c : cases) {
        const int64_t result = Compare(c.a, c.b);
        EXPECT_EQ(c.sign, (result > 0) - (result < 0)) << c.a << " / " << c.b;
    }
}

TEST(TextHelpersTest, StringConversionsLikeTheTokenConversions) {
    const struct {
        const char* text;
        int64_t asLong;  // 5: unchanged
        float asReal;    // 0.25f: unchanged
    } cases[] = {
        {"  12abc", 12, 12.0f},
        {"3.75", 3, 3.75f},
        {"-", 5, 0.25f},
        {"xyz", 5, 0.25f},
        {"", 5, 0.25f},
        {"-2147483649", INT32_MIN, -2147483649.0f},
        {"2147483647", INT32_MAX, 2147483647.0f},
    };
    for (const auto& c : cases) {
        // No row converts to 5 or 0.25, so finding them afterwards shows the output was left
        // alone.
        int64_t asLong = 5;
        float asReal = 0.25f;
        StrToVal(c.text, asLong);
        StrToReal(c.text, asReal);
        EXPECT_EQ(c.asLong, asLong) << c.text;
        EXPECT_FLOAT_EQ(c.asReal, asReal) << c.text;
    }
}
