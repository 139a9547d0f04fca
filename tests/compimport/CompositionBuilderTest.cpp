#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "compimport/CComposition.h"
#include "compimport/DocumentFixture.h"
#include "compimport/ImportFixture.h"

using fixture::CompAt;
using fixture::Document;
using fixture::HostBench;

namespace {

const char kCreateComp[] = "Unable to create composition.";
const char kInterpret[] = "Could not interpret footage.";

using TimePair = std::pair<int64_t, uint64_t>;
TimePair T(const A_Time& t) { return {t.value, t.scale}; }
TimePair R(const A_Ratio& r) { return {r.num, r.den}; }

// Item names in the order the host created them, the root left out.
std::string CreationOrder(const simhost::Host& host) {
    std::string text;
    for (std::size_t id = 1; id < host.Items().size(); ++id) {
        text += (id > 1 ? " " : "") + host.GetItem(id).name;
    }
    return text;
}

// Builds the first composition of the document directly, as the driver does, in the root.
A_Err BuildFirst(HostBench& bench, Document& doc) {
    AEGP_SuiteHandler handler(bench.host.BasicSuite());
    return CompAt(doc.model.compositions, 0)
        ->CreateComposition(&handler, bench.host.RootFolderHandle(), &doc.model);
}

}  // namespace

// Children are built last to first, each layer going on top, so the layers come out in
// document order; a nested composition is finished before the child above it is started.
TEST(CompositionBuilderTest, ChildrenLastToFirstGiveLayersInDocumentOrder) {
    HostBench bench;
    for (const char* name : {"first.png", "n1.png", "n2.png", "last.png"}) bench.Write(name, "x");
    ASSERT_EQ(0,
              bench.ImportText(std::string(fixture::kSettings) + "COMPOSITION NRM \"A\" {\n"
                                                                 "FILE NRM PREMUL \"@/first.png\"\n"
                                                                 "COMPOSITION MUL \"N\" {\n"
                                                                 "FILE NRM PREMUL \"@/n1.png\"\n"
                                                                 "FILE ADD PREMUL \"@/n2.png\"\n"
                                                                 "}\n"
                                                                 "FILE ADD PREMUL \"@/last.png\"\n"
                                                                 "}\n"));

    EXPECT_EQ("A A last.png N N n2.png n1.png first.png", CreationOrder(bench.host));
    const simhost::Item* a = bench.Find("A|A");
    const simhost::Item* n = bench.Find("A|N|N");
    EXPECT_EQ((std::vector<std::string>{"first.png", "N", "last.png"}), bench.LayerNames(a));
    EXPECT_EQ((std::vector<std::string>{"n1.png", "n2.png"}), bench.LayerNames(n));

    // NRM, ADD and MUL as normal, add and multiply.
    std::vector<PF_TransferMode> modes;
    for (const simhost::Item* comp : {a, n}) {
        for (const simhost::Layer* layer : bench.host.LayersOf(comp->id)) {
            modes.push_back(layer->transfer_mode.mode);
        }
    }
    EXPECT_EQ((std::vector<PF_TransferMode>{PF_Xfer_IN_FRONT, PF_Xfer_MULTIPLY, PF_Xfer_ADD,
                                            PF_Xfer_IN_FRONT, PF_Xfer_ADD}),
              modes);
    // The nested composition's layer keeps the timing the host gave it.
    const simhost::Layer* nestedLayer = bench.host.LayersOf(a->id)[1];
    EXPECT_FALSE(nestedLayer->offset.has_value());
    EXPECT_FALSE(nestedLayer->duration.has_value());
    EXPECT_TRUE(bench.host.AccountingClean());
}

// The host values derived from the settings, for a composition, an existing file's layer and
// a placeholder.
TEST(CompositionBuilderTest, HostTimesAndRatiosFromTheSettings) {
    struct Case {
        const char* settings;
        TimePair aspect, duration, frameRate;
        TimePair offset, inPoint, layerDuration;
    };
    const Case cases[] = {
        {"FROM 10 TO 19 RANGE 10 FPS 25",
         {100, 100},
         {1000, 2500},
         {2500, 100},
         {0, 2500},
         {0, 2500},
         {1000, 2500}},
        {"FROM 10 TO 19 RANGE 10 FPS 25 LOCAL",
         {100, 100},
         {1000, 2500},
         {2500, 100},
         {1000, 2500},
         {0, 2500},
         {1000, 2500}},
        // The composition's duration has the scale of its frame rate.
        {"FROM 0 TO 29 RANGE 48 FPS 29.97 ASPECT 0.9",
         {90, 100},
         {4800, 2997},
         {2997, 100},
         {0, 2997},
         {0, 2997},
         {3000, 2997}},
        {"FROM 5 TO 5 RANGE 1 FPS 24 ASPECT 2 LOCAL",
         {200, 100},
         {100, 2400},
         {2400, 100},
         {500, 2400},
         {0, 2400},
         {100, 2400}},
        // A third decimal: a frame is 1000 ticks and the rate keeps its 23.976.
        {"FROM 5 TO 14 RANGE 48 FPS 23.976 LOCAL",
         {100, 100},
         {48000, 23976},
         {23976, 1000},
         {5000, 23976},
         {0, 23976},
         {10000, 23976}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        HostBench bench;
        bench.Write("plate.png", "x");
        ASSERT_EQ(0, bench.ImportText(std::string("KARVOS 9X COMPOSITION\nRESOLUTION 720 486 ") +
                                      c.settings +
                                      "\nCOMPOSITION NRM \"A\" {\n"
                                      "FILE NRM PREMUL \"@/plate.png\"\n"
                                      "FILE NRM PREMUL \"@/missing.png\"\n"
                                      "}\n"));
        const simhost::Item* comp = bench.Find("A|A");
        ASSERT_NE(nullptr, comp);
        EXPECT_EQ(720, comp->comp.width);
        EXPECT_EQ(486, comp->comp.height);
        EXPECT_EQ(c.aspect, R(comp->comp.pixel_aspect));
        EXPECT_EQ(c.duration, T(comp->comp.duration));
        EXPECT_EQ(c.frameRate, R(comp->comp.frame_rate));

        const std::vector<const simhost::Layer*> layers = bench.host.LayersOf(comp->id);
        ASSERT_EQ(2u, layers.size());
        for (const simhost::Layer* layer : layers) {
            SCOPED_TRACE(layer->name);
            EXPECT_EQ(c.offset, T(*layer->offset));
            EXPECT_EQ(c.inPoint, T(*layer->in_point));
            EXPECT_EQ(c.layerDuration, T(*layer->duration));
            EXPECT_EQ(c.aspect, R(bench.host.FootageOf(layer->source)->interp.pix_aspect_ratio));
        }
        const simhost::Footage* placeholder = bench.host.FootageOf(layers[1]->source);
        ASSERT_TRUE(placeholder->placeholder);
        EXPECT_EQ(720, placeholder->width);
        EXPECT_EQ(486, placeholder->height);
        EXPECT_EQ(c.layerDuration, T(placeholder->duration));
    }
}

// At any frame rate a composition lasts RANGE frames of its own rate, the Camera+Light
// composition too, and every time of the document lies on its frame: footage layers last TO -
// FROM + 1 frames, keyframes and markers fall on their frames. Rates with at most two decimals
// count a frame as 100 ticks, a third decimal as 1000, so that the rate is the document's.
TEST(CompositionBuilderTest, EveryRateGivesTimesOnWholeFramesOfThatRate) {
    struct Case {
        const char* fps;
        TimePair frameRate;
    };
    const Case cases[] = {
        {"24", {2400, 100}},       {"25", {2500, 100}},      {"29.97", {2997, 100}},
        {"59.94", {5994, 100}},    {"12.5", {1250, 100}},    {"23.976", {23976, 1000}},
        {"47.952", {47952, 1000}}, {"119.88", {11988, 100}},
    };
    constexpr int64_t kRange = 300, kFrom = 2, kTo = 301, kKeyFrame = 150, kMarker = 299;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("FPS ") + c.fps);
        HostBench bench;
        bench.Write("plate.png", "x");
        const std::string settings = "FROM " + std::to_string(kFrom) + " TO " +
                                     std::to_string(kTo) + " RANGE " + std::to_string(kRange) +
                                     " FPS " + c.fps + " ASPECT 1.5 LOCAL\n";
        ASSERT_EQ(0, bench.ImportText("KARVOS 9X COMPOSITION\nRESOLUTION 720 480 " + settings +
                                      "COMPOSITION NRM \"A\" {\n"
                                      "FILE NRM PREMUL \"@/plate.png\"\n"
                                      "}\n"
                                      "NULL \"n\" { NULLTYPE 1 KEY " +
                                      std::to_string(kKeyFrame) + " 0 0 0 0 0 0 }\nMARKER \"m\" " +
                                      std::to_string(kMarker) + "\n"));
        // seconds x frames per second, exactly: t.value / t.scale x num / den.
        const auto frames = [](const A_Time& t, const A_Ratio& rate, int64_t expected) {
            EXPECT_EQ(int64_t{t.value} * rate.num,
                      expected * int64_t{t.scale} * static_cast<int64_t>(rate.den))
                << t.value << " / " << t.scale << " at " << rate.num << " / " << rate.den;
        };
        const simhost::Item* a = bench.Find("A|A");
        const simhost::Item* cl = bench.Find("A|Camera+Light");
        ASSERT_NE(nullptr, a);
        ASSERT_NE(nullptr, cl);
        for (const simhost::Item* comp : {a, cl}) {
            SCOPED_TRACE(comp->name);
            EXPECT_EQ(c.frameRate, R(comp->comp.frame_rate));
            frames(comp->comp.duration, comp->comp.frame_rate, kRange);
        }
        const A_Ratio& rate = a->comp.frame_rate;
        const simhost::Layer* plate = nullptr;
        for (const simhost::Layer* layer : bench.host.LayersOf(a->id)) {
            if (layer->name == "plate.png") plate = layer;
        }
        ASSERT_NE(nullptr, plate);
        frames(*plate->offset, rate, kFrom);
        frames(*plate->duration, rate, kTo - kFrom + 1);
        const simhost::Layer* null = bench.host.LayersOf(cl->id).at(0);
        ASSERT_EQ("n", null->name);
        const auto& keys = null->streams.at(AEGP_LayerStream_POSITION).keyframes;
        ASSERT_EQ(1u, keys.size());
        // Layer time from the layer's start at FROM.
        frames(keys.begin()->second.time, rate, kKeyFrame - kFrom);
        // The first composition's objects and markers go to its Camera+Light composition.
        ASSERT_EQ(1u, cl->comp.markers.keyframes.size());
        frames(cl->comp.markers.keyframes.begin()->second.time, rate, kMarker);
        EXPECT_TRUE(bench.host.AccountingClean());
    }
}

// Every host call of a composition and its children can fail; the innermost failing level
// shows the message, and the levels above pass the code up without showing it again. The document:
// A { e.png, N { m.png (missing) } }, so N and m.png are built before e.png.
TEST(CompositionBuilderTest, EachFailingCallEndsTheCompositionAtEveryLevel) {
    struct Case {
        const char* op;
        std::uint64_t nth;
        std::vector<std::string> messages;
        bool firstRecorded;  // the first composition's folder and item were kept
    };
    const std::vector<std::string> one = {kCreateComp};
    // Failures inside N: shown by N alone, not again by A.
    const std::vector<std::string> two = one;
    // The interpretation's own message is the failure's; no composition repeats it.
    const std::vector<std::string> interpretTwo = {kInterpret};
    const Case cases[] = {
        {"AEGP_CreateNewFolder", 1, one, false},
        {"AEGP_CreateComp", 1, one, false},
        {"AEGP_GetItemFromComp", 1, one, false},
        {"AEGP_CreateNewFolder", 2, two, true},
        {"AEGP_IsAddLayerValid", 1, two, true},
        {"AEGP_AddLayer", 1, two, true},
        {"AEGP_GetLayerTransferMode", 1, two, true},
        {"AEGP_SetLayerTransferMode", 1, two, true},
        {"AEGP_NewPlaceholderFootage", 1, two, true},
        {"AEGP_AddFootageToProject", 1, two, true},
        {"AEGP_IsAddLayerValid", 2, two, true},
        {"AEGP_GetFootageInterpretation", 1, interpretTwo, true},
        {"AEGP_SetFootageInterpretation", 1, interpretTwo, true},
        {"AEGP_SetLayerOffset", 1, two, true},
        {"AEGP_SetLayerInPointAndDuration", 1, two, true},
        {"AEGP_NewFootage", 1, one, true},
        {"AEGP_AddLayer", 3, one, true},
        {"AEGP_SetLayerInPointAndDuration", 2, one, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " #" + std::to_string(c.nth));
        HostBench bench;
        bench.Write("e.png", "x");
        Document doc(bench.Expand(std::string(fixture::kSettings) + "COMPOSITION NRM \"A\" {\n"
                                                                    "FILE NRM PREMUL \"@/e.png\"\n"
                                                                    "COMPOSITION NRM \"N\" {\n"
                                                                    "FILE NRM PREMUL \"@/m.png\"\n"
                                                                    "}\n}\n"));
        ASSERT_EQ(1, doc.result);
        bench.host.FailCall(c.op, 93, c.nth);

        EXPECT_EQ(93, BuildFirst(bench, doc));
        EXPECT_EQ(c.messages, bench.host.MessageTexts());
        if (c.firstRecorded) {
            const simhost::Item* folder = bench.host.ItemOf(doc.model.firstCompFolder);
            const simhost::Item* item = bench.host.ItemOf(doc.model.firstCompItem);
            ASSERT_NE(nullptr, folder);
            ASSERT_NE(nullptr, item);
            EXPECT_EQ(bench.Find("A"), folder);
            EXPECT_EQ(bench.Find("A|A"), item);
        } else {
            EXPECT_EQ(nullptr, doc.model.firstCompFolder);
            EXPECT_EQ(nullptr, doc.model.firstCompItem);
        }
        EXPECT_TRUE(bench.host.AccountingClean());
    }
}

// A host that will not take a footage layer ends that composition quietly with 0: its earlier
// children are left out, while the enclosing composition and later top-level ones go on. The
// layer of a nested composition is added whatever the host answers.
TEST(CompositionBuilderTest, AHostThatWillNotTakeALayer) {
    struct Case {
        const char* name;
        std::uint64_t refused;  // which IsAddLayerValid answers no
        const char* tree;
        std::vector<std::string> aLayers;
        std::vector<std::string> nLayers;
    };
    // IsAddLayerValid is asked for c.png, N, n.png, then b.png and a.png.
    const Case cases[] = {
        {"file in the top-level composition",
         4,
         "Root(folder)[A(folder)[A(comp) c.png(footage) N(folder)[N(comp) n.png(footage)] "
         "b.png(footage)] B(folder)[B(comp)]]",
         {"N", "c.png"},
         {"n.png"}},
        {"file in the nested composition",
         3,
         "Root(folder)[A(folder)[A(comp) c.png(footage) N(folder)[N(comp) n.png(footage)] "
         "b.png(footage) a.png(footage)] B(folder)[B(comp)]]",
         {"a.png", "b.png", "N", "c.png"},
         {}},
        {"nested composition",
         2,
         "Root(folder)[A(folder)[A(comp) c.png(footage) N(folder)[N(comp) n.png(footage)] "
         "b.png(footage) a.png(footage)] B(folder)[B(comp)]]",
         {"a.png", "b.png", "N", "c.png"},
         {"n.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostBench bench;
        for (const char* name : {"a.png", "b.png", "c.png", "n.png"}) bench.Write(name, "x");
        bench.host.InvalidLayer(c.refused);
        EXPECT_EQ(0,
                  bench.ImportText(std::string(fixture::kSettings) + "COMPOSITION NRM \"A\" {\n"
                                                                     "FILE NRM PREMUL \"@/a.png\"\n"
                                                                     "FILE NRM PREMUL \"@/b.png\"\n"
                                                                     "COMPOSITION NRM \"N\" {\n"
                                                                     "FILE NRM PREMUL \"@/n.png\"\n"
                                                                     "}\n"
                                                                     "FILE NRM PREMUL \"@/c.png\"\n"
                                                                     "}\n"
                                                                     "COMPOSITION NRM \"B\" {}\n"));
        EXPECT_EQ(c.tree, bench.Tree());
        EXPECT_EQ(c.aLayers, bench.LayerNames(bench.Find("A|A")));
        EXPECT_EQ(c.nLayers, bench.LayerNames(bench.Find("A|N|N")));
        EXPECT_TRUE(bench.host.MessageTexts().empty());
        EXPECT_TRUE(bench.host.AccountingClean());
    }
}

// Through the whole import: a failure d levels below a top-level composition is shown once,
// not once per level nor again as the load error; the import still ends with 0 and the later
// top-level composition is not built.
TEST(CompositionBuilderTest, DeepFailureIsShownOnce) {
    struct Case {
        const char* op;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"AEGP_NewFootage", {kCreateComp}},
        {"AEGP_GetFootageInterpretation", {kInterpret}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        HostBench bench;
        bench.Write("deep.png", "x");
        bench.host.FailCall(c.op, 94);
        EXPECT_EQ(
            0, bench.ImportText(std::string(fixture::kSettings) + "COMPOSITION NRM \"A\" {\n"
                                                                  "COMPOSITION NRM \"N\" {\n"
                                                                  "COMPOSITION NRM \"M\" {\n"
                                                                  "FILE NRM PREMUL \"@/deep.png\"\n"
                                                                  "}\n}\n}\n"
                                                                  "COMPOSITION NRM \"B\" {}\n"));
        EXPECT_EQ(c.messages, bench.host.MessageTexts());
        EXPECT_EQ(nullptr, bench.Find("B"));
        EXPECT_TRUE(bench.host.AccountingClean());
    }
}
