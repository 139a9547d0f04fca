/*
 * Exercises BaseFile on real files in a temporary directory: opening by name or UTF-16 path,
 * sequential reads, length, closing and freeing. Failure shows in return values: false from Open,
 * -1 from ReadBytes and GetLength. Reads share one position in the stream, so several tests read,
 * call GetLength and read again to show that measuring leaves that position alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/BaseFile.h"
#include "files/TestTempDir.h"
#include "files/TextConvert.h"

namespace {

// Widens char by char, so it holds for ASCII input only; other characters have to be patched in
// afterwards. The closing 0 ends the string, since Open gets a bare pointer with no length.
std::vector<A_UTF16Char> Utf16(const std::string& ascii) {
    std::vector<A_UTF16Char> units(ascii.begin(), ascii.end());
    units.push_back(0);
    return units;
}

}  // namespace

TEST(BaseFileTest, AFileThatCannotBeOpenedStaysClosed) {
    fixture::TempDir dir;
    const std::string longName = dir.path().string() + "/" + std::string(2100, 'a');
    const std::string missing = dir.path().string() + "/missing.png";
    for (const std::string& path : {missing, longName, std::string()}) {
        BaseFile file;
        EXPECT_FALSE(file.Open(Filename(path.c_str()), nullptr, 0, 0)) << path;
        EXPECT_EQ(1, file.status);
        EXPECT_EQ(nullptr, file.stream);
        // A failed Open leaves status at 1 until Close, which succeeds even without a stream and
        // sets it back to 0.
        char byte;
        EXPECT_EQ(-1, file.ReadBytes(&byte, 1, 0));
        EXPECT_EQ(-1, file.GetLength());
        EXPECT_TRUE(file.Close());
        EXPECT_EQ(0, file.status);
    }
    BaseFile empty;
    EXPECT_FALSE(empty.Open(Filename(), nullptr, 0, 0));
}

TEST(BaseFileTest, ReadsUpToTheEndAndMeasuresWithoutMoving) {
    fixture::TempDir dir;
    const std::string path = dir.Write("ten.bin", "0123456789");
    BaseFile file;
    ASSERT_TRUE(file.Open(Filename(path.c_str()), nullptr, 1, 1));
    EXPECT_EQ(0, file.status);

    char buffer[16] = {};
    EXPECT_EQ(6, file.ReadBytes(buffer, 6, 0));
    EXPECT_EQ("012345", std::string(buffer, 6));
    EXPECT_EQ(10, file.GetLength());
    // Continues at offset 6, where the first read stopped. A short read returns the count it got,
    // while a read that starts at the end returns -1, not 0.
    EXPECT_EQ(4, file.ReadBytes(buffer, 10, 0));  // 10 asked, 4 left
    EXPECT_EQ("6789", std::string(buffer, 4));
    EXPECT_EQ(-1, file.ReadBytes(buffer, 1, 0));  // at the end
    EXPECT_EQ(-1, file.ReadBytes(buffer, -5, 0));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(nullptr, file.stream);
    EXPECT_TRUE(file.Close());
}

TEST(BaseFileTest, OpensByTheUtf16PathOrByTheNameWithItsEscapes) {
    fixture::TempDir dir;
    dir.Write("caf\xC3\xA9.png", "x");
    const std::string base = dir.path().string() + "/";

    // A UTF-16 path wins over the 8-bit name.
    std::vector<A_UTF16Char> wide = Utf16(base + "cafX.png");
    // Counting back from the terminator, "X.png" and the 0 take six units, so this is the X. It
    // becomes U+00E9, the character stored on disk as the UTF-8 bytes C3 A9.
    wide[wide.size() - 6] = 0xE9;
    BaseFile byPath;
    EXPECT_TRUE(byPath.Open(Filename("/no/such/file"), wide.data(), 0, 0));

    // Without one, the name is converted, escapes decoded.
    BaseFile byName;
    EXPECT_TRUE(byName.Open(Filename((base + "caf\\u00e9.png").c_str()), nullptr, 0, 0));
    BaseFile raw;
    EXPECT_TRUE(raw.Open(Filename((base + "caf\xC3\xA9.png").c_str()), nullptr, 0, 0));

    // Opening again does not leak the stream already open.
    EXPECT_TRUE(byName.Open(Filename((base + "caf\\u00e9.png").c_str()), nullptr, 0, 0));
}

TEST(BaseFileTest, MeasuresFilesOfMoreThan2GiB) {
    fixture::TempDir dir;
    const std::string path = dir.Write("large.bin", "HEAD");
    // 3221225479 bytes, above the signed 32-bit maximum of 2147483647, so a length kept in 32
    // signed bits would fail here. The shift needs the wide type because 3 << 30 overflows a
    // 32-bit int.
    const std::uintmax_t size = (std::uintmax_t{3} << 30) + 7;
    std::error_code error;
    std::filesystem::resize_file(path, size, error);  // sparse: takes no room on disk
    if (error) {
        GTEST_SKIP() << "the file system refuses a 3 GiB file: " << error.message();
    }
    BaseFile file;
    ASSERT_TRUE(file.Open(Filename(path.c_str()), nullptr, 0, 0));
    char head[2];
    ASSERT_EQ(2, file.ReadBytes(head, 2, 0));
    EXPECT_EQ(static_cast<int64_t>(size), file.GetLength());
    ASSERT_EQ(2, file.ReadBytes(head, 2, 0));  // the position was kept
    EXPECT_EQ("AD", std::string(head, 2));
}

TEST(BaseFileTest, FreeBaseFileClosesDeletesAndClearsThePointer) {
    fixture::TempDir dir;
    const std::string path = dir.Write("a.txt", "abc");
    BaseFile* file = AllocBaseFile();
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(nullptr, file->stream);
    EXPECT_EQ(0, file->status);
    ASSERT_TRUE(file->Open(Filename(path.c_str()), nullptr, 0, 0));
    FreeBaseFile(file);  // the sanitizer build sees a leaked stream or object
    EXPECT_EQ(nullptr, file);
    // The first call set the caller's pointer to null, so this one checks that freeing null does
    // nothing.
    FreeBaseFile(file);
    EXPECT_EQ(nullptr, file);
}
