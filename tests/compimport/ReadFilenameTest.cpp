#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "compimport/DocumentPaths.h"
#include "compimport/FootageProbe.h"
#include "compimport/ReadFilename.h"
#include "files/BaseFile.h"
#include "files/TestTempDir.h"
#include "files/TextConvert.h"

namespace {

struct Read {
    int mode;
    int result;
    // null: destination untouched. "@" stands for the document's directory as the document
    // writes it, "#" for that directory and its last separator as the document's own path
    // writes them (where a missing file is moved: on Windows the separator is "\").
    const char* name;
};

std::string Expand(const std::string& text, const std::string& dir, const std::string& beside) {
    std::string out;
    for (char c : text) {
        if (c == '@') {
            out += dir;
        } else if (c == '#') {
            out += beside;
        } else {
            out += c;
        }
    }
    return out;
}

// Where a missing file is moved: the document's path without its file name, its backslashes
// kept from reading as escapes.
std::string Beside(const std::string& document, const std::string& fileName) {
    return KeepBackslashes(document.substr(0, document.size() - fileName.size()));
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
         "W \"/farm/say \"hi\".png\"  \n",
         {{kMainName, 1, "#say \"hi\".png"}}},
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
         {{kMainName, 1, "#plate.png"}}},
        {"backslash separators", "W \"C:\\farm\\plate.png\"\n", {{kMainName, 1, "#plate.png"}}},
        {"colon separators", "W \"Renders:shot:plate.png\"\n", {{kMainName, 1, "#plate.png"}}},
        {"no separator: kept as written", "W \"plate.png\"\n", {{kMainName, 0, "plate.png"}}},
        {"escapes stay as written",
         "W \"@/caf\\u00e9.png\"\n",
         {{kMainName, 1, "@/caf\\u00e9.png"}}},
        {"a quote right after the word opens the name again",
         "W\"x.png\"\n",
         {{kMainName, 0, "\"x.png"}}},
        {"and is moved when it has a separator", "W\"@/y/x.png\"\n", {{kMainName, 1, "#x.png"}}},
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
         {{kMainName, 1, "#name.png"}}},
    };
    for (const auto& c : cases) {
        fixture::TempDir dir;
        const std::string base = dir.path().u8string();
        dir.Write("x.png", "x");
        dir.Write("my plate.png", "x");
        dir.Write("caf\xC3\xA9.png", "x");
        const std::string path = dir.Write("doc.aec", Expand(c.content, base, ""));
        const std::string beside = Beside(path, "doc.aec");
        ASCIIParser parser;
        ASSERT_EQ(0, parser.Init(Filename(path.c_str()), nullptr, 1, 0)) << c.name;
        for (const Read& read : c.reads) {
            char* dest = new char[4];
            std::strcpy(dest, "old");  // replaced, not leaked, when a name is stored
            EXPECT_EQ(read.result, ReadFilename(parser, &dest, read.mode)) << c.name;
            EXPECT_EQ(read.name != nullptr ? Expand(read.name, base, beside) : "old", dest)
                << c.name;
            delete[] dest;
        }
    }
}

// A document rendered on Windows names its files by drive letter, UNC share or folder, with
// "\" or "/" or both; wherever it is imported, a missing file is looked for beside it.
TEST(ReadFilenameTest, NamesWrittenOnWindowsMoveBesideTheDocument) {
    const struct {
        const char* written;
        const char* file;  // the file name moved beside the document
    } cases[] = {
        {"D:\\renders\\shot\\plate_0001.png", "plate_0001.png"},
        {"d:\\renders\\plate_0001.png", "plate_0001.png"},
        {"D:/renders/shot/plate_0001.png", "plate_0001.png"},
        {"D:\\renders/shot\\plate_0001.png", "plate_0001.png"},
        {"D:/renders\\shot/plate_0001.png", "plate_0001.png"},
        {"\\\\farm\\renders\\shot\\plate_0001.png", "plate_0001.png"},
        {"\\\\farm/renders/plate_0001.png", "plate_0001.png"},
        {"\\\\?\\D:\\renders\\plate_0001.png", "plate_0001.png"},
        {"D:plate_0001.png", "plate_0001.png"},
        {"\\renders\\plate_0001.png", "plate_0001.png"},
        {"renders\\shot\\plate_0001.png", "plate_0001.png"},
        {"D:\\my renders\\shot v2.1\\plate 0001.png", "plate 0001.png"},
    };
    for (const auto& c : cases) {
        fixture::TempDir dir;
        dir.Write(c.file, "x");
        const std::string path = dir.Write("doc.aec", std::string("W \"") + c.written + "\"\n");
        ASCIIParser parser;
        ASSERT_EQ(0, parser.Init(Filename(path.c_str()), nullptr, 1, 0)) << c.written;
        char* name = nullptr;
        std::string written = "old";
        EXPECT_EQ(1, ReadFilename(parser, &name, kMainName, &written)) << c.written;
        ASSERT_NE(nullptr, name) << c.written;
        EXPECT_EQ(Beside(path, "doc.aec") + c.file, name) << c.written;
        EXPECT_EQ(c.written, written) << "the name as written is kept beside the moved one";
        BaseFile moved;
        EXPECT_TRUE(moved.Open(Filename(name), nullptr, 0, 0)) << c.written << " -> " << name;
        delete[] name;
    }
}

// On POSIX systems ":" and "\" are characters of a file name: a document named so still
// has its directory up to the last "/".
TEST(ReadFilenameTest, ADocumentWhoseNameHoldsAColonOrABackslash) {
    if (kHostPathStyle != PathStyle::kPosix) {
        GTEST_SKIP() << "such names are not allowed on this system";
    }
    for (const char* document : {"shot:v2.aec", "shot\\v2.aec", "take:2\\shot.aec"}) {
        fixture::TempDir dir;
        dir.Write("plate.png", "x");
        const std::string path = dir.Write(document, "W \"D:\\renders\\plate.png\"\n");
        ASCIIParser parser;
        ASSERT_EQ(0, parser.Init(Filename(path.c_str()), nullptr, 1, 0)) << document;
        char* name = nullptr;
        EXPECT_EQ(1, ReadFilename(parser, &name, kMainName)) << document;
        ASSERT_NE(nullptr, name) << document;
        EXPECT_EQ(dir.Path("plate.png"), name) << document;
        delete[] name;
    }
}

// The host's directory is joined to the name as it stands: a folder that reads like an escape
// ("\ufo" on Windows, a POSIX folder holding "\u00e9") is not decoded into another one when the
// file is opened.
TEST(ReadFilenameTest, AFolderThatReadsLikeAnEscapeStillFindsItsFiles) {
    for (const char* folder : {"ufo", "u2024", "take\\u00e9"}) {
        fixture::TempDir dir;
        std::filesystem::create_directories(dir.path() / std::filesystem::u8path(folder));
        dir.Write(std::string(folder) + "/plate.png", "x");
        const std::string path =
            dir.Write(std::string(folder) + "/doc.aec", "W \"D:\\renders\\plate.png\"\n");
        // Opened as the host opens it, by its UTF-16 path (ASCII here).
        std::vector<A_UTF16Char> wide(path.begin(), path.end());
        wide.push_back(0);
        ASCIIParser parser;
        ASSERT_EQ(0, parser.Init(Filename(path.c_str()), wide.data(), 1, 0)) << folder;
        char* name = nullptr;
        EXPECT_EQ(1, ReadFilename(parser, &name, kMainName)) << folder;
        ASSERT_NE(nullptr, name) << folder;
        EXPECT_EQ(1, FootageFileExists(name)) << folder << ": " << name;
        delete[] name;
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
