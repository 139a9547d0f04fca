// The tools when the system misbehaves, as a user meets it on a POSIX system: a file-size limit
// (a full disk to the program), standard output on a full device, FIFOs, devices and folders
// named as inputs, few file descriptors, names that are not UTF-8 and library names.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PngOutput.h"
#include "RunProgram.h"
#include "aeio/SanitizerCheck.h"
#include "files/TestTempDir.h"

namespace {

namespace fs = std::filesystem;
using test_process::ProgramRun;
using test_process::RunLimits;

const std::string kExamples = std::string(KARVOS_SOURCE_DIR) + "/examples/";

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string Slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Files in dir that a writer left behind besides the ones named.
std::vector<std::string> Leftovers(const fs::path& dir, const std::vector<std::string>& known) {
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        bool expected = false;
        for (const std::string& k : known) expected = expected || k == name;
        if (!expected) left.push_back(name);
    }
    return left;
}

bool UnderEmulator() { return std::string(KARVOS_TEST_EMULATOR).size() > 0; }

struct Writer {
    const char* what;
    std::string program;
    std::vector<std::string> args;  // "OUT" stands for the output file
    const char* message;
};

std::vector<Writer> Writers() {
    return {
        // The texture writer counts a short write as its error 1.
        {"vlmtool encode",
         VLMTOOL_PROGRAM,
         {"encode", kExamples + "texture.png", "OUT"},
         "cannot write the texture (error 1)"},
        {"vlmtool decode",
         VLMTOOL_PROGRAM,
         {"decode", kExamples + "texture.vlm", "OUT"},
         "File too large"},
        {"simhost --json",
         SIMHOST_PROGRAM,
         {"import", kExamples + "shot.aec", "--plugin", KARVOS_MODULE_PATH, "--json", "OUT"},
         "File too large"},
        {"simhost --report",
         SIMHOST_PROGRAM,
         {"import", kExamples + "shot.aec", "--plugin", KARVOS_MODULE_PATH, "--report", "OUT"},
         "File too large"},
        {"simhost --thumbnail",
         SIMHOST_PROGRAM,
         {"import", kExamples + "texture.vlm", "--plugin", KARVOS_MODULE_PATH, "--thumbnail",
          "OUT"},
         "File too large"},
        {"simhost --frame",
         SIMHOST_PROGRAM,
         {"import", kExamples + "texture.vlm", "--plugin", KARVOS_MODULE_PATH, "--frame", "OUT"},
         "File too large"},
    };
}

std::vector<std::string> WithOutput(std::vector<std::string> args, const std::string& out) {
    for (std::string& a : args) {
        if (a == "OUT") a = out;
    }
    return args;
}

// Under a file-size limit (what a full disk is to a writer) every output fails with the reason
// and a non-zero exit, and the good file that was there before is still there, whole; no
// temporary is left. Without the limit the same command replaces the file, so the check has
// something to tell apart.
TEST(EnvironmentFaults, AnOutputThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
    for (const Writer& w : Writers()) {
        fixture::TempDir dir;
        const std::string previous = "the good file of the last run\n";
        const std::string out = dir.Write("out.file", previous);

        RunLimits limits;
        limits.file_size_bytes = 16;
        const ProgramRun limited =
            test_process::RunLimited(w.program, WithOutput(w.args, out), limits);
        EXPECT_NE(limited.exit_code, 0) << w.what << "\n" << limited.err;
        EXPECT_NE(limited.exit_code, -1) << w.what << ": ended by a signal";
        EXPECT_TRUE(Contains(limited.err, w.message)) << w.what << "\n" << limited.err;
        EXPECT_EQ(Slurp(out), previous) << w.what;
        EXPECT_EQ(Leftovers(dir.path(), {"out.file"}), std::vector<std::string>()) << w.what;

        const ProgramRun free = test_process::RunLimited(w.program, WithOutput(w.args, out), {});
        EXPECT_EQ(free.exit_code, 0) << w.what << "\n" << free.err;
        EXPECT_NE(Slurp(out), previous) << w.what;
        EXPECT_EQ(Leftovers(dir.path(), {"out.file"}), std::vector<std::string>()) << w.what;
    }
}

// Standard output on a full device: what was printed is lost, and the exit code says so.
TEST(EnvironmentFaults, StandardOutputThatCannotBeWrittenIsAFailure) {
    const struct {
        const char* what;
        std::string program;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"simhost --json -",
         SIMHOST_PROGRAM,
         {"import", kExamples + "shot.aec", "--plugin", KARVOS_MODULE_PATH, "--json", "-"},
         "the JSON is lost"},
        {"simhost's tree",
         SIMHOST_PROGRAM,
         {"import", kExamples + "shot.aec", "--plugin", KARVOS_MODULE_PATH},
         "cannot write to standard output"},
        {"simhost --help", SIMHOST_PROGRAM, {"--help"}, "cannot write to standard output"},
        {"vlmtool info",
         VLMTOOL_PROGRAM,
         {"info", kExamples + "texture.vlm"},
         "cannot write to standard output"},
    };
    for (const auto& c : cases) {
        RunLimits limits;
        limits.stdout_file = "/dev/full";
        const ProgramRun run = test_process::RunLimited(c.program, c.args, limits);
        EXPECT_NE(run.exit_code, 0) << c.what << "\n" << run.err;
        EXPECT_NE(run.exit_code, -1) << c.what << ": ended by a signal";
        EXPECT_TRUE(Contains(run.err, c.message)) << c.what << "\n" << run.err;
    }
}

// A FIFO with no writer, a device and a folder named as an input are refused at once with the
// reason: none is waited on or read without end.
TEST(EnvironmentFaults, InputsThatAreNotRegularFilesAreRefusedAtOnce) {
    fixture::TempDir dir;
    const std::string fifoPng = dir.Path("pipe.png");
    const std::string fifoVlm = dir.Path("pipe.vlm");
    const std::string fifoAec = dir.Path("pipe.aec");
    for (const std::string& fifo : {fifoPng, fifoVlm, fifoAec}) {
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << fifo;
    }
    const std::string zero = dir.Path("zero.png");
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    const std::string folder = dir.Path("folder.png");
    fs::create_directory(folder);
    const std::string out = dir.Path("out.vlm");
    const struct {
        const char* what;
        std::string program;
        std::vector<std::string> args;
        int exit_code;
        const char* message;
    } cases[] = {
        {"encode of a FIFO", VLMTOOL_PROGRAM, {"encode", fifoPng, out}, 1, "not a regular file"},
        {"encode of /dev/zero", VLMTOOL_PROGRAM, {"encode", zero, out}, 1, "not a regular file"},
        {"encode of a folder", VLMTOOL_PROGRAM, {"encode", folder, out}, 1, "it is a folder"},
        {"decode of a FIFO", VLMTOOL_PROGRAM, {"decode", fifoVlm, out}, 1, "cannot open"},
        {"info of a FIFO", VLMTOOL_PROGRAM, {"info", fifoVlm}, 1, "cannot open"},
        {"import of a FIFO document",
         SIMHOST_PROGRAM,
         {"import", fifoAec, "--plugin", KARVOS_MODULE_PATH},
         1,
         "not importable"},
        {"import of a FIFO texture",
         SIMHOST_PROGRAM,
         {"import", fifoVlm, "--plugin", KARVOS_MODULE_PATH},
         1,
         "in-spec callback failed"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = test_process::RunProgram(c.program, c.args);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.what << "\n" << run.err;
        EXPECT_TRUE(Contains(run.err, c.message)) << c.what << "\n" << run.err;
        EXPECT_FALSE(fs::exists(out)) << c.what;
    }
}

// A PNG is known by its signature and its declared size before it is read whole: one beyond
// the host's 30000 pixels a side, and a file of 3 GB (sparse) that starts as a small PNG, are
// refused without their bytes being read.
TEST(EnvironmentFaults, APngIsCheckedBeforeItIsReadWhole) {
    fixture::TempDir dir;
    const std::string header =
        std::string("\x89PNG\r\n\x1A\n", 8) + std::string("\0\0\0\x0DIHDR", 8);
    auto size = [](uint32_t w, uint32_t h) {
        const char bytes[8] = {char(w >> 24), char(w >> 16), char(w >> 8), char(w),
                               char(h >> 24), char(h >> 16), char(h >> 8), char(h)};
        return std::string(bytes, 8) + std::string("\x08\x02\0\0\0", 5) + "CRC!";
    };
    const std::string wide = dir.Write("wide.png", header + size(30001, 1));
    const std::string tall = dir.Write("tall.png", header + size(1, 40000));
    const std::string huge = dir.Write("huge.png", header + size(8, 8));
    fs::resize_file(huge, 3ull << 30);
    const std::string text = dir.Write("text.png", "just text, no picture");
    const struct {
        std::string file;
        const char* message;
    } cases[] = {
        {wide, "30001 x 1 pixels is beyond the host's 30000 pixels a side"},
        {tall, "1 x 40000 pixels is beyond the host's 30000 pixels a side"},
        {huge, "file too large"},
        {text, "not a PNG file"},
    };
    for (const auto& c : cases) {
        const ProgramRun run =
            test_process::RunProgram(VLMTOOL_PROGRAM, {"encode", c.file, dir.Path("out.vlm")});
        EXPECT_EQ(run.exit_code, 1) << c.file << "\n" << run.err;
        EXPECT_TRUE(Contains(run.err, c.message)) << c.file << "\n" << run.err;
    }
}

// With no descriptors to spare, the footage of the example shot still exists: it is imported as
// footage, not turned into placeholders, and the user is told which files could not be opened
// and why.
TEST(EnvironmentFaults, FootageThatCannotBeOpenedNowIsReportedNotReplaced) {
#if defined(KARVOS_TEST_ASAN)
    GTEST_SKIP() << "the sanitizers' checks open descriptors of their own beyond the limit";
#endif
    if (UnderEmulator()) {
        GTEST_SKIP() << "the emulator needs descriptors of its own beyond the limit";
    }
    const std::vector<std::string> args = {
        "import", kExamples + "shot.aec", "--plugin", KARVOS_MODULE_PATH, "--json", "-"};
    const ProgramRun free = test_process::RunProgram(SIMHOST_PROGRAM, args);
    ASSERT_EQ(free.exit_code, 0) << free.err;
    // The program has the descriptors this process hands on and one more, for the document:
    // as in a shell with ulimit -n 4, where those are the standard streams.
    const int lowest = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowest, 3);
    ::close(lowest);
    RunLimits limits;
    limits.open_files = lowest + 1;
    const ProgramRun scarce = test_process::RunLimited(SIMHOST_PROGRAM, args, limits);
    ASSERT_EQ(scarce.exit_code, 0) << scarce.err;

    const nlohmann::json expected = nlohmann::json::parse(free.out);
    const nlohmann::json actual = nlohmann::json::parse(scarce.out);
    EXPECT_EQ(actual["project"], expected["project"]);
    const std::string background = kExamples + "shot_background.png";
    int told = 0;
    for (const auto& m : actual["messages"]) {
        const std::string text = m.get<std::string>();
        // Beside the shot's own placeholders, told as without the limit.
        if (Contains(text, "stand as placeholders")) continue;
        EXPECT_TRUE(Contains(text, "exists but cannot be opened now: Too many open files")) << text;
        told += Contains(text, "\"" + background + "\"") ? 1 : 0;
    }
    EXPECT_EQ(told, 2);  // both entries that name it, once each
}

// Under a limit on memory an import either completes or says it did not: never exit 0 with part
// of the document built, never a crash or an abort. Whichever limit the run meets its end at
// (the plug-in's reading, a host call, the JSON), it is a failure with a reason.
TEST(EnvironmentFaults, RunningOutOfMemoryIsNeverASilentSuccess) {
#if defined(KARVOS_TEST_ASAN)
    GTEST_SKIP() << "the sanitizer's shadow memory does not fit an address-space limit";
#endif
    if (UnderEmulator()) {
        GTEST_SKIP() << "the emulator maps the guest's memory itself";
    }
    fixture::TempDir dir;
    constexpr int kMarkers = 300000;
    std::string text =
        "KARVOS 9X COMPOSITION\nRESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n"
        "COMPOSITION NRM \"C\" {\n}\n";
    for (int i = 0; i < kMarkers; ++i) {
        text += "MARKER \"m" + std::to_string(i) + "\" " + std::to_string(i) + "\n";
    }
    const std::string doc = dir.Write("markers.aec", text);
    const std::string json = dir.Path("markers.json");
    int completed = 0;
    for (const long long megabytes : {192, 256, 384, 512, -1}) {
        std::remove(json.c_str());
        RunLimits limits;
        limits.address_space_bytes = megabytes < 0 ? -1 : megabytes << 20;
        const ProgramRun run = test_process::RunLimited(
            SIMHOST_PROGRAM, {"import", doc, "--plugin", KARVOS_MODULE_PATH, "--json", json},
            limits);
        ASSERT_NE(run.exit_code, -1) << megabytes << " MB: ended by a signal\n" << run.err;
        if (run.exit_code != 0) {
            EXPECT_TRUE(Contains(run.err, "out of memory") || Contains(run.err, "error 4") ||
                        Contains(run.err, "error of its own"))
                << megabytes << " MB\n"
                << run.err;
            EXPECT_NE(megabytes, -1) << run.err;
            continue;
        }
        ++completed;
        const nlohmann::json j = nlohmann::json::parse(Slurp(json));
        EXPECT_EQ(j["project"]["items"][0]["items"][0]["markers"].size(), size_t{kMarkers})
            << megabytes << " MB: exit 0 with part of the markers";
        EXPECT_EQ(j["host_reports"], nlohmann::json::array()) << megabytes << " MB";
    }
    EXPECT_GE(completed, 1);
}

// vlmtool under a limit on memory: a PNG whose pixels do not fit is refused with a message and
// the exit code 1 or 2, never a crash, whichever allocation fails first.
TEST(EnvironmentFaults, VlmtoolOutOfMemoryIsAMessage) {
#if defined(KARVOS_TEST_ASAN)
    GTEST_SKIP() << "the sanitizer's shadow memory does not fit an address-space limit";
#endif
    if (UnderEmulator()) {
        GTEST_SKIP() << "the emulator maps the guest's memory itself";
    }
    fixture::TempDir dir;
    std::vector<unsigned char> png;
    {
        const std::vector<unsigned char> grey(size_t{12000} * 12000, 0x40);
        ASSERT_TRUE(EncodePng(12000, 12000, 1, grey.data(), &png));
    }
    const std::string in = dir.Write("large.png", std::string(png.begin(), png.end()));
    const std::string out = dir.Path("large.vlm");
    for (const long long megabytes : {64, 128, 192}) {
        RunLimits limits;
        limits.address_space_bytes = megabytes << 20;
        const ProgramRun run =
            test_process::RunLimited(VLMTOOL_PROGRAM, {"encode", in, out}, limits);
        EXPECT_TRUE(run.exit_code == 1 || run.exit_code == 2)
            << megabytes << " MB: exit " << run.exit_code << "\n"
            << run.err;
        EXPECT_TRUE(Contains(run.err, "vlmtool: ")) << megabytes << " MB: no message";
        EXPECT_FALSE(fs::exists(out)) << megabytes << " MB";
    }
}

// Names are UTF-8: one that is not is refused, never replaced by a look-alike.
TEST(EnvironmentFaults, NamesThatAreNotUtf8AreRefused) {
    fixture::TempDir dir;
    const std::string latin1 = dir.Write("caf\xE9.aec", "KARVOS 9X COMPOSITION\n");
    const struct {
        std::string program;
        std::vector<std::string> args;
    } cases[] = {
        {SIMHOST_PROGRAM, {"import", latin1, "--plugin", KARVOS_MODULE_PATH}},
        {SIMHOST_PROGRAM, {"import", kExamples + "shot.aec", "--json", dir.Path("\xFF.json")}},
        {VLMTOOL_PROGRAM, {"info", latin1}},
        {VLMTOOL_PROGRAM, {"encode", kExamples + "texture.png", dir.Path("\xC3(.vlm")}},
    };
    for (const auto& c : cases) {
        const ProgramRun run = test_process::RunProgram(c.program, c.args);
        EXPECT_EQ(run.exit_code, 2) << c.args[1] << "\n" << run.err;
        EXPECT_TRUE(Contains(run.err, "is not valid UTF-8")) << run.err;
        // The name is shown with its stray bytes escaped.
        EXPECT_TRUE(Contains(run.err, "\\xE9") || Contains(run.err, "\\xFF") ||
                    Contains(run.err, "\\xC3"))
            << run.err;
    }
    EXPECT_EQ(Leftovers(dir.path(), {"caf\xE9.aec"}), std::vector<std::string>());
}

// --plugin NAME names a file in the working folder, never a library on the search path.
TEST(EnvironmentFaults, ABarePluginNameIsAFile) {
    const ProgramRun run = test_process::RunProgram(
        SIMHOST_PROGRAM, {"import", kExamples + "shot.aec", "--plugin", "libc.so.6"});
    EXPECT_EQ(run.exit_code, 2) << run.err;
    EXPECT_TRUE(Contains(run.err, "cannot load the module")) << run.err;
    EXPECT_FALSE(Contains(run.err, "exports no EntryPointFunc")) << run.err;
}

}  // namespace
