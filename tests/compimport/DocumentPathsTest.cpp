#include <gtest/gtest.h>

#include <string>

#include "compimport/DocumentPaths.h"

namespace {

// The directory DirectoryLength gives, or "(none)".
std::string Directory(const std::string& path, PathStyle style) {
    const size_t length = DirectoryLength(path, style);
    return length == std::string::npos ? "(none)" : path.substr(0, length);
}

}  // namespace

// The document's own path is split the way its system writes paths, so the files moved beside
// it land in the folder the host named, whichever the system.
TEST(DocumentPathsTest, TheDocumentsDirectoryByTheHostsStyle) {
    const struct {
        const char* path;
        const char* posix;    // the directory on a POSIX host
        const char* windows;  // the directory on a Windows host
    } cases[] = {
        {"/shots/12/doc.aec", "/shots/12/", "/shots/12/"},
        {"/doc.aec", "/", "/"},
        {"doc.aec", "(none)", "(none)"},
        {"", "(none)", "(none)"},
        // ":" and "\" are characters of a POSIX file name.
        {"/shots/take:2.aec", "/shots/", "/shots/"},
        {"/shots/a\\b.aec", "/shots/", "/shots/a\\"},
        {"/shots/take:2/doc.aec", "/shots/take:2/", "/shots/take:2/"},
        {"C:\\shots\\12\\doc.aec", "(none)", "C:\\shots\\12\\"},
        {"C:\\doc.aec", "(none)", "C:\\"},
        {"c:/shots/doc.aec", "c:/shots/", "c:/shots/"},
        {"C:\\shots/12\\doc.aec", "C:\\shots/", "C:\\shots/12\\"},
        {"C:/shots\\12/doc.aec", "C:/shots\\12/", "C:/shots\\12/"},
        {"\\\\server\\share\\shots\\doc.aec", "(none)", "\\\\server\\share\\shots\\"},
        {"\\\\?\\C:\\shots\\doc.aec", "(none)", "\\\\?\\C:\\shots\\"},
        // A drive-relative name: the current folder of drive C.
        {"C:doc.aec", "(none)", "C:"},
        {"1:doc.aec", "(none)", "(none)"},
        {":doc.aec", "(none)", "(none)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.posix, Directory(c.path, PathStyle::kPosix)) << c.path;
        EXPECT_EQ(c.windows, Directory(c.path, PathStyle::kWindows)) << c.path;
    }
}
