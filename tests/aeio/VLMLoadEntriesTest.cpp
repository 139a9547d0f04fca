/*
 * Feeds the identify function a table of probe buffers and checks that it answers 1 when at least
 * eight bytes are given and the first eight are the mark, and 0 otherwise, whether or not a name
 * is passed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "aeio/VLMLoadEntries.h"

namespace {

TEST(VLMIdentify, RecognisesTheEightByteMark) {
    struct Case {
        const char* what;
        std::vector<unsigned char> probe;
        int64_t size;
        int64_t expected;
    };
    const std::vector<unsigned char> mark = {0x00, 0x46, 0x46, 0x42, 0, 0, 0, 0};
    std::vector<unsigned char> longer = mark;
    longer.insert(longer.end(), {1, 2, 3, 4});
    std::vector<unsigned char> highByte = mark;
    // The eighth byte counts as well: a probe that agrees in the first seven must still give 0.
    highByte[7] = 1;
    std::vector<unsigned char> reversed = {0, 0, 0, 0, 0x42, 0x46, 0x46, 0x00};
    const Case cases[] = {
        {"exactly the mark", mark, 8, 1},
        {"the mark followed by more", longer, 12, 1},
        {"one byte short", mark, 7, 0},
        {"a set upper byte", highByte, 8, 0},
        {"big-endian order", reversed, 8, 0},
        {"the container magic", {0x58, 0x39, 0x4B, 0x41, 0, 0, 0, 0}, 8, 0},
    };
    Filename name("texture.vlm");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> probe = c.probe;
        EXPECT_EQ(VLMIdentify(&name, probe.data(), c.size), c.expected);
        EXPECT_EQ(VLMIdentify(nullptr, probe.data(), c.size), c.expected) << "the name is unused";
    }
    // A null probe is passed together with size 0, which must give 0.
    EXPECT_EQ(VLMIdentify(&name, nullptr, 0), 0);
}

}  // namespace
