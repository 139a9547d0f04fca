// Windows: simhost loads a plug-in as the application does, by what its PiPL resource says.
// Test modules built with a PiPL missing, damaged or saying something else are refused, each
// for its reason and before any of their code runs; the good ones are loaded and the entry
// point their PiPL names is the one called.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProgram.h"
#include "files/TestTempDir.h"

namespace {

using test_process::ProgramRun;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class SimhostPiPL : public ::testing::Test {
  protected:
    ProgramRun Import(const std::string& module, const std::string& file) {
        return test_process::RunProgram(SIMHOST_PROGRAM, {"import", file, "--plugin", module});
    }
    fixture::TempDir dir;
};

TEST_F(SimhostPiPL, ModulesThePiPLDoesNotMakeAPluginAreRefused) {
    const std::string scene = dir.Write("scene.fks", "hello");
    const struct {
        const char* what;
        std::string module;
        const char* reason;
    } cases[] = {
        {"no PiPL", SIMHOST_FAKE_NO_PIPL_PATH,
         "is refused: it carries no PiPL (resource \"PiPL\" 16000)"},
        {"another kind", SIMHOST_FAKE_OTHER_KIND_PATH,
         "is refused: it is not a general plug-in: its PiPL kind is 'XXXX', not 'AEgx'"},
        {"no x64 entry point", SIMHOST_FAKE_NO_ENTRY_PATH,
         "is refused: its PiPL names no Windows x64 entry point (no '8664' property)"},
        {"a damaged PiPL", SIMHOST_FAKE_DAMAGED_PIPL_PATH,
         "is refused: its PiPL is damaged: it claims 5 properties where its 40 bytes hold at "
         "most 1"},
        {"an entry point the module does not export", SIMHOST_FAKE_MISSING_ENTRY_PATH,
         "exports no NoSuchEntry, the entry point its PiPL names"},
        {"not a DLL at all", dir.Write("text.aex", "not a module"), "cannot load the module"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = Import(c.module, scene);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_TRUE(Contains(run.err, c.reason)) << run.err;
        EXPECT_FALSE(Contains(run.out, " returned ")) << "no entry point ran:\n" << run.out;
    }
}

TEST_F(SimhostPiPL, TheEntryPointThePiPLNamesIsTheOneCalled) {
    const std::string scene = dir.Write("scene.fks", "hello");
    const struct {
        const char* what;
        std::string module;
        const char* entry;
    } cases[] = {
        {"EntryPointFunc", SIMHOST_FAKE_IMPORT_PATH, "EntryPointFunc returned 0\n"},
        // This module exports FakeNamedEntry and no EntryPointFunc.
        {"another name", SIMHOST_FAKE_NAMED_ENTRY_PATH, "FakeNamedEntry returned 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = Import(c.module, scene);
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_TRUE(Contains(run.out, c.entry)) << run.out;
        EXPECT_TRUE(Contains(run.out, "comp \"Fake comp\" [2]  640x480")) << run.out;
    }
}

TEST_F(SimhostPiPL, ThePluginItselfIsLoadedByDefaultAndImports) {
    const ProgramRun run = test_process::RunProgram(
        SIMHOST_PROGRAM, {"import", KARVOS_SOURCE_DIR "/examples/shot.aec"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "karvos_import.aex\nEntryPointFunc returned 0\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "import callback returned 0")) << run.out;
}

// The plug-in is handed the absolute Windows form of the name the user gave: a drive letter
// and '\' between the folders, whichever separators the command line used.
TEST_F(SimhostPiPL, TheModuleIsHandedAWindowsPath) {
    const std::string json = dir.Path("project.json");
    std::string given = dir.Write("scene.fks", "hello");
    for (char& c : given) {
        c = c == '\\' ? '/' : c;
    }
    const ProgramRun run = test_process::RunProgram(
        SIMHOST_PROGRAM, {"import", given, "--plugin", SIMHOST_FAKE_IMPORT_PATH, "--json", json});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::ifstream in(std::filesystem::u8path(json), std::ios::binary);
    const nlohmann::json j = nlohmann::json::parse(
        std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    const std::string path = j["project"]["items"][0]["items"][1]["path"];
    ASSERT_GE(path.size(), 3u);
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
                path[2] == '\\')
        << path;
    EXPECT_EQ(path.find('/'), std::string::npos) << path;
    EXPECT_EQ(path.substr(path.size() - 10), "\\scene.fks") << path;
}

}  // namespace
