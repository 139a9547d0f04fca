#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "compimport/ImportFixture.h"
#include "compimport/ImportMessages.h"
#include "compimport/ImportPath.h"
#include "platform/CNumber.h"

using fixture::HostBench;
using fixture::LoadMessage;
using fixture::Utf16Path;

namespace {

const char kCreateComp[] = "Unable to create composition.";
const char kInterpret[] = "Could not interpret footage.";

// Two top-level compositions, the first with a nested one, and a special pass; reading ends
// in line 11. Folders are created in the order A, N, B, "Special Passes"; compositions A, N, B.
const char kShot[] =
    "KARVOS 9X COMPOSITION\n"
    "RESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n"
    "COMPOSITION NRM \"A\" {\n"
    "FILE NRM PREMUL \"@/a.png\"\n"
    "COMPOSITION ADD \"N\" {\n"
    "FILE NRM PREMUL \"@/n.png\"\n"
    "}\n"
    "}\n"
    "COMPOSITION NRM \"B\" {}\n"
    "FILE <-> PREMUL \"@/pass.png\"\n";

// The same shot with non-square pixels and one marker, so that "Camera+Light" is made; reading
// ends in line 13.
const char kShotWithObjects[] =
    "KARVOS 9X COMPOSITION\n"
    "RESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n"
    "ASPECT 2\n"
    "COMPOSITION NRM \"A\" {\n"
    "FILE NRM PREMUL \"@/a.png\"\n"
    "COMPOSITION ADD \"N\" {\n"
    "FILE NRM PREMUL \"@/n.png\"\n"
    "}\n"
    "}\n"
    "COMPOSITION NRM \"B\" {}\n"
    "FILE <-> PREMUL \"@/pass.png\"\n"
    "MARKER \"m\" 3\n";

const char kFullTree[] =
    "Root(folder)[A(folder)[A(comp) N(folder)[N(comp) n.png(footage)] a.png(footage)] "
    "B(folder)[B(comp)] Special Passes(folder)[pass.png(footage)]]";

void WriteShotFiles(const HostBench& bench) {
    for (const char* name : {"a.png", "n.png", "pass.png"}) bench.Write(name, "png");
}

// What the import wrote to the host's debug log: "line N: why" under the flavor's name.
std::vector<std::string> StopLog(const simhost::Host& host) {
    std::vector<std::string> infos;
    for (const simhost::DebugLogEntry& entry : host.DebugLog()) {
        EXPECT_EQ("KARVOS 9X Composition", entry.subsystem);
        if (entry.event_type == "import stopped") infos.push_back(entry.info);
    }
    return infos;
}

std::string UndoText(const simhost::Host& host) {
    std::string text;
    for (const simhost::UndoGroup& group : host.UndoGroups()) {
        text += group.name + (group.ended ? " (ended) " : " (open) ");
    }
    return text;
}

}  // namespace

TEST(ImportDriverTest, BuildsTheShotInOneUndoGroupAndRestoresThePreference) {
    simhost::HostOptions options;
    options.call_log = true;
    HostBench bench(options);
    WriteShotFiles(bench);
    bench.SetPrefByte(7);

    EXPECT_EQ(0, bench.ImportText(kShot));

    EXPECT_EQ(kFullTree, bench.Tree());
    EXPECT_TRUE(bench.host.MessageTexts().empty());
    EXPECT_EQ("Import media (ended) ", UndoText(bench.host));
    // Held at 3 while the import ran, then put back.
    std::vector<std::string> written;
    for (const simhost::CallRecord& call : bench.host.Calls()) {
        if (call.op == "AEGP_SetData") written.push_back(call.args);
    }
    ASSERT_EQ(3u, written.size());  // the test's own, the override, the restoration
    EXPECT_NE(std::string::npos, written[1].find("first 3")) << written[1];
    EXPECT_NE(std::string::npos, written[2].find("first 7")) << written[2];
    EXPECT_EQ(7, bench.PrefByte());
    EXPECT_TRUE(bench.host.AccountingClean());
}

// Every way the import can end early, by fault injection: the code handed to the host, what the
// user is told, the undo group and what stays in the project.
TEST(ImportDriverTest, FailureTable) {
    struct Case {
        const char* name;
        const char* document;
        std::function<void(simhost::Host&)> fault;
        A_Err result;
        std::vector<std::string> messages;
        const char* undo;
        const char* tree;
        bool clean;  // the host's accounting; a failed release leaves the suite counted as held
    };
    const std::string loadEnd = LoadMessage(11);
    const char* ended = "Import media (ended) ";
    const Case cases[] = {
        {"advanced app suite refused",
         kShot,
         [](simhost::Host& h) { h.SuiteUnavailable("PF AE Adv App Suite", 1, 77); },
         77,
         {loadEnd},
         "",
         "Root(folder)",
         true},
        // Handed back as null without an error: a missing suite like any other.
        {"advanced app suite null",
         kShot,
         [](simhost::Host& h) { h.SuiteUnavailable("PF AE Adv App Suite", 1); },
         516,
         {loadEnd},
         "",
         "Root(folder)",
         true},
        // The bench's own setting of the preference made the first release.
        {"advanced app suite release",
         kShot,
         [](simhost::Host& h) { h.FailCall("ReleaseSuite", 78, 2); },
         78,
         {loadEnd},
         "",
         "Root(folder)",
         false},
        {"undo group refused",
         kShot,
         [](simhost::Host& h) { h.FailCall("AEGP_StartUndoGroup", 79); },
         79,
         {loadEnd},
         "",
         "Root(folder)",
         true},
        {"project",
         kShot,
         [](simhost::Host& h) { h.FailCall("AEGP_GetProjectByIndex", 80); },
         80,
         {loadEnd},
         ended,
         "Root(folder)",
         true},
        {"root folder",
         kShot,
         [](simhost::Host& h) { h.FailCall("AEGP_GetProjectRootFolder", 81); },
         81,
         {loadEnd},
         ended,
         "Root(folder)",
         true},
        // A failing composition reports itself, keeps no code and stops the later ones; the
        // special passes still come.
        {"first composition",
         kShot,
         [](simhost::Host& h) { h.FailCall("AEGP_CreateComp", 82, 1); },
         0,
         {kCreateComp},
         ended,
         "Root(folder)[A(folder) Special Passes(folder)[pass.png(footage)]]",
         true},
        // Two failures, each shown once: the composition's does not silence the pass's.
        {"a failed composition, then a failed special pass",
         kShot,
         [](simhost::Host& h) {
             h.FailCall("AEGP_CreateComp", 82, 1);
             h.FailCall("AEGP_SetFootageInterpretation", 89, 1);
         },
         89,
         {kCreateComp, kInterpret},
         ended,
         "Root(folder)[A(folder) Special Passes(folder)[pass.png(footage)]]",
         true},
        {"nested composition",
         kShot,
         [](simhost::Host& h) { h.FailCall("AEGP_CreateComp", 83, 2); },
         0,
         {kCreateComp},
         ended,
         "Root(folder)[A(folder)[A(comp) N(folder)] Special Passes(folder)[pass.png(footage)]]",
         true},
        {"second composition",
         kShot,
         [](simhost::Host& h) { h.FailCall("AEGP_CreateComp", 84, 3); },
         0,
         {kCreateComp},
         ended,
         "Root(folder)[A(folder)[A(comp) N(folder)[N(comp) n.png(footage)] a.png(footage)] "
         "B(folder) Special Passes(folder)[pass.png(footage)]]",
         true},
        // The refused folder drops the passes but is reported.
        {"special passes folder",
         kShot,
         [](simhost::Host& h) { h.FailCall("AEGP_CreateNewFolder", 85, 4); },
         85,
         {loadEnd},
         ended,
         "Root(folder)[A(folder)[A(comp) N(folder)[N(comp) n.png(footage)] a.png(footage)] "
         "B(folder)[B(comp)]]",
         true},
        {"special pass footage",
         kShot,
         [](simhost::Host& h) { h.FailCall("AEGP_AddFootageToProject", 86, 3); },
         86,
         {loadEnd},
         ended,
         "Root(folder)[A(folder)[A(comp) N(folder)[N(comp) n.png(footage)] a.png(footage)] "
         "B(folder)[B(comp)] Special Passes(folder)]",
         true},
        {"special pass interpretation",
         kShot,
         [](simhost::Host& h) { h.FailCall("AEGP_SetFootageInterpretation", 87, 3); },
         87,
         {kInterpret},
         ended,
         kFullTree,
         true},
        {"Camera+Light",
         kShotWithObjects,
         [](simhost::Host& h) { h.FailCall("AEGP_CreateComp", 88, 4); },
         88,
         {LoadMessage(13)},
         ended,
         kFullTree,
         true},
        // IsAddLayerValid is asked for N, n.png, a.png and then for "Camera+Light".
        {"Camera+Light not addable",
         kShotWithObjects,
         [](simhost::Host& h) { h.InvalidLayer(4); },
         0,
         {},
         ended,
         "Root(folder)[A(folder)[A(comp) N(folder)[N(comp) n.png(footage)] a.png(footage) "
         "Camera+Light(comp)] B(folder)[B(comp)] Special Passes(folder)[pass.png(footage)]]",
         true},
        // A missing suite ends everything with 516, without the composition's own message.
        {"footage suite missing",
         kShot,
         [](simhost::Host& h) { h.SuiteUnavailable("AEGP Footage Suite", 11); },
         516,
         {loadEnd},
         ended,
         "Root(folder)[A(folder)[A(comp) N(folder)[N(comp)]]]",
         true},
        {"preference suite missing",
         kShot,
         [](simhost::Host& h) { h.SuiteUnavailable("AEGP Persistent Data Suite", 3); },
         516,
         {LoadMessage(1)},
         "",
         "Root(folder)",
         true},
        {"utility suite missing",
         kShot,
         [](simhost::Host& h) { h.SuiteUnavailable("AEGP Utility Suite", 7); },
         516,
         {},
         "",
         "Root(folder)",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostBench bench;
        WriteShotFiles(bench);
        bench.SetPrefByte(7);
        c.fault(bench.host);

        EXPECT_EQ(c.result, bench.ImportText(c.document));
        EXPECT_EQ(c.messages, bench.host.MessageTexts());
        // The document was read: what stopped the import was the host's answer, logged beside
        // the message (neither can be given without the Utility suite).
        const std::vector<std::string> log = StopLog(bench.host);
        if (c.result == A_Err_NONE || c.messages.empty()) {
            EXPECT_TRUE(log.empty());
        } else {
            ASSERT_EQ(1u, log.size());
            const std::string why = "the import ended with the error " + std::to_string(c.result);
            EXPECT_EQ(why, log[0].substr(log[0].find(": ") + 2));
        }
        EXPECT_EQ(c.undo, UndoText(bench.host));
        EXPECT_EQ(c.tree, bench.Tree());
        EXPECT_EQ(7, bench.PrefByte());
        EXPECT_EQ(c.clean, bench.host.AccountingClean());
    }
}

// A document that is refused tells the user why, in the load error itself: the reason the
// reader stopped, as the debug log has it beside the message.
TEST(ImportDriverTest, UnreadableDocumentsReturn3WithTheReason) {
    struct Case {
        const char* name;
        const char* content;  // null: no file at all
        int line;             // of the load error; 0: no message at all
        const char* reason;
    };
    const Case cases[] = {
        {"missing file", nullptr, 0, ""},
        {"empty file", "", 0, ""},
        {"not a composition document", "PNG image\n", 1, "expected KARVOS (found \"PNG\")"},
        {"bad setting", "KARVOS 9X COMPOSITION\n\nRESOLUTION 640 480 FROM x 7\n", 3,
         "FROM needs a number (found \"x\")"},
        {"mandatory setting missing",
         "KARVOS 9X COMPOSITION\nRESOLUTION 640 480 FROM 0 TO 9 FPS 25\nCOMPOSITION NRM \"A\"\n", 3,
         "missing before the first COMPOSITION: RANGE"},
        {"a composition without its blend word",
         "KARVOS 9X COMPOSITION\nRESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n"
         "COMPOSITION \"A\"\n",
         3, "a composition needs NRM, ADD or MUL (found \"A\")"},
        {"a file entry without its alpha word",
         "KARVOS 9X COMPOSITION\nRESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n"
         "COMPOSITION NRM \"A\" {\nFILE NRM \"/a.png\"\n}\n",
         4, "a file needs PREMUL or STRAIGHT (found \"/a.png\")"},
        {"an unknown word in a light",
         "KARVOS 9X COMPOSITION\nRESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n"
         "COMPOSITION NRM \"A\" {}\nLIGHT \"key\" {\nintensity 2\n}\n",
         5, "unknown word in a LIGHT block (found \"intensity\")"},
        {"an unknown word in a null",
         "KARVOS 9X COMPOSITION\nRESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n"
         "COMPOSITION NRM \"A\" {}\nNULL \"n\" { WIDTH 3 }\n",
         4, "unknown word in a NULL block (found \"WIDTH\")"},
        {"frames beyond the host's times",
         "KARVOS 9X COMPOSITION\nRESOLUTION 64 48 FROM 0 TO 9 RANGE 21474837 FPS 25\n"
         "COMPOSITION NRM \"A\" {}\n",
         4, "the document's frames do not fit the host's times"},
        // A UTF-8 byte-order mark, as Windows editors write, is no part of the document: what
        // follows it is read (and refused here only for its own fault, on its own line).
        // The word that stops it ends line 2, so the count names line 3, as without the mark.
        {"a byte-order mark before a fault", "\xEF\xBB\xBFKARVOS 9X COMPOSITION\nRESOLUTION x\n", 3,
         "RESOLUTION needs two numbers (found \"x\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostBench bench;
        bench.SetPrefByte(7);
        const std::string path = c.content ? bench.Write("doc.aec", c.content) : bench.In("no.aec");
        EXPECT_EQ(3, bench.Import(path));
        if (c.line == 0) {
            EXPECT_TRUE(bench.host.MessageTexts().empty());
            EXPECT_TRUE(StopLog(bench.host).empty());
        } else {
            EXPECT_EQ(std::vector<std::string>{"There was an error loading the file in line " +
                                               std::to_string(c.line) + ": " + c.reason + "."},
                      bench.host.MessageTexts());
            EXPECT_EQ(std::vector<std::string>{"line " + std::to_string(c.line) + ": " + c.reason},
                      StopLog(bench.host));
        }
        EXPECT_TRUE(bench.host.UndoGroups().empty());
        EXPECT_EQ("Root(folder)", bench.Tree());
        EXPECT_EQ(7, bench.PrefByte());
        EXPECT_TRUE(bench.host.AccountingClean());
    }
}

// A document that starts with a UTF-8 byte-order mark imports as the same document without it.
TEST(ImportDriverTest, AByteOrderMarkIsSkipped) {
    const std::string document = std::string(fixture::kSettings) + "COMPOSITION NRM \"A\" {}\n";
    {
        HostBench bench;
        EXPECT_EQ(0, bench.ImportText("\xEF\xBB\xBF" + document));
        EXPECT_EQ("Root(folder)[A(folder)[A(comp)]]", bench.Tree());
        EXPECT_TRUE(bench.host.MessageTexts().empty());
    }
    // Only the three bytes of the mark go: a document that starts with two of them is refused.
    HostBench other;
    EXPECT_EQ(3, other.ImportText("\xEF\xBB" + document));
}

// Host times are 32-bit: a document whose frames or frame rate do not fit them is refused
// after reading, before anything is built.
TEST(ImportDriverTest, TimesBeyondTheHostsRangeAreRefusedBeforeBuilding) {
    struct Case {
        const char* settings;
        const char* objects;
        bool fits;
    };
    const Case cases[] = {
        {"FROM 0 TO 9 RANGE 10 FPS 21474000", "", true},
        {"FROM 0 TO 9 RANGE 10 FPS 21474837", "", false},
        {"FROM 21474836 TO 21474836 RANGE 10 FPS 25", "", true},
        {"FROM 21474837 TO 21474837 RANGE 10 FPS 25", "", false},
        {"FROM 0 TO 9 RANGE 21474837 FPS 25", "", false},
        // A rate with a third decimal counts 1000 ticks a frame.
        {"FROM 2147483 TO 2147483 RANGE 10 FPS 23.976", "", true},
        {"FROM 2147484 TO 2147484 RANGE 10 FPS 23.976", "", false},
        {"FROM 0 TO 9 RANGE 2147484 FPS 23.976", "", false},
        {"FROM 0 TO 9 RANGE 10 FPS 23.976", "MARKER \"m\" 2147484\n", false},
        {"FROM 2147484 TO 2147484 RANGE 10 FPS 29.97", "", true},
        // The footage lasts TO − FROM + 1 frames.
        {"FROM 1 TO 21474836 RANGE 10 FPS 25", "", true},
        {"FROM 0 TO 21474836 RANGE 10 FPS 25", "", false},
        {"FROM 0 TO 9 RANGE 10 FPS 25", "NULL \"n\" { KEY -21474836 0 0 0 0 0 0 }\n", true},
        {"FROM 0 TO 9 RANGE 10 FPS 25", "NULL \"n\" { KEY -21474837 0 0 0 0 0 0 }\n", false},
        {"FROM 0 TO 9 RANGE 10 FPS 25", "NULL \"n\" { SHOWFROM 21474837 }\n", false},
        {"FROM 0 TO 9 RANGE 10 FPS 25", "CAMERA \"c\" { SHOWTO 21474837 }\n", false},
        {"FROM 0 TO 9 RANGE 10 FPS 25", "MARKER \"m\" 21474837\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " " + c.objects);
        HostBench bench;
        // Objects are not offered, so that only the check decides.
        version55 = 0;
        bench.SetPrefByte(7);
        const std::string document = std::string("KARVOS 9X COMPOSITION\nRESOLUTION 64 48 ") +
                                     c.settings + "\nCOMPOSITION NRM \"A\" {}\n" + c.objects;
        const int lines = c.objects[0] != '\0' ? 5 : 4;
        if (c.fits) {
            EXPECT_EQ(0, bench.ImportText(document));
            EXPECT_NE(nullptr, bench.Find("A|A"));
            EXPECT_TRUE(StopLog(bench.host).empty());
        } else {
            EXPECT_EQ(3, bench.ImportText(document));
            EXPECT_EQ(std::vector<std::string>{fixture::LoadMessage(
                          lines, "the document's frames do not fit the host's times")},
                      bench.host.MessageTexts());
            EXPECT_EQ(std::vector<std::string>{"line " + std::to_string(lines) +
                                               ": the document's frames do not fit the host's "
                                               "times"},
                      StopLog(bench.host));
            EXPECT_EQ("Root(folder)", bench.Tree());
            EXPECT_TRUE(bench.host.UndoGroups().empty());
        }
        EXPECT_EQ(7, bench.PrefByte());
        EXPECT_TRUE(bench.host.AccountingClean());
    }
}

// The override is applied only when every step succeeds, and undone only when it was applied.
TEST(ImportDriverTest, PreferenceOverrideSteps) {
    struct Case {
        const char* name;
        bool preference;  // the key exists before the import
        const char* failing;
        int setDataCalls;  // during the import
    };
    const Case cases[] = {
        {"applied and restored", true, nullptr, 2},
        {"key missing", false, nullptr, 0},
        {"no blob", true, "AEGP_GetApplicationBlob", 0},
        {"key check fails", true, "AEGP_DoesKeyExist", 0},
        {"reading fails", true, "AEGP_GetData", 0},
        {"writing fails", true, "AEGP_SetData", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        simhost::HostOptions options;
        options.preference = c.preference;
        HostBench bench(options);
        if (c.failing) bench.host.FailCall(c.failing, 90);

        EXPECT_EQ(0, bench.ImportText(std::string(fixture::kSettings) + "COMPOSITION NRM \"A\"\n"));
        EXPECT_EQ(static_cast<std::uint64_t>(c.setDataCalls), bench.host.CallCount("AEGP_SetData"));
        EXPECT_EQ(c.preference ? std::optional<int>(0) : std::nullopt, bench.PrefByte());
        EXPECT_TRUE(bench.host.MessageTexts().empty());
    }
    {
        SCOPED_TRACE("null blob");
        HostBench bench;
        bench.host.NullHandle("AEGP_GetApplicationBlob");
        EXPECT_EQ(0, bench.ImportText(std::string(fixture::kSettings) + "COMPOSITION NRM \"A\"\n"));
        EXPECT_EQ(0u, bench.host.CallCount("AEGP_DoesKeyExist"));
    }
}

// The importable flag is the callback's answer whatever the host started it at: a host that
// starts it at false must still be told yes for a file that opens.
TEST(ImportDriverTest, VerifyAcceptsEveryFileThatOpens) {
    HostBench bench;
    const std::string binary = bench.Write("texture.bin", std::string("\0\x01\xff", 3));
    const std::string missing = bench.In("missing.aec");
    struct Case {
        std::string path;
        A_Boolean before;
        A_Boolean after;
    };
    const Case cases[] = {
        {binary, 1, 1},
        {binary, 0, 1},
        {missing, 1, 0},
        {missing, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::vector<A_UTF16Char> path16 = Utf16Path(c.path);
        A_Boolean importable = c.before;
        EXPECT_EQ(0, FBIO_VerifyFileImportable(path16.data(), nullptr, &importable));
        EXPECT_EQ(c.after, importable);
    }
    EXPECT_TRUE(bench.host.AccountingClean());
}

// A document in a folder whose name has characters beyond U+00FF finds the files beside it:
// the directory the names are moved to is the one the host named.
TEST(ImportDriverTest, FilesBesideADocumentInAWideCharacterFolder) {
    HostBench bench;
    const std::string folder = "\xce\xa9-shot \xf0\x9f\x8e\xac";  // "Ω-shot 🎬"
    std::filesystem::create_directories(bench.dir.path() / std::filesystem::u8path(folder));
    bench.Write(folder + "/plate.png", "png");
    const std::string document = bench.Write(
        folder + "/doc.aec", std::string(fixture::kSettings) +
                                 "COMPOSITION NRM \"A\" {\nFILE NRM PREMUL \"/farm/plate.png\"\n}\n"
                                 "FILE <-> PREMUL \"/farm/plate.png\"\n");

    EXPECT_EQ(0, bench.Import(document));
    const simhost::Item* layerSource = bench.Find("A|plate.png");
    const simhost::Item* pass = bench.Find("Special Passes|plate.png");
    ASSERT_NE(nullptr, layerSource) << bench.Tree();
    ASSERT_NE(nullptr, pass) << bench.Tree();
    for (const simhost::Item* item : {layerSource, pass}) {
        EXPECT_EQ(simhost::ItemKind::kFootage, item->kind);
        EXPECT_EQ(document.substr(0, document.size() - std::string("doc.aec").size()) + "plate.png",
                  bench.host.FootageOf(item->id)->path);
    }
}

TEST(ImportDriverTest, PathCopyIsUtf8) {
    struct Case {
        std::u16string path;
        std::string expected;
    };
    const Case cases[] = {
        {u"/shots/a.aec", "/shots/a.aec"},
        {u"/caf\u00e9/\u03a9.aec", "/caf\xc3\xa9/\xce\xa9.aec"},
        {u"/\U0001F3AC/x", "/\xf0\x9f\x8e\xac/x"},
        {std::u16string(u"/a") + char16_t(0xD83C) + u"b",
         "/a\xef\xbf\xbd"
         "b"},                                                         // lone high
        {std::u16string(u"/a") + char16_t(0xDFAC), "/a\xef\xbf\xbd"},  // lone low
    };
    for (const Case& c : cases) {
        std::vector<A_UTF16Char> path(c.path.begin(), c.path.end());
        path.push_back(0);
        EXPECT_EQ(c.expected, ImportPath(path.data()));
    }
    EXPECT_EQ("", ImportPath(nullptr));
}

// A special pass whose name could not be read at all (its line has no end) is skipped; with
// no pass left, there is no "Special Passes" folder.
TEST(ImportDriverTest, SpecialPassWithoutANameIsSkipped) {
    HostBench bench;
    EXPECT_EQ(0, bench.ImportText(std::string(fixture::kSettings) +
                                  "COMPOSITION NRM \"A\" {}\nFILE <-> PREMUL \"/farm/pass.png\""));
    EXPECT_EQ("Root(folder)[A(folder)[A(comp)]]", bench.Tree());
    EXPECT_TRUE(bench.host.AccountingClean());
}

// The line is handed to the text as an int; a count beyond its range shows the largest.
TEST(ImportDriverTest, LoadMessageLine) {
    EXPECT_EQ(LoadMessage(12), LoadErrorText(12, ""));
    EXPECT_EQ(LoadMessage(2147483647), LoadErrorText(int64_t(1) << 33, ""));
    EXPECT_EQ("There was an error loading the file in line 3: a reason (found \"x\").",
              LoadErrorText(3, "a reason (found \"x\")"));
}

// A C locale the system cannot make stops the reading with an error of its own, never a
// reading in the user's locale: the user sees the load error, the debug log says why.
TEST(ImportDriverTest, WithoutTheCLocaleTheDocumentIsNotRead) {
    {
        HostBench bench;
        WriteShotFiles(bench);
        SimulateMissingCLocale(true);
        const A_Err err = bench.ImportText(kShotWithObjects);
        SimulateMissingCLocale(false);
        EXPECT_NE(0, err);
        const std::vector<std::string> log = StopLog(bench.host);
        ASSERT_EQ(1u, log.size());
        EXPECT_NE(std::string::npos,
                  log[0].find(": numbers cannot be read independently of the locale"))
            << log[0];
        ASSERT_EQ(1u, bench.host.MessageTexts().size());
        EXPECT_EQ(0u, bench.host.MessageTexts()[0].rfind(
                          "There was an error loading the file in line", 0));
        EXPECT_TRUE(bench.host.AccountingClean());
    }
    HostBench bench;
    WriteShotFiles(bench);
    EXPECT_EQ(0, bench.ImportText(kShotWithObjects)) << "with the C locale it reads";
}
