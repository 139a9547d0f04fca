#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "compimport/ReadFilename.h"
#include "files/TestTempDir.h"

namespace {

struct Read {
    int mode;
    int result;
    const char* name;  // null: destination untouched; "@" stands for the document's directory
};

std::string Expand(const std::string& text, const std::string& dir) {
    std::string out;
    for (char c : text) {
        if (c == '@') {
            out += dir;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

TEST(ReadFilenameTest, MainAndExtraNames) {
    const struct {
        const char* name;
        const char* content;  // "W" and then the names
        std::vector<Read> reads;
    } cases[] = {
        {"existing main name kept", "W \"@/x.png\"\n", {{kMainName, 1, "@/x.png"}}},
        {"blanks and slashes", "W \"@//my plate.png\"\n", {{kMainName, 1, "@//my plate.png"}}},
        {"quotes inside a main name",
         "W \"@/say \"hi\".png\"  \n",
         {{kMainName, 1, "@/say \"hi\".png"}}},
        {"text after the last quote",
         "W \"@/x.png\" trailing words\n",
         {{kMainName, 1, "@/x.png"}}},
        {"extra names on one line",
         "W \"one\" \"two\" \"@/x.png\"\n",
         {{kExtraName, 1, "one"}, {kExtraName, 1, "two"}, {kMainName, 1, "@/x.png"}}},
        {"extra names on several lines",
         "W \"one\" junk\n\n  \"two\"\n\t\"@/x.png\"\r\n",
         {{kExtraName, 1, "one"}, {kExtraName, 1, "two"}, {kMainName, 1, "@/x.png"}}},
        {"missing main file moves beside the document",
         "W \"/farm/r/plate.png\"\n",
         {{kMainName, 1, "@/plate.png"}}},
        {"backslash separators", "W \"C:\\farm\\plate.png\"\n", {{kMainName, 1, "@/plate.png"}}},
        {"colon separators", "W \"Renders:shot:plate.png\"\n", {{kMainName, 1, "@/plate.png"}}},
        {"no separator: kept as written", "W \"plate.png\"\n", {{kMainName, 0, "plate.png"}}},
        {"escapes stay as written",
         "W \"@/caf\\u00e9.png\"\n",
         {{kMainName, 1, "@/caf\\u00e9.png"}}},
        {"a quote right after the word opens the name again",
         "W\"x.png\"\n",
         {{kMainName, 0, "\"x.png"}}},
        {"and is moved when it has a separator", "W\"@/y/x.png\"\n", {{kMainName, 1, "@/x.png"}}},
        {"an extra name right after the word is empty",
         "W\"one\" \"@/x.png\"\n",
         {{kExtraName, 0, nullptr}}},
        {"empty extra name", "W \"\" \"@/x.png\"\n", {{kExtraName, 0, nullptr}}},
        {"empty main name", "W \"\"\n", {{kMainName, 0, nullptr}}},
        {"extra name without its closing quote", "W \"one\n\"", {{kExtraName, 0, nullptr}}},
        {"main name without a closing quote on its line",
         "W \"@/x.png\n\"\n",
         {{kMainName, 0, nullptr}}},
        {"main name without a line end", "W \"@/x.png\"", {{kMainName, 0, nullptr}}},
        {"no name at all", "W abc ", {{kMainName, 0, nullptr}}},
        {"a name longer than the scan buffer",
         "W \"/very/long/directory/name/for/a/plate/with/a/long/name.png\"\n",
         {{kMainName, 1, "@/name.png"}}},
    };
    for (const auto& c : cases) {
        fixture::TempDir dir;
        const std::string base = dir.path().string();
        dir.Write("x.png", "x");
        dir.Write("my plate.png", "x");
        dir.Write("say \"hi\".png", "x");
        dir.Write("caf\xC3\xA9.png", "x");
        const std::string path = dir.Write("doc.aec", Expand(c.content, base));
        ASCIIParser parser;
        ASSERT_EQ(0, parser.Init(Filename(path.c_str()), nullptr, 1, 0)) << c.name;
        for (const Read& read : c.reads) {
            char* dest = new char[4];
            std::strcpy(dest, "old");  // replaced, not leaked, when a name is stored
            EXPECT_EQ(read.result, ReadFilename(parser, &dest, read.mode)) << c.name;
            EXPECT_EQ(read.name != nullptr ? Expand(read.name, base) : "old", dest) << c.name;
            delete[] dest;
        }
    }
}

TEST(ReadFilenameTest, TheNextTokenFollowsTheNameLine) {
    fixture::TempDir dir;
    const std::string path = dir.Write("doc.aec", "W \"/x/a.png\"\r\nNEXT ");
    ASCIIParser parser;
    ASSERT_EQ(0, parser.Init(Filename(path.c_str()), nullptr, 1, 0));
    char* name = nullptr;
    EXPECT_EQ(1, ReadFilename(parser, &name, kMainName));
    EXPECT_EQ(2, parser.line);
    EXPECT_EQ(SYM_IDENT, parser.nextsym(0));
    EXPECT_STREQ("NEXT", parser.symtext);
    EXPECT_EQ(2, parser.line);  // the LF of the CR LF pair adds nothing
    delete[] name;
}

TEST(ReadFilenameTest, ADocumentPathWithoutSeparatorMovesNothing) {
    fixture::TempDir dir;
    const std::string path = dir.Write("doc.aec", "W \"/farm/plate.png\"\n");
    std::vector<A_UTF16Char> wide(path.begin(), path.end());
    wide.push_back(0);
    ASCIIParser parser;
    ASSERT_EQ(0, parser.Init(Filename("doc.aec"), wide.data(), 1, 0));
    char* name = nullptr;
    EXPECT_EQ(0, ReadFilename(parser, &name, kMainName));
    ASSERT_NE(nullptr, name);
    EXPECT_STREQ("/farm/plate.png", name);
    delete[] name;
}
