// The simhost command as a user runs it: help, usage errors, start-up failures, imports that
// succeed or fail, the JSON on standard output and the PNG of a drawn texture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "files/TestTempDir.h"

namespace {

namespace fs = std::filesystem;
using test_process::ProgramRun;

// The path is UTF-8 and goes through u8path, since Windows would read a plain narrow string in its
// own code page. A missing file reads as empty, which the callers' JSON and size checks then turn
// into a failure.
std::string Slurp(const std::string& path) {
    std::ifstream file(fs::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// One folder for the program's life, removed at its end.
const fixture::TempDir& Scratch() {
    static const fixture::TempDir dir;
    return dir;
}

// Returns the path of the written file. The folder is shared by the tests, so a name used twice
// means the same file: fail.fks is written again for each case of its test. Use a new name where
// the contents must last.
std::string WriteFile(const std::string& name, const std::string& content) {
    return Scratch().Write(name, content);
}

// A name as simhost hands it to the plug-in: absolute, normal, in the system's form.
std::string AsHanded(const std::string& path) {
    // Normalising works on the text alone, without looking at the disk, so names of files that do
    // not exist can be given too, as the placeholder checks need.
    return fs::absolute(fs::u8path(path)).lexically_normal().make_preferred().u8string();
}

// The project's own runs poison every value the host reads back from an AEIO handler, so that
// a handler that leaves one unset fails them (--poison-outputs).
std::vector<std::string> WithPoisonedOutputs(std::vector<std::string> args) {
    // Only an import takes the option; an empty command line and a plain --help pass through
    // untouched, and the first test of emptiness keeps args[0] valid.
    if (!args.empty() && args[0] == "import") {
        // Right after "import" is the one place that is always before a "--"; behind that mark the
        // option would be taken for a FILE.
        args.insert(args.begin() + 1, "--poison-outputs");
    }
    return args;
}

// Runs simhost with the arguments (and environment assignments "NAME=VALUE").
ProgramRun Simhost(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    // All runs in these tests go through here, so a handler that leaves an output unset shows up
    // in any of them.
    return test_process::RunProgram(SIMHOST_PROGRAM, WithPoisonedOutputs(args), env);
}

std::string FakeImport() { return SIMHOST_FAKE_IMPORT_PATH; }
// A module that loads but registers no importer, for the start-up failure of that name.
std::string FakeEmpty() { return SIMHOST_FAKE_EMPTY_PATH; }

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Keeps the help in step with the options: each entry is looked for as plain text, value names
// included, so a changed placeholder such as PNG or N/D has to be changed here too.
TEST(SimhostCli, HelpDocumentsEveryOption) {
    const ProgramRun run = Simhost({"--help"});
    EXPECT_EQ(run.exit_code, 0);
    for (const char* option : {"import FILE",
                               "--plugin PATH",
                               "--host-version MAJOR.MINOR",
                               "--json PATH|-",
                               "--calls",
                               "--frame PNG",
                               "--thumbnail PNG",
                               "--scale N/D",
                               "--region L,T,R,B",
                               "--save-reopen",
                               "--collect",
                               "--report OUT.html",
                               "--fail OP[#N]=CODE",
                               "--null OP[#N]",
                               "--no-suite NAME@VERSION[=CODE]",
                               "--invalid-layer[#N]",
                               "--no-pref",
                               "--into FOLDER[/SUB...]",
                               "--verify-preset 0|1",
                               "--poison-outputs",
                               "--depth 8|16|32",
                               "--headless",
                               "--no-aspect-guess",
                               "--no-limits",
                               "--strict",
                               "--quiet",
                               "--version",
                               "--report-host-errors",
                               "joined by \"=\"",
                               "premultiplied over black",
                               "Exit codes"}) {
        EXPECT_TRUE(Contains(run.out, option)) << option;
    }
    // Help wins even inside an import command: x.fks is not written by any test here, and the run
    // still succeeds.
    EXPECT_EQ(Simhost({"import", "x.fks", "--help"}).exit_code, 0);
}

// Every case must end with exit code 2 and the usage on standard error, before the plug-in's entry
// point is reached.
TEST(SimhostCli, UsageErrorsExitWith2AndShowTheUsage) {
    // A real file, so that a case fails for its arguments and not for a missing input.
    const std::string file = WriteFile("usage.fks", "hello");
    // The cases go from a missing or extra FILE through absent, malformed and repeated values to
    // the joined form. A scale must lie above 0 and not above 1 with both parts written: 2/1, 0/2,
    // 1 and 1/0 are all refused. Calls are counted from 1, so #0 is an error, and so is the code
    // 0. Giving --report once joined and once separately still counts as giving it twice.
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
        {"import", file, "--report"},
        {"import", file, "--report", "a.html", "--report", "b.html"},
        {"import", file, "--scale", "2/1"},
        {"import", file, "--scale", "0/2"},
        {"import", file, "--scale", "1"},
        {"import", file, "--scale", "1/0"},
        {"import", file, "--region", "1,2,3"},
        {"import", file, "--region", "1,2,3,4,5"},
        {"import", file, "--region", "a,b,c,d"},
        {"import", file, "--thumbnail", "a.png", "--thumbnail", "b.png"},
        {"import", file, "--report=a.html", "--report", "b.html"},
        {"import", file, "--calls=yes"},
        {"import", file, "--quiet=1"},
        {"import", file, "--strict="},
        {"import", file, "--fail=AEGP_CreateComp"},
        {"import", file, "--scale=1/0"},
        {"import", file, "--save-reopen=yes"},
    };
    for (const auto& args : cases) {
        const ProgramRun run = Simhost(args);
        std::string line;
        for (const std::string& a : args) {
            // The space after each argument, the last one included, marks where it ends; the
            // search for "strict= " below relies on it.
            line += a + " ";
        }
        EXPECT_EQ(run.exit_code, 2) << line;
        EXPECT_TRUE(Contains(run.err, "usage: simhost import FILE")) << line << "\n" << run.err;
        // Picks out the four switches that were handed a value, --calls=yes, --quiet=1, --strict=
        // and --save-reopen=yes. An empty value after the "=" counts as a value. Other cases with
        // "=", such as --scale=1/0, do not match and need only the usage.
        if (Contains(line, "=yes ") || Contains(line, "=1 ") || Contains(line, "strict= ")) {
            EXPECT_TRUE(Contains(run.err, "takes no value")) << run.err;
        }
        // That progress line is printed once the module has been entered, so its absence shows
        // that the run stopped earlier.
        EXPECT_TRUE(run.out.empty() || !Contains(run.out, "EntryPointFunc returned")) << line;
    }
}

// Every argument reaches simhost as it was given, whatever it holds: on Windows the command
// line is quoted here and split again by the program.
TEST(SimhostCli, ArgumentsArriveAsGiven) {
    // Chosen for the Windows quoting rules, where a backslash is literal unless a run of them
    // meets a quote: inside, before a quote, and at the end, where it would meet the closing
    // quote. The empty argument must not disappear, and the last ones hold UTF-8 beyond ASCII, one
    // of them outside the 16-bit range.
    const std::string arguments[] = {
        "with space",   "tab\there",     "quote\"inside", "\"", "trailing\\",
        "two\\\\",      "back\\\"slash", "a\\\\\"b",      "",   "\xCE\xA9-shot \xF0\x9F\x8E\xAC",
        "\xC5\x81.vlm",
    };
    for (const std::string& arg : arguments) {
        // Two FILEs are a usage error whose message repeats both, which makes the received
        // argument visible without importing anything. Neither file has to exist.
        const ProgramRun run = Simhost({"import", "first", arg});
        EXPECT_EQ(run.exit_code, 2) << arg;
        // Control characters are shown escaped: the tab arrives whole as "\x09".
        std::string shown = arg;
        // Replacing the first tab is enough, as no string of the table has more than one.
        const size_t tab = shown.find('\t');
        if (tab != std::string::npos) shown.replace(tab, 1, "\\x09");
        // The closing quote and line end are part of the search, so a lost trailing backslash or a
        // cut-off argument cannot pass; the empty one must appear as "".
        EXPECT_TRUE(Contains(run.err, "more than one FILE: \"first\" and \"" + shown + "\"\n"))
            << arg << "\n"
            << run.err;
    }
}

// Each case stops before the importer's callback gives a result, and must still leave a readable
// JSON file.
TEST(SimhostCli, StartUpFailuresExitWith2WithAClearMessage) {
    struct Case {
        const char* what;
        std::string module;
        std::string file;
        // Assignments added to the environment of this run; the fake module reads its entry error
        // from there.
        std::vector<std::string> env;
        std::string message;
    };
    const std::string scene = WriteFile("start.fks", "hello");
    // The rows follow the order of start-up: loading the module, its entry point and registration,
    // then finding an importer for the extension.
    const Case cases[] = {
        {"missing module", "/no/such/module.so", scene, {}, "cannot load the module"},
        {"module that registers nothing", FakeEmpty(), scene, {}, "registered no importer"},
        {"unknown extension",
         FakeImport(),
         WriteFile("start.xyz", "hello"),
         {},
         "no importer for .xyz files"},
        {"entry point error",
         FakeImport(),
         scene,
         {"FAKE_MODULE_ENTRY_ERROR=7"},
         "entry point returned the error 7"},
    };
    for (const Case& c : cases) {
        const std::string json = Scratch().Path("start.json");
        // The cases share one file name. Without this a JSON left by the previous case would pass
        // for the one this run should write.
        fs::remove(fs::u8path(json));
        const ProgramRun run =
            Simhost({"import", c.file, "--plugin", c.module, "--json", json}, c.env);
        EXPECT_EQ(run.exit_code, 2) << c.what;
        EXPECT_TRUE(Contains(run.err, c.message)) << c.what << ": " << run.err;
        // The JSON is written even though nothing was imported.
        const nlohmann::json j = nlohmann::json::parse(Slurp(json), nullptr, false);
        // Parsing without exceptions marks bad or missing text as discarded. The assertion ends
        // the whole test, so the cases after it do not run.
        ASSERT_FALSE(j.is_discarded()) << c.what;
        // Null says that no import took place, which differs from 0, a successful one.
        EXPECT_TRUE(j["result"].is_null()) << c.what;
    }
}

// No --plugin is given, and only the line naming the module is checked. The exit code is left
// alone, since the input is an empty file with an extension made up for this test.
TEST(SimhostCli, TheDefaultModuleIsTheOneBuiltBesideTheBinary) {
    const ProgramRun run = Simhost({"import", WriteFile("default.nothing", "")});
    EXPECT_TRUE(Contains(run.out, "loading " + AsHanded(KARVOS_MODULE_PATH) + "\n")) << run.out;
}

TEST(SimhostCli, ASuccessfulImportPrintsTheTreeAndTheMessages) {
    const ProgramRun run =
        Simhost({"import", WriteFile("ok.fks", "hello"), "--plugin", FakeImport()});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // The accented names are written as UTF-8 bytes and must come out unchanged. Times show as
    // value, scale and seconds: 48/24 is 2 s. The last entry spans a line end, so the message has
    // to follow its heading directly.
    for (const char* line :
         {"folder \"Fake \xC3\xA9\" [1]", "comp \"Fake comp\" [2]  640x480",
          "4: av \"ok.fks\"  source [3]  mode 4", "position: 3 keyframes",
          "marker at 48/24 (2 s) \"Scene 2\"", "placeholder \"missing\xC3\xA9.png\" [4]",
          "Messages\n  Fake import done"}) {
        EXPECT_TRUE(Contains(run.out, line)) << line << "\n" << run.out;
    }
    // The project comes first. If it were missing, find would give npos, the largest value, and
    // the check would fail as well.
    EXPECT_LT(run.out.find("Project"), run.out.find("Messages"));
}

// Combines the options that add to the JSON or change the host with "-" as the target, so that
// stray output from any of them would be noticed.
TEST(SimhostCli, JsonToStandardOutputIsTheOnlyThingThere) {
    const ProgramRun run =
        Simhost({"import", WriteFile("json.fks", "hello"), "--plugin", FakeImport(), "--json", "-",
                 "--calls", "--host-version", "9.31", "--no-pref"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // The whole of standard output is parsed: a single progress line before or after the JSON
    // would make it invalid.
    const nlohmann::json j = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << run.out;
    EXPECT_EQ(j["host"]["version"], "9.31");
    EXPECT_EQ(j["result"], 0);
    // --no-pref takes the section away entirely instead of leaving it empty.
    EXPECT_FALSE(j["preferences"].contains("Main Pref Section"));
    ASSERT_TRUE(j["calls"].is_array());
    EXPECT_EQ(j["calls"][0]["op"], "AcquireSuite");
    // The first item is the folder, and its second child is the footage made from the imported
    // file, with the path in the form the plug-in was given.
    EXPECT_EQ(j["project"]["items"][0]["items"][1]["path"], AsHanded(Scratch().Path("json.fks")));
    EXPECT_TRUE(Contains(run.err, "Project"));  // the tree went to standard error
}

// A value joined to its option by "=" is the same as one given as the next argument.
TEST(SimhostCli, OptionValuesMayBeJoinedByEquals) {
    const std::string file = WriteFile("joined.fks", "hello");
    const ProgramRun run =
        Simhost({"import", file, "--plugin=" + FakeImport(), "--json=-", "--host-version=9.31"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << run.out;
    EXPECT_EQ(j["host"]["version"], "9.31");
    // The size 8 by 4 comes from the file's text, and the extension in capitals is accepted like
    // the small one.
    const ProgramRun scaled = Simhost({"import", WriteFile("joined.FKT", "8 4"), "--plugin",
                                       FakeImport(), "--scale=1/2", "--json=-"});
    EXPECT_EQ(scaled.exit_code, 0) << scaled.err;
    const nlohmann::json t = nlohmann::json::parse(scaled.out, nullptr, false);
    ASSERT_FALSE(t.is_discarded()) << scaled.out;
    // Other draws may stand beside the frame, so one frame drawn at 1/2 is enough.
    bool half = false;
    for (const nlohmann::json& draw : t["footage"]["draws"]) {
        half = half || (draw["purpose"] == "frame" && draw["scale"] == nlohmann::json({1, 2}));
    }
    EXPECT_TRUE(half) << t["footage"]["draws"].dump();
    // "OP[#N]=CODE" keeps its own "=" after the one that joins it.
    const ProgramRun failed =
        Simhost({"import", file, "--plugin", FakeImport(), "--fail=AEGP_CreateComp=7"});
    EXPECT_EQ(failed.exit_code, 1);
    EXPECT_TRUE(Contains(failed.err, "error 7")) << failed.err;
    // After "--" a FILE may look like an option.
    const ProgramRun named = Simhost({"import", "--plugin", FakeImport(), "--", "--json=-"});
    EXPECT_EQ(named.exit_code, 2);
    EXPECT_TRUE(Contains(named.err, "cannot import --json=-")) << named.err;
}

// --quiet leaves out the start-up and progress lines and keeps every other line as it was.
TEST(SimhostCli, QuietKeepsOnlyTheResult) {
    const std::vector<std::string> args = {"import", WriteFile("quiet.fks", "hello"), "--plugin",
                                           FakeImport()};
    const ProgramRun full = Simhost(args);
    std::vector<std::string> quiet_args = args;
    quiet_args.push_back("--quiet");
    const ProgramRun quiet = Simhost(quiet_args);
    EXPECT_EQ(quiet.exit_code, 0) << quiet.err;
    // Each phrase is first found in the full output; otherwise a reworded progress line would make
    // its absence under --quiet meaningless.
    for (const char* progress :
         {"loading", "EntryPointFunc returned", "Registered:", "Importing", "callback returned"}) {
        EXPECT_TRUE(Contains(full.out, progress)) << progress;
        EXPECT_FALSE(Contains(quiet.out, progress)) << progress << "\n" << quiet.out;
    }
    // Without this a missing heading would hand npos to substr below, which throws.
    ASSERT_TRUE(Contains(full.out, "Project\n"));
    EXPECT_EQ(quiet.out, full.out.substr(full.out.find("Project\n")))
        << "the result is the same lines";
}

// A composition document whose files are not all there: the written path, then the same name in
// the document's folder. Placeholders carry both in the JSON and on the tree; --strict fails.
TEST(SimhostCli, MissingFootageSaysWhereItWasLookedForAndStrictFailsOnIt) {
    // A folder of its own instead of the shared one, so that gone.png is certain to be absent and
    // beside.png lies next to the documents.
    const fixture::TempDir dir;
    // The host reads no more of it than its first bytes, which say PNG.
    dir.Write("beside.png", "\x89PNG\r\n\x1a\n not read any further");
    // Ends with the composition's brace still open; each document adds its FILE entries and closes
    // it.
    const std::string header =
        "KARVOS 9X COMPOSITION\nRESOLUTION 320 240\nFROM 1\nTO 10\nRANGE 10\nFPS 25\n"
        "ASPECT 1\nFIELDS NONE\nVERSION 6\nCOMPOSITION NRM \"c\" {\n";
    // One file that is missing at its written path but present beside the document, and two that
    // are in neither place. One of those has a Windows path, whose last part must be recognised on
    // every system.
    const std::string missing_doc = dir.Write(
        "shot.aec", header +
                        "  FILE ADD LINEAR PREMUL RGB NMLF NOPARENT 0 0 \"/far/away/beside.png\"\n"
                        "  FILE MUL LINEAR STRAIGHT RGB NMLF NOPARENT 0 0 \"/far/away/gone.png\"\n"
                        "  FILE NRM LINEAR STRAIGHT RGB NMLF NOPARENT 0 0 \"C:\\win\\gone.png\"\n"
                        "}\n");
    // Its only file is found beside the document, so --strict has nothing to object to.
    const std::string complete_doc = dir.Write(
        "whole.aec",
        header + "  FILE NRM LINEAR PREMUL RGB NMLF NOPARENT 0 0 \"/far/away/beside.png\"\n}\n");

    const ProgramRun run =
        Simhost({"import", missing_doc, "--plugin", KARVOS_MODULE_PATH, "--json", "-", "--strict"});
    // Strictness changes the exit code only: the JSON is complete and is checked below.
    EXPECT_EQ(run.exit_code, 1) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << run.out;
    std::vector<nlohmann::json> placeholders, footage;
    // A std::function, because the lambda has to call itself by name to go down into nested
    // folders. It captures itself and the two lists by reference.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& items) {
        for (const nlohmann::json& item : items) {
            if (item["kind"] == "placeholder") placeholders.push_back(item);
            if (item["kind"] == "footage") footage.push_back(item);
            // The items are const, and [] on a const JSON object needs the key to exist, so
            // contains has to be asked first.
            if (item.contains("items")) walk(item["items"]);
        }
    };
    walk(j["project"]["items"]);
    // Guards the [0] below; the same goes for the count of placeholders before the loop.
    ASSERT_EQ(footage.size(), 1u);
    EXPECT_EQ(footage[0]["path"], AsHanded(dir.Path("beside.png"))) << "found beside the document";
    // The list of tried paths belongs to placeholders; footage that was found does not carry it.
    EXPECT_FALSE(footage[0].contains("paths_tried"));
    ASSERT_EQ(placeholders.size(), 2u);
    // Built from the last entry to the first.
    const struct {
        const char* name;
        const char* written;
    } expected[] = {{"gone.png", "C:\\win\\gone.png"}, {"gone.png", "/far/away/gone.png"}};
    // The Windows entry is last in the document and so comes first here. Both share the name
    // gone.png, and only the written path tells them apart.
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].written);
        EXPECT_EQ(placeholders[i]["name"], expected[i].name);
        EXPECT_EQ(placeholders[i]["written_path"], expected[i].written);
        // The written path is kept letter for letter, while the second one, in the document's
        // folder, has the system's form.
        EXPECT_EQ(placeholders[i]["paths_tried"],
                  nlohmann::json({expected[i].written, AsHanded(dir.Path("gone.png"))}));
        // Standard error holds the tree in this run, because the JSON has taken standard output.
        // The two checks cover the tree's note and the separate message about missing footage.
        EXPECT_TRUE(Contains(run.err, std::string("the document gives \"") + expected[i].written))
            << run.err;
        EXPECT_TRUE(Contains(run.err, std::string("missing footage \"gone.png\", looked for at ") +
                                          expected[i].written + " and " +
                                          AsHanded(dir.Path("gone.png"))))
            << run.err;
    }
    EXPECT_TRUE(Contains(run.err, "footage is missing (--strict)")) << run.err;
    // Names beside the numbers on the tree.
    for (const char* named : {"mode 4 (add)", "mode 5 (multiply)", "mode 2 (normal)",
                              "alpha flags 1 (premultiplied)"}) {
        EXPECT_TRUE(Contains(run.err, named)) << named;
    }

    // The same document without the switch must succeed, which shows that the exit code above came
    // from --strict alone.
    EXPECT_EQ(Simhost({"import", missing_doc, "--plugin", KARVOS_MODULE_PATH}).exit_code, 0)
        << "a placeholder is no failure without --strict";
    const ProgramRun whole =
        Simhost({"import", complete_doc, "--plugin", KARVOS_MODULE_PATH, "--strict"});
    EXPECT_EQ(whole.exit_code, 0) << whole.err;
    EXPECT_FALSE(Contains(whole.err, "missing footage")) << whole.err;
}

// Exit code 1 stands for an import that was started and failed, apart from the 2 of usage and
// start-up errors. The message must carry the error's number or the reason.
TEST(SimhostCli, FailedImportsExitWith1AndSayWhy) {
    struct Case {
        const char* what;
        // Options added after the plug-in's; empty where the file's content causes the failure.
        std::vector<std::string> extra;
        std::string content;
        std::string message;
    };
    // With #N only that call is affected: #2=33 lets the first footage through and fails the
    // second. The last two rows inject nothing and rely on the text that the fake module reads
    // from its file.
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
        // The same file is rewritten with this case's content before the run starts.
        std::vector<std::string> args = {"import", WriteFile("fail.fks", c.content), "--plugin",
                                         FakeImport()};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const ProgramRun run = Simhost(args);
        EXPECT_EQ(run.exit_code, 1) << c.what;
        EXPECT_TRUE(Contains(run.err, c.message)) << c.what << ": " << run.err;
    }
}

TEST(SimhostCli, ATextureIsDrawnAndWrittenAsPng) {
    const std::string png = Scratch().Path("frame.png");
    const ProgramRun run =
        Simhost({"import", WriteFile("tex.FKT", "7 4"), "--plugin", FakeImport(), "--frame", png});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "dimensions: 7x4"));
    const std::string bytes = Slurp(png);
    // 24 bytes are the 8 of the signature, the 8 of the first chunk's length and type, and the 4
    // each of width and height.
    ASSERT_GE(bytes.size(), 24u);
    // Lengths are given for these literals because a string built without one ends at the first
    // zero byte, and the header compared below begins with zeros.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    // IHDR: width and height, big-endian, then 8 bits per sample in colour type 6 (RGBA).
    EXPECT_EQ(bytes.substr(16, 10), std::string("\0\0\0\x07\0\0\0\x04\x08\x06", 10));
}

// The folder does not exist and is not created. The import itself works, so the exit code 2 comes
// from the output, unlike the 1 of a texture that cannot be read.
TEST(SimhostCli, AFrameThatCannotBeWrittenFailsTheRun) {
    const std::string png = Scratch().Path("no-such-folder/frame.png");
    const ProgramRun run =
        Simhost({"import", WriteFile("tex.FKT", "7 4"), "--plugin", FakeImport(), "--frame", png});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_TRUE(Contains(run.err, "cannot write " + png + ": cannot create the file")) << run.err;
}

// The content "x" gives no size, so there is nothing to draw. The plug-in's message still reaches
// standard output, and no file may be left, not even an empty one.
TEST(SimhostCli, AnUnreadableTextureWritesNoPng) {
    const std::string png = Scratch().Path("nothing.png");
    const ProgramRun run =
        Simhost({"import", WriteFile("bad.fkt", "x"), "--plugin", FakeImport(), "--frame", png});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(Contains(run.err, "no PNG written")) << run.err;
    EXPECT_TRUE(Contains(run.out, "Fake texture unreadable."));
    EXPECT_FALSE(fs::exists(fs::u8path(png)));
}

// The example texture through the footage's whole life, as a user runs it: a half-size frame,
// saving and reopening, Collect Files, both pictures written and the JSON on standard output.
TEST(SimhostCli, ATexturesOutputShowsItsFootageAndNoProject) {
    const ProgramRun texture = Simhost({"import", KARVOS_SOURCE_DIR "/examples/texture.vlm"});
    ASSERT_EQ(texture.exit_code, 0) << texture.err;
    // The line end in front makes sure that the heading stands on a line of its own.
    EXPECT_NE(texture.out.find("\nFootage\n"), std::string::npos) << texture.out;
    EXPECT_EQ(texture.out.find("Project\n"), std::string::npos) << texture.out;
    // A document is the opposite case and has a project, which shows that the heading is left out
    // for textures only.
    const ProgramRun shot = Simhost({"import", KARVOS_SOURCE_DIR "/examples/shot.aec"});
    ASSERT_EQ(shot.exit_code, 0) << shot.err;
    EXPECT_NE(shot.out.find("Project\n"), std::string::npos);
}

// One run with every footage option, compared with the exact sequence of handler calls, so an
// added, dropped or moved call fails here.
TEST(SimhostCli, ATextureLivesItsWholeLifeFromTheCommandLine) {
    const std::string thumbnail = Scratch().Path("life-thumbnail.png");
    const std::string frame = Scratch().Path("life-frame.png");
    const ProgramRun run = Simhost({"import", KARVOS_SOURCE_DIR "/examples/texture.vlm", "--scale",
                                    "1/2", "--save-reopen", "--collect", "--thumbnail", thumbnail,
                                    "--frame", frame, "--json", "-"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    const nlohmann::json& footage = j["footage"];
    // The three draws in the list match the three entries checked below: two before the options
    // are flattened, the third after the spec was disposed of and inflated again. Each of the two
    // specs ends with its own AEIO_DisposeInSpec.
    EXPECT_EQ(footage["lifecycle"],
              nlohmann::json::parse(R"(["AEIO_VerifyFileImportable", "AEIO_InitInSpecFromFile",
        "AEIO_GetInSpecInfo", "AEIO_GetInSpecInfo", "AEIO_CountUserData", "AEIO_DrawSparseFrame",
        "AEIO_DrawSparseFrame", "AEIO_FlattenOptions", "AEIO_DisposeInSpec",
        "AEIO_InflateOptions", "AEIO_DrawSparseFrame", "AEIO_NumAuxFiles",
        "AEIO_CloseSourceFiles", "AEIO_DisposeInSpec"])"));
    // Sizes are taken from the output, so the test holds for an example of any size.
    const int w = footage["width"], h = footage["height"];
    ASSERT_EQ(footage["draws"].size(), 3u);
    EXPECT_EQ(footage["draws"][1]["purpose"], "frame");
    // Half sizes are rounded up: a width of 7 would give (7 + 1) / 2 = 4, so the odd last column
    // is kept.
    EXPECT_EQ(footage["draws"][1]["width"], (w + 1) / 2);
    EXPECT_EQ(footage["draws"][1]["height"], (h + 1) / 2);
    EXPECT_EQ(footage["draws"][1]["scale"], nlohmann::json::parse("[1, 2]"));
    EXPECT_EQ(footage["draws"][2]["purpose"], "reopened");
    // The draw after reopening must succeed too, which shows that the flattened options are enough
    // to restore the footage.
    EXPECT_EQ(footage["draws"][2]["result"], 0);
    EXPECT_EQ(footage["draw_result"], 0);
    EXPECT_EQ(footage["aux_files"], nlohmann::json::array());
    EXPECT_EQ(footage["host_failures"], nlohmann::json::array());
    // Counted over the whole run, including the handles used to save and restore the options.
    EXPECT_EQ(j["accounting"]["memory_handles_leaked"], 0);
    // The PNGs' sizes: the thumbnail at most 160 x 120, the frame at half size.
    const std::string t = Slurp(thumbnail), f = Slurp(frame);
    ASSERT_GE(t.size(), 24u);
    ASSERT_GE(f.size(), 24u);
    // Reads four bytes, highest first, as PNG stores its numbers: 00 00 00 A0 gives 160. The casts
    // matter because a plain char may be signed, and A0 would then spread its sign over the upper
    // bits.
    auto be32 = [](const std::string& b, std::size_t at) {
        return (static_cast<unsigned char>(b[at]) << 24) |
               (static_cast<unsigned char>(b[at + 1]) << 16) |
               (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
    };
    // Width is at offset 16 and height at 20. The thumbnail has only upper limits, while the
    // frame's size is exact.
    EXPECT_LE(be32(t, 16), 160);
    EXPECT_LE(be32(t, 20), 120);
    EXPECT_EQ(be32(f, 16), (w + 1) / 2);
    EXPECT_EQ(be32(f, 20), (h + 1) / 2);
}

}  // namespace

namespace {

// A shot of one composition over one existing file, written beside a PNG it names.
std::string ShotWithFootage(const std::string& name, const std::string& compName) {
    // The picture only has to exist, as its name suggests; these tests do not look at its pixels.
    // The document names it by absolute path with forward slashes, so it needs no search beside
    // the document. compName goes between quotes unchanged, so it must not hold a quote itself.
    WriteFile(name + ".png", "not really a picture");
    return WriteFile(
        name + ".aec",
        "KARVOS 9X COMPOSITION\n"
        "RESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n"
        "COMPOSITION NRM \"" +
            compName + "\" {\n  FILE NRM PREMUL \"" +
            fs::absolute(fs::u8path(Scratch().Path(name + ".png"))).generic_u8string() + "\"\n}\n");
}

}  // namespace

// A failure injected with --fail stays silent, as the module's error paths are tested; with
// --report-host-errors the host shows it as its own error, apart from the module's messages.
TEST(SimhostCli, InjectedFailuresAreHostReportsOnlyWhenAskedFor) {
    const std::string shot = ShotWithFootage("reported", "C");
    const struct {
        bool report;
        // Includes the heading and the line below it, so the report must be the first in its
        // section.
        const char* printed;  // null: no such section
    } cases[] = {{false, nullptr},
                 {true, "Host reports\n  AEGP_NewFootage: error 4 (injected failure)\n"}};
    for (const auto& c : cases) {
        // The same failure is injected in both cases, and only the reporting switch differs.
        std::vector<std::string> args = {"import",           shot,     "--plugin",
                                         KARVOS_MODULE_PATH, "--fail", "AEGP_NewFootage=4",
                                         "--json",           "-"};
        if (c.report) args.push_back("--report-host-errors");
        const ProgramRun run = Simhost(args);
        EXPECT_EQ(run.exit_code, 0) << run.err;  // a failed composition is no failed import
        const nlohmann::json j = nlohmann::json::parse(run.out);
        // The module's own message is the same either way and does not mix with the host's report.
        EXPECT_EQ(j["messages"], nlohmann::json::array({"Unable to create composition."}));
        if (c.printed == nullptr) {
            // The sections are looked for on standard error because the JSON occupies standard
            // output. Without the switch the JSON still has the list, but empty.
            EXPECT_FALSE(Contains(run.err, "Host reports")) << run.err;
            EXPECT_EQ(j["host_reports"], nlohmann::json::array());
        } else {
            EXPECT_TRUE(Contains(run.err, c.printed)) << run.err;
            // "injected" marks the failure as one asked for on the command line.
            EXPECT_EQ(j["host_reports"], nlohmann::json::parse(R"([{"operation":
                "AEGP_NewFootage", "code": 4, "text": "injected failure", "injected": true,
                "kind": "failure"}])"));
        }
    }
}

// Names come from documents: their control characters reach the terminal escaped, never as
// commands to it; the JSON keeps them as they are.
TEST(SimhostCli, ControlCharactersOfNamesArePrintedEscaped) {
    // An escape sequence that would turn a terminal's text red, followed by the bell character.
    const std::string shot = ShotWithFootage("escaped", "red\x1B[31m\x07 comp");
    // The JSON goes to a file, which leaves the tree on standard output, where the escaping is
    // checked.
    const ProgramRun run = Simhost(
        {"import", shot, "--plugin", KARVOS_MODULE_PATH, "--json", Scratch().Path("e.json")});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "comp \"red\\x1B[31m\\x07 comp\"")) << run.out;
    // Searches all of the output, not just the composition's line, so a raw byte from any other
    // line that prints the name is caught too.
    EXPECT_EQ(run.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(run.out.find('\x07'), std::string::npos);
    const nlohmann::json j = nlohmann::json::parse(Slurp(Scratch().Path("e.json")));
    // Compared after parsing, which undoes JSON's own escapes: the name must hold the two real
    // control bytes, not the visible \x1B form of the tree.
    EXPECT_EQ(j["project"]["items"][0]["name"], "red\x1B[31m\x07 comp");
}
