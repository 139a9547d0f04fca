/*
 * Runs EncodeUtf8 on UTF-16 input and collects what it passes, byte by byte, to a callback. The
 * LoneSurrogate argument decides whether an unpaired surrogate becomes the replacement character
 * or ends the conversion with false; the callback can also end it by returning false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/Utf16ToUtf8.h"

namespace {

struct Encoded {
    bool converted;
    std::string bytes;
};

Encoded Encode(std::vector<A_UTF16Char> units, LoneSurrogate lone) {
    // The terminator marks the end of the text for EncodeUtf8, which is given no length; units is
    // a by-value copy, so the caller's row is unchanged.
    units.push_back(0);
    Encoded result{false, {}};
    // This receiver takes every byte, so converted can be false only through the lone-surrogate
    // rule.
    result.converted = EncodeUtf8(units.data(), lone, [&result](char byte) {
        result.bytes += byte;
        return true;
    });
    return result;
}

// Each row under both rules: what a replacing caller gets, and whether a failing one gets the
// same text or a refusal.
TEST(Utf16ToUtf8, LengthsPairsAndLoneSurrogatesUnderBothRules) {
    struct Case {
        const char* what;
        std::vector<A_UTF16Char> units;
        std::string replaced;
        bool failsUnderFail;
    };
    // A pair is combined before encoding: 0xD83D, 0xDE00 gives 0x10000 + 0x3D * 0x400 + 0x200 =
    // 0x1F600, four bytes.
    const Case cases[] = {
        {"ASCII", {'a', '/', 'Z'}, "a/Z", false},
        {"two bytes", {0xE9}, "\xC3\xA9", false},
        {"three bytes, the last before the surrogates", {0xD7FF}, "\xED\x9F\xBF", false},
        {"three bytes, the first after them", {0xE000}, "\xEE\x80\x80", false},
        {"a pair", {0xD83D, 0xDE00}, "\xF0\x9F\x98\x80", false},
        {"the highest pair", {0xDBFF, 0xDFFF}, "\xF4\x8F\xBF\xBF", false},
        {"a high surrogate at the end", {'a', 0xD83D}, "a\xEF\xBF\xBD", true},
        {"a high surrogate before a non-surrogate",
         {0xD83D, 'b'},
         "\xEF\xBF\xBD"
         "b",
         true},
        {"two high surrogates, then a low",
         {0xD800, 0xD800, 0xDC00},
         "\xEF\xBF\xBD\xF0\x90\x80\x80",
         true},
        {"a low surrogate alone",
         {0xDC00, 'c'},
         "\xEF\xBF\xBD"
         "c",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Encoded replaced = Encode(c.units, LoneSurrogate::kReplace);
        EXPECT_TRUE(replaced.converted);
        EXPECT_EQ(replaced.bytes, c.replaced);
        const Encoded failed = Encode(c.units, LoneSurrogate::kFail);
        EXPECT_EQ(failed.converted, !c.failsUnderFail);
        // After a refusal only the return value is checked, not the bytes delivered before it.
        if (!c.failsUnderFail) {
            EXPECT_EQ(failed.bytes, c.replaced);
        }
    }
}

TEST(Utf16ToUtf8, StopsWhenTheReceiverStopsAndTakesANullText) {
    const A_UTF16Char text[] = {'a', 0x20AC, 'b', 0};
    std::string bytes;
    // Room for "a" and two of the euro sign's three bytes.
    EXPECT_FALSE(EncodeUtf8(text, LoneSurrogate::kReplace, [&bytes](char byte) {
        if (bytes.size() == 3) return false;
        bytes += byte;
        return true;
    }));
    EXPECT_EQ(bytes, "a\xE2\x82");
    // A receiver that refuses every byte shows that a null text delivers none and still counts as
    // converted, even under kFail.
    EXPECT_TRUE(EncodeUtf8(nullptr, LoneSurrogate::kFail, [](char) { return false; }));
}

}  // namespace
