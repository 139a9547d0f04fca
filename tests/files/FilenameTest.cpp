/*
 * Pins how Filename owns its text: construction, copying and assignment each leave an object with
 * a buffer of its own, and a null text stays distinct from an empty one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "files/Filename.h"

TEST(FilenameTest, HoldsAnOwnedCopyOfItsText) {
    const struct {
        const char* path;
        bool hasText;
        int64_t length;
    } cases[] = {
        {nullptr, false, 0},
        {"", true, 0},  // an empty text is still a text: one byte, the terminator
        {"/renders/shot 12/plate.png", true, 26},
    };
    for (const auto& c : cases) {
        std::string source = c.path != nullptr ? c.path : "";
        // The null row has to be told apart through c.path, since source has already turned it
        // into an empty string.
        Filename name(c.path != nullptr ? source.c_str() : nullptr);
        if (!source.empty()) source[0] = 'X';  // the copy must not follow its source
        EXPECT_EQ(c.hasText, name.text != nullptr) << (c.path ? c.path : "(null)");
        EXPECT_EQ(c.length, name.length);
        if (c.hasText) {
            EXPECT_STREQ(c.path, name.text);
        }
    }
    EXPECT_EQ(nullptr, Filename().text);
}

TEST(FilenameTest, AssignmentReplacesCopiesAndEmpties) {
    Filename target("/old/path.aec");
    const Filename other("/new/longer/path.aec");
    target = other;
    ASSERT_NE(other.text, target.text);
    EXPECT_STREQ("/new/longer/path.aec", target.text);
    EXPECT_EQ(other.length, target.length);

    // Going through a reference makes this a self-assignment without naming target on both sides;
    // the 20 characters must survive, which freeing the old text before copying would lose.
    Filename& self = target;
    target = self;
    EXPECT_STREQ("/new/longer/path.aec", target.text);
    EXPECT_EQ(20, target.length);

    const Filename copy(target);
    ASSERT_NE(target.text, copy.text);
    EXPECT_STREQ(target.text, copy.text);

    target = Filename();
    EXPECT_EQ(nullptr, target.text);
    EXPECT_EQ(0, target.length);
    EXPECT_STREQ("/new/longer/path.aec", copy.text);
}
