// The host's policies on the simhost command line, each run as the host has it and as its
// option varies it, with the fake module (whose callbacks leave the host's presets alone) and
// the example shot; and the usage errors of their values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "files/TestTempDir.h"

namespace {

using test_process::ProgramRun;

// Runs simhost as the host: no option but those given.
ProgramRun Simhost(const std::vector<std::string>& args) {
    return test_process::RunProgram(SIMHOST_PROGRAM, args);
}

std::string Slurp(const std::string& path) {
    std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const fixture::TempDir& Scratch() {
    static const fixture::TempDir dir;
    return dir;
}

std::string FakeImport() { return SIMHOST_FAKE_IMPORT_PATH; }

// Imports FILE (written with content) with the fake module and the options; the JSON comes
// on standard output.
ProgramRun ImportFake(const std::string& name, const std::string& content,
                      const std::vector<std::string>& options) {
    std::vector<std::string> args = {
        "import", Scratch().Write(name, content), "--plugin", FakeImport(), "--json", "-"};
    args.insert(args.end(), options.begin(), options.end());
    return Simhost(args);
}

nlohmann::json Json(const ProgramRun& run) {
    nlohmann::json j = nlohmann::json::parse(run.out, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << run.out << run.err;
    return j;
}

TEST(SimhostPolicyCli, BadValuesOfThePolicyOptionsAreUsageErrors) {
    struct Case {
        std::vector<std::string> options;
        const char* error;
    };
    const Case cases[] = {
        {{"--into", ""}, "--into needs FOLDER[/SUB...]"},
        {{"--into", "/Shots"}, "--into needs FOLDER[/SUB...]"},
        {{"--into", "Shots/"}, "--into needs FOLDER[/SUB...]"},
        {{"--into=Shots//sh040"}, "--into needs FOLDER[/SUB...]"},
        {{"--into", "A", "--into", "B"}, "--into given twice"},
        {{"--verify-preset", "2"}, "--verify-preset needs 0 or 1, not \"2\""},
        {{"--verify-preset"}, "--verify-preset needs a value"},
        {{"--depth", "12"}, "--depth needs 8, 16 or 32, not \"12\""},
        {{"--depth=0x10"}, "--depth needs 8, 16 or 32"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--poison-outputs=1"}, "--poison-outputs takes no value"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"import", "x.fks"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(c.options.front());
        const ProgramRun run = Simhost(args);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_TRUE(Contains(run.err, c.error)) << run.err;
        EXPECT_TRUE(Contains(run.err, "usage: simhost import FILE")) << run.err;
    }
}

TEST(SimhostPolicyCli, IntoMakesTheFoldersBeforeTheImport) {
    const std::string shot = KARVOS_SOURCE_DIR "/examples/shot.aec";
    const ProgramRun plain = Simhost({"import", shot, "--json", "-"});
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    const nlohmann::json items = Json(plain)["project"]["items"];
    ASSERT_FALSE(items.empty());
    EXPECT_NE(items[0]["name"], "Shots");

    const ProgramRun into = Simhost({"import", shot, "--into", "Shots/sh040", "--json", "-"});
    ASSERT_EQ(into.exit_code, 0) << into.err;
    const nlohmann::json first = Json(into)["project"]["items"][0];
    EXPECT_EQ(first["kind"], "folder");
    EXPECT_EQ(first["name"], "Shots");
    ASSERT_FALSE(first["items"].empty());
    EXPECT_EQ(first["items"][0]["kind"], "folder");
    EXPECT_EQ(first["items"][0]["name"], "sh040");
    // The shot is built inside the folder the host named (its "Special Passes" too), and the
    // first top-level composition is handed back as the imported item.
    const nlohmann::json& sh040 = first["items"][0]["items"];
    ASSERT_EQ(sh040.size(), 3u);
    EXPECT_EQ(sh040[0]["name"], "sh040 comp");
    EXPECT_EQ(sh040[2]["name"], "Special Passes");
    EXPECT_EQ(Json(into)["project"]["items"].size(), 1u) << "nothing at the root beside it";
    const nlohmann::json& comp = sh040[0]["items"][0];
    EXPECT_EQ(comp["kind"], "comp");
    EXPECT_EQ(Json(into)["imported_item"], comp["id"]);
}

// The fake module's verify callback never sets the flag for a file it can read.
TEST(SimhostPolicyCli, TheVerifyPresetDecidesForAModuleThatNeverSetsTheFlag) {
    const ProgramRun host = ImportFake("scene.fks", "scene", {});
    EXPECT_EQ(host.exit_code, 0) << host.err;
    EXPECT_EQ(Json(host)["importable"], true);

    const ProgramRun zero = ImportFake("scene.fks", "scene", {"--verify-preset", "0"});
    EXPECT_EQ(zero.exit_code, 1);
    EXPECT_TRUE(Contains(zero.err, "the file is not importable")) << zero.err;
    const nlohmann::json j = Json(zero);
    EXPECT_EQ(j["importable"], false);
    EXPECT_EQ(j["result"], nullptr) << "the import callback never ran";
}

// A texture whose AEIO_NumAuxFiles leaves its answer unset: the host reads its neutral 0, the
// poison fails the run.
TEST(SimhostPolicyCli, PoisonedOutputsFailAHandlerThatLeavesOneUnset) {
    const ProgramRun host = ImportFake("lazy.fkt", "8 4 lazy", {"--collect"});
    EXPECT_EQ(host.exit_code, 0) << host.err;
    EXPECT_EQ(Json(host)["footage"]["host_failures"], nlohmann::json::array());

    const ProgramRun poisoned =
        ImportFake("lazy.fkt", "8 4 lazy", {"--collect", "--poison-outputs"});
    EXPECT_EQ(poisoned.exit_code, 1);
    EXPECT_TRUE(Contains(poisoned.err,
                         "AEIO_NumAuxFiles returned success but left the number of files unset"))
        << poisoned.err;

    const ProgramRun diligent =
        ImportFake("diligent.fkt", "8 4", {"--collect", "--poison-outputs"});
    EXPECT_EQ(diligent.exit_code, 0) << diligent.err;
}

// The fake texture module does not declare AEIO_MFlag_HSF_AWARE.
TEST(SimhostPolicyCli, TheHostGuessesThePixelAspectOfATextureFromItsSize) {
    const ProgramRun ntsc = ImportFake("d1.fkt", "720 486", {});
    ASSERT_EQ(ntsc.exit_code, 0) << ntsc.err;
    const nlohmann::json footage = Json(ntsc)["footage"];
    EXPECT_EQ(footage["pixel_aspect"], nlohmann::json::array({91, 100}));
    EXPECT_EQ(footage["pixel_aspect_guessed"], true);
    EXPECT_TRUE(Contains(ntsc.err, "pixel aspect: 91/100 (guessed by the host)")) << ntsc.err;

    const ProgramRun square = ImportFake("d1.fkt", "720 486", {"--no-aspect-guess"});
    ASSERT_EQ(square.exit_code, 0) << square.err;
    EXPECT_EQ(Json(square)["footage"]["pixel_aspect"], nlohmann::json::array({1, 1}));
    EXPECT_EQ(Json(square)["footage"]["pixel_aspect_guessed"], false);
}

TEST(SimhostPolicyCli, DepthAsksForWorldsOfThatDepth) {
    for (const char* depth : {"8", "16", "32"}) {
        SCOPED_TRACE(depth);
        std::vector<std::string> options;
        if (std::string(depth) != "8") {
            options = {"--depth", depth};
        }
        const ProgramRun run = ImportFake("deep.fkt", "6 2", options);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const nlohmann::json j = Json(run);
        ASSERT_EQ(j["footage"]["draws"].size(), 2u);
        for (const nlohmann::json& draw : j["footage"]["draws"]) {
            EXPECT_EQ(draw["depth"], std::stoi(depth));
        }
    }
}

// The fake import says "Fake import done" with AEGP_ReportInfo.
TEST(SimhostPolicyCli, AReportInAHeadlessRunIsAHostReportAndNoFailure) {
    const ProgramRun host = ImportFake("scene.fks", "scene", {});
    EXPECT_EQ(host.exit_code, 0) << host.err;
    EXPECT_EQ(Json(host)["host_reports"], nlohmann::json::array());

    const ProgramRun headless = ImportFake("scene.fks", "scene", {"--headless"});
    EXPECT_EQ(headless.exit_code, 0) << headless.err;
    const nlohmann::json reports = Json(headless)["host_reports"];
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["operation"], "AEGP_ReportInfo");
    EXPECT_EQ(reports[0]["kind"], "headless dialog");
    EXPECT_EQ(reports[0]["text"], "a dialog in a headless host");
    EXPECT_TRUE(
        Contains(headless.err, "Host reports\n  AEGP_ReportInfo: a dialog in a headless host"))
        << headless.err;
    EXPECT_FALSE(Contains(headless.err, "with an error of its own")) << headless.err;
}

// The fake import asks for nothing but footage of an empty PNG beside the document, and
// succeeds also when the host refuses it.
TEST(SimhostPolicyCli, StrictFailsOnWhatTheHostRefusedToCreate) {
    Scratch().Write("empty.png", "");
    const std::string scene = "extra empty.png";

    const ProgramRun host = ImportFake("extra.fks", scene, {});
    EXPECT_EQ(host.exit_code, 0) << host.err;
    const nlohmann::json reports = Json(host)["host_reports"];
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["operation"], "AEGP_NewFootage");
    EXPECT_EQ(reports[0]["kind"], "refusal");
    EXPECT_TRUE(Contains(host.err, "AEGP_NewFootage: refused with the error 1: the file \""))
        << host.err;
    EXPECT_TRUE(Contains(host.err, "is empty (0 bytes)")) << host.err;

    // The report lists them with what the host noticed.
    const std::string report = Scratch().Path("extra.html");
    ASSERT_EQ(ImportFake("extra.fks", scene, {"--report", report}).exit_code, 0);
    const std::string html = Slurp(report);
    EXPECT_TRUE(Contains(html, "<h3>Host reports</h3>")) << html;
    EXPECT_TRUE(Contains(html, "AEGP_NewFootage: refused with the error 1: the file")) << html;

    const ProgramRun strict = ImportFake("extra.fks", scene, {"--strict"});
    EXPECT_EQ(strict.exit_code, 1);
    EXPECT_TRUE(Contains(strict.err, "the host refused AEGP_NewFootage: the file \""))
        << strict.err;
    EXPECT_TRUE(Contains(strict.err, "(--strict)")) << strict.err;

    // Without the host's limits the file is taken and the host reports nothing; the preflight
    // still sees an empty file, so --strict fails on that instead.
    const ProgramRun lax = ImportFake("extra.fks", scene, {"--no-limits"});
    EXPECT_EQ(lax.exit_code, 0) << lax.err;
    const nlohmann::json j = Json(lax);
    EXPECT_EQ(j["host_reports"], nlohmann::json::array());
    ASSERT_EQ(j["warnings"].size(), 1u);
    EXPECT_EQ(j["warnings"][0]["kind"], "footage-unreadable");
    const ProgramRun lax_strict = ImportFake("extra.fks", scene, {"--strict", "--no-limits"});
    EXPECT_EQ(lax_strict.exit_code, 1);
    EXPECT_TRUE(Contains(lax_strict.err, "the preflight found 1 problem")) << lax_strict.err;
    EXPECT_FALSE(Contains(lax_strict.err, "the host refused")) << lax_strict.err;
    ASSERT_EQ(j["project"]["items"].size(), 1u);
    EXPECT_EQ(j["project"]["items"][0]["name"], "empty.png");
}

}  // namespace
