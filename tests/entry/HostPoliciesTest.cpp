// The plug-in against the host's policies, as the host itself applies them: a verify flag that
// starts at false, the folder an import goes into and the item handed back, a host without a
// user interface, the pixel aspect of footage, worlds of other depths, AEIO outputs left
// neutral or poisoned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aeio/TextureBytes.h"
#include "entry/EntryPoint.h"
#include "files/TestTempDir.h"
#include "simhost/SimHost.h"

namespace {

const char kSettings[] = "KARVOS 9X COMPOSITION\nRESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n";

simhost::HostOptions WithPolicy(void (*change)(simhost::HostPolicy&)) {
    simhost::HostOptions options;
    change(options.policy);
    return options;
}

// The children of an item by name, in creation order.
std::vector<std::string> ChildNames(const simhost::Host& host, std::size_t id) {
    std::vector<std::string> names;
    for (std::size_t child : host.GetItem(id).children) names.push_back(host.GetItem(child).name);
    return names;
}

std::vector<std::string> DebugMessages(const simhost::Host& host, const std::string& subsystem) {
    std::vector<std::string> texts;
    for (const simhost::DebugLogEntry& entry : host.DebugLog()) {
        if (entry.subsystem == subsystem && entry.event_type == "message") {
            texts.push_back(entry.info);
        }
    }
    return texts;
}

std::size_t HeadlessDialogs(const simhost::Host& host) {
    std::size_t count = 0;
    for (const simhost::HostReport& report : host.HostReports()) {
        count += report.kind == simhost::HostReport::Kind::kHeadlessDialog ? 1 : 0;
    }
    return count;
}

}  // namespace

// A host that starts the importable flag at false still imports what the plug-in can open:
// both callbacks answer.
TEST(HostPolicies, AVerifyFlagThatStartsFalseIsAnswered) {
    fixture::TempDir dir;
    const std::string shot =
        dir.Write("shot.aec", std::string(kSettings) + "COMPOSITION NRM \"A\"\n");
    const std::string texture =
        dir.Write("t.vlm", fixture::TextureFile(fixture::PatternTexture(4, 3, 4, 0)));
    simhost::Host host(WithPolicy([](simhost::HostPolicy& p) { p.verify_preset = false; }));
    ASSERT_EQ(host.RunEntry(&EntryPointFunc), A_Err_NONE);
    for (const std::string& path : {shot, texture}) {
        SCOPED_TRACE(path);
        const simhost::ImportReport report = host.ImportFile(path);
        EXPECT_TRUE(report.Succeeded()) << report.problem;
        ASSERT_TRUE(report.importable.has_value());
        EXPECT_TRUE(*report.importable);
    }
    EXPECT_NE(nullptr, host.FindItem(simhost::ItemKind::kComp, "A"));
}

// The shot is built in the folder the host imports into, its special passes too, and the
// first top-level composition is handed back as the imported item.
TEST(HostPolicies, TheImportGoesIntoTheHostsFolderAndHandsBackItsFirstComposition) {
    fixture::TempDir dir;
    dir.Write("pass.png", "png");
    const std::string shot = dir.Write("shot.aec", std::string(kSettings) +
                                                       "COMPOSITION NRM \"A\" {}\n"
                                                       "COMPOSITION NRM \"B\" {}\n"
                                                       "FILE <-> PREMUL \"" +
                                                       dir.Path("pass.png") + "\"\n");
    struct Case {
        const char* into;
        std::vector<std::string> atRoot;
    };
    const Case cases[] = {
        {"", {"A", "B", "Special Passes"}},
        {"Shots/Day 1", {"Shots"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.into);
        simhost::HostOptions options;
        options.policy.into = c.into;
        simhost::Host host(options);
        ASSERT_EQ(host.RunEntry(&EntryPointFunc), A_Err_NONE);
        const simhost::ImportReport report = host.ImportFile(shot);
        ASSERT_TRUE(report.Succeeded());
        EXPECT_EQ(c.atRoot, ChildNames(host, 0));
        EXPECT_EQ((std::vector<std::string>{"A", "B", "Special Passes"}),
                  ChildNames(host, report.destination));
        const simhost::Item* first = host.FindItem(simhost::ItemKind::kComp, "A");
        ASSERT_NE(nullptr, first);
        ASSERT_TRUE(report.imported_item.has_value());
        EXPECT_EQ(first->id, *report.imported_item);
        EXPECT_TRUE(host.AccountingClean());
    }
}

// Without a user interface nothing the plug-in tells opens a dialog: the texts go to the
// host's debug log instead, the composition import's and the texture module's alike.
TEST(HostPolicies, AHeadlessHostGetsNoDialog) {
    fixture::TempDir dir;
    const std::string shot = dir.Write("shot.aec", std::string(kSettings) +
                                                       "COMPOSITION NRM \"A\" {\n"
                                                       "FILE NRM PREMUL \"/farm/missing.png\"\n"
                                                       "}\nNULL2 \"nosize\" { }\n");
    const std::string refused = dir.Write("refused.aec", "not a document\n");
    const std::string texture = dir.Write("bad.vlm", "no texture in here");
    simhost::Host host(WithPolicy([](simhost::HostPolicy& p) { p.headless = true; }));
    ASSERT_EQ(host.RunEntry(&EntryPointFunc), A_Err_NONE);

    EXPECT_TRUE(host.ImportFile(shot).Succeeded());
    EXPECT_EQ(3, host.ImportFile(refused).result.value_or(-1));
    EXPECT_EQ(3, host.ImportFile(texture).result.value_or(-1));

    EXPECT_EQ(0u, HeadlessDialogs(host));
    EXPECT_TRUE(host.Messages().empty());
    const std::vector<std::string> told = DebugMessages(host, "KARVOS 9X Composition");
    ASSERT_EQ(3u, told.size());
    EXPECT_EQ("1 footage file was not found and stands as a placeholder: missing.png.", told[0]);
    EXPECT_EQ(0u, told[1].find("The solid \"nosize\" could not be created")) << told[1];
    EXPECT_EQ("There was an error loading the file in line 1: expected KARVOS (found \"not\").",
              told[2]);
    EXPECT_EQ(std::vector<std::string>{"There was an error loading the file."},
              DebugMessages(host, "Velmora 3D"));
    // Each text also reaches the system console, which the host serves.
    std::vector<std::string> console = told;
    console.push_back("There was an error loading the file.");
    EXPECT_EQ(console, host.OsConsole());
    for (const simhost::HostReport& r : host.HostReports()) {
        ADD_FAILURE() << r.op << ": " << r.text;
    }
}

// The same failures with a user there: one dialog each, none of them a host report.
TEST(HostPolicies, WithAUserTheSameTextsAreDialogs) {
    fixture::TempDir dir;
    const std::string refused = dir.Write("refused.aec", "not a document\n");
    const std::string texture = dir.Write("bad.vlm", "no texture in here");
    simhost::Host host;
    ASSERT_EQ(host.RunEntry(&EntryPointFunc), A_Err_NONE);
    host.ImportFile(refused);
    host.ImportFile(texture);
    EXPECT_EQ(0u, HeadlessDialogs(host));
    EXPECT_EQ((std::vector<std::string>{
                  "There was an error loading the file in line 1: expected KARVOS (found \"not\").",
                  "There was an error loading the file."}),
              host.MessageTexts());
    EXPECT_TRUE(DebugMessages(host, "KARVOS 9X Composition").empty());
}

// A host guesses non-square pixels for a module that does not declare them itself, from frame
// sizes of video (720 x 486, 720 x 576); a texture's are square, and the module says so.
TEST(HostPolicies, ATextureOfAVideoSizeHasSquarePixels) {
    for (const auto& size : {std::pair<int, int>{720, 486}, std::pair<int, int>{720, 576}}) {
        SCOPED_TRACE(size.second);
        fixture::TempDir dir;
        const std::string texture = dir.Write(
            "t.vlm", fixture::TextureFile(fixture::PatternTexture(size.first, size.second, 2, 0)));
        simhost::Host host;
        ASSERT_EQ(host.RunEntry(&EntryPointFunc), A_Err_NONE);
        const simhost::ImportReport report = host.ImportFile(texture);
        ASSERT_TRUE(report.Succeeded());
        const simhost::InSpec& in = host.InSpecs().at(*report.in_spec);
        EXPECT_FALSE(in.pixel_aspect_guessed);
        ASSERT_TRUE(in.pixel_aspect.has_value());
        EXPECT_EQ(in.pixel_aspect->num, in.pixel_aspect->den);
    }
}

// The module draws 8-bit pixels: a 16-bit or float world is refused with AEIO_Err_BAD_BMWORLD
// and left as the host made it, and the user is told once for the footage, not once a draw.
TEST(HostPolicies, WorldsOfAnotherDepthAreRefusedUntouched) {
    for (int depth : {16, 32}) {
        SCOPED_TRACE(depth);
        fixture::TempDir dir;
        const std::string texture =
            dir.Write("t.vlm", fixture::TextureFile(fixture::PatternTexture(5, 4, 4, 1)));
        simhost::HostOptions options;
        options.policy.depth = depth;
        simhost::Host host(options);
        ASSERT_EQ(host.RunEntry(&EntryPointFunc), A_Err_NONE);
        const simhost::ImportReport report = host.ImportFile(texture);
        ASSERT_EQ(2u, report.draws.size());  // the thumbnail and the frame
        for (const simhost::DrawRecord& draw : report.draws) {
            EXPECT_EQ(depth, draw.depth);
            EXPECT_EQ(AEIO_Err_BAD_BMWORLD, draw.result.value_or(0));
        }
        EXPECT_TRUE(report.host_failures.empty()) << "nothing written outside the world";
        const simhost::FrameWorld* frame = host.LastFrame();
        ASSERT_NE(nullptr, frame);
        const PF_Pixel undrawn = frame->Argb8(0, 0);
        for (A_long y = 0; y < frame->Height(); ++y) {
            for (A_long x = 0; x < frame->Width(); ++x) {
                const PF_Pixel p = frame->Argb8(x, y);
                EXPECT_TRUE(p.alpha == undrawn.alpha && p.red == undrawn.red &&
                            p.green == undrawn.green && p.blue == undrawn.blue)
                    << x << ", " << y;
            }
        }
        EXPECT_EQ(std::vector<std::string>{"There was an error drawing the frame."},
                  host.MessageTexts());
    }
}

// Every value the host reads back from the module is set, whether the host leaves its
// neutral value there or poisons it first.
TEST(HostPolicies, TheTextureLivesItsLifeWithNeutralAndPoisonedOutputs) {
    fixture::TempDir dir;
    const std::string texture =
        dir.Write("t.vlm", fixture::TextureFile(fixture::PatternTexture(6, 5, 4, 1)));
    for (bool poison : {false, true}) {
        SCOPED_TRACE(poison ? "poisoned" : "neutral");
        simhost::HostOptions options;
        options.policy.poison_outputs = poison;
        simhost::Host host(options);
        ASSERT_EQ(host.RunEntry(&EntryPointFunc), A_Err_NONE);
        const simhost::ImportReport report = host.ImportFile(texture);
        EXPECT_TRUE(report.Succeeded()) << report.problem;
        EXPECT_TRUE(report.host_failures.empty());
        EXPECT_TRUE(host.MessageTexts().empty());
        EXPECT_TRUE(host.AccountingClean());
    }
}
