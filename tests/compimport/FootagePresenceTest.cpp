// Whether footage is there is asked of the file system, and names are read against the
// document's folder: a folder is no footage, a relative name is the document's, never the
// working folder's of whichever process runs the host.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compimport/FootageProbe.h"
#include "compimport/ImportFixture.h"
#include "compimport/ReadFilename.h"

namespace {

namespace fs = std::filesystem;
using fixture::HostBench;

// The working folder set for a test's length.
class InFolder {
  public:
    explicit InFolder(const fs::path& folder) : saved_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~InFolder() { fs::current_path(saved_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

  private:
    fs::path saved_;
};

}  // namespace

TEST(FootagePresenceTest, OnlyARegularFileIsFootage) {
    fixture::TempDir dir;
    dir.Write("plate.png", "x");
    fs::create_directory(dir.path() / "folder.png");
    const struct {
        std::string name;
        int exists;
    } cases[] = {
        {dir.Path("plate.png"), 1},
        {dir.Path("folder.png"), 0},
        {dir.path().u8string(), 0},
        {dir.Path("missing.png"), 0},
        {dir.Path("plate.png/inside.png"), 0},  // a file where a folder should be
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.exists, FootageFileExists(c.name.c_str())) << c.name;
    }
}

// A folder named as footage becomes a placeholder; a relative name is found beside the
// document and imported by its full name, while a file of that relative name in the working
// folder is not taken.
TEST(FootagePresenceTest, RelativeNamesAreTheDocumentsAndFoldersArePlaceholders) {
    HostBench bench;
    fs::create_directories(bench.dir.path() / "plates");
    bench.Write("plates/beside.png", "x");
    fs::create_directories(bench.dir.path() / "work" / "plates");
    bench.Write("work/plates/elsewhere.png", "x");
    fs::create_directories(bench.dir.path() / "shot" / "folder.png");
    const std::string document =
        bench.Write("doc.aec", std::string(fixture::kSettings) +
                                   "COMPOSITION NRM \"C\" {\n"
                                   "  FILE NRM PREMUL \"plates/beside.png\"\n"
                                   "  FILE NRM PREMUL \"plates/elsewhere.png\"\n"
                                   "  FILE NRM PREMUL \"@/shot/folder.png\"\n"
                                   "}\n");
    InFolder work(bench.dir.path() / "work");
    ASSERT_EQ(0, bench.Import(document));
    EXPECT_EQ(bench.Tree(),
              "Root(folder)[C(folder)[C(comp) folder.png(placeholder) elsewhere.png(placeholder) "
              "beside.png(footage)]]");
    const simhost::Item* beside = bench.Find("C|beside.png");
    ASSERT_NE(beside, nullptr);
    EXPECT_TRUE(fs::equivalent(fs::u8path(bench.host.FootageOf(beside->id)->path),
                               bench.dir.path() / "plates" / "beside.png"))
        << bench.host.FootageOf(beside->id)->path;
    // Told once after the build, in the order the placeholders were made.
    EXPECT_EQ(bench.host.MessageTexts(),
              std::vector<std::string>{"2 footage files were not found and stand as placeholders: "
                                       "folder.png, elsewhere.png."});
}
