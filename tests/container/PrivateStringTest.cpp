/*
 * Checks a string of 16-bit units that is read and written through index proxies, and the two
 * block functions that move raw units in and out. Units copies a string into a vector so that
 * whole contents can be compared. The length is explicit: a zero unit is ordinary content, and an
 * index outside the length reads 0 and stores nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "container/PrivateString.h"

namespace {

std::vector<unsigned short> Units(const PrivateString& s) {
    std::vector<unsigned short> units;
    for (int64_t i = 0; i < s.GetLength(); ++i) units.push_back(s[i]);
    return units;
}

}  // namespace

TEST(PrivateStringTest, TextBecomesOneUnitPerByte) {
    // Bytes above 0x7F must not be sign-extended: E9 becomes 0x00E9 and not 0xFFE9.
    const struct {
        const char* text;
        std::vector<unsigned short> units;
    } cases[] = {
        {"Alpha", {'A', 'l', 'p', 'h', 'a'}},
        {"", {}},
        {"caf\xE9", {'c', 'a', 'f', 0xE9}},  // a high byte keeps its value
    };
    for (const auto& c : cases) {
        PrivateString s(c.text);
        EXPECT_EQ(static_cast<int64_t>(c.units.size()), s.GetLength()) << c.text;
        EXPECT_EQ(c.units, Units(s)) << c.text;
    }
    PrivateString s("old");
    EXPECT_TRUE(s.Set("ne"));
    EXPECT_EQ((std::vector<unsigned short>{'n', 'e'}), Units(s));
    EXPECT_TRUE(s.Init(3));
    EXPECT_EQ(3, s.GetLength());
    // A negative length fails and also empties the string.
    EXPECT_FALSE(s.Init(-1));
    EXPECT_EQ(0, s.GetLength());
    PrivateString empty;
    EXPECT_EQ(0, empty.GetLength());
}

TEST(PrivateStringTest, AProxyOutsideTheStringReadsZeroAndStoresNothing) {
    PrivateString s("ab");
    // Index 2 equals the length and is the first one outside.
    for (int64_t index : {-1, 2, 100}) {
        EXPECT_EQ(0, static_cast<unsigned short>(s[index])) << index;
        s[index] = 'z';
        EXPECT_EQ((std::vector<unsigned short>{'a', 'b'}), Units(s)) << index;
    }
    s[1] = 0x263A;
    EXPECT_EQ(0x263A, static_cast<unsigned short>(s[1]));

    // Proxy to proxy copies the value; an invalid source gives 0.
    PrivateString t("xyz");
    // Both sides are proxies: the assignment must read through the right one and store through the
    // left one. Copying the proxy itself would leave t unchanged.
    t[0] = s[0];
    t[1] = s[5];
    EXPECT_EQ((std::vector<unsigned short>{'a', 0, 'z'}), Units(t));

    // The length is looked up when the proxy is used, not when it was made.
    PrivateString::PChar last = t[2];
    // Cuts t to one unit, so the index 2 held by last is now outside.
    t.Set("q");
    EXPECT_EQ(0, static_cast<unsigned short>(last));
    last = 'w';
    EXPECT_EQ((std::vector<unsigned short>{'q'}), Units(t));

    const PrivateString& view = s;
    EXPECT_EQ('a', static_cast<unsigned short>(view[0]));
    EXPECT_EQ(0, static_cast<unsigned short>(view[2]));
}

TEST(PrivateStringTest, BlocksCopyNoMoreThanAsked) {
    PrivateString s("abc");
    const struct {
        int64_t count;
        std::vector<unsigned short> out;
    } cases[] = {
        {2, {'a', 'b', 0xFFFF, 0xFFFF, 0xFFFF}},
        {5, {'a', 'b', 'c', 0xFFFF, 0xFFFF}},  // no terminator, nothing beyond the length
        {0, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
    };
    for (const auto& c : cases) {
        // The filler 0xFFFF shows which places GetUcBlock left alone.
        std::vector<unsigned short> out(5, 0xFFFF);
        GetUcBlock(s, out.data(), c.count);
        EXPECT_EQ(c.out, out) << c.count;
    }

    const unsigned short units[] = {'x', 0, 'y'};
    SetUcBlock(s, units, 3);
    EXPECT_EQ((std::vector<unsigned short>{'x', 0, 'y'}), Units(s));
    for (int64_t count : {0, -4}) {
        SetUcBlock(s, units, count);
        EXPECT_EQ(0, s.GetLength()) << count;
    }
}
