#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/FileSystemPath.h"

namespace {

std::vector<A_UTF16Char> Path(std::vector<A_UTF16Char> units) {
    units.push_back(0);
    return units;
}

std::vector<A_UTF16Char> Repeat(std::vector<A_UTF16Char> unit, size_t times,
                                std::vector<A_UTF16Char> tail = {}) {
    std::vector<A_UTF16Char> units;
    for (size_t i = 0; i < times; ++i) units.insert(units.end(), unit.begin(), unit.end());
    units.insert(units.end(), tail.begin(), tail.end());
    return Path(units);
}

}  // namespace

TEST(FileSystemPathTest, EncodesUtf8JoiningSurrogatePairs) {
    const struct {
        std::vector<A_UTF16Char> path;
        const char* expected;  // null: not convertible
    } cases[] = {
        {Path({'/', 't', 'm', 'p', '/', 'a', '.', 'p', 'n', 'g'}), "/tmp/a.png"},
        {Path({'/', 0xE9}), "/\xC3\xA9"},
        {Path({0x20AC}), "\xE2\x82\xAC"},
        {Path({'/', 0xD83C, 0xDFAC, 'x'}),
         "/\xF0\x9F\x8E\xAC"
         "x"},
        {Path({}), ""},
        {Path({'/', 0xD83C}), nullptr},       // high surrogate at the end
        {Path({'/', 0xD83C, 'x'}), nullptr},  // high surrogate without its partner
        {Path({'/', 0xDFAC}), nullptr},       // low surrogate alone
    };
    for (const auto& c : cases) {
        std::string out;
        const bool converted = ConvertPathToFileSystem(c.path.data(), &out);
        EXPECT_EQ(c.expected != nullptr, converted) << (c.expected ? c.expected : "(fails)");
        if (c.expected != nullptr && converted) {
            EXPECT_EQ(c.expected, out);
        }
    }
    std::string out;
    EXPECT_FALSE(ConvertPathToFileSystem(nullptr, &out));
}

// No buffer decides which paths exist: a path of any length is converted whole, and whether
// it is too long is for the file system to say.
TEST(FileSystemPathTest, PathsOfAnyLengthAreConvertedWhole) {
    const struct {
        std::vector<A_UTF16Char> path;
        size_t bytes;
    } cases[] = {
        {Repeat({'a'}, 1999), 1999},           {Repeat({'a'}, 2000), 2000},
        {Repeat({0xE9}, 1000), 2000},  // two bytes a unit
        {Repeat({0xD83C, 0xDFAC}, 500), 2000}, {Repeat({'/', 'd', 'i', 'r'}, 5000), 20000},
    };
    for (const auto& c : cases) {
        std::string out;
        ASSERT_TRUE(ConvertPathToFileSystem(c.path.data(), &out)) << c.path.size();
        EXPECT_EQ(c.bytes, out.size());
    }
}
