// simhost with several plug-ins and steps after the import, as a user runs it: --plugin given
// more than once, menu commands chosen with --command, the call log written as it grows with
// --calls FILE, and a plug-in that throws or crashes. The second plug-in is the project walker
// (tests/simhost/walker), which dumps the project to the file KARVOS_WALKER_DUMP names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "files/TestTempDir.h"

namespace {

namespace fs = std::filesystem;
using test_process::ProgramRun;

std::string Slurp(const std::string& path) {
    std::ifstream file(fs::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

const fixture::TempDir& Scratch() {
    static const fixture::TempDir dir;
    return dir;
}

ProgramRun Simhost(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    return test_process::RunProgram(SIMHOST_PROGRAM, args, env);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string Shot() { return std::string(KARVOS_SOURCE_DIR) + "/examples/shot.aec"; }

// The shot imported by the plug-in, then the walker's command; extra arguments and
// environment added.
ProgramRun ImportAndDump(const std::string& dump, std::vector<std::string> extra = {},
                         std::vector<std::string> env = {}) {
    std::vector<std::string> args = {"import",           Shot(),        "--plugin",
                                     KARVOS_MODULE_PATH, "--plugin",    SIMHOST_FAKE_WALKER_PATH,
                                     "--command",        "Dump Project"};
    args.insert(args.end(), extra.begin(), extra.end());
    env.push_back("KARVOS_WALKER_DUMP=" + dump);
    return Simhost(args, env);
}

TEST(SimhostPlugins, ASecondPluginsCommandRunsAfterTheImportAndReadsItBack) {
    const std::string dump = Scratch().Path("dump.txt");
    const ProgramRun run = ImportAndDump(dump);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // Both modules started, in the order given, the walker's command then chosen.
    const std::size_t first = run.out.find("loading ");
    const std::size_t second = run.out.find("loading ", first + 1);
    ASSERT_NE(second, std::string::npos) << run.out;
    EXPECT_TRUE(Contains(run.out.substr(first, second - first), "karvos_import")) << run.out;
    EXPECT_TRUE(Contains(run.out.substr(second), "walker")) << run.out;
    EXPECT_TRUE(Contains(run.out, "Command \"Dump Project\"")) << run.out;
    const std::string text = Slurp(dump);
    EXPECT_EQ(text.rfind("folder 1 \"sh040 comp\" in 0\n", 0), 0u) << text;
    EXPECT_TRUE(Contains(text, "  marker 4800/2400 \"Scene 2\"\n")) << text;
    EXPECT_TRUE(Contains(text, "camera \"shotCam\"")) << text;
    EXPECT_TRUE(Contains(text, "placeholder 14 \"shot_shadow_0001.png\" in 12")) << text;
}

TEST(SimhostPlugins, ACommandThatCannotBeChosenFailsTheRunAfterTheOthersRan) {
    const std::string dump = Scratch().Path("dump-after.txt");
    const ProgramRun run = ImportAndDump(dump, {"--command", "No Such Command"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(Contains(run.err, "no plug-in inserted a menu command \"No Such Command\""))
        << run.err;
    EXPECT_FALSE(Slurp(dump).empty());  // the command before it still ran
}

TEST(SimhostPlugins, AnExceptionOutOfAPluginIsAHostReportAndTheRunGoesOn) {
    struct Case {
        const char* where;
        int exit_code;
        const char* reported_for;
    };
    const Case cases[] = {
        // The entry point throws after registering: the host goes on, the import succeeds,
        // the command it inserted still runs. The exit code says the host met a failure.
        {"entry", 1, "EntryPointFunc"},
        // The command hook throws: the command fails, with the host's report.
        {"hook", 1, "AEGP_CommandHook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::string dump = Scratch().Path(std::string("throw-") + c.where + ".txt");
        const ProgramRun run =
            ImportAndDump(dump, {"--json", "-"}, {std::string("KARVOS_WALKER_THROW=") + c.where});
        EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
        EXPECT_TRUE(Contains(run.out, "\"operation\": \"" + std::string(c.reported_for) + "\""))
            << run.out;
        EXPECT_TRUE(Contains(run.out, "an exception escaped the plug-in")) << run.out;
        // The plug-in's import went through either way.
        EXPECT_TRUE(Contains(run.out, "\"sh040 comp\"")) << run.out;
    }
}

TEST(SimhostPlugins, TheCallLogFileIsWrittenCallByCall) {
    const std::string calls = Scratch().Path("calls.log");
    const ProgramRun run = ImportAndDump(Scratch().Path("dump-calls.txt"), {"--calls", calls});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_FALSE(Contains(run.out, "\nCalls\n")) << "the log went to the file, not the output";
    const std::string log = Slurp(calls);
    EXPECT_TRUE(Contains(log, "AEGP_CreateComp(\"sh040 comp\"")) << log.substr(0, 400);
    EXPECT_TRUE(Contains(log, "AEGP_GetFirstProjItem(")) << "the walker's calls are logged too";
    // Ends at a line's end: each call is written whole.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), '\n');
}

#ifndef _WIN32
TEST(SimhostPlugins, APluginThatCrashesTheHostLeavesTheLogUpToItsLastCall) {
    const std::string calls = Scratch().Path("crash-calls.log");
    const ProgramRun run = ImportAndDump(Scratch().Path("dump-crash.txt"), {"--calls", calls},
                                         {"KARVOS_WALKER_CRASH=1"});
    EXPECT_NE(run.exit_code, 0);
    const std::string log = Slurp(calls);
    // The crash comes right after the hook's one call.
    const std::string last = "AEGP_GetProjectByIndex(0) -> 0\n";
    ASSERT_GE(log.size(), last.size()) << log;
    EXPECT_EQ(log.substr(log.size() - last.size()), last) << log.substr(log.size() - 300);
    EXPECT_TRUE(Contains(log, "AEGP_CreateComp(")) << "the import's calls are all there";
}
#endif

}  // namespace
