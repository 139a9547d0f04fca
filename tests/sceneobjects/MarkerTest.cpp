// Composition markers: time, comment, passes, and what a host error leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "SceneHost.h"
#include "sceneobjects/Marker2.h"

using scenetest::AddArgs;
using scenetest::Fault;
using scenetest::Read;
using scenetest::SceneHost;

namespace {

// Value divided by scale is the time in seconds: 4800 / 2400 is 2 seconds.
struct MarkerSeen {
    A_long value;
    A_u_long scale;
    std::string comment;
};

std::vector<MarkerSeen> Markers(const SceneHost& scene) {
    std::vector<MarkerSeen> seen;
    for (const auto& entry : scene.Comp().comp.markers.keyframes) {
        const simhost::Keyframe& k = entry.second;
        // The "(none)" text keeps a keyframe without a marker apart from a marker whose comment is
        // empty, which the error cases expect as "".
        seen.push_back({k.time.value, k.time.scale, k.marker ? k.marker->nameAC : "(none)"});
    }
    return seen;
}

std::unique_ptr<Marker2> ReadMarker(const std::string& text, int frame) {
    auto marker = Read<Marker2>("MARKER \"" + text + "\" " + std::to_string(frame));
    // Set after the read, so that the tests do not depend on what reading leaves in this field.
    marker->isMarker = 1;
    return marker;
}

}  // namespace

// The scale is the frame rate times 100 and the value the frame times 100, so frame 48 at 24 fps
// is 4800 / 2400, and 29.97 fps still gives a whole scale of 2997. Comments hold at most 63
// characters: a text of 63 passes whole, one of 70 loses its last 7.
TEST(MarkerTest, TimeAndComment) {
    const std::string long63(63, 'x');
    const struct {
        std::string text;
        int frame;
        float fps;
        int64_t from;
        A_long value;
        A_u_long scale;
        std::string comment;
    } cases[] = {
        {"Scene 2", 48, 24, 0, 4800, 2400, "Scene 2"},
        // Marker times are not counted from the document's first frame.
        {"Scene 2", 48, 24, 10, 4800, 2400, "Scene 2"},
        {long63, 3, 29.97f, 0, 300, 2997, long63},
        {std::string(70, 'y'), 0, 25, 0, 0, 2500, std::string(63, 'y')},
    };
    for (const auto& c : cases) {
        SceneHost scene;
        auto marker = ReadMarker(c.text, c.frame);
        AddArgs args;
        args.fps = c.fps;
        args.from = c.from;
        // The second pass has to come first here: once the first pass has placed its marker, the
        // check for an empty list could not hold.
        args.pass = 1;
        EXPECT_EQ(1, scene.Add(*marker, args)) << c.text;  // the second pass adds nothing
        EXPECT_TRUE(Markers(scene).empty()) << c.text;
        args.pass = 0;
        ASSERT_EQ(1, scene.Add(*marker, args)) << c.text;
        const auto seen = Markers(scene);
        ASSERT_EQ(1u, seen.size()) << c.text;
        EXPECT_EQ(c.value, seen[0].value) << c.text;
        EXPECT_EQ(c.scale, seen[0].scale) << c.text;
        EXPECT_EQ(c.comment, seen[0].comment) << c.text;
        EXPECT_TRUE(scene.Layers().empty()) << c.text;
        scenetest::ExpectClean(scene.Finish(), c.text);
    }
}

// The cases follow the order of the host calls. The comment is written by AEGP_SetKeyframeValue,
// so an error up to that call leaves the inserted marker with an empty comment, and an error in
// the disposals after it leaves "Cut". Unlike a light's settings, any of these errors turns the
// result to 0.
TEST(MarkerTest, HostErrorsGiveZeroAndReleaseEverything) {
    const struct {
        Fault fault;
        size_t markers;
        const char* comment;  // of the marker left, if any
    } cases[] = {
        {{"AEGP_GetNewCompMarkerStream", 1}, 0, nullptr},
        {{"AEGP_GetNewCompMarkerStream", 1, true}, 0, nullptr},
        {{"AEGP_InsertKeyframe", 1}, 0, nullptr},
        // A marker inserted before a later error stays.
        {{"AEGP_GetNewKeyframeValue", 1}, 1, ""},
        {{"AEGP_SetKeyframeValue", 1}, 1, ""},
        {{"AEGP_DisposeStreamValue", 1}, 1, "Cut"},
        {{"AEGP_DisposeStream", 1}, 1, "Cut"},
    };
    for (const auto& c : cases) {
        const std::string where = scenetest::Describe(c.fault);
        SceneHost scene;
        auto marker = ReadMarker("Cut", 12);
        scenetest::Plan(scene.host, c.fault);
        EXPECT_EQ(0, scene.Add(*marker)) << where;
        const auto seen = Markers(scene);
        ASSERT_EQ(c.markers, seen.size()) << where;
        // A null comment goes with the cases that leave no marker, where seen[0] would not exist.
        if (c.comment != nullptr) {
            EXPECT_EQ(c.comment, seen[0].comment) << where;
        }
        scenetest::ExpectClean(scene.Finish(), where);
    }
}
