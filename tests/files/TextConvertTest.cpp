#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/TextConvert.h"

namespace {

std::vector<A_UTF16Char> Units(const A_UTF16Char* text) {
    std::vector<A_UTF16Char> units;
    for (; *text != 0; ++text) units.push_back(*text);
    return units;
}

}  // namespace

TEST(TextConvertTest, DecodesEscapesAndUtf8IntoUtf16) {
    const struct {
        const char* text;
        std::vector<A_UTF16Char> units;
    } cases[] = {
        {"", {}},
        {"Key A", {'K', 'e', 'y', ' ', 'A'}},
        {"\\u00e9", {0xE9}},
        {"caf\\u00E9!", {'c', 'a', 'f', 0xE9, '!'}},
        // The text goes on six characters after the backslash, whatever the digits.
        {"\\u41zz", {0x41}},
        {"\\u41zzB", {0x41, 'B'}},
        {"\\u12345", {0x1234, '5'}},
        // An escape at the very end stops at the terminator.
        {"\\u41", {0x41}},
        {"x\\u4", {'x', 0x4}},
        // Backslashes that start no escape stay.
        {"\\u", {'\\', 'u'}},
        {"\\uzz", {'\\', 'u', 'z', 'z'}},
        {"C:\\renders", {'C', ':', '\\', 'r', 'e', 'n', 'd', 'e', 'r', 's'}},
        // Valid UTF-8 becomes its code point, beyond U+FFFF as a surrogate pair.
        {"\xC3\xA9", {0xE9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x8E\xAC", {0xD83C, 0xDFAC}},
        // Any other byte above 0x7F is the unit of the same value.
        {"\xE9t\xE9", {0xE9, 't', 0xE9}},
        {"\xC0\x80", {0xC0, 0x80}},  // overlong
        {"\xE2\x82"
         "A",
         {0xE2, 0x82, 'A'}},                             // cut short
        {"\xED\xA0\x80", {0xED, 0xA0, 0x80}},            // an encoded surrogate
        {"\xF4\x90\x80\x80", {0xF4, 0x90, 0x80, 0x80}},  // beyond U+10FFFF
        {"\xE2\x82", {0xE2, 0x82}},                      // cut by the terminator
    };
    for (const auto& c : cases) {
        for (auto convert : {ConvertString, ConvertStringUWord}) {
            std::unique_ptr<A_UTF16Char[]> result(convert(c.text));
            ASSERT_NE(nullptr, result) << c.text;
            EXPECT_EQ(c.units, Units(result.get())) << c.text;
        }
    }
    EXPECT_EQ(nullptr, ConvertString(nullptr));
    EXPECT_EQ(nullptr, ConvertStringUWord(nullptr));
}

TEST(TextConvertTest, ConvertStringCharKeepsBytesAndTakesTheLowByteOfEscapes) {
    const struct {
        const char* text;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"caf\\u00e9", "caf\xE9"},
        {"\\u20ACx",
         "\xAC"
         "x"},
        {"\\u41", "A"},
        {"\\q", "\\q"},
        {"\xC3\xA9t\xE9", "\xC3\xA9t\xE9"},
    };
    for (const auto& c : cases) {
        std::string dest(std::string(c.text).size() + 1, '#');
        ConvertStringChar(c.text, &dest[0]);
        EXPECT_EQ(c.expected, std::string(dest.c_str())) << c.text;
    }
    char untouched[] = "keep";
    ConvertStringChar(nullptr, untouched);
    EXPECT_STREQ("keep", untouched);
}

// A path the host handed over, joined to a name from a document, is decoded with it: every
// character of the path must come back as it stands, also where it reads like an escape.
TEST(TextConvertTest, KeepBackslashesSurvivesTheDecoding) {
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"", ""},
        {"/shots/12/", "/shots/12/"},
        {"C:\\shots\\12\\", "C:\\shots\\12\\"},
        {"C:\\Users\\ana\\", "C:\\Users\\ana\\"},  // "\U" and "\a" begin no escape
        {"C:\\shots\\ufo\\", "C:\\shots\\u005cufo\\"},
        {"C:\\u2024\\ub\\", "C:\\u005cu2024\\u005cub\\"},
        {"/take\\u00e9/", "/take\\u005cu00e9/"},
        {"\\u", "\\u"},
        {"\\uz", "\\uz"},
        {"x\\u0", "x\\u005cu0"},
        {"\\\\u1", "\\\\u005cu1"},
        {"caf\xC3\xA9\\uA", "caf\xC3\xA9\\u005cuA"},
    };
    for (const auto& c : cases) {
        const std::string kept = KeepBackslashes(c.text);
        EXPECT_EQ(c.kept, kept) << c.text;
        // Into UTF-16 (one unit a character here, all of them ASCII but the "\xC3\xA9") and
        // into 8-bit text.
        std::vector<A_UTF16Char> expected;
        for (const char* p = c.text; *p != '\0'; ++p) {
            if (static_cast<unsigned char>(*p) == 0xC3) {
                expected.push_back(0xE9);
                ++p;
            } else {
                expected.push_back(static_cast<unsigned char>(*p));
            }
        }
        const std::unique_ptr<A_UTF16Char[]> decoded(ConvertString(kept.c_str()));
        EXPECT_EQ(expected, Units(decoded.get())) << c.text;
        std::vector<char> bytes(kept.size() + 1);
        ConvertStringChar(kept.c_str(), bytes.data());
        EXPECT_STREQ(c.text, bytes.data()) << c.text;
    }
}
