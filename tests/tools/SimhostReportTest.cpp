// simhost's HTML report (--report) as a user gets it, read back as a tree (HtmlTree.h) rather
// than compared byte for byte: a generated shot's cameras, spot light and null drawn where the
// document puts them in both scene views, its layers on the timeline from in to out point, the
// project tree with its missing footage, names escaped; a texture's frame, alpha and chunk tree;
// the report of a failed import; and the ways writing it can fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HtmlTree.h"
#include "RunProgram.h"
#include "TestPng.h"
#include "files/TestTempDir.h"

namespace {

namespace fs = std::filesystem;
using html_tree::ByClass;
using html_tree::ByName;
using html_tree::Node;
using test_process::ProgramRun;

constexpr double kPi = 3.14159265358979323846;

std::string Slurp(const std::string& path) {
    std::ifstream file(fs::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The project's own runs poison every value the host reads back from an AEIO handler, so that
// a handler that leaves one unset fails them (--poison-outputs).
std::vector<std::string> WithPoisonedOutputs(std::vector<std::string> args) {
    if (!args.empty() && args[0] == "import") {
        args.insert(args.begin() + 1, "--poison-outputs");
    }
    return args;
}

ProgramRun Simhost(const std::vector<std::string>& args) {
    return test_process::RunProgram(SIMHOST_PROGRAM, WithPoisonedOutputs(args));
}

double Number(const std::string& text) {
    std::size_t used = 0;
    const double value = text.empty() ? NAN : std::stod(text, &used);
    EXPECT_EQ(used, text.size()) << "not a number: \"" << text << "\"";
    return value;
}

double Number(const Node& node, const char* attribute) {
    EXPECT_TRUE(node.Has(attribute)) << "<" << node.name << "> without " << attribute;
    return Number(node.Attr(attribute));
}

struct Vec {
    double x, y, z;
};

double Component(const Vec& v, char axis) { return axis == 'x' ? v.x : axis == 'y' ? v.y : v.z; }

// A scene object's KEY line of the document: its position and, for cameras and lights, the
// heading and pitch (degrees) and the distance of the point of interest.
struct FileKey {
    int frame;
    double x, y, z, heading, pitch, distance;

    // The host's y runs the other way; x, z and the units stay.
    Vec Position() const { return {x, -y, z}; }
    // distance units ahead along (-sin H cos P, sin P, cos H cos P) of the file's space.
    Vec Target() const {
        const double h = heading * kPi / 180, p = pitch * kPi / 180;
        return {x - distance * std::cos(p) * std::sin(h), -(y + distance * std::sin(p)),
                z + distance * std::cos(p) * std::cos(h)};
    }
};

struct SceneCase {
    const char* object;  // its name
    const char* role;    // the class of its keyframe marks
    FileKey key;
};

// Two cameras (camA in two segments), a spot light with a 30 degree cone, a null. The first
// frame is 1, so KEY line frame n lies at composition frame n - 1.
const SceneCase kScene[] = {
    {"camA", "camera-key", {1, 100, -50, -1000, 0, 0, 800}},
    {"camA", "camera-key", {12, 200, -50, -900, 0, 0, 800}},
    {"camA", "camera-key", {24, 300, -50, -800, 0, 0, 800}},
    {"camA", "camera-key", {48, 300, -50, -700, 0, 0, 800}},
    {"camB", "camera-key", {1, -400, 100, 200, 90, 0, 500}},
    {"camB", "camera-key", {48, -400, 100, 600, 90, 0, 500}},
    {"spot", "light-key", {1, 500, -400, -500, 0, -45, 1000}},
    {"target", "null-key", {1, 500, -300, 0, 0, 0, 0}},
};
constexpr double kSpotCone = 30;

const char kCompName[] = "<\xCE\xA9 & co>";   // "<Ω & co>"
const char kMarker[] = "cut <B> & \xC3\xA9";  // "cut <B> & é"

std::string ShotDocument() {
    return std::string(
               "KARVOS 9X COMPOSITION\n"
               "RESOLUTION 1000 600\nFROM 1\nTO 48\nRANGE 48\nFPS 24\nASPECT 1\n"
               "FIELDS NONE\nVERSION 6\n"
               "COMPOSITION NRM \"") +
           kCompName +
           "\" {\n"
           "  FILE NRM LINEAR STRAIGHT RGB NMLF NOPARENT 0 0 \"/renders/plate.png\"\n"
           "}\n"
           "CAMERA \"camA\" {\n"
           "  KEY 1 100 -50 -1000 0 0 0 40 800 0\n"
           "  KEY 12 200 -50 -900 0 0 0 40 800 0\n"
           "  KEY 24 300 -50 -800 0 0 0 40 800 1\n"
           "  KEY 48 300 -50 -700 0 0 0 40 800 1\n"
           "}\n"
           "CAMERA \"camB\" {\n"
           "  KEY 1 -400 100 200 90 0 0 50 500 0\n"
           "  KEY 48 -400 100 600 90 0 0 50 500 0\n"
           "}\n"
           "LIGHT \"spot\" {\n"
           "  TYPE SPOT\n  SHADOW SOFT\n  SHOWFROM 1\n  SHOWTO 48\n"
           "  KEY 1 500 -400 -500 0 -45 0 0.5 30 1 1 1 1\n"
           "}\n"
           "NULL \"target\" {\n"
           "  NULLTYPE 1\n  ANCHOR 3\n  SHOWFROM 1\n  SHOWTO 48\n"
           "  KEY 1 500 -300 0 0 0 0\n"
           "}\n"
           "MARKER \"" +
           kMarker + "\" 24\n";
}

// Where an axis puts its values on the page: value v at a + b v, read from the labelled ticks.
struct Axis {
    double a = 0;
    double b = 0;
    double At(double value) const { return a + b * value; }
};

// The ticks of one axis (data-axis, or every tick with data-time for the timeline), whose line
// gives the position (its x1 or y1) and whose label the value: one straight line through all.
Axis AxisOf(const Node& chart, const std::string& axis, const char* coordinate) {
    std::vector<std::pair<double, double>> ticks;
    for (const Node* tick : ByClass(chart, "tick")) {
        const bool time = axis == "time";
        if (time ? !tick->Has("data-time") : tick->Attr("data-axis") != axis) continue;
        const double value = Number(*tick, time ? "data-time" : "data-value");
        const std::vector<const Node*> lines = ByName(*tick, "line");
        const std::vector<const Node*> labels = ByName(*tick, "text");
        if (lines.empty() || labels.empty()) {
            ADD_FAILURE() << "a tick without its line or label";
            continue;
        }
        // The label says the value a reader sees.
        std::string label = labels.front()->Text();
        if (time) label = label.substr(0, label.find(" s"));
        EXPECT_NEAR(Number(label), value, 1e-9) << axis;
        ticks.push_back({value, Number(*lines.front(), coordinate)});
    }
    Axis result;
    if (ticks.size() < 3) {
        ADD_FAILURE() << "fewer than three ticks on " << axis;
        return result;
    }
    const auto& [v0, p0] = ticks.front();
    const auto& [v1, p1] = ticks.back();
    result.b = (p1 - p0) / (v1 - v0);
    result.a = p0 - result.b * v0;
    for (const auto& [value, page] : ticks) {
        EXPECT_NEAR(result.At(value), page, 0.02) << axis << " tick " << value;
    }
    return result;
}

struct Point {
    double x = 0;
    double y = 0;
};

Point TranslationOf(const Node& node) {
    Point p;
    EXPECT_EQ(std::sscanf(node.Attr("transform").c_str(), "translate(%lf %lf)", &p.x, &p.y), 2)
        << node.Attr("transform");
    return p;
}

double AngleBetween(Point a, Point b) {
    const double dot = a.x * b.x + a.y * b.y;
    const double cross = a.x * b.y - a.y * b.x;
    return std::abs(std::atan2(cross, dot)) * 180 / kPi;
}

// A view's two axes: u across, v up or down the page.
struct ViewAxes {
    const char* view;
    char u;
    char v;
    bool v_down;
};
const ViewAxes kViews[] = {{"view-top", 'x', 'z', false}, {"view-side", 'z', 'y', true}};

// The generated shot imported once with --report (and the extra options), its page read back
// strictly.
struct ShotReport {
    explicit ShotReport(const std::vector<std::string>& extra = {},
                        const std::string& aecText = ShotDocument()) {
        const std::string aec = dir.Write("shot.aec", aecText);
        path = dir.Path("shot.html");
        std::vector<std::string> args = {"import",           aec,        "--plugin",
                                         KARVOS_MODULE_PATH, "--report", path};
        args.insert(args.end(), extra.begin(), extra.end());
        run = Simhost(args);
        page = Slurp(path);
        document = html_tree::ParseStrict(page);
    }
    fixture::TempDir dir;
    std::string path;
    ProgramRun run;
    std::string page;
    Node document;
};

class SimhostReport : public ::testing::Test {
  protected:
    static const ShotReport& Shot() {
        static const ShotReport shot;
        return shot;
    }

    void SetUp() override {
        ASSERT_EQ(Shot().run.exit_code, 0) << Shot().run.out << Shot().run.err;
        ASSERT_FALSE(Shot().page.empty()) << "no report at " << Shot().path;
    }

    // The section of the shot's composition.
    static const Node& Comp() {
        std::vector<const Node*> found;
        html_tree::FindAll(
            Shot().document,
            [](const Node& n) {
                return n.HasClass("comp") && n.Attr("data-comp-name") == kCompName;
            },
            &found);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? Shot().document : *found.front();
    }
    static const Node* View(const char* view) {
        const std::vector<const Node*> views = ByClass(Comp(), view);
        EXPECT_EQ(views.size(), 1u) << view;
        if (views.empty()) return nullptr;
        const std::vector<const Node*> svgs = ByName(*views.front(), "svg");
        return svgs.empty() ? nullptr : svgs.front();
    }
    // A view's across and down axes, as its tick labels give them.
    static std::pair<Axis, Axis> AxesOf(const Node& view, const ViewAxes& axes) {
        return {AxisOf(view, std::string(1, axes.u), "x1"),
                AxisOf(view, std::string(1, axes.v), "y1")};
    }
    // The marks of a role of the scene object of that name in a view.
    static std::vector<const Node*> Marks(const Node& view, const char* object, const char* role) {
        std::vector<const Node*> marks;
        for (const Node* o : ByClass(view, "object")) {
            if (o->Attr("data-name") != object) continue;
            for (const Node* m : ByClass(*o, role)) marks.push_back(m);
        }
        return marks;
    }
    static const Node* MarkAt(const Node& view, const SceneCase& c) {
        for (const Node* mark : Marks(view, c.object, c.role)) {
            if (std::abs(Number(*mark, "data-frame") - (c.key.frame - 1)) < 1e-6) return mark;
        }
        ADD_FAILURE() << c.object << ": no " << c.role << " at frame " << c.key.frame - 1;
        return nullptr;
    }
};

// Both views draw every keyframe at the place its axis labels give for the document's position
// (y turned into the host's), with one scale for both axes and each axis running the way the
// view says.
TEST_F(SimhostReport, EveryKeyframeIsDrawnWhereTheShotPutsItInBothViews) {
    for (const ViewAxes& axes : kViews) {
        SCOPED_TRACE(axes.view);
        const Node* view = View(axes.view);
        ASSERT_NE(view, nullptr);
        const auto [u, v] = AxesOf(*view, axes);
        EXPECT_GT(u.b, 0) << "u grows to the right";
        EXPECT_EQ(v.b > 0, axes.v_down) << "v grows the way the view says";
        EXPECT_NEAR(std::abs(u.b), std::abs(v.b), 1e-3 * std::abs(u.b)) << "one scale";
        // The picture itself says which way its down axis runs.
        std::string v_name;
        for (const Node* name : ByClass(*view, "axis-name")) {
            if (name->Text().compare(0, 1, std::string(1, axes.v)) == 0) v_name = name->Text();
        }
        EXPECT_EQ(v_name.find("down, as in the host") != std::string::npos, axes.v_down) << v_name;
        for (const SceneCase& c : kScene) {
            SCOPED_TRACE(std::string(c.object) + " frame " + std::to_string(c.key.frame));
            const Node* mark = MarkAt(*view, c);
            if (mark == nullptr) continue;
            const Vec expected = c.key.Position();
            EXPECT_NEAR(Number(*mark, "data-x"), expected.x, 1e-6);
            EXPECT_NEAR(Number(*mark, "data-y"), expected.y, 1e-6);
            EXPECT_NEAR(Number(*mark, "data-z"), expected.z, 1e-6);
            const Point at = TranslationOf(*mark);
            EXPECT_NEAR(at.x, u.At(Component(expected, axes.u)), 0.05);
            EXPECT_NEAR(at.y, v.At(Component(expected, axes.v)), 0.05);
        }
    }
}

// A camera's arrow at each keyframe points the way of its point of interest on the page; where
// that way lies along the view's axis (camB looks along -x, straight out of the side view) the
// view shows a ring instead.
TEST_F(SimhostReport, CamerasPointTowardsTheirPointOfInterest) {
    for (const ViewAxes& axes : kViews) {
        SCOPED_TRACE(axes.view);
        const Node* view = View(axes.view);
        ASSERT_NE(view, nullptr);
        const auto [u, v] = AxesOf(*view, axes);
        for (const SceneCase& c : kScene) {
            if (std::string(c.role) != "camera-key") continue;
            SCOPED_TRACE(std::string(c.object) + " frame " + std::to_string(c.key.frame));
            const double time = (c.key.frame - 1) / 24.0;
            const Node* arrow = nullptr;
            for (const Node* a : Marks(*view, c.object, "camera-view")) {
                if (std::abs(Number(*a, "data-time") - time) < 1e-9) arrow = a;
            }
            ASSERT_NE(arrow, nullptr);
            EXPECT_EQ(arrow->Attr("data-aim"), "poi");
            const Vec from = c.key.Position(), to = c.key.Target();
            EXPECT_NEAR(Number(*arrow, "data-poi-x"), to.x, 1e-6);
            EXPECT_NEAR(Number(*arrow, "data-poi-y"), to.y, 1e-6);
            EXPECT_NEAR(Number(*arrow, "data-poi-z"), to.z, 1e-6);
            const Point expected{u.b * (Component(to, axes.u) - Component(from, axes.u)),
                                 v.b * (Component(to, axes.v) - Component(from, axes.v))};
            const double across =
                std::hypot(expected.x, expected.y) / (std::abs(u.b) * c.key.distance);
            if (across < 0.01) {
                EXPECT_TRUE(arrow->HasClass("axial")) << arrow->name;
                continue;
            }
            ASSERT_EQ(arrow->name, "line");
            const Point drawn{Number(*arrow, "x2") - Number(*arrow, "x1"),
                              Number(*arrow, "y2") - Number(*arrow, "y1")};
            EXPECT_LT(AngleBetween(drawn, expected), 1.0);
            EXPECT_NEAR(Number(*arrow, "x1"), u.At(Component(from, axes.u)), 0.05);
            EXPECT_NEAR(Number(*arrow, "y1"), v.At(Component(from, axes.v)), 0.05);
        }
    }
}

// The spot light's cone opens from the light towards its point of interest with the light's cone
// angle; from the side (the cone's axis lies in that plane) the angle shows whole.
TEST_F(SimhostReport, TheSpotLightsConeOpensTowardsItsTarget) {
    const SceneCase& spot = kScene[6];
    ASSERT_STREQ(spot.object, "spot");
    for (const ViewAxes& axes : kViews) {
        SCOPED_TRACE(axes.view);
        const Node* view = View(axes.view);
        ASSERT_NE(view, nullptr);
        const std::vector<const Node*> lights = ByClass(*view, "light-spot");
        ASSERT_EQ(lights.size(), 1u);
        const auto [u, v] = AxesOf(*view, axes);
        const Node* mark = MarkAt(*view, spot);
        ASSERT_NE(mark, nullptr);
        const std::vector<const Node*> cones = ByClass(*mark, "light-cone");
        ASSERT_EQ(cones.size(), 1u);
        EXPECT_NEAR(Number(*cones.front(), "data-cone"), kSpotCone, 1e-6);
        Point a, b;
        ASSERT_EQ(std::sscanf(cones.front()->Attr("d").c_str(), "M0,0 L%lf,%lf L%lf,%lf Z", &a.x,
                              &a.y, &b.x, &b.y),
                  4)
            << cones.front()->Attr("d");
        const Vec from = spot.key.Position(), to = spot.key.Target();
        const Point expected{u.b * (Component(to, axes.u) - Component(from, axes.u)),
                             v.b * (Component(to, axes.v) - Component(from, axes.v))};
        const double la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
        const Point middle{a.x / la + b.x / lb, a.y / la + b.y / lb};
        EXPECT_LT(AngleBetween(middle, expected), 1.0);
        if (std::string(axes.view) == "view-side") {
            EXPECT_NEAR(AngleBetween(a, b), kSpotCone, 0.5);
        }
    }
}

// The objects' entries in the legend of the shot's composition, by name.
std::vector<const Node*> LegendEntries(const Node& comp, const std::string& name) {
    std::vector<const Node*> entries;
    for (const Node* legend : ByClass(comp, "legend")) {
        for (const Node* li : ByName(*legend, "li")) {
            const std::vector<const Node*> names = ByName(*li, "b");
            if (!names.empty() && names.front()->Text() == name) entries.push_back(li);
        }
    }
    return entries;
}

// With the flag every camera and the spot light face their point of interest, and the legend
// marks none of them as not doing so.
TEST_F(SimhostReport, TheLegendMarksNoLayerThatFacesItsPointOfInterest) {
    for (const char* name : {"camA", "camB", "spot"}) {
        const std::vector<const Node*> entries = LegendEntries(Comp(), name);
        ASSERT_EQ(entries.size(), 1u) << name;
        EXPECT_TRUE(ByClass(*entries.front(), "unaimed").empty()) << name;
    }
    EXPECT_TRUE(ByClass(Comp(), "unaimed").empty());
}

// A host that refuses LOOK_AT_POI leaves cameras and lights looking where their orientation
// points: the shot's orientations are (0, 0, bank), so every arrow and the spot's cone run along
// +z (up the page from above, to the right from the side), whatever the point of interest, and
// the legend says so for each of them. The shot without its null, whose 3D flag would be refused
// too.
TEST(SimhostReportAim, WithoutTheFlagCamerasAndLightsAreDrawnAlongTheirOrientation) {
    std::string document = ShotDocument();
    const std::size_t null = document.find("NULL \"target\"");
    ASSERT_NE(null, std::string::npos);
    document.erase(null, document.find("MARKER", null) - null);
    const ShotReport shot({"--fail", "AEGP_SetLayerFlag=7"}, document);
    ASSERT_EQ(shot.run.exit_code, 0) << shot.run.out << shot.run.err;
    std::vector<const Node*> comps;
    html_tree::FindAll(
        shot.document,
        [](const Node& n) { return n.HasClass("comp") && n.Attr("data-comp-name") == kCompName; },
        &comps);
    ASSERT_EQ(comps.size(), 1u);
    const Node& comp = *comps.front();
    for (const ViewAxes& axes : kViews) {
        SCOPED_TRACE(axes.view);
        const std::vector<const Node*> views = ByClass(comp, axes.view);
        ASSERT_EQ(views.size(), 1u);
        const Node& view = *ByName(*views.front(), "svg").at(0);
        const Axis u = AxisOf(view, std::string(1, axes.u), "x1");
        const Axis v = AxisOf(view, std::string(1, axes.v), "y1");
        const Vec plusZ{0, 0, 1};
        const Point expected{u.b * Component(plusZ, axes.u), v.b * Component(plusZ, axes.v)};
        std::size_t arrows = 0;
        for (const Node* o : ByClass(view, "camera")) {
            for (const Node* arrow : ByClass(*o, "camera-view")) {
                ++arrows;
                EXPECT_EQ(arrow->Attr("data-aim"), "orientation");
                EXPECT_FALSE(arrow->Has("data-poi-x"));
                EXPECT_NEAR(Number(*arrow, "data-facing-x"), 0, 1e-9);
                EXPECT_NEAR(Number(*arrow, "data-facing-y"), 0, 1e-9);
                EXPECT_NEAR(Number(*arrow, "data-facing-z"), 1, 1e-9);
                ASSERT_EQ(arrow->name, "line");
                const Point drawn{Number(*arrow, "x2") - Number(*arrow, "x1"),
                                  Number(*arrow, "y2") - Number(*arrow, "y1")};
                EXPECT_LT(AngleBetween(drawn, expected), 1.0);
            }
        }
        EXPECT_EQ(arrows, 6u) << "one arrow per camera keyframe";
        const std::vector<const Node*> cones = ByClass(view, "light-cone");
        ASSERT_EQ(cones.size(), 1u);
        Point a, b;
        ASSERT_EQ(std::sscanf(cones.front()->Attr("d").c_str(), "M0,0 L%lf,%lf L%lf,%lf Z", &a.x,
                              &a.y, &b.x, &b.y),
                  4)
            << cones.front()->Attr("d");
        const double la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
        EXPECT_LT(AngleBetween({a.x / la + b.x / lb, a.y / la + b.y / lb}, expected), 1.0);
    }
    for (const char* name : {"camA", "camB", "spot"}) {
        const std::vector<const Node*> entries = LegendEntries(comp, name);
        ASSERT_EQ(entries.size(), 1u) << name;
        EXPECT_EQ(ByClass(*entries.front(), "unaimed").size(), 1u) << name;
    }
}

// Each layer is a bar from its in point to its out point on the time axis (frames of 1/24 s);
// camA's two segments lie side by side on one row; the marker is a tick at its time with its
// comment.
TEST_F(SimhostReport, TheTimelineShowsEachLayerFromItsInPointToItsOutPoint) {
    const std::vector<const Node*> charts = ByClass(Comp(), "timeline-chart");
    ASSERT_EQ(charts.size(), 1u);
    const Node& chart = *charts.front();
    const Axis time = AxisOf(chart, "time", "x1");
    EXPECT_GT(time.b, 0);
    const struct {
        const char* name;
        int segment;
        int in_frame;
        int out_frame;
    } bars[] = {
        {"camA", 1, 0, 12}, {"camA", 2, 23, 48},  {"camB", 1, 0, 48},
        {"spot", 0, 0, 48}, {"target", 0, 0, 48}, {"plate.png", 0, 0, 48},
    };
    for (const auto& expected : bars) {
        SCOPED_TRACE(std::string(expected.name) + " " + std::to_string(expected.segment));
        std::vector<const Node*> found;
        for (const Node* track : ByClass(chart, "track")) {
            if (track->Attr("data-name") != expected.name) continue;
            for (const Node* bar : ByClass(*track, "bar")) {
                if (bar->Attr("data-segment") == std::to_string(expected.segment)) {
                    found.push_back(bar);
                }
            }
        }
        ASSERT_EQ(found.size(), 1u);
        const Node& bar = *found.front();
        EXPECT_NEAR(Number(bar, "data-in-frame"), expected.in_frame, 1e-6);
        EXPECT_NEAR(Number(bar, "data-out-frame"), expected.out_frame, 1e-6);
        EXPECT_NEAR(Number(bar, "x"), time.At(expected.in_frame / 24.0), 0.05);
        EXPECT_NEAR(Number(bar, "x") + Number(bar, "width"), time.At(expected.out_frame / 24.0),
                    0.05);
    }
    std::vector<std::string> rows;
    for (const Node* track : ByClass(chart, "track")) rows.push_back(track->Attr("data-name"));
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "camA"), 1) << "one row for both segments";
    // The plate's file is missing: its row and bar say so, and no other does.
    for (const Node* track : ByClass(chart, "track")) {
        const bool plate = track->Attr("data-name") == "plate.png";
        EXPECT_EQ(track->HasClass("missing"), plate) << track->Attr("data-name");
        for (const Node* bar : ByClass(*track, "bar")) {
            EXPECT_EQ(bar->HasClass("missing"), plate) << track->Attr("data-name");
        }
    }

    const std::vector<const Node*> markers = ByClass(chart, "comp-marker");
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_NEAR(Number(*markers.front(), "data-time"), 1.0, 1e-9);
    const std::vector<const Node*> lines = ByName(*markers.front(), "line");
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(Number(*lines.front(), "x1"), time.At(1.0), 0.05);
    const std::vector<const Node*> texts = ByName(*markers.front(), "text");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->Text(), kMarker);
}

// Every style a timeline bar is drawn in (each class beside "bar") has its entry in the legend
// under the chart, drawn in that style.
TEST_F(SimhostReport, EveryTimelineBarStyleHasALegend) {
    const std::vector<const Node*> legends = ByClass(Comp(), "timeline-legend");
    ASSERT_EQ(legends.size(), 1u);
    std::set<std::string> shown;
    for (const Node* swatch : ByClass(*legends.front(), "bar")) {
        std::istringstream words(swatch->Attr("class"));
        for (std::string word; words >> word;) shown.insert(word);
    }
    const std::vector<const Node*> charts = ByClass(Comp(), "timeline-chart");
    ASSERT_EQ(charts.size(), 1u);
    std::set<std::string> used;
    for (const Node* bar : ByClass(*charts.front(), "bar")) {
        std::istringstream words(bar->Attr("class"));
        for (std::string word; words >> word;) used.insert(word);
    }
    EXPECT_TRUE(used.count("missing")) << "the shot's plate is missing";
    EXPECT_TRUE(used.count("kind-camera")) << "the shot has cameras";
    for (const std::string& style : used) {
        EXPECT_TRUE(shown.count(style)) << "no legend for the bar style " << style;
    }
    EXPECT_FALSE(ByClass(*legends.front(), "keyframe").empty()) << "keyframes are drawn";
    EXPECT_FALSE(ByClass(*legends.front(), "comp-marker").empty()) << "the marker is drawn";
}

// The tree shows the composition under its own name, linked to its section, and the footage that
// was not found as a placeholder marked missing; names holding markup come through as text.
TEST_F(SimhostReport, TheProjectTreeNamesItemsAndMarksMissingFootage) {
    std::vector<const Node*> links;
    html_tree::FindAll(
        Shot().document, [](const Node& n) { return n.name == "a" && n.HasClass("name"); }, &links);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links.front()->Text(), kCompName);
    EXPECT_EQ(links.front()->Attr("href"), "#" + Comp().Attr("id"));

    const std::vector<const Node*> placeholders = ByClass(Shot().document, "item-placeholder");
    ASSERT_EQ(placeholders.size(), 1u);
    const std::vector<const Node*> names = ByClass(*placeholders.front(), "name");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front()->Text(), "plate.png");
    const std::vector<const Node*> badges = ByClass(*placeholders.front(), "missing");
    ASSERT_FALSE(badges.empty());
    EXPECT_EQ(badges.back()->Text(), "missing");
    EXPECT_EQ(Shot().page.find("<\xCE\xA9"), std::string::npos) << "a name written as markup";

    // Where the plate was looked for: the path the document gives, then the same name beside
    // the document; in the tree and in the list of missing footage.
    // The folder as simhost hands the document's path to the plug-in: absolute, in the
    // system's form.
    const std::string beside = fs::absolute(fs::u8path(Shot().dir.Path("plate.png")))
                                   .lexically_normal()
                                   .make_preferred()
                                   .u8string();
    const std::vector<std::string> tried = {"/renders/plate.png", beside};
    auto paths = [](const Node& node) {
        std::vector<std::string> texts;
        for (const Node* list : ByClass(node, "tried")) {
            for (const Node* path : ByClass(*list, "path")) texts.push_back(path->Text());
        }
        return texts;
    };
    EXPECT_EQ(paths(*placeholders.front()), tried);
    const std::vector<const Node*> rows = ByClass(Shot().document, "missing-file");
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<const Node*> cells = ByName(*rows.front(), "td");
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->Text(), "plate.png");
    EXPECT_EQ(cells[1]->Text(), "/renders/plate.png");
    EXPECT_EQ(paths(*cells[2]), tried);
}

// An import that fails still leaves its report, with the failure and the user's messages.
TEST(SimhostReportWriting, AFailedImportIsReportedWithItsMessages) {
    const fixture::TempDir dir;
    const std::string aec = dir.Write("shot.aec", ShotDocument());
    const std::string report = dir.Path("failed.html");
    const std::string json = dir.Path("failed.json");
    const ProgramRun run = Simhost({"import", aec, "--plugin", KARVOS_MODULE_PATH, "--fail",
                                    "AEGP_StartUndoGroup=7", "--report", report, "--json", json});
    EXPECT_EQ(run.exit_code, 1) << run.err;
    const nlohmann::json j = nlohmann::json::parse(Slurp(json), nullptr, false);
    ASSERT_TRUE(j.contains("messages")) << Slurp(json);
    ASSERT_FALSE(j["messages"].empty());
    const Node page = html_tree::ParseStrict(Slurp(report));
    EXPECT_FALSE(ByClass(page, "failed").empty()) << "the outcome says the import failed";
    std::vector<std::string> messages;
    for (const Node* m : ByClass(page, "message")) messages.push_back(m->Text());
    EXPECT_EQ(messages, j["messages"].get<std::vector<std::string>>());
}

// A document the reader refuses: the message names the line, and the reason beside it is in
// the report's debug log and in the call log, the message itself unchanged.
TEST(SimhostReportWriting, ARefusedDocumentShowsWhyReadingStopped) {
    const fixture::TempDir dir;
    const std::string aec = dir.Write("bad.aec",
                                      "KARVOS 9X COMPOSITION\n"
                                      "RESOLUTION 640 480 FROM 0 TO 9 RANGE 10 FPS 25\n"
                                      "COMPOSITION NRM \"A\" {\n"
                                      "FILE NRM BAD \"/x/a.png\"\n"
                                      "}\n");
    const std::string report = dir.Path("bad.html");
    const std::string why = "line 4: a file needs PREMUL or STRAIGHT (found \"BAD\")";
    const ProgramRun run =
        Simhost({"import", aec, "--plugin", KARVOS_MODULE_PATH, "--calls", "--report", report});
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(
        run.out.find("AEGP_WriteToDebugLog(\"KARVOS 9X Composition\", \"import stopped\", \"" +
                     why + "\") -> 0"),
        std::string::npos)
        << run.out;
    const Node page = html_tree::ParseStrict(Slurp(report));
    std::vector<std::string> messages;
    for (const Node* m : ByClass(page, "message")) messages.push_back(m->Text());
    // The load error names its reason, as the debug log does.
    EXPECT_EQ(messages, std::vector<std::string>{
                            "There was an error loading the file in line 4: a file needs PREMUL "
                            "or STRAIGHT (found \"BAD\")."});
    std::vector<std::string> reasons;
    for (const Node* entry : ByClass(page, "debug-info")) reasons.push_back(entry->Text());
    EXPECT_EQ(reasons, std::vector<std::string>{why});
}

TEST(SimhostReportWriting, AReportThatCannotBeWrittenFailsWithAClearMessage) {
    const fixture::TempDir dir;
    const std::string aec = dir.Write("shot.aec", ShotDocument());
    const struct {
        const char* what;
        std::string file;
        std::string report;
        std::string message;
    } cases[] = {
        {"a folder that is not there", aec, dir.Path("no-such-folder/report.html"),
         "cannot write the report to " + dir.Path("no-such-folder/report.html")},
        {"a folder in the file's place", aec, dir.path().u8string(), "cannot write the report"},
        {"nothing imported", dir.Write("shot.unknown", "x"), dir.Path("none.html"),
         "no report written: nothing was imported"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run =
            Simhost({"import", c.file, "--plugin", KARVOS_MODULE_PATH, "--report", c.report});
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(fs::u8path(dir.Path("none.html"))));
}

std::vector<uint8_t> FromBase64(const std::string& text) {
    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const char* at = c == '\0' ? nullptr : std::strchr(digits, c);
        if (at == nullptr) break;  // '=' ends the data
        bits = (bits << 6) | static_cast<uint32_t>(at - digits);
        if ((count += 6) >= 8) {
            count -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> count));
        }
    }
    return bytes;
}

// The picture of that class in the page, decoded from its data: URI.
test_png::Image Picture(const Node& page, const char* cls) {
    const std::vector<const Node*> images = ByClass(page, cls);
    EXPECT_EQ(images.size(), 1u) << cls;
    if (images.empty()) return {};
    const std::string src = images.front()->Attr("src");
    const std::string prefix = "data:image/png;base64,";
    EXPECT_EQ(src.compare(0, prefix.size(), prefix), 0) << cls;
    return test_png::ReadPngBytes(FromBase64(src.substr(prefix.size())));
}

std::string Fact(const Node& page, const std::string& name) {
    for (const Node* row : ByName(page, "tr")) {
        const std::vector<const Node*> th = ByName(*row, "th"), td = ByName(*row, "td");
        if (!th.empty() && !td.empty() && th.front()->Text() == name) return td.front()->Text();
    }
    return "(no " + name + ")";
}

// A texture's report: the thumbnail and the frame as drawn (the PNGs --thumbnail and --frame
// write), its colour and its alpha as the file holds it, its facts and the chunk tree vlmtool
// prints.
TEST(SimhostReportWriting, ATexturesReportShowsItsFrameAlphaAndChunkTree) {
    const fixture::TempDir dir;
    const uint32_t w = 5, h = 3;
    fixture::ByteVector rgba, alpha;
    for (uint32_t i = 0; i < w * h; ++i) {
        const uint8_t a = static_cast<uint8_t>(i * 255 / (w * h - 1));
        for (uint8_t s : {uint8_t(40 + i * 9), uint8_t(200 - i * 7), uint8_t(i * 13), a}) {
            rgba.push_back(s);
        }
        alpha.push_back(a);
    }
    const fixture::ByteVector png = test_png::MakePng({w, h, 8, 6, rgba, {}, {}});
    const std::string source = dir.Write("t.png", std::string(png.begin(), png.end()));
    const std::string vlm = dir.Path("t.vlm");
    const ProgramRun made =
        test_process::RunProgram(VLMTOOL_PROGRAM, {"encode", source, vlm, "--premultiply"});
    ASSERT_EQ(made.exit_code, 0) << made.err;
    const std::string report = dir.Path("t.html");
    const std::string frame = dir.Path("frame.png");
    const std::string thumbnail = dir.Path("thumbnail.png");
    const ProgramRun run = Simhost({"import", vlm, "--plugin", KARVOS_MODULE_PATH, "--report",
                                    report, "--frame", frame, "--thumbnail", thumbnail});
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    const Node page = html_tree::ParseStrict(Slurp(report));

    // The module labels the frame premultiplied over black; the page shows it as a browser needs
    // it, in straight colour: the drawn colour x 255 / alpha, rounded, 0 where alpha is 0.
    const test_png::Image drawn = test_png::ReadPngFile(frame);
    const test_png::Image shown = Picture(page, "texture-frame");
    EXPECT_EQ(shown.type, 6);
    // Drawn premultiplied colour as straight colour, for a browser: x 255 / alpha, rounded.
    auto by_label = [](const fixture::ByteVector& premultiplied) {
        fixture::ByteVector straight = premultiplied;
        for (size_t i = 0; i + 3 < straight.size(); i += 4) {
            const int a = premultiplied[i + 3];
            for (size_t k = 0; k < 3; ++k) {
                const int c = premultiplied[i + k];
                EXPECT_LE(c, a) << "drawn colour above its alpha at sample " << i + k;
                straight[i + k] =
                    a == 0 ? 0 : static_cast<uint8_t>(std::floor(c * 255.0 / a + 0.5));
            }
        }
        return straight;
    };
    ASSERT_EQ(drawn.samples.size(), rgba.size());
    EXPECT_EQ(shown.samples, by_label(drawn.samples)) << "the frame read by its label";
    EXPECT_NE(shown.samples, drawn.samples) << "the fixture has soft edges";
    EXPECT_EQ(Picture(page, "texture-thumbnail").samples,
              by_label(test_png::ReadPngFile(thumbnail).samples))
        << "the thumbnail beside it, read by the same label";
    // No project section: a texture is not a project item.
    std::vector<const Node*> project;
    html_tree::FindAll(
        page, [](const Node& n) { return n.Attr("id") == "project"; }, &project);
    EXPECT_TRUE(project.empty());
    EXPECT_EQ(Slurp(report).find("The project is empty"), std::string::npos);
    const test_png::Image grey = Picture(page, "texture-alpha");
    EXPECT_EQ(grey.type, 0);
    EXPECT_EQ(grey.width, w);
    EXPECT_EQ(grey.samples, alpha) << "the file's alpha channel";
    const test_png::Image colour = Picture(page, "texture-colour");
    EXPECT_EQ(colour.type, 2);
    fixture::ByteVector rgb;
    for (size_t i = 0; i < drawn.samples.size(); i += 4) {
        rgb.insert(rgb.end(), drawn.samples.begin() + i, drawn.samples.begin() + i + 3);
    }
    EXPECT_EQ(colour.samples, rgb);

    EXPECT_EQ(Fact(page, "size"), "5 \xC3\x97 3 pixels");
    EXPECT_EQ(Fact(page, "colour mode"), "4 (RGB)");
    EXPECT_EQ(Fact(page, "alpha channels"), "1");
    EXPECT_NE(Fact(page, "alpha label").find("alpha"), std::string::npos);
    const ProgramRun info = test_process::RunProgram(VLMTOOL_PROGRAM, {"info", vlm});
    ASSERT_EQ(info.exit_code, 0) << info.err;
    const std::vector<const Node*> tree = ByClass(page, "chunk-tree");
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree.front()->Text(), info.out);
}

// The timeline's axis in whole frames numbered as the document numbers them (from FROM), on
// round numbers of frames where the frame rate has a fraction; the readout gets the first
// frame's number. 23.976 fps, frames 1001 to 1240.
TEST(SimhostReportWriting, TheTimeAxisCountsWholeFramesFromTheDocumentsFirstFrame) {
    const fixture::TempDir dir;
    dir.Write("plate.png", "not read");
    const std::string aec = dir.Write(
        "ntsc.aec",
        "KARVOS 9X COMPOSITION\nRESOLUTION 32 16\nFROM 1001\nTO 1240\nRANGE 240\nFPS 23.976\n"
        "COMPOSITION NRM \"shot\" {\n  FILE NRM PREMUL \"/r/plate.png\"\n}\nMARKER \"m\" 48\n");
    const std::string report = dir.Path("ntsc.html");
    const ProgramRun run =
        Simhost({"import", aec, "--plugin", KARVOS_MODULE_PATH, "--report", report});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const Node page = html_tree::ParseStrict(Slurp(report));
    const std::vector<const Node*> charts = ByClass(page, "timeline-chart");
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0]->Attr("data-first-frame"), "1001");
    std::vector<std::string> frames;
    for (const Node* tick : ByClass(*charts[0], "tick")) {
        for (const Node* label : ByClass(*tick, "frames")) frames.push_back(label->Text());
    }
    // Every 24 frames (the nominal rate), each a whole frame from 1001, to the composition's
    // end (RANGE 240 over the whole frames per second, 23: 250 frames).
    const std::vector<std::string> expected = {"1001", "1025", "1049", "1073", "1097", "1121",
                                               "1145", "1169", "1193", "1217", "1241"};
    EXPECT_EQ(frames, expected);
    // The marker's title names its frame as a whole number too: 48 frames in.
    const std::vector<const Node*> markers = ByClass(*charts[0], "comp-marker");
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_NE(markers[0]->Text().find("frame 1049"), std::string::npos) << markers[0]->Text();
}

}  // namespace
