#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "document/CommaLocale.h"
#include "document/TextHelpers.h"
#include "platform/CNumber.h"

TEST(TextHelpersTest, CompareIsExactAndByteWise) {
    const struct {
        const char* a;
        const char* b;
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
        int64_t asLong = 5;
        float asReal = 0.25f;
        StrToVal(c.text, asLong);
        StrToReal(c.text, asReal);
        EXPECT_EQ(c.asLong, asLong) << c.text;
        EXPECT_FLOAT_EQ(c.asReal, asReal) << c.text;
    }
}

namespace {

std::uint32_t Bits(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof(bits));
    return bits;
}

// The quick conversion either declines or gives strtof's float to the bit.
void ExpectSameAsStrtof(const std::string& text) {
    float quick = 0.25f;
    float plain = 0.25f;
    const bool taken = PlainDecimalToFloat(text.c_str(), &quick);
    StrToRealByStrtof(text.c_str(), plain);
    if (taken) {
        EXPECT_EQ(Bits(plain), Bits(quick)) << text;
    } else {
        EXPECT_EQ(0.25f, quick) << text << ": declined but changed the value";
    }
    float both = 0.25f;
    StrToReal(text.c_str(), both);
    EXPECT_EQ(Bits(plain), Bits(both)) << text;
}

}  // namespace

TEST(TextHelpersTest, QuickDecimalConversionMatchesStrtof) {
    // Which texts the quick way takes, and which it leaves to strtof.
    const struct {
        const char* text;
        bool taken;
    } table[] = {
        {"-12.5", true},
        {"+7", true},
        {".25", true},
        {"5.", true},
        {"-0", true},
        {"0.000123", true},
        {"0000000000000000000000001.5", true},  // leading zeros are not digits that count
        {"9007199254740991", true},             // the largest exact integer
        {"9007199254740992", false},
        {"0.0000000000000000000001", true},  // 22 digits behind the point
        {"0.00000000000000000000001", false},
        {"12345678901234567890", false},  // 20 significant digits
        // Doubles exactly half way between two floats: 2^24 + 1, and a text just below
        // 8 + 3 * 2^-21 whose nearest double is that midpoint, where rounding the double
        // would round up to the even float and strtof rounds down.
        {"16777217", false},
        {"8.000001430511474", false},
        {"9X", false},
        {"1.5e+3", false},
        {"1.5e+3x", false},
        {"0x1F", false},
        {"1.2.3", false},
        {"-", false},
        {".", false},
        {"", false},
        {" 1", false},
        {"inf", false},
        {"nan", false},
    };
    for (const auto& c : table) {
        float value = 0.25f;
        EXPECT_EQ(c.taken, PlainDecimalToFloat(c.text, &value)) << c.text;
        ExpectSameAsStrtof(c.text);
    }

    // Random plain decimals of every length and shape: signs, leading zeros, points anywhere.
    std::mt19937_64 random(20261218);
    int taken = 0;
    constexpr int kTexts = 200000;
    for (int i = 0; i < kTexts; ++i) {
        std::string text;
        const int sign = static_cast<int>(random() % 3);
        if (sign == 1) {
            text += '-';
        } else if (sign == 2) {
            text += '+';
        }
        const int digits = 1 + static_cast<int>(random() % 20);
        const int pointAt = static_cast<int>(random() % (digits + 2)) - 1;  // -1: none
        for (int d = 0; d < digits; ++d) {
            if (d == pointAt) {
                text += '.';
            }
            text += static_cast<char>('0' + random() % 10);
        }
        if (pointAt == digits) {
            text += '.';
        }
        float value = 0.0f;
        taken += PlainDecimalToFloat(text.c_str(), &value) ? 1 : 0;
        ExpectSameAsStrtof(text);
    }
    // Most of them are short enough for the quick way, which is what was compared.
    EXPECT_GT(taken, kTexts / 2);
}

// The host runs in the user's locale, where a comma may be the decimal separator and strtof
// stops at the point. Documents always write a point: every form reads the same there,
// including those the quick reader hands over (exponents, more digits than it takes, the
// halfway cases it cannot round).
TEST(TextHelpersTest, NumbersReadTheSameInACommaDecimalLocale) {
    std::string locale;
    if (!fixture::UseCommaDecimalLocale(&locale)) {
        GTEST_SKIP() << "no comma-decimal locale: " << locale;
    }
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"2.4e1", 24.0f},
        {"1.5e+3", 1500.0f},
        {"-12.5", -12.5f},
        {"0.1", 0.1f},
        // 0.5 + 2^-25 and a little more: above the halfway point between 0.5 and the next
        // float, so it rounds up; beyond the quick reader's 19 digits.
        {"0.50000002980232238769531251", 0.50000006f},
        {"9X", 9.0f},
    };
    // The fault this guards against is real in this locale.
    char* end = nullptr;
    const float plain = std::strtof("2.4e1", &end);
    for (const auto& c : cases) {
        float value = 0.25f;
        StrToReal(c.text, value);
        EXPECT_EQ(c.expected, value) << c.text << " in " << locale;
    }
    fixture::UseCLocale();
    EXPECT_EQ(2.0f, plain) << "strtof in " << locale << " stops at the point";
}

// Without the C locale no number is read at all, in whatever locale the process runs: a value
// read in the user's locale instead is the very fault the C locale is there to prevent.
TEST(TextHelpersTest, WithoutTheCLocaleNoNumberIsRead) {
    std::string locale;
    const bool comma = fixture::UseCommaDecimalLocale(&locale);
    SimulateMissingCLocale(true);
    EXPECT_FALSE(CNumbersIndependentOfLocale());
    for (const char* text : {"2.4e1", "1.5", "0x10", "inf"}) {
        const char* end = nullptr;
        EXPECT_EQ(0.0f, CLocaleStrtof(text, &end)) << text;
        EXPECT_EQ(text, end) << text << (comma ? " in " + locale : std::string());
        float value = 0.25f;
        StrToRealByStrtof(text, value);
        EXPECT_EQ(0.25f, value) << text << " is left as it was";
    }
    SimulateMissingCLocale(false);
    EXPECT_TRUE(CNumbersIndependentOfLocale());
    const char* end = nullptr;
    EXPECT_EQ(24.0f, CLocaleStrtof("2.4e1", &end));
    if (comma) {
        fixture::UseCLocale();
    }
}
