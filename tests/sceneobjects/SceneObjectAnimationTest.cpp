// The transform shared by cameras, lights, nulls and solids: timing, host times, coordinate and
// point-of-interest conversion, rotations, anchor points, and what a host error leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "SceneHost.h"
#include "sceneobjects/CCamera.h"
#include "sceneobjects/CNull.h"

using scenetest::AddArgs;
using scenetest::Fault;
using scenetest::KeysOf;
using scenetest::Read;
using scenetest::SceneHost;

// Adds one null per case and reads back the layer's timing and its keyframe times. When fps x 100
// is whole, that product is the time scale and a frame is 100 ticks: at 25 fps, key 50 becomes
// 5000 over 2500. The in point and the key times are counted from the from frame whether local is
// set or not; local decides only whether the layer's offset is from or 0.
TEST(SceneObjectAnimationTest, TimingAndKeyframeTimes) {
    const struct {
        const char* name;
        float fps;
        int64_t from;
        int local;
        // Extra entries for the NULL block. Left empty, the object keeps its default range of 0 to
        // 90; both ends count, so 91 frames x 100 ticks give the duration 9100.
        const char* show;
        int64_t keyFrame;
        A_u_long scale;
        // Expected times in ticks of scale. In the 47.952 case a frame is 1000 ticks: offset 10 x
        // 1000 = 10000, in point (12 - 10) x 1000 = 2000, duration one frame = 1000, key time (10
        // - 10) x 1000 = 0.
        A_long offset, inPoint, duration, keyTime;
    } cases[] = {
        {"defaults run 91 frames", 25, 0, 0, "", 50, 2500, 0, 0, 9100, 5000},
        // 23.976 x 100 is not whole: a frame is 1000 ticks and the scale the rate's own.
        {"23.976 counts thousandths", 23.976f, 0, 0, "", 24, 23976, 0, 0, 91000, 24000},
        {"47.952 local counts thousandths", 47.952f, 10, 1, "SHOWFROM 12 SHOWTO 12", 10, 47952,
         10000, 2000, 1000, 0},
        // 29.97 x 100 is 2997 in single precision; in double it would truncate to 2996.
        {"29.97 takes the product in single precision", 29.97f, 0, 0, "", 30, 2997, 0, 0, 9100,
         3000},
        {"local: the layer starts at from", 25, 10, 1, "SHOWFROM 10 SHOWTO 20", 10, 2500, 1000, 0,
         1100, 0},
        {"not local: the layer starts at 0", 25, 10, 0, "SHOWFROM 12 SHOWTO 12", 10, 2500, 0, 200,
         100, 0},
        {"keys before from lie before layer time 0", 25, 10, 0, "SHOWFROM 0 SHOWTO 30", 4, 2500, 0,
         -1000, 3100, -600},
    };
    for (const auto& c : cases) {
        SceneHost scene;
        auto null = Read<CNull>(std::string("NULL \"N\" { NULLTYPE 1 ") + c.show + " KEY " +
                                std::to_string(c.keyFrame) + " 0 0 0 0 0 0 }");
        AddArgs args;
        args.fps = c.fps;
        args.from = c.from;
        args.local = c.local;
        ASSERT_EQ(1, scene.Add(*null, args)) << c.name;
        const simhost::Layer& layer = *scene.Layers().at(0);
        // The three times stay empty until the builder sets them, so this must hold before they
        // are dereferenced below.
        ASSERT_TRUE(layer.offset && layer.in_point && layer.duration) << c.name;
        scenetest::ExpectTime(c.offset, c.scale, *layer.offset, c.name);
        scenetest::ExpectTime(c.inPoint, c.scale, *layer.in_point, c.name);
        scenetest::ExpectTime(c.duration, c.scale, *layer.duration, c.name);
        // The block has a single key, so the streams that follow every key and the two that are
        // written once, anchor point and orientation, must agree on count and time.
        for (AEGP_LayerStream which :
             {AEGP_LayerStream_POSITION, AEGP_LayerStream_ROTATE_X, AEGP_LayerStream_ROTATE_Y,
              AEGP_LayerStream_ROTATION, AEGP_LayerStream_ANCHORPOINT,
              AEGP_LayerStream_ORIENTATION}) {
            const auto keys = KeysOf(layer, which);
            ASSERT_EQ(1u, keys.size()) << c.name << ", stream " << which;
            EXPECT_EQ(c.keyTime, keys[0].value) << c.name << ", stream " << which;
            EXPECT_EQ(c.scale, keys[0].scale) << c.name << ", stream " << which;
        }
        // Finish drops the suite handler before it reads the accounting; suites still held by the
        // handler would otherwise count as unreleased.
        scenetest::ExpectClean(scene.Finish(), c.name);
    }
}

// Checks how a camera key becomes three streams. Position is the key's with y negated. The point
// of interest lies distance away from it along (-sin h cos p, -sin p, cos h cos p), with h the
// heading and p the pitch. Orientation receives the roll alone, as heading and pitch are already
// expressed by the point of interest.
TEST(SceneObjectAnimationTest, CameraPositionPointOfInterestAndOrientation) {
    const struct {
        const char* key;  // frame x y z heading pitch roll fov distance
        // For the last case h = -90, p = 45 and distance = 100: x is 1 x 0.7071 x 100 = 70.71, y
        // is -0.7071 x 100 = -70.71, and z is 0 because the cosine of -90 is 0.
        double position[3], interest[3], orientation[3];
    } cases[] = {
        {"0 1 2 3 0 0 0 45 1000", {1, -2, 3}, {1, -2, 1003}, {0, 0, 0}},
        {"1 0 0 0 90 0 0 45 1000", {0, 0, 0}, {-1000, 0, 0}, {0, 0, 0}},
        {"2 0 0 0 0 90 0 45 1000", {0, 0, 0}, {0, -1000, 0}, {0, 0, 0}},
        {"3 10 20 30 180 0 45 45 250", {10, -20, 30}, {10, -20, -220}, {0, 0, 45}},
        {"4 0 0 0 -90 45 -30 45 100",
         {0, 0, 0},
         {70.71067811865476, -70.71067811865476, 0},
         {0, 0, -30}},
    };
    std::string block = "CAMERA \"C\" {\n";
    for (const auto& c : cases) block += std::string("KEY ") + c.key + "\n";
    // At version 3 a camera line may carry a distance and then a segment. These lines stop at the
    // distance, and the next KEY or the closing brace ends them.
    auto camera = Read<CCamera>(block + "}", 3);

    SceneHost scene;
    // Transform calls the base class routine directly on a layer the fixture makes, so CCamera's
    // own Add takes no part in the result.
    ASSERT_EQ(1, scene.Transform(*camera, AddArgs(), 0, 10));
    const simhost::Layer& layer = *scene.Layers().at(0);
    const auto position = KeysOf(layer, AEGP_LayerStream_POSITION);
    const auto interest = KeysOf(layer, AEGP_LayerStream_ANCHORPOINT);
    const auto orientation = KeysOf(layer, AEGP_LayerStream_ORIENTATION);
    // The loop below indexes the three lists by case number, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(std::size(cases), position.size());
    ASSERT_EQ(std::size(cases), interest.size());
    ASSERT_EQ(std::size(cases), orientation.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // Case i sits on frame i, and a frame is 100 ticks at the default 25 fps, so frame 3 is
        // expected at 300.
        EXPECT_EQ(static_cast<A_long>(i * 100), interest[i].value) << c.key;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_DOUBLE_EQ(c.position[axis], position[i].v[axis]) << c.key << " axis " << axis;
            // Sines and cosines of 90 or 180 degrees leave tiny remainders instead of exact zeros,
            // hence a tolerance here; position and roll involve no trigonometry and are compared
            // more tightly.
            EXPECT_NEAR(c.interest[axis], interest[i].v[axis], 1e-9) << c.key << " axis " << axis;
            EXPECT_DOUBLE_EQ(c.orientation[axis], orientation[i].v[axis])
                << c.key << " axis " << axis;
        }
    }
    // Cameras and lights keep their rotation in the orientation: no rotation stream is used.
    EXPECT_EQ(nullptr, scenetest::StreamOf(layer, AEGP_LayerStream_ROTATE_X));
    EXPECT_EQ(nullptr, scenetest::StreamOf(layer, AEGP_LayerStream_ROTATION));
    scenetest::ExpectClean(scene.Finish(), "camera");
}

// A null spreads its three angles over separate rotation streams, one keyframe per KEY line. Its
// orientation is written once, as zero, so the angles are not applied twice.
TEST(SceneObjectAnimationTest, NullRotationsFollowEveryKeyAnchorAndOrientationTheFirst) {
    auto null = Read<CNull>(
        "NULL \"N\" { NULLTYPE 1 ANCHOR 5\n"
        "KEY 5 1 2 3 10 20 30\n"
        "KEY 9 -4 5 -6 -1 -2 -3\n}");
    SceneHost scene;
    AddArgs args;
    // Moves time zero: key 5 is expected at (5 - 2) x 100 = 300 and key 9 at (9 - 2) x 100 = 700.
    args.from = 2;
    ASSERT_EQ(1, scene.Transform(*null, args, 2, 12));
    const simhost::Layer& layer = *scene.Layers().at(0);

    const auto position = KeysOf(layer, AEGP_LayerStream_POSITION);
    ASSERT_EQ(2u, position.size());
    EXPECT_EQ(300, position[0].value);
    EXPECT_EQ(700, position[1].value);
    // Only y changes sign between document and host: 2 becomes -2 here, and the second key's -4 5
    // -6 becomes -4 -5 -6.
    EXPECT_DOUBLE_EQ(-2, position[0].v[1]);
    EXPECT_DOUBLE_EQ(-4, position[1].v[0]);
    EXPECT_DOUBLE_EQ(-5, position[1].v[1]);
    EXPECT_DOUBLE_EQ(-6, position[1].v[2]);
    const struct {
        AEGP_LayerStream which;
        // The middle angle is negated along with the y axis, 20 to -20 and -2 to 2; the first and
        // third angles pass through unchanged.
        double first, second;
    } rotations[] = {
        {AEGP_LayerStream_ROTATE_X, 10, -1},
        {AEGP_LayerStream_ROTATE_Y, -20, 2},
        {AEGP_LayerStream_ROTATION, 30, -3},
    };
    for (const auto& r : rotations) {
        const auto keys = KeysOf(layer, r.which);
        ASSERT_EQ(2u, keys.size()) << r.which;
        EXPECT_DOUBLE_EQ(r.first, keys[0].v[0]) << r.which;
        EXPECT_DOUBLE_EQ(r.second, keys[1].v[0]) << r.which;
        EXPECT_EQ(700, keys[1].value) << r.which;
    }
    const auto anchor = KeysOf(layer, AEGP_LayerStream_ANCHORPOINT);
    const auto orientation = KeysOf(layer, AEGP_LayerStream_ORIENTATION);
    ASSERT_EQ(1u, anchor.size());
    ASSERT_EQ(1u, orientation.size());
    EXPECT_EQ(300, anchor[0].value);  // at the first keyframe
    EXPECT_EQ(300, orientation[0].value);
    EXPECT_EQ((std::array<double, 4>{100, 100, 0, 0}), anchor[0].v);  // a null layer is 100 x 100
    EXPECT_EQ((std::array<double, 4>{0, 0, 0, 0}), orientation[0].v);
    scenetest::ExpectClean(scene.Finish(), "null");
}

// The code picks a point of the layer: 1 top left, 2 top right, 3 centre, 4 bottom left, 5 bottom
// right. A solid uses its SIZEX and SIZEY; a null layer counts as 100 x 100 even if the block
// gives sizes.
TEST(SceneObjectAnimationTest, AnchorPointsByCodeAndLayerKind) {
    const struct {
        const char* settings;
        // The centre is a whole number of pixels: 101 x 51 halves to 50 and 25, not 50.5 and 25.5.
        double x, y;
    } cases[] = {
        {"NULLTYPE 0 SIZEX 640 SIZEY 480 ANCHOR 3", 320, 240},
        {"NULLTYPE 1 ANCHOR 5", 100, 100},
        {"NULLTYPE 1 ANCHOR 3 SIZEX 640 SIZEY 480", 50, 50},
        {"SIZEX 101 SIZEY 51 ANCHOR 3", 50, 25},
        {"SIZEX 101 SIZEY 51 ANCHOR 1", 0, 0},
        {"SIZEX 101 SIZEY 51 ANCHOR 2", 101, 0},
        {"SIZEX 101 SIZEY 51 ANCHOR 4", 0, 51},
        {"SIZEX 101 SIZEY 51 ANCHOR 5", 101, 51},
        // Codes outside 1 to 5 count as 1.
        {"SIZEX 101 SIZEY 51 ANCHOR 0", 0, 0},
        {"SIZEX 101 SIZEY 51 ANCHOR 6", 0, 0},
        {"SIZEX 101 SIZEY 51 ANCHOR -3", 0, 0},
    };
    for (const auto& c : cases) {
        SceneHost scene;
        auto null = Read<CNull>(std::string("NULL \"N\" { ") + c.settings + " KEY 3 0 0 0 0 0 0 }");
        ASSERT_EQ(1, scene.Add(*null)) << c.settings;
        const auto anchor = KeysOf(*scene.Layers().at(0), AEGP_LayerStream_ANCHORPOINT);
        ASSERT_EQ(1u, anchor.size()) << c.settings;
        EXPECT_EQ((std::array<double, 4>{c.x, c.y, 0, 0}), anchor[0].v) << c.settings;
        scenetest::ExpectClean(scene.Finish(), c.settings);
    }
}

TEST(SceneObjectAnimationTest, ObjectsWithoutKeyframes) {
    // A null or solid without keyframes gets its anchor point and orientation at layer time 0.
    SceneHost scene;
    auto solid = Read<CNull>("NULL \"S\" { SIZEX 64 SIZEY 32 ANCHOR 5 }");
    AddArgs args;
    // With from at 10, a time counted from it would put document frame 0 at -1000; the expected 0
    // shows that the fallback is layer time 0 itself.
    args.from = 10;
    ASSERT_EQ(1, scene.Add(*solid, args));
    const simhost::Layer& layer = *scene.Layers().at(0);
    const auto anchor = KeysOf(layer, AEGP_LayerStream_ANCHORPOINT);
    ASSERT_EQ(1u, anchor.size());
    EXPECT_EQ(0, anchor[0].value);
    EXPECT_EQ(2500u, anchor[0].scale);
    EXPECT_EQ((std::array<double, 4>{64, 32, 0, 0}), anchor[0].v);
    EXPECT_EQ(1u, KeysOf(layer, AEGP_LayerStream_ORIENTATION).size());
    EXPECT_TRUE(KeysOf(layer, AEGP_LayerStream_POSITION).empty());

    // A camera-like object's batches are started and ended empty.
    auto camera = Read<CCamera>("CAMERA \"C\" { }");
    // The solid built above has already used these calls, so the counts are taken now and only the
    // difference is checked.
    const auto started = scene.host.CallCount("AEGP_StartAddKeyframes");
    const auto ended = scene.host.CallCount("AEGP_EndAddKeyframes");
    ASSERT_EQ(1, scene.Transform(*camera, AddArgs(), 0, 10));
    // The host puts a new layer on top, so index 0 is now the camera and no longer the solid.
    const simhost::Layer& cameraLayer = *scene.Layers().at(0);
    // Position, point of interest and orientation: the streams are obtained even when there is no
    // key to write.
    EXPECT_EQ(3u, cameraLayer.streams.size());
    EXPECT_EQ(0u, scenetest::AllKeys(cameraLayer));
    EXPECT_EQ(3u, scene.host.CallCount("AEGP_StartAddKeyframes") - started);
    EXPECT_EQ(3u, scene.host.CallCount("AEGP_EndAddKeyframes") - ended);
    scenetest::ExpectClean(scene.Finish(), "no keyframes");
}

// Two keyframes. A null (usesRotation 1) makes per run: 6 streams, 6 batches, 4 x 2 keyframes
// on position and rotations, then one on anchor point (9th) and one on orientation (10th); a
// camera (usesRotation 0): 3 streams, 3 batches, 3 x 2 keyframes.
TEST(SceneObjectAnimationTest, HostErrorsEndTheRoutineAndLeaveNothingOpen) {
    struct Outcome {
        // 1 for success, 0 for a host error; a stream or batch handed back as null still counts as
        // 1.
        int result;
        size_t position;  // keyframes on the position stream
        size_t total;     // on every stream of the layer
    };
    // The numbers show the order of work. Batches are ended one by one, so a failure at the second
    // end leaves only the 2 position keyframes. A null's first four streams are finished before
    // the anchor point starts, so a failed first dispose leaves 4 x 2 = 8 keyframes, and a failed
    // sixth leaves all 10.
    const struct {
        Fault fault;
        Outcome null;
        std::optional<Outcome> camera;  // none: the null only makes that call
    } cases[] = {
        {{nullptr, 0}, {1, 2, 10}, Outcome{1, 2, 6}},
        {{"AEGP_SetLayerOffset", 1}, {0, 0, 0}, Outcome{0, 0, 0}},
        {{"AEGP_SetLayerInPointAndDuration", 1}, {0, 0, 0}, Outcome{0, 0, 0}},
        {{"AEGP_GetNewLayerStream", 2}, {0, 0, 0}, Outcome{0, 0, 0}},
        // A stream handed back as null ends the routine as a success, writing nothing more.
        {{"AEGP_GetNewLayerStream", 2, true}, {1, 0, 0}, Outcome{1, 0, 0}},
        {{"AEGP_StartAddKeyframes", 3}, {0, 0, 0}, Outcome{0, 0, 0}},
        {{"AEGP_StartAddKeyframes", 3, true}, {1, 0, 0}, Outcome{1, 0, 0}},
        // Batches begun before an error are ended without their keyframes.
        {{"AEGP_AddKeyframes", 4}, {0, 0, 0}, Outcome{0, 0, 0}},
        {{"AEGP_SetAddKeyframe", 2}, {0, 0, 0}, Outcome{0, 0, 0}},
        {{"AEGP_EndAddKeyframes", 2}, {0, 2, 2}, Outcome{0, 2, 2}},
        {{"AEGP_DisposeStream", 1}, {0, 2, 8}, Outcome{0, 2, 6}},
        {{"AEGP_AddKeyframes", 9}, {0, 2, 8}, std::nullopt},
        // The anchor point's and the orientation's values are not checked.
        {{"AEGP_SetAddKeyframe", 9}, {1, 2, 10}, std::nullopt},
        {{"AEGP_SetAddKeyframe", 10}, {1, 2, 10}, std::nullopt},
        {{"AEGP_EndAddKeyframes", 5}, {0, 2, 8}, std::nullopt},
        {{"AEGP_DisposeStream", 6}, {0, 2, 10}, std::nullopt},
    };
    for (const auto& c : cases) {
        for (int rotations = 1; rotations >= 0; --rotations) {
            // Faults aimed at the anchor point or orientation of a null have no counterpart in a
            // camera run.
            if (!rotations && !c.camera) continue;
            const Outcome& expected = rotations ? c.null : *c.camera;
            const std::string where =
                scenetest::Describe(c.fault) + (rotations ? ", null" : ", camera");
            // A new host for each run, so the nth call of an operation is counted from this run
            // alone.
            SceneHost scene;
            std::unique_ptr<CSceneObject> object;
            if (rotations) {
                object = Read<CNull>("NULL \"N\" { KEY 0 1 2 3 4 5 6 KEY 4 1 2 3 4 5 6 }");
            } else {
                object =
                    Read<CCamera>("CAMERA \"C\" { KEY 0 1 2 3 4 5 6 45 KEY 4 0 0 0 0 0 0 45 }");
            }
            // Planned before Transform, whose layer creation uses none of the operations named in
            // the table; the nth call is therefore made by the routine under test.
            scenetest::Plan(scene.host, c.fault);
            EXPECT_EQ(expected.result, scene.Transform(*object, AddArgs(), 0, 10)) << where;
            const simhost::Layer& layer = *scene.Layers().at(0);
            EXPECT_EQ(expected.position, KeysOf(layer, AEGP_LayerStream_POSITION).size()) << where;
            EXPECT_EQ(expected.total, scenetest::AllKeys(layer)) << where;
            // Holds for failed runs too: an early return must still end the batches and dispose
            // the streams obtained so far.
            scenetest::ExpectClean(scene.Finish(), where);
        }
    }
}

// Host times are 32-bit. At 100 ticks a frame, 20000000 frames make 2000000000 and fit, but the
// 40000000 frames between -20000000 and 20000000 make 4000000000 and do not.
TEST(SceneObjectAnimationTest, TimesThatDoNotFitTheHostFailWithoutWrapping) {
    // Each frame fits a host time on its own, the distance between them does not.
    const struct {
        const char* name;
        int64_t from;
        int64_t inFrame;
        int64_t keyFrame;
        // In the second case the in point equals from, so the timing is 0 and gets set; only the
        // key's distance is too large.
        bool written;  // whether the timing was set before the failure
    } cases[] = {
        {"in point", -20000000, 20000000, 0, false},
        {"keyframe", -20000000, -20000000, 20000000, true},
    };
    for (const auto& c : cases) {
        SceneHost scene;
        auto null =
            Read<CNull>("NULL \"N\" { KEY " + std::to_string(c.keyFrame) + " 0 0 0 0 0 0 }");
        AddArgs args;
        args.from = c.from;
        EXPECT_EQ(0, scene.Transform(*null, args, c.inFrame, c.inFrame + 10)) << c.name;
        const simhost::Layer& layer = *scene.Layers().at(0);
        EXPECT_EQ(c.written, layer.in_point.has_value()) << c.name;
        EXPECT_EQ(0u, scenetest::AllKeys(layer)) << c.name;
        // The host has nothing on its refusal list, so the 0 must come from the routine and not
        // from a time the host turned down.
        EXPECT_TRUE(scene.host.Refusals().empty()) << c.name;
        scenetest::ExpectClean(scene.Finish(), c.name);
    }
}

// A suite that cannot be had is reported by a thrown int, unlike a failed host call, which makes
// the routine return 0. The fixture creates the layer first; the routine itself must stop before
// it touches that layer.
TEST(SceneObjectAnimationTest, AMissingSuiteStopsBeforeAnyHostCall) {
    SceneHost scene;
    auto null = Read<CNull>("NULL \"N\" { KEY 0 0 0 0 0 0 0 }");
    // Set after the fixture is built, so creating the composition is not affected.
    scene.host.SuiteUnavailable("PF ANSI Suite", 1);
    try {
        scene.Transform(*null, AddArgs(), 0, 10);
        // Reached only if nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "no missing-suite error";
    } catch (int code) {
        EXPECT_EQ(516, code);
    }
    EXPECT_EQ(0u, scene.host.CallCount("AEGP_SetLayerOffset"));
    EXPECT_EQ(0u, scene.host.CallCount("AEGP_GetNewLayerStream"));
    // The exception leaves the routine midway, so this also checks that unwinding gives back what
    // was held.
    scenetest::ExpectClean(scene.Finish(), "missing suite");
}
