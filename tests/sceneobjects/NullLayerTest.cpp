// Null and solid layers: the kind by NULLTYPE, solid size and colour, the 3D switch, timing,
// and what a host error leaves.
#include <gtest/gtest.h>

#include <string>

#include "SceneHost.h"
#include "sceneobjects/CNull.h"

using scenetest::AddArgs;
using scenetest::Fault;
using scenetest::KeysOf;
using scenetest::Read;
using scenetest::SceneHost;

// NULLTYPE 1 makes a null layer; 0, 2 or no NULLTYPE makes a solid. Colour parts are clamped,
// scaled by 255 and rounded: 0.5 is 127.5 and becomes 128, 0.25 is 63.75 and becomes 64, 0.998 is
// 254.49 and becomes 254. A missing SIZEY gives 200, whereas SIZEX has to be given.
TEST(NullLayerTest, NullLayersAndSolids) {
    const struct {
        const char* block;
        // Passed to Read, and 1 for the NULL2 blocks, whose KEY lines hold nine numbers after the
        // frame instead of six.
        int isNull2;
        simhost::LayerKind kind;
        A_long width, height;
        PF_Pixel color;  // alpha, red, green, blue
        A_long inPoint, duration;
    } cases[] = {
        {"NULL \"N\" { NULLTYPE 1 }", 0, simhost::LayerKind::kNull, 0, 0, {}, 0, 9100},
        {"NULL \"S\" { NULLTYPE 2 SIZEX 640 SIZEY 480 COLOR 0.5 0.25 1 SHOWFROM 5 SHOWTO 20 }",
         0,
         simhost::LayerKind::kSolid,
         640,
         480,
         {255, 128, 64, 255},
         500,
         1600},
        // COLOR outside 0 to 1 is clamped.
        {"NULL \"S\" { SIZEX 8 COLOR 1.5 -0.2 0.998 }",
         0,
         simhost::LayerKind::kSolid,
         8,
         200,
         {255, 255, 0, 254},
         0,
         9100},
        // Without COLOR a solid is opaque white.
        {"NULL \"S\" { NULLTYPE 0 SIZEX 16 SIZEY 9 }",
         0,
         simhost::LayerKind::kSolid,
         16,
         9,
         {255, 255, 255, 255},
         0,
         9100},
        {"NULL2 \"S2\" { SIZEX 4 SIZEY 4 KEY 0 1 2 3 4 5 6 7 8 9 }",
         1,
         simhost::LayerKind::kSolid,
         4,
         4,
         {255, 255, 255, 255},
         0,
         9100},
        {"NULL2 \"N2\" { NULLTYPE 1 KEY 0 1 2 3 4 5 6 7 8 9 }",
         1,
         simhost::LayerKind::kNull,
         0,
         0,
         {},
         0,
         9100},
    };
    for (const auto& c : cases) {
        SceneHost scene;
        auto null = Read<CNull>(c.block, 1, c.isNull2);
        ASSERT_EQ(1, scene.Add(*null)) << c.block;
        const simhost::Layer& layer = *scene.Layers().at(0);
        EXPECT_EQ(c.kind, layer.kind) << c.block;
        EXPECT_TRUE(layer.Is3D()) << c.block;
        EXPECT_EQ(c.kind == simhost::LayerKind::kSolid, layer.solid.has_value()) << c.block;
        // Null layers have no solid to look into; the check above has already compared its
        // presence with the expected kind.
        if (layer.solid) {
            EXPECT_EQ(c.width, layer.solid->width) << c.block;
            EXPECT_EQ(c.height, layer.solid->height) << c.block;
            const PF_Pixel& p = layer.solid->color;
            EXPECT_EQ(c.color.alpha, p.alpha) << c.block;
            EXPECT_EQ(c.color.red, p.red) << c.block;
            EXPECT_EQ(c.color.green, p.green) << c.block;
            EXPECT_EQ(c.color.blue, p.blue) << c.block;
        }
        // Both are optional and are dereferenced just below, so a missing one has to stop the test
        // here.
        ASSERT_TRUE(layer.in_point && layer.duration) << c.block;
        EXPECT_EQ(c.inPoint, layer.in_point->value) << c.block;
        EXPECT_EQ(c.duration, layer.duration->value) << c.block;
        // NULL2's extra triple is not handed to the host.
        if (c.isNull2) {
            const auto position = KeysOf(layer, AEGP_LayerStream_POSITION);
            ASSERT_EQ(1u, position.size());
            // From KEY 0 1 2 3 4 5 6 7 8 9 the position is 1 2 3 with y negated, and the x
            // rotation is the 4. The numbers 7 8 9 are the extra triple.
            EXPECT_EQ((std::array<double, 4>{1, -2, 3, 0}), position[0].v);
            EXPECT_DOUBLE_EQ(4, KeysOf(layer, AEGP_LayerStream_ROTATE_X)[0].v[0]);
        }
        scenetest::ExpectClean(scene.Finish(), c.block);
    }
}

TEST(NullLayerTest, NamesAndPasses) {
    SceneHost scene;
    CNull unnamed;
    // Without this the object would be built as a solid of the default width 0, which the host
    // refuses, and the first pass below would fail.
    unnamed.nullLayer = 1;
    AddArgs second;
    second.pass = 1;
    // A pass that has nothing to build still reports 1, so the empty layer list is what proves
    // that it was skipped.
    EXPECT_EQ(1, scene.Add(unnamed, second));
    EXPECT_TRUE(scene.Layers().empty());
    ASSERT_EQ(1, scene.Add(unnamed));
    ASSERT_EQ(1u, scene.Layers().size());
    EXPECT_EQ("Unknown null", scene.Layers()[0]->name);
    scenetest::ExpectClean(scene.Finish(), "names");
}

// An error in the creating call leaves no layer, and a later one leaves the layer in place
// although the result is 0. The last case is different: a transform stream handed back as null is
// passed over, and the result stays 1.
TEST(NullLayerTest, HostErrorsGiveZeroAndKeepTheLayer) {
    const struct {
        const char* block;
        Fault fault;
        int result;
        size_t layers;
    } cases[] = {
        {"NULLTYPE 1", {"AEGP_CreateNullInComp", 1}, 0, 0},
        {"NULLTYPE 1", {"AEGP_CreateNullInComp", 1, true}, 0, 0},
        {"SIZEX 10", {"AEGP_CreateSolidInComp", 1}, 0, 0},
        {"SIZEX 10", {"AEGP_CreateSolidInComp", 1, true}, 0, 0},
        // The host refuses a solid of the default width 0.
        {"", {nullptr, 0}, 0, 0},
        {"NULLTYPE 1", {"AEGP_SetLayerInPointAndDuration", 1}, 0, 1},
        {"SIZEX 10", {"AEGP_AddKeyframes", 1}, 0, 1},
        {"SIZEX 10", {"AEGP_GetNewLayerStream", 3, true}, 1, 1},
    };
    for (const auto& c : cases) {
        const std::string where = std::string(c.block) + ", " + scenetest::Describe(c.fault);
        SceneHost scene;
        // The KEY line gives each object a transform keyframe to add; without one the planned
        // AEGP_AddKeyframes error would have no call to strike.
        auto null = Read<CNull>(std::string("NULL \"N\" { ") + c.block + " KEY 0 0 0 0 0 0 0 }");
        scenetest::Plan(scene.host, c.fault);
        EXPECT_EQ(c.result, scene.Add(*null)) << where;
        EXPECT_EQ(c.layers, scene.Layers().size()) << where;
        scenetest::ExpectClean(scene.Finish(), where);
    }
}
