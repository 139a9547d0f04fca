// The simhost command as a user runs it: help, usage errors, start-up failures, imports that
// succeed or fail, the JSON on standard output and the PNG of a drawn texture.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CliRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string Slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// One folder per process: ctest runs the tests in parallel, each in a process of its own.
fs::path Scratch() {
    const char* base = std::getenv("KARVOS_TMP");
    fs::path dir = fs::path(base ? base : "/tmp") / "simhost-cli-tests" /
                   std::to_string(static_cast<long>(getpid()));
    fs::create_directories(dir);
    return dir;
}

std::string WriteFile(const std::string& name, const std::string& content) {
    const fs::path path = Scratch() / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

// Runs simhost with the arguments (and an environment assignment before it, if any).
CliRun Simhost(const std::vector<std::string>& args, const std::string& env = "") {
    const fs::path out = Scratch() / "stdout.txt";
    const fs::path err = Scratch() / "stderr.txt";
    std::string command = env + " " + Quote(std::string(KARVOS_BIN_DIR) + "/simhost");
    for (const std::string& arg : args) {
        command += " " + Quote(arg);
    }
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int status = std::system(command.c_str());
    CliRun run;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(out);
    run.err = Slurp(err);
    return run;
}

std::string ModuleDir() { return fs::path(KARVOS_MODULE_PATH).parent_path().string(); }
std::string FakeImport() { return ModuleDir() + "/simhost_fake_import.so"; }
std::string FakeEmpty() { return ModuleDir() + "/simhost_fake_empty.so"; }

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(SimhostCli, HelpDocumentsEveryOption) {
    const CliRun run = Simhost({"--help"});
    EXPECT_EQ(run.exit_code, 0);
    for (const char* option :
         {"import FILE", "--plugin PATH", "--host-version MAJOR.MINOR", "--json PATH|-", "--calls",
          "--frame PNG", "--fail OP[#N]=CODE", "--null OP[#N]", "--no-suite NAME@VERSION[=CODE]",
          "--invalid-layer[#N]", "--no-pref", "Exit codes"}) {
        EXPECT_TRUE(Contains(run.out, option)) << option;
    }
    EXPECT_EQ(Simhost({"import", "x.fks", "--help"}).exit_code, 0);
}

TEST(SimhostCli, UsageErrorsExitWith2AndShowTheUsage) {
    const std::string file = WriteFile("usage.fks", "hello");
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"export", file},
        {"import"},
        {"import", file, file},
        {"import", file, "--bogus"},
        {"import", file, "--json"},
        {"import", file, "--plugin", "a", "--plugin", "b"},
        {"import", file, "--host-version", "13"},
        {"import", file, "--host-version", "x.0"},
        {"import", file, "--fail", "AEGP_CreateComp"},
        {"import", file, "--fail", "AEGP_CreateComp=0"},
        {"import", file, "--fail", "AEGP_CreateComp#0=7"},
        {"import", file, "--fail", "AEGP_NoSuchCall=7"},
        {"import", file, "--null", "AEGP_SetLayerOffset"},
        {"import", file, "--no-suite", "AEGP Comp Suite"},
        {"import", file, "--no-suite", "AEGP Comp Suite@99"},
        {"import", file, "--invalid-layer#x"},
    };
    for (const auto& args : cases) {
        const CliRun run = Simhost(args);
        std::string line;
        for (const std::string& a : args) {
            line += a + " ";
        }
        EXPECT_EQ(run.exit_code, 2) << line;
        EXPECT_TRUE(Contains(run.err, "usage: simhost import FILE")) << line << "\n" << run.err;
        EXPECT_TRUE(run.out.empty() || !Contains(run.out, "EntryPointFunc returned")) << line;
    }
}

TEST(SimhostCli, StartUpFailuresExitWith2WithAClearMessage) {
    struct Case {
        const char* what;
        std::string module;
        std::string file;
        std::string env;
        std::string message;
    };
    const std::string scene = WriteFile("start.fks", "hello");
    const Case cases[] = {
        {"missing module", "/no/such/module.so", scene, "", "cannot load the module"},
        {"module that registers nothing", FakeEmpty(), scene, "", "registered no importer"},
        {"unknown extension", FakeImport(), WriteFile("start.xyz", "hello"), "",
         "no importer for .xyz files"},
        {"entry point error", FakeImport(), scene, "FAKE_MODULE_ENTRY_ERROR=7",
         "entry point returned the error 7"},
    };
    for (const Case& c : cases) {
        const std::string json = (Scratch() / "start.json").string();
        fs::remove(json);
        const CliRun run = Simhost({"import", c.file, "--plugin", c.module, "--json", json}, c.env);
        EXPECT_EQ(run.exit_code, 2) << c.what;
        EXPECT_TRUE(Contains(run.err, c.message)) << c.what << ": " << run.err;
        // The JSON is written even though nothing was imported.
        const nlohmann::json j = nlohmann::json::parse(Slurp(json), nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << c.what;
        EXPECT_TRUE(j["result"].is_null()) << c.what;
    }
}

TEST(SimhostCli, TheDefaultModuleIsTheOneBuiltBesideTheBinary) {
    const CliRun run = Simhost({"import", WriteFile("default.nothing", "")});
    EXPECT_TRUE(
        Contains(run.out, "loading " + fs::path(KARVOS_MODULE_PATH).lexically_normal().string()))
        << run.out;
}

TEST(SimhostCli, ASuccessfulImportPrintsTheTreeAndTheMessages) {
    const CliRun run = Simhost({"import", WriteFile("ok.fks", "hello"), "--plugin", FakeImport()});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    for (const char* line :
         {"folder \"Fake \xC3\xA9\" [1]", "comp \"Fake comp\" [2]  640x480",
          "4: av \"ok.fks\"  source [3]  mode 4", "position: 3 keyframes",
          "marker at 48/24 (2 s) \"Scene 2\"", "placeholder \"missing\xC3\xA9.png\" [4]",
          "Messages\n  Fake import done"}) {
        EXPECT_TRUE(Contains(run.out, line)) << line << "\n" << run.out;
    }
    EXPECT_LT(run.out.find("Project"), run.out.find("Messages"));
}

TEST(SimhostCli, JsonToStandardOutputIsTheOnlyThingThere) {
    const CliRun run = Simhost({"import", WriteFile("json.fks", "hello"), "--plugin", FakeImport(),
                                "--json", "-", "--calls", "--host-version", "9.31", "--no-pref"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << run.out;
    EXPECT_EQ(j["host"]["version"], "9.31");
    EXPECT_EQ(j["result"], 0);
    EXPECT_FALSE(j["preferences"].contains("Main Pref Section"));
    ASSERT_TRUE(j["calls"].is_array());
    EXPECT_EQ(j["calls"][0]["op"], "AcquireSuite");
    EXPECT_EQ(j["project"]["items"][0]["items"][1]["path"], (Scratch() / "json.fks").string());
    EXPECT_TRUE(Contains(run.err, "Project"));  // the tree went to standard error
}

TEST(SimhostCli, FailedImportsExitWith1AndSayWhy) {
    struct Case {
        const char* what;
        std::vector<std::string> extra;
        std::string content;
        std::string message;
    };
    const Case cases[] = {
        {"an injected failure", {"--fail", "AEGP_CreateComp=7"}, "hello", "error 7"},
        {"a failure of the second call",
         {"--fail", "AEGP_AddFootageToProject#2=33"},
         "hello",
         "error 33"},
        {"a missing suite", {"--no-suite", "AEGP Keyframe Suite@3=5"}, "hello", "error 516"},
        {"a null stream", {"--null", "AEGP_GetNewLayerStream#1"}, "hello", "error 12"},
        {"a callback result", {}, "return 9", "error 9"},
        {"not importable", {}, "unimportable", "not importable"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"import", WriteFile("fail.fks", c.content), "--plugin",
                                         FakeImport()};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const CliRun run = Simhost(args);
        EXPECT_EQ(run.exit_code, 1) << c.what;
        EXPECT_TRUE(Contains(run.err, c.message)) << c.what << ": " << run.err;
    }
}

TEST(SimhostCli, ATextureIsDrawnAndWrittenAsPng) {
    const std::string png = (Scratch() / "frame.png").string();
    fs::remove(png);
    const CliRun run =
        Simhost({"import", WriteFile("tex.FKT", "7 4"), "--plugin", FakeImport(), "--frame", png});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "dimensions: 7x4"));
    const std::string bytes = Slurp(png);
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    // IHDR: width and height, big-endian, then 8 bits per sample in colour type 6 (RGBA).
    EXPECT_EQ(bytes.substr(16, 10), std::string("\0\0\0\x07\0\0\0\x04\x08\x06", 10));
}

TEST(SimhostCli, AnUnreadableTextureWritesNoPng) {
    const std::string png = (Scratch() / "nothing.png").string();
    fs::remove(png);
    const CliRun run =
        Simhost({"import", WriteFile("bad.fkt", "x"), "--plugin", FakeImport(), "--frame", png});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(Contains(run.err, "no PNG written")) << run.err;
    EXPECT_TRUE(Contains(run.out, "Fake texture unreadable."));
    EXPECT_FALSE(fs::exists(png));
}

}  // namespace
