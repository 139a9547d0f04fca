// Light layers: host light types, shadow casting, the cone angle of spot lights, constant
// settings in version 1 and keyframed settings from version 2, and what a host error leaves.
#include <gtest/gtest.h>

#include <string>

#include "SceneHost.h"
#include "sceneobjects/CLight.h"

using scenetest::AddArgs;
using scenetest::Fault;
using scenetest::KeysOf;
using scenetest::Read;
using scenetest::SceneHost;
using scenetest::StreamOf;

namespace {

// A stream's constant value, checked to have been set.
std::array<double, 4> ValueOf(const simhost::Layer& layer, AEGP_LayerStream which) {
    const simhost::Stream* stream = StreamOf(layer, which);
    EXPECT_NE(nullptr, stream) << which;
    // EXPECT_NE reports a null stream but lets the function run on, and the ASSERT forms cannot be
    // used in a function that returns a value. This return keeps the next lines from dereferencing
    // null; the caller then compares against four zeros.
    if (stream == nullptr) return {};
    EXPECT_TRUE(stream->has_value) << which;
    return stream->value;
}

// Spot lights alone get a cone angle stream, so a loop over this list needs a block with TYPE
// SPOT. For another type StreamOf would give null for the last entry.
const AEGP_LayerStream kSettings[] = {AEGP_LayerStream_COLOR, AEGP_LayerStream_INTENSITY,
                                      AEGP_LayerStream_SHADOW_DARKNESS,
                                      AEGP_LayerStream_CONE_ANGLE};

}  // namespace

// Each block sets ANGLE 45 whatever its type, so a missing cone angle stream comes from the light
// type and not from a missing setting. PSPOT becomes a parallel light and therefore has no cone
// either, while TUBE, AREA and a block without TYPE end up as point lights.
TEST(LightLayerTest, TypesConeAnglesAndShadows) {
    const struct {
        const char* settings;
        AEGP_LightType type;
        bool cone;
        double casts;
    } cases[] = {
        {"TYPE OMNI", AEGP_LightType_POINT, false, 0},
        {"TYPE SPOT SHADOW SOFT", AEGP_LightType_SPOT, true, 1},
        {"TYPE PAR SHADOW HARD", AEGP_LightType_PARALLEL, false, 1},
        {"TYPE PSPOT SHADOW AREA", AEGP_LightType_PARALLEL, false, 1},
        {"TYPE TUBE SHADOW NONE", AEGP_LightType_POINT, false, 0},
        {"TYPE AREA SHADOW SOFT", AEGP_LightType_POINT, false, 1},
        {"", AEGP_LightType_POINT, false, 0},
    };
    for (const auto& c : cases) {
        SceneHost scene;
        auto light = Read<CLight>(std::string("LIGHT \"L\" { ANGLE 45 ") + c.settings + " }");
        ASSERT_EQ(1, scene.Add(*light)) << c.settings;
        const simhost::Layer& layer = *scene.Layers().at(0);
        EXPECT_EQ(simhost::LayerKind::kLight, layer.kind) << c.settings;
        EXPECT_EQ(c.type, layer.light_type) << c.settings;
        EXPECT_EQ(c.cone, StreamOf(layer, AEGP_LayerStream_CONE_ANGLE) != nullptr) << c.settings;
        if (c.cone) {
            EXPECT_DOUBLE_EQ(45, ValueOf(layer, AEGP_LayerStream_CONE_ANGLE)[0]);
        }
        // ValueOf also wants the value to have been set, so a light without shadows passes only if
        // 0 was written to the stream, not if the stream was left alone.
        EXPECT_DOUBLE_EQ(c.casts, ValueOf(layer, AEGP_LayerStream_CASTS_SHADOWS)[0]) << c.settings;
        scenetest::ExpectClean(scene.Finish(), c.settings);
    }
}

TEST(LightLayerTest, LayerPlaceAndTiming) {
    SceneHost scene;
    auto light = Read<CLight>("LIGHT \"Key\" { SHOWFROM 5 SHOWTO 20 KEY 5 1 2 3 90 0 0 }");
    ASSERT_EQ(1, scene.Add(*light));
    const simhost::Layer& layer = *scene.Layers().at(0);
    EXPECT_EQ("Key", layer.name);
    EXPECT_DOUBLE_EQ(960, layer.center->x);
    EXPECT_DOUBLE_EQ(540, layer.center->y);
    // Times are in hundredths of a frame and both ends count: SHOWFROM 5 gives 5 x 100 = 500, and
    // 5 to 20 is 20 - 5 + 1 = 16 frames, hence 1600.
    EXPECT_EQ(500, layer.in_point->value);
    EXPECT_EQ(1600, layer.duration->value);
    // Light KEY lines carry no distance: the point of interest lies 1000 units ahead.
    const auto interest = KeysOf(layer, AEGP_LayerStream_ANCHORPOINT);
    ASSERT_EQ(1u, interest.size());
    // The y coordinate changes sign on its way to the host, so the light stands at 1, -2, 3. The
    // angle of 90 turns it towards negative x, which puts the point at 1 - 1000 = -999 and leaves
    // y and z alone. The tolerance allows for rounding in the turn.
    EXPECT_NEAR(-999, interest[0].v[0], 1e-9);
    EXPECT_NEAR(-2, interest[0].v[1], 1e-9);
    EXPECT_NEAR(3, interest[0].v[2], 1e-9);

    CLight unnamed;
    AddArgs second;
    second.pass = 1;
    EXPECT_EQ(1, scene.Add(unnamed, second));  // the second pass builds nothing
    EXPECT_EQ(1u, scene.Layers().size());
    ASSERT_EQ(1, scene.Add(unnamed));
    // Layers() lists the newest layer first, so index 0 is now the unnamed light and no longer
    // "Key".
    EXPECT_EQ("Unknown light", scene.Layers().at(0)->name);
    // The defaults SHOWFROM 0 and SHOWTO 90: 91 frames.
    EXPECT_EQ(0, scene.Layers().at(0)->in_point->value);
    EXPECT_EQ(9100, scene.Layers().at(0)->duration->value);
    scenetest::ExpectClean(scene.Finish(), "timing");
}

TEST(LightLayerTest, SettingsByDocumentVersion) {
    // The block is left open on purpose: each part below appends its own KEY lines and the closing
    // brace.
    const char* block =
        "LIGHT \"L\" { TYPE SPOT COLOR 1 0 0 INTENSITY 0.5 SHADOWDENSITY 0.25 ANGLE 40 ";
    {
        // Version 1: the block's settings as constant values, no keyframes.
        SceneHost scene;
        auto light = Read<CLight>(std::string(block) + "KEY 0 0 0 0 0 0 0 KEY 9 0 0 0 0 0 0 }", 1);
        ASSERT_EQ(1, scene.Add(*light));
        const simhost::Layer& layer = *scene.Layers().at(0);
        // Colours carry a leading 1 before red, green and blue. Intensity and shadow density
        // become percentages, 0.5 to 50 and 0.25 to 25, while the cone angle is passed on
        // unscaled.
        EXPECT_EQ((std::array<double, 4>{1, 1, 0, 0}), ValueOf(layer, AEGP_LayerStream_COLOR));
        EXPECT_DOUBLE_EQ(50, ValueOf(layer, AEGP_LayerStream_INTENSITY)[0]);
        EXPECT_DOUBLE_EQ(25, ValueOf(layer, AEGP_LayerStream_SHADOW_DARKNESS)[0]);
        EXPECT_DOUBLE_EQ(40, ValueOf(layer, AEGP_LayerStream_CONE_ANGLE)[0]);
        for (AEGP_LayerStream which : kSettings) EXPECT_TRUE(KeysOf(layer, which).empty());
        EXPECT_EQ(2u, KeysOf(layer, AEGP_LayerStream_POSITION).size());
        scenetest::ExpectClean(scene.Finish(), "version 1");
    }
    {
        // Version 2: a keyframe per KEY line on every setting; the block's values are ignored.
        SceneHost scene;
        // After the frame and six transform numbers, a version 2 KEY line holds shadow density,
        // cone angle, intensity and colour, in that order. The first line thus gives darkness 50,
        // cone 30 and intensity 200, all different from what the block's own settings would give.
        auto light = Read<CLight>(std::string(block) +
                                      "KEY 2 0 0 0 0 0 0 0.5 30 2 0.25 0.5 0.75\n"
                                      "KEY 6 0 0 0 0 0 0 0.1 60 0.3 1 1 1 }",
                                  2);
        AddArgs args;
        args.from = 2;
        args.version = 2;
        ASSERT_EQ(1, scene.Add(*light, args));
        const simhost::Layer& layer = *scene.Layers().at(0);
        for (AEGP_LayerStream which : kSettings) {
            const simhost::Stream* stream = StreamOf(layer, which);
            ASSERT_NE(nullptr, stream) << which;
            EXPECT_FALSE(stream->has_value) << which;
            const auto keys = KeysOf(stream);
            ASSERT_EQ(2u, keys.size()) << which;
            // Keyframe times count from args.from = 2: (2 - 2) x 100 = 0 and (6 - 2) x 100 = 400.
            EXPECT_EQ(0, keys[0].value) << which;
            EXPECT_EQ(400, keys[1].value) << which;
        }
        EXPECT_EQ((std::array<double, 4>{1, 0.25, 0.5, 0.75}),
                  KeysOf(layer, AEGP_LayerStream_COLOR)[0].v);
        EXPECT_DOUBLE_EQ(200, KeysOf(layer, AEGP_LayerStream_INTENSITY)[0].v[0]);
        // Percentages are multiplied in single precision.
        EXPECT_DOUBLE_EQ(static_cast<double>(0.3f * 100.0f),
                         KeysOf(layer, AEGP_LayerStream_INTENSITY)[1].v[0]);
        EXPECT_DOUBLE_EQ(50, KeysOf(layer, AEGP_LayerStream_SHADOW_DARKNESS)[0].v[0]);
        EXPECT_DOUBLE_EQ(60, KeysOf(layer, AEGP_LayerStream_CONE_ANGLE)[1].v[0]);
        scenetest::ExpectClean(scene.Finish(), "version 2");
    }
    {
        // Below version 1 the settings streams keep the host's defaults.
        SceneHost scene;
        auto light = Read<CLight>(std::string(block) + "KEY 0 0 0 0 0 0 0 }", 1);
        AddArgs args;
        args.version = 0;
        ASSERT_EQ(1, scene.Add(*light, args));
        const simhost::Layer& layer = *scene.Layers().at(0);
        for (AEGP_LayerStream which : kSettings) {
            const simhost::Stream* stream = StreamOf(layer, which);
            // The streams are obtained even at version 0, so they must exist here; they just
            // receive neither a constant nor a keyframe.
            ASSERT_NE(nullptr, stream) << which;
            EXPECT_FALSE(stream->has_value) << which;
            EXPECT_TRUE(stream->keyframes.empty()) << which;
        }
        scenetest::ExpectClean(scene.Finish(), "version 0");
    }
}

// A spot light of version 2 with two KEY lines: the transform takes 3 streams, 3 batches and 6
// keyframes; then colour, intensity, shadow darkness and cone angle are streams 4 to 7 and
// batches 4 to 7, keyframes 7 to 14 (four per KEY line), casts shadows stream 8.
TEST(LightLayerTest, HostErrorsAfterTheTransformStillCountAsAdded) {
    // The settings go in stages: four streams obtained, four batches started, then keyframes added
    // KEY line by KEY line. A refused stream 5 therefore leaves colour with 0 keyframes and
    // intensity without a stream, while a refused batch 5 leaves both at 0. Keyframe 12 is the
    // second line's intensity, after 7 to 10 for the first line and 11 for the second colour,
    // which gives counts of 2 and 1.
    const struct {
        Fault fault;
        int result;
        size_t layers;
        int colorKeys, intensityKeys;  // -1: stream never obtained
        // An error in the keyframe loop still lets this value be written, but one while obtaining
        // streams or starting, ending or disposing of the settings batches skips it. Disposal 8
        // comes after the write, so the value stays.
        bool casts;                    // casts shadows set
    } cases[] = {
        {{nullptr, 0}, 1, 1, 2, 2, true},
        {{"AEGP_CreateLightInComp", 1}, 0, 0, -1, -1, false},
        {{"AEGP_CreateLightInComp", 1, true}, 0, 0, -1, -1, false},
        {{"AEGP_SetLayerOffset", 1}, 0, 1, -1, -1, false},
        {{"AEGP_AddKeyframes", 2}, 0, 1, -1, -1, false},
        {{"AEGP_GetNewLayerStream", 1, true}, 1, 1, 2, 2, true},
        {{"AEGP_SetLightType", 1}, 1, 1, 2, 2, true},
        {{"AEGP_GetNewLayerStream", 5}, 1, 1, 0, -1, false},
        {{"AEGP_GetNewLayerStream", 5, true}, 1, 1, 0, -1, false},
        {{"AEGP_StartAddKeyframes", 5}, 1, 1, 0, 0, false},
        {{"AEGP_StartAddKeyframes", 6, true}, 1, 1, 0, 0, false},
        // The keyframe loop ends; what was added is kept and the light goes on.
        {{"AEGP_AddKeyframes", 12}, 1, 1, 2, 1, true},
        {{"AEGP_SetAddKeyframe", 7}, 1, 1, 1, 0, true},
        {{"AEGP_EndAddKeyframes", 4}, 1, 1, 2, 2, false},
        {{"AEGP_DisposeStream", 4}, 1, 1, 2, 2, false},
        {{"AEGP_GetNewLayerStream", 8}, 1, 1, 2, 2, false},
        {{"AEGP_SetStreamValue", 1}, 1, 1, 2, 2, false},
        {{"AEGP_DisposeStream", 8}, 1, 1, 2, 2, true},
    };
    for (const auto& c : cases) {
        const std::string where = scenetest::Describe(c.fault);
        SceneHost scene;
        auto light = Read<CLight>(
            "LIGHT \"L\" { TYPE SPOT SHADOW SOFT\n"
            "KEY 0 0 0 0 0 0 0 1 30 1 1 1 1\nKEY 4 0 0 0 0 0 0 1 30 1 1 1 1 }",
            2);
        scenetest::Plan(scene.host, c.fault);
        AddArgs args;
        // This must stay 2: at version 1 the settings are constants, and the call numbers in the
        // table would no longer fit.
        args.version = 2;
        EXPECT_EQ(c.result, scene.Add(*light, args)) << where;
        const auto layers = scene.Layers();
        ASSERT_EQ(c.layers, layers.size()) << where;
        if (!layers.empty()) {
            const simhost::Layer& layer = *layers[0];
            const auto count = [&](AEGP_LayerStream which) {
                const simhost::Stream* s = StreamOf(layer, which);
                return s == nullptr ? -1 : static_cast<int>(s->keyframes.size());
            };
            EXPECT_EQ(c.colorKeys, count(AEGP_LayerStream_COLOR)) << where;
            EXPECT_EQ(c.intensityKeys, count(AEGP_LayerStream_INTENSITY)) << where;
            const simhost::Stream* casts = StreamOf(layer, AEGP_LayerStream_CASTS_SHADOWS);
            // Both conditions are needed, because a refused AEGP_SetStreamValue leaves a stream
            // that exists but holds no value.
            EXPECT_EQ(c.casts, casts != nullptr && casts->has_value) << where;
        }
        scenetest::ExpectClean(scene.Finish(), where);
    }
}

TEST(LightLayerTest, AConstantRefusedInVersion1EndsTheSettings) {
    SceneHost scene;
    auto light = Read<CLight>("LIGHT \"L\" { COLOR 0 1 0 INTENSITY 2 }");
    scene.host.FailCall("AEGP_SetStreamValue", 7, 2);  // the intensity
    EXPECT_EQ(1, scene.Add(*light));
    const simhost::Layer& layer = *scene.Layers().at(0);
    EXPECT_EQ((std::array<double, 4>{1, 0, 1, 0}), ValueOf(layer, AEGP_LayerStream_COLOR));
    EXPECT_FALSE(StreamOf(layer, AEGP_LayerStream_INTENSITY)->has_value);
    // Version 1 handles one setting at a time, so after the refused intensity the later streams
    // are not even obtained. In version 2 they would already exist by then.
    EXPECT_EQ(nullptr, StreamOf(layer, AEGP_LayerStream_SHADOW_DARKNESS));
    EXPECT_EQ(nullptr, StreamOf(layer, AEGP_LayerStream_CASTS_SHADOWS));
    scenetest::ExpectClean(scene.Finish(), "version 1 constant refused");
}
