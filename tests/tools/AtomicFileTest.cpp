// The last step of an atomic write: the folder that holds the renamed file is synced, so that
// the rename itself survives a power cut; a folder that is not there is an error, not a
// success.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "AtomicFile.h"
#include "FileReplace.h"
#include "files/TestTempDir.h"

TEST(AtomicFile, TheFolderOfTheWrittenFileIsSynced) {
    fixture::TempDir dir;
    const std::string path = dir.Path("out.txt");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, std::string("new"), &error)) << error;
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "new");
    EXPECT_EQ(file_replace::SyncFolderOf(path), 0);
#ifndef _WIN32
    EXPECT_EQ(file_replace::SyncFolderOf(dir.Path("gone/out.txt")), ENOENT);
#endif
}
