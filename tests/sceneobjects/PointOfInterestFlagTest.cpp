// Which layers are made to turn towards their point of interest: every camera layer and the
// spot and parallel lights, right after the layer is created and before any of its streams;
// point lights, nulls and solids are left as the host made them. A refused flag builds the
// layer all the same.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "SceneHost.h"
#include "sceneobjects/CCamera.h"
#include "sceneobjects/CLight.h"
#include "sceneobjects/CNull.h"

using scenetest::AddArgs;
using scenetest::KeysOf;
using scenetest::Read;
using scenetest::SceneHost;

namespace {

enum class Kind { kCamera, kLight, kNull };

// Two camera segments in the first pass and one in the second (tags 0, 0, 1, 1, 0).
const char kCamera[] =
    "CAMERA \"Cam\" {\n"
    "KEY 0 0 0 0 0 0 0 90 1000 0\n"
    "KEY 10 1 0 0 0 0 0 90 1000 0\n"
    "KEY 20 2 0 0 0 0 0 90 1000 1\n"
    "KEY 30 3 0 0 0 0 0 90 1000 1\n"
    "KEY 40 4 0 0 0 0 0 90 1000 0\n"
    "}";

std::unique_ptr<CSceneObject> ReadObject(Kind kind, const std::string& block) {
    switch (kind) {
        case Kind::kCamera:
            return Read<CCamera>(block, 3);
        case Kind::kLight:
            return Read<CLight>(block, 2);
        case Kind::kNull:
            break;
    }
    return Read<CNull>(block);
}

// Both passes, as the driver offers them.
void AddBothPasses(SceneHost& scene, CSceneObject& object, int expected, const std::string& where) {
    for (int pass = 0; pass < 2; ++pass) {
        AddArgs args;
        args.version = object.usesRotation ? 1 : 2;
        args.pass = pass;
        EXPECT_EQ(expected, scene.Add(object, args)) << where << ", pass " << pass;
    }
}

bool IsCreate(const std::string& op) {
    return op == "AEGP_CreateCameraInComp" || op == "AEGP_CreateLightInComp" ||
           op == "AEGP_CreateNullInComp" || op == "AEGP_CreateSolidInComp";
}

struct FlagCase {
    Kind kind;
    const char* block;
    std::size_t layers;
    bool faces;  // LOOK_AT_POI set on every layer
};

const FlagCase kFlagCases[] = {
    {Kind::kCamera, kCamera, 3, true},
    {Kind::kLight, "LIGHT \"L\" { TYPE SPOT KEY 0 1 2 3 0 0 0 0.5 30 0.2 1 1 1 }", 1, true},
    {Kind::kLight, "LIGHT \"L\" { TYPE PAR KEY 0 1 2 3 0 0 0 0.5 30 0.2 1 1 1 }", 1, true},
    {Kind::kLight, "LIGHT \"L\" { TYPE PSPOT KEY 0 1 2 3 0 0 0 0.5 30 0.2 1 1 1 }", 1, true},
    {Kind::kLight, "LIGHT \"L\" { TYPE OMNI KEY 0 1 2 3 0 0 0 0.5 30 0.2 1 1 1 }", 1, false},
    {Kind::kLight, "LIGHT \"L\" { TYPE TUBE KEY 0 1 2 3 0 0 0 0.5 30 0.2 1 1 1 }", 1, false},
    {Kind::kLight, "LIGHT \"L\" { TYPE AREA KEY 0 1 2 3 0 0 0 0.5 30 0.2 1 1 1 }", 1, false},
    {Kind::kLight, "LIGHT \"L\" { KEY 0 1 2 3 0 0 0 0.5 30 0.2 1 1 1 }", 1, false},
    {Kind::kNull, "NULL \"N\" { NULLTYPE 1 KEY 0 1 2 3 0 0 0 }", 1, false},
    {Kind::kNull, "NULL \"S\" { SIZEX 10 SIZEY 10 KEY 0 1 2 3 0 0 0 }", 1, false},
};

}  // namespace

TEST(PointOfInterestFlagTest, CamerasSpotAndParallelLightsFaceTheirPointOfInterest) {
    for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE(c.block);
        simhost::HostOptions options;
        options.call_log = true;
        SceneHost scene(options);
        auto object = ReadObject(c.kind, c.block);
        AddBothPasses(scene, *object, 1, c.block);
        const auto layers = scene.Layers();
        ASSERT_EQ(c.layers, layers.size());
        for (const simhost::Layer* layer : layers) {
            EXPECT_EQ(c.faces, layer->LooksAtPoi()) << layer->name;
            EXPECT_TRUE(layer->Is3D()) << layer->name;
        }
        // The flag is the first thing set on each new layer: the call right after its creation.
        const std::vector<simhost::CallRecord>& calls = scene.host.Calls();
        std::size_t created = 0;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (!IsCreate(calls[i].op)) continue;
            ++created;
            if (!c.faces && c.kind == Kind::kLight) continue;
            ASSERT_LT(i + 1, calls.size());
            EXPECT_EQ("AEGP_SetLayerFlag", calls[i + 1].op) << "after " << calls[i].op;
        }
        EXPECT_EQ(c.layers, created);
        // Nulls and solids get their one 3D flag; cameras and lights only the one they face by.
        EXPECT_EQ(c.kind == Kind::kNull || c.faces ? c.layers : 0u,
                  scene.host.CallCount("AEGP_SetLayerFlag"));
        scenetest::ExpectClean(scene.Finish(), c.block);
    }
}

// The flag's result is not looked at: a host that refuses it still gets the whole layer, its
// animation and settings, only without the flag.
TEST(PointOfInterestFlagTest, ARefusedFlagStillBuildsTheLayer) {
    for (const FlagCase& c : kFlagCases) {
        if (!c.faces) continue;
        SCOPED_TRACE(c.block);
        SceneHost scene;
        scene.host.FailCall("AEGP_SetLayerFlag", 7);
        auto object = ReadObject(c.kind, c.block);
        AddBothPasses(scene, *object, 1, c.block);
        const auto layers = scene.Layers();
        ASSERT_EQ(c.layers, layers.size());
        for (const simhost::Layer* layer : layers) {
            EXPECT_FALSE(layer->LooksAtPoi()) << layer->name;
            EXPECT_EQ(object->keyCount,
                      static_cast<int64_t>(KeysOf(*layer, AEGP_LayerStream_ANCHORPOINT).size()));
            EXPECT_EQ(object->keyCount,
                      static_cast<int64_t>(KeysOf(*layer, c.kind == Kind::kCamera
                                                              ? AEGP_LayerStream_ZOOM
                                                              : AEGP_LayerStream_INTENSITY)
                                               .size()));
        }
        EXPECT_EQ(c.layers, scene.host.CallCount("AEGP_SetLayerFlag"));
        scenetest::ExpectClean(scene.Finish(), c.block);
    }
}
