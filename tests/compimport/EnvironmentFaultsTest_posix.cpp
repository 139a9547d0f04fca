// The composition import when the file system misbehaves: FIFOs named as documents and
// footage, paths longer than the system looks up, no descriptors left, a document that shrinks
// while it is read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "compimport/FootageProbe.h"
#include "compimport/ImportFixture.h"
#include "compimport/ReadFilename.h"
#include "compimport/tagProjectSettings.h"
#include "document/ASCIIParser.h"
#include "files/FileCheck.h"
#include "files/Filename.h"

namespace {

namespace fs = std::filesystem;
using fixture::HostBench;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A name below dir longer than the system looks up (PATH_MAX is 4096 on Linux).
std::string TooLong(const fixture::TempDir& dir, const std::string& file) {
    std::string path = dir.path().u8string();
    while (path.size() < 5000) path += "/folder";
    return path + "/" + file;
}

}  // namespace

// A FIFO without a writer would block an open for reading: as a document it is refused, as
// footage it is no file, both at once.
TEST(EnvironmentFaultsTest, FifosAreRefusedWithoutWaiting) {
    fixture::TempDir dir;
    const std::string fifo = dir.Path("pipe.aec");
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    ASCIIParser parser;
    EXPECT_NE(0, parser.Init(Filename(fifo.c_str()), nullptr, 1, 0));
    EXPECT_EQ(0, FootageFileExists(fifo.c_str()));
    const FileCheck check = CheckFile(fifo.c_str());
    EXPECT_EQ(FilePresence::kMissing, check.presence);
}

// A footage path the system cannot look up is not taken for missing: it is kept as written,
// never moved onto the file of the same name beside the document, and the import says why it
// holds a placeholder.
TEST(EnvironmentFaultsTest, APathTooLongIsReportedAndNeverRelocated) {
    HostBench bench;
    bench.Write("plate.png", "the file beside the document, which must not be taken");
    const std::string name = TooLong(bench.dir, "plate.png");
    EXPECT_EQ(FilePresence::kUnknown, CheckFile(name.c_str()).presence);
    EXPECT_EQ(ENAMETOOLONG, CheckFile(name.c_str()).error);

    ASSERT_EQ(0,
              bench.ImportText(std::string(fixture::kSettings) +
                               "COMPOSITION NRM \"C\" {\n  FILE NRM PREMUL \"" + name + "\"\n}\n"));
    EXPECT_EQ(bench.Tree(), "Root(folder)[C(folder)[C(comp) plate.png(placeholder)]]");
    ASSERT_EQ(2u, bench.host.Messages().size());
    const std::string& message = bench.host.Messages()[0].text;
    EXPECT_TRUE(Contains(message, "Could not tell whether the footage file \"" + name +
                                      "\" exists: File name too long."))
        << message;
    EXPECT_EQ("1 footage file was not found and stands as a placeholder: plate.png.",
              bench.host.Messages()[1].text);
}

// With no descriptor left, a footage file that is there is still there: in a child process
// whose descriptors are all taken, the check finds it present and says why it could not be
// opened.
TEST(EnvironmentFaultsTest, AFileThatCannotBeOpenedNowStillExists) {
    fixture::TempDir dir;
    const std::string plate = dir.Write("plate.png", "x");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The lowest free descriptor is the limit: no open can succeed.
        const int free = ::open("/dev/null", O_RDONLY);
        ::close(free);
        const rlimit limit = {static_cast<rlim_t>(free), static_cast<rlim_t>(free)};
        if (free < 0 || ::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(10);
        if (::open("/dev/null", O_RDONLY) >= 0) ::_exit(11);
        const FileCheck check = CheckFile(plate.c_str());
        if (check.presence != FilePresence::kPresent) ::_exit(12);
        if (check.error != EMFILE) ::_exit(13);
        if (FootageFileExists(plate.c_str()) != 1) ::_exit(14);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << "10: no limit, 11: limit not in force, 12: not present, "
                                         "13: another reason, 14: not taken as footage";
}

// A document cut at a line end after it was opened is no complete document, however well the
// part that is left reads.
TEST(EnvironmentFaultsTest, ADocumentThatShrinksWhileReadIsAReadError) {
    fixture::TempDir dir;
    std::string text = std::string(fixture::kSettings) + "COMPOSITION NRM \"C\" {\n}\n";
    for (int i = 0; i < 1000; ++i) {
        text += "MARKER \"marker " + std::to_string(i) + "\" " + std::to_string(i % 10) + "\n";
    }
    // Well past what the tokenizer and the stream have read ahead at the start, just after a
    // line end: what is left reads whole.
    const size_t cut = text.find('\n', 12000) + 1;
    const std::string path = dir.Write("doc.aec", text);
    {
        ASCIIParser parser;
        ASSERT_EQ(0, parser.Init(Filename(path.c_str()), nullptr, 1, 0));
        tagProjectSettings model;
        EXPECT_EQ(1, model.Read(parser));
        EXPECT_EQ(0, parser.readFailed) << "the whole file reads";
    }
    ASCIIParser parser;
    ASSERT_EQ(0, parser.Init(Filename(path.c_str()), nullptr, 1, 0));
    fs::resize_file(path, cut);
    tagProjectSettings model;
    EXPECT_EQ(1, model.Read(parser)) << "the part left is a document of its own";
    EXPECT_EQ(1, parser.readFailed);
}
