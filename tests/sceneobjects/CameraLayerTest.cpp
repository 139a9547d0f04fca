// Camera layers: segments by tag and pass, one layer per segment carrying the whole animation,
// the zoom track from the field of view, and what a host error leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SceneHost.h"
#include "sceneobjects/CCamera.h"

using scenetest::AddArgs;
using scenetest::Fault;
using scenetest::KeysOf;
using scenetest::Read;
using scenetest::SceneHost;

namespace {

// Five keyframes tagged 0, 0, 1, 1, 0: three segments, two of them in the first pass.
const char kTaggedCamera[] =
    "CAMERA \"Cam\" {\n"
    "KEY 0 0 0 0 0 0 0 90 1000 0\n"
    "KEY 10 1 0 0 0 0 0 90 1000 0\n"
    "KEY 20 2 0 0 0 0 0 90 1000 1\n"
    "KEY 30 3 0 0 0 0 0 90 1000 1\n"
    "KEY 40 4 0 0 0 0 0 90 1000 0\n"
    "}";

struct Span {
    A_long inPoint, duration;
};

// The in points and durations of the composition's camera layers, oldest first.
std::vector<Span> CameraSpans(const SceneHost& scene) {
    std::vector<Span> spans;
    const auto layers = scene.Layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        const simhost::Layer& layer = **it;
        if (layer.kind != simhost::LayerKind::kCamera) continue;
        spans.push_back({layer.in_point ? layer.in_point->value : -1,
                         layer.duration ? layer.duration->value : -1});
    }
    return spans;
}

}  // namespace

TEST(CameraLayerTest, SegmentsByTagAndPass) {
    SceneHost scene;
    auto camera = Read<CCamera>(kTaggedCamera, 3);
    AddArgs args;
    ASSERT_EQ(1, scene.Add(*camera, args));
    // Keyframes one and two (frames 0 to 10), then keyframe five (frame 40 to to, 100).
    std::vector<Span> spans = CameraSpans(scene);
    ASSERT_EQ(2u, spans.size());
    EXPECT_EQ(0, spans[0].inPoint);
    EXPECT_EQ(1100, spans[0].duration);
    EXPECT_EQ(4000, spans[1].inPoint);
    EXPECT_EQ(6100, spans[1].duration);

    args.pass = 1;
    ASSERT_EQ(1, scene.Add(*camera, args));
    spans = CameraSpans(scene);
    ASSERT_EQ(3u, spans.size());
    EXPECT_EQ(2000, spans[2].inPoint);  // keyframes three and four
    EXPECT_EQ(1100, spans[2].duration);

    for (const simhost::Layer* layer : scene.Layers()) {
        EXPECT_EQ("Cam", layer->name);
        ASSERT_TRUE(layer->center.has_value());
        EXPECT_DOUBLE_EQ(960, layer->center->x);
        EXPECT_DOUBLE_EQ(540, layer->center->y);
        // Every layer carries every KEY line, whatever its segment.
        for (AEGP_LayerStream which : {AEGP_LayerStream_POSITION, AEGP_LayerStream_ANCHORPOINT,
                                       AEGP_LayerStream_ORIENTATION, AEGP_LayerStream_ZOOM}) {
            const auto keys = KeysOf(*layer, which);
            ASSERT_EQ(5u, keys.size()) << which;
            for (size_t i = 0; i < keys.size(); ++i) {
                EXPECT_EQ(static_cast<A_long>(i * 1000), keys[i].value) << which;
                EXPECT_EQ(2500u, keys[i].scale) << which;
            }
        }
        EXPECT_DOUBLE_EQ(4, KeysOf(*layer, AEGP_LayerStream_POSITION)[4].v[0]);
    }
    scenetest::ExpectClean(scene.Finish(), "tagged camera");
}

TEST(CameraLayerTest, UntaggedKeysAreOneSegmentOfTheFirstPass) {
    SceneHost scene;
    auto camera =
        Read<CCamera>("CAMERA \"C\" {\nKEY 5 0 0 0 0 0 0 60\nKEY 15 0 0 0 0 0 0 60 500\n}", 2);
    AddArgs args;
    args.width = 1921;  // the centre is taken in integer division
    args.height = 1081;
    args.to = 50;
    ASSERT_EQ(1, scene.Add(*camera, args));
    std::vector<Span> spans = CameraSpans(scene);
    ASSERT_EQ(1u, spans.size());
    EXPECT_EQ(500, spans[0].inPoint);
    EXPECT_EQ(4600, spans[0].duration);  // frames 5 to 50
    EXPECT_DOUBLE_EQ(960, scene.Layers()[0]->center->x);
    EXPECT_DOUBLE_EQ(540, scene.Layers()[0]->center->y);
    args.pass = 1;
    EXPECT_EQ(1, scene.Add(*camera, args));
    EXPECT_EQ(1u, scene.Layers().size());
    scenetest::ExpectClean(scene.Finish(), "untagged camera");
}

TEST(CameraLayerTest, ZoomFromTheFieldOfView) {
    const struct {
        int64_t width;
        const char* fov;
        double zoom;
    } cases[] = {
        {1920, "90", 960},
        {1920, "60", 1662.7687752661222},
        {1000, "30", 1866.0254037844388},
        {640, "120", 184.75208614068025},
    };
    for (const auto& c : cases) {
        SceneHost scene;
        auto camera =
            Read<CCamera>(std::string("CAMERA \"C\" { KEY 0 0 0 0 0 0 0 ") + c.fov + " }");
        AddArgs args;
        args.width = c.width;
        ASSERT_EQ(1, scene.Add(*camera, args)) << c.fov;
        const simhost::Stream* zoom =
            scenetest::StreamOf(*scene.Layers().at(0), AEGP_LayerStream_ZOOM);
        ASSERT_NE(nullptr, zoom);
        // The keyframes determine the zoom: no constant value is set before them.
        EXPECT_FALSE(zoom->has_value) << c.fov;
        const auto keys = KeysOf(zoom);
        ASSERT_EQ(1u, keys.size()) << c.fov;
        EXPECT_NEAR(c.zoom, keys[0].v[0], 1e-9) << c.width << " / " << c.fov;
        scenetest::ExpectClean(scene.Finish(), c.fov);
    }
}

TEST(CameraLayerTest, CamerasWithoutKeysOrNameBuildAsExpected) {
    SceneHost scene;
    auto empty = Read<CCamera>("CAMERA \"Empty\" { SHOWTO 40 }");
    for (int pass = 0; pass < 2; ++pass) {
        AddArgs args;
        args.pass = pass;
        EXPECT_EQ(1, scene.Add(*empty, args)) << pass;
    }
    EXPECT_TRUE(scene.Layers().empty());
    EXPECT_EQ(0u, scene.host.CallCount("AEGP_CreateCameraInComp"));

    CCamera unnamed;
    unnamed.AddKeyframe()->angle = 45;
    ASSERT_EQ(1, scene.Add(unnamed));
    ASSERT_EQ(1u, scene.Layers().size());
    EXPECT_EQ("Unknown camera", scene.Layers()[0]->name);
    scenetest::ExpectClean(scene.Finish(), "cameras");
}

// The tagged camera in the first pass: two segments, each making one camera layer, 3 transform
// streams then the zoom stream (4 per segment), 3 x 5 transform keyframes then 5 zoom
// keyframes (20 per segment).
TEST(CameraLayerTest, HostErrorsEndWithTheSegmentsBuiltSoFar) {
    const struct {
        Fault fault;
        int result;
        size_t layers;
        size_t firstZoomKeys;  // zoom keyframes on the first layer
    } cases[] = {
        {{"AEGP_CreateCameraInComp", 1}, 0, 0, 0},
        {{"AEGP_CreateCameraInComp", 1, true}, 0, 0, 0},
        {{"AEGP_CreateCameraInComp", 2}, 1, 1, 5},
        {{"AEGP_SetLayerOffset", 1}, 0, 1, 0},
        {{"AEGP_SetLayerOffset", 2}, 1, 2, 5},
        {{"AEGP_GetNewLayerStream", 4}, 0, 1, 0},
        {{"AEGP_GetNewLayerStream", 4, true}, 0, 1, 0},
        // A transform stream handed back as null is no failure: the zoom is still written.
        {{"AEGP_GetNewLayerStream", 1, true}, 1, 2, 5},
        {{"AEGP_StartAddKeyframes", 4}, 0, 1, 0},
        // The zoom keyframes added before an error stay (a keyframe whose value was refused
        // is added all the same).
        {{"AEGP_AddKeyframes", 18}, 0, 1, 2},
        {{"AEGP_SetAddKeyframe", 19}, 0, 1, 4},
        {{"AEGP_AddKeyframes", 38}, 1, 2, 5},
        // The segment counts once its zoom batch is ended; a failed disposal then ends the
        // routine.
        {{"AEGP_DisposeStream", 4}, 1, 1, 5},
    };
    for (const auto& c : cases) {
        const std::string where = scenetest::Describe(c.fault);
        SceneHost scene;
        auto camera = Read<CCamera>(kTaggedCamera, 3);
        scenetest::Plan(scene.host, c.fault);
        EXPECT_EQ(c.result, scene.Add(*camera)) << where;
        const auto layers = scene.Layers();
        ASSERT_EQ(c.layers, layers.size()) << where;
        if (!layers.empty()) {
            EXPECT_EQ(c.firstZoomKeys, KeysOf(*layers.back(), AEGP_LayerStream_ZOOM).size())
                << where;
        }
        scenetest::ExpectClean(scene.Finish(), where);
    }
}
