// simhost's reports of the example shot and the example texture opened in a browser: headless
// Chromium renders each page from disk, its screenshot shows the page's content (not a blank or
// an error page) and the DOM it dumps after loading has the timeline and both scene views, the
// texture's pictures decoded, and the page's script run to its end without an error.
//
// Linux only, and only where chromium is installed: CMake registers this program then.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "HtmlTree.h"
#include "RunProgram.h"
#include "TestPng.h"
#include "files/TestTempDir.h"

namespace {

namespace fs = std::filesystem;
using html_tree::ByClass;
using html_tree::Node;
using test_process::ProgramRun;

// Seconds chromium gets for one page before it is stopped.
constexpr const char* kBrowserSeconds = "120";

std::string FileUrl(const fs::path& path) {
    std::string url = "file://";
    for (unsigned char c : fs::absolute(path).u8string()) {
        if (std::isalnum(c) ||
            std::string("/-._~").find(static_cast<char>(c)) != std::string::npos) {
            url += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// Chromium on a page, with a profile of its own, stopped after kBrowserSeconds.
ProgramRun Chromium(const fixture::TempDir& dir, const std::vector<std::string>& what,
                    const fs::path& page) {
    std::vector<std::string> args = {"-k",
                                     "10",
                                     kBrowserSeconds,
                                     KARVOS_CHROMIUM,
                                     "--headless",
                                     "--disable-gpu",
                                     "--no-first-run",
                                     "--hide-scrollbars",
                                     "--user-data-dir=" + dir.Path("profile")};
    if (::geteuid() == 0) {
        args.push_back("--no-sandbox");  // Chromium refuses to run as root with its sandbox
    }
    args.insert(args.end(), what.begin(), what.end());
    args.push_back(FileUrl(page));
    return test_process::RunProgram(KARVOS_TIMEOUT_PROGRAM, args);
}

struct Rgb {
    uint8_t r, g, b;
    bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

std::set<Rgb> ColoursOf(const test_png::Image& image) {
    const size_t channels = image.type == 6 ? 4 : image.type == 2 ? 3 : 0;
    std::set<Rgb> colours;
    for (size_t i = 0; channels != 0 && i + 2 < image.samples.size(); i += channels) {
        colours.insert({image.samples[i], image.samples[i + 1], image.samples[i + 2]});
    }
    return colours;
}

struct Page {
    std::set<Rgb> colours;  // of the screenshot
    Node dom;
};

// The report simhost writes of an example, as Chromium shows it.
Page Render(const fixture::TempDir& dir, const std::string& example,
            const std::vector<std::string>& extra = {}) {
    const fs::path report = dir.path() / (example + ".html");
    std::vector<std::string> args = {
        "import",   std::string(KARVOS_SOURCE_DIR) + "/examples/" + example,
        "--plugin", KARVOS_MODULE_PATH,
        "--report", report.u8string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const ProgramRun simhost = test_process::RunProgram(SIMHOST_PROGRAM, args);
    EXPECT_EQ(simhost.exit_code, 0) << simhost.out << simhost.err;

    Page page;
    const std::string shot = dir.Path(example + ".png");
    const ProgramRun screenshot =
        Chromium(dir, {"--window-size=1280,3200", "--screenshot=" + shot}, report);
    EXPECT_EQ(screenshot.exit_code, 0) << screenshot.err;
    if (fs::exists(fs::u8path(shot))) {
        page.colours = ColoursOf(test_png::ReadPngFile(shot));
    } else {
        ADD_FAILURE() << "no screenshot: " << screenshot.err;
    }
    const ProgramRun dump = Chromium(dir, {"--dump-dom"}, report);
    EXPECT_EQ(dump.exit_code, 0) << dump.err;
    page.dom = html_tree::ParseLenient(dump.out);
    return page;
}

const Node* Root(const Node& dom) {
    for (const Node& child : dom.children) {
        if (child.name == "html") return &child;
    }
    return nullptr;
}

// The page's script ran to its end, and nothing on the page raised an error.
void ExpectScriptRan(const Node& dom) {
    const Node* html = Root(dom);
    ASSERT_NE(html, nullptr) << "no <html> in the dumped DOM";
    EXPECT_FALSE(html->Has("data-script-error")) << html->Attr("data-script-error");
    EXPECT_EQ(html->Attr("data-script"), "done");
}

TEST(SimhostReportInBrowser, TheShotsReportShowsItsTimelineAndBothViews) {
    const fixture::TempDir dir;
    const Page page = Render(dir, "shot.aec");
    ExpectScriptRan(page.dom);
    // Not blank: the page's background, and the camera's bar on the timeline.
    EXPECT_GT(page.colours.size(), 1u);
    EXPECT_EQ(page.colours.count({0xF1, 0xF3, 0xF5}), 1u) << "the page's background";
    EXPECT_EQ(page.colours.count({0xFF, 0xA9, 0x4D}), 1u) << "a camera segment's bar";

    std::vector<const Node*> cameras;
    for (const Node* comp : ByClass(page.dom, "comp")) {
        if (comp->Attr("data-comp-name") == "Camera+Light") cameras.push_back(comp);
    }
    ASSERT_EQ(cameras.size(), 1u);
    const Node& comp = *cameras.front();
    EXPECT_EQ(ByClass(comp, "timeline-chart").size(), 1u);
    EXPECT_FALSE(ByClass(comp, "bar").empty());
    for (const char* view : {"view-top", "view-side"}) {
        const std::vector<const Node*> views = ByClass(comp, view);
        ASSERT_EQ(views.size(), 1u) << view;
        EXPECT_FALSE(ByClass(*views.front(), "camera-key").empty()) << view;
        EXPECT_FALSE(ByClass(*views.front(), "light-spot").empty()) << view;
        // The script placed the markers of where each object is at the cursor's time.
        for (const Node* now : ByClass(*views.front(), "now")) {
            EXPECT_EQ(now->Attr("visibility"), "visible") << view;
        }
    }
}

TEST(SimhostReportInBrowser, TheTexturesReportShowsItsPictures) {
    const fixture::TempDir dir;
    const std::string frame = dir.Path("frame.png");
    const Page page = Render(dir, "texture.vlm", {"--frame", frame});
    ExpectScriptRan(page.dom);
    const Node* html = Root(page.dom);
    ASSERT_NE(html, nullptr);
    // The thumbnail, the frame, its colour and its alpha.
    EXPECT_EQ(html->Attr("data-images"), "4 of 4") << "every picture decoded";
    EXPECT_EQ(ByClass(page.dom, "chunk-tree").size(), 1u);
    // Not blank: the texture's own colours are on the screen (its colour shown pixel for pixel).
    EXPECT_GT(page.colours.size(), 1u);
    const std::set<Rgb> texture = ColoursOf(test_png::ReadPngFile(frame));
    std::size_t shown = 0;
    for (const Rgb& c : texture) shown += page.colours.count(c);
    EXPECT_GE(shown, texture.size() / 2) << "of " << texture.size() << " colours of the texture";
}

}  // namespace
