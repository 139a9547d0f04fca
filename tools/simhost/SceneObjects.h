// The 3D objects of a composition as the report draws them, read from the host's model: cameras
// (one for all the layers of a camera's segments), lights, nulls and solids, each with its
// keyframes in composition time and in the host's coordinates (x to the right, y down, z away from
// the viewer, in the composition's pixels).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "LayerTiming.h"
#include "simhost/SimHost.h"

namespace simhost_cli {

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

enum class SceneKind { kCamera, kSpotLight, kParallelLight, kPointLight, kNull, kSolid };
const char* SceneKindClass(SceneKind kind);  // "camera", "light-spot", ..., "null", "solid"
const char* SceneKindText(SceneKind kind);   // "camera", "spot light", ...

struct SceneKey {
    double time = 0;  // seconds of composition time
    Vec3 position;
    // Cameras and lights that turn to face their point of interest: that point.
    std::optional<Vec3> target;
    // Cameras and lights: the unit direction they look or shine in, towards the point of
    // interest for a layer that faces it, else +z turned by its orientation and rotations.
    std::optional<Vec3> facing;
    double cone_angle = 0;  // spot lights: degrees
    int segment = -1;       // cameras: the segment showing at this time, or -1
};

struct SceneObject {
    SceneKind kind = SceneKind::kNull;
    std::string name;                 // UTF-8 as the host holds it
    std::vector<SceneKey> keys;       // in time order
    std::vector<std::size_t> layers;  // layer ids; a camera has one a segment
    std::vector<LayerSpan> segments;  // cameras: when each of its layers shows, in time order
    std::vector<Vec3> outline;        // solids: the corners at the first keyframe
    PF_Pixel color{};                 // solids
    // Cameras and lights: whether the layer turns to face its point of interest (its
    // LOOK_AT_POI flag). Without it the host aims it by its orientation alone.
    bool looks_at_poi = false;
};

// The objects of a composition, top layer first. The layers of one camera (same name, same
// keyframes, both facing their point of interest or both not) become one object with a segment
// each; a layer whose position is unknown is left
// out.
std::vector<SceneObject> SceneObjectsOf(const simhost::Host& host, const simhost::Item& comp);

}  // namespace simhost_cli
