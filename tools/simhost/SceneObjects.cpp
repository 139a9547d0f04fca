/*
 * Builds the drawable objects of a composition from the host's layers. SceneObjectsOf filters the
 * layers, has ObjectOf read each one's streams, merges camera layers that follow one path, and
 * last orders the cameras' segments. Streams are looked up in layer time through KeyTrack, and the
 * keys handed out carry composition time, so the two must not be mixed. KeyTimes decides at which
 * times an object has keys; an object without any is dropped. KeyTrack holds pointers into the
 * host's model and so serves only while that model stays unchanged.
 */
#include "SceneObjects.h"

#include <algorithm>
#include <cmath>

namespace simhost_cli {

using simhost::Layer;
using simhost::LayerKind;
using simhost::Stream;

const char* SceneKindClass(SceneKind kind) {
    switch (kind) {
        case SceneKind::kCamera:
            return "camera";
        case SceneKind::kSpotLight:
            return "light-spot";
        case SceneKind::kParallelLight:
            return "light-parallel";
        case SceneKind::kPointLight:
            return "light-point";
        case SceneKind::kNull:
            return "null";
        case SceneKind::kSolid:
            return "solid";
    }
    // Reached only by a value outside the enumeration. Without a default label, a compiler can
    // warn when a new kind has no case here.
    return "?";
}

const char* SceneKindText(SceneKind kind) {
    switch (kind) {
        case SceneKind::kCamera:
            return "camera";
        case SceneKind::kSpotLight:
            return "spot light";
        case SceneKind::kParallelLight:
            return "parallel light";
        case SceneKind::kPointLight:
            return "point light";
        case SceneKind::kNull:
            return "null";
        case SceneKind::kSolid:
            return "solid";
    }
    return "?";
}

namespace {

// The pointer leads into the layer's own map, so it holds as long as the layer and that entry do;
// null means the layer has no such stream.
const Stream* StreamOf(const Layer& layer, AEGP_LayerStream which) {
    const auto it = layer.streams.find(which);
    return it == layer.streams.end() ? nullptr : &it->second;
}

// Tests the first n components alone; n must not exceed 4, the size of the array.
bool Finite(const std::array<double, 4>& v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(v[i])) return false;
    }
    return true;
}

// A stream's keyframes that hold finite values, in time order, and its constant value: the
// value at any layer time is then found by a binary search, so that an object's path over n
// keyframes costs n log n, not n * n.
class KeyTrack {
  public:
    // A null stream is allowed and leaves a track that answers nullopt at any time.
    explicit KeyTrack(const Stream* stream) : stream_(stream) {
        if (stream == nullptr) return;
        const std::size_t n = simhost::ValueArity(stream->kind);
        arity_ = n;
        for (const auto& [when, key] : stream->keyframes) {
            // A keyframe without a usable value is left out, so At() interpolates straight across
            // the gap. The map's order is kept, and the binary search in At() relies on it
            // matching the order of the keys' own times.
            if (key.has_value && Finite(key.value, n)) keys_.push_back(&key);
        }
    }

    // Its keyframe there, else a straight line between the keyframes around it (the nearer end
    // outside them), else its constant value.
    std::optional<std::array<double, 4>> At(const A_Time& time) const {
        if (stream_ == nullptr) {
            return std::nullopt;
        }
        // Finds the first keyframe not earlier than the time. With keyframes at 1 s and 3 s, 1.5 s
        // gives the one at 3 s as after and the one at 1 s as before.
        const auto next = std::lower_bound(keys_.begin(), keys_.end(), time,
                                           [](const simhost::Keyframe* key, const A_Time& t) {
                                               return simhost::TimeLess()(key->time, t);
                                           });
        const simhost::Keyframe* after = next != keys_.end() ? *next : nullptr;
        const simhost::Keyframe* before = next != keys_.begin() ? *(next - 1) : nullptr;
        // An exact hit returns the stored value untouched by the arithmetic below.
        if (after != nullptr && simhost::SameTime(after->time, time)) return after->value;
        if (before != nullptr && after != nullptr) {
            const double t0 = Seconds(before->time);
            const double t1 = Seconds(after->time);
            // Keyframes at 1 s and 3 s with the values 10 and 50 give f = 0.25 at 1.5 s, so the
            // value is 20. The test avoids a division by zero when two different times become the
            // same number of seconds as doubles.
            const double f = t1 > t0 ? (Seconds(time) - t0) / (t1 - t0) : 0.0;
            std::array<double, 4> v{};
            for (std::size_t i = 0; i < arity_; ++i) {
                v[i] = before->value[i] + f * (after->value[i] - before->value[i]);
            }
            return v;
        }
        // Just one neighbour exists here: after when the time precedes the first keyframe, before
        // when it follows the last.
        if (before != nullptr || after != nullptr) {
            return (before != nullptr ? before : after)->value;
        }
        // Reached only when the track has no usable keyframe, so a constant value does not
        // override keyframes.
        if (stream_->has_value && Finite(stream_->value, arity_)) {
            return stream_->value;
        }
        return std::nullopt;
    }

  private:
    const Stream* stream_;
    std::size_t arity_ = 0;
    std::vector<const simhost::Keyframe*> keys_;
};

// Builds a whole track for one lookup, which suits a single time; a loop over many times should
// keep a KeyTrack instead.
std::optional<std::array<double, 4>> ValueAt(const Stream* stream, const A_Time& time) {
    return KeyTrack(stream).At(time);
}

Vec3 AsVec(const std::array<double, 4>& v) { return {v[0], v[1], v[2]}; }

// The layer times at which the object's position is known: its position keyframes, or the
// layer's in point for a position without keyframes.
std::vector<A_Time> KeyTimes(const Layer& layer) {
    // ObjectOf dereferences the position at each of these times unchecked, so a time may be added
    // here only if KeyTrack finds a value for it.
    std::vector<A_Time> times;
    const Stream* position = StreamOf(layer, AEGP_LayerStream_POSITION);
    if (position == nullptr) {
        return times;
    }
    for (const auto& [when, key] : position->keyframes) {
        if (key.has_value && Finite(key.value, 3)) times.push_back(when);
    }
    // Also taken when keyframes exist but none has a usable value. An unknown in point counts as
    // layer time zero.
    if (times.empty() && position->has_value && Finite(position->value, 3)) {
        times.push_back(layer.in_point.value_or(A_Time{0, 1}));
    }
    return times;
}

// A light that is neither spot nor parallel counts as a point light. The default case stands for
// nulls, since IsSceneLayer has already turned away the other kinds.
SceneKind KindOf(const Layer& layer) {
    switch (layer.kind) {
        case LayerKind::kCamera:
            return SceneKind::kCamera;
        case LayerKind::kLight:
            return layer.light_type == AEGP_LightType_SPOT       ? SceneKind::kSpotLight
                   : layer.light_type == AEGP_LightType_PARALLEL ? SceneKind::kParallelLight
                                                                 : SceneKind::kPointLight;
        case LayerKind::kSolid:
            return SceneKind::kSolid;
        default:
            return SceneKind::kNull;
    }
}

// p turned by the angles (degrees) about x, then y, then z.
Vec3 Rotate(Vec3 p, double ax, double ay, double az) {
    const double k = 3.14159265358979323846 / 180.0;
    const double cx = std::cos(ax * k), sx = std::sin(ax * k);
    const double cy = std::cos(ay * k), sy = std::sin(ay * k);
    const double cz = std::cos(az * k), sz = std::sin(az * k);
    // Each step works on the result of the one before, so the order of these lines is the order of
    // the turns. 90 degrees about x takes {0, 1, 0} to {0, 0, 1}; 90 about y then takes that to
    // {1, 0, 0}.
    p = {p.x, cx * p.y - sx * p.z, sx * p.y + cx * p.z};
    p = {cy * p.x + sy * p.z, p.y, -sy * p.x + cy * p.z};
    return {cz * p.x - sz * p.y, sz * p.x + cz * p.y, p.z};
}

// The orientation and the X, Y and Z rotations of a layer, each a track, so that turning at
// every keyframe of a path costs n log n.
class Turning {
  public:
    explicit Turning(const Layer& layer)
        : orientation_(StreamOf(layer, AEGP_LayerStream_ORIENTATION)),
          x_(StreamOf(layer, AEGP_LayerStream_ROTATE_X)),
          y_(StreamOf(layer, AEGP_LayerStream_ROTATE_Y)),
          z_(StreamOf(layer, AEGP_LayerStream_ROTATION)) {}

    // The orientation, then the X, Y and Z rotations at that time, applied to p.
    Vec3 Turned(const A_Time& time, Vec3 p) const {
        const auto orientation = orientation_.At(time);
        const Vec3 o = orientation ? AsVec(*orientation) : Vec3{};
        // The inner call applies the orientation first. Turns about different axes do not commute,
        // so swapping the two calls would change the result.
        return Rotate(Rotate(p, o.x, o.y, o.z), One(x_, time), One(y_, time), One(z_, time));
    }

  private:
    // A rotation stream holds its angle in the first component; a missing or unusable one counts
    // as no turn.
    static double One(const KeyTrack& track, const A_Time& time) {
        const auto v = track.At(time);
        return v ? (*v)[0] : 0.0;
    }
    KeyTrack orientation_, x_, y_, z_;
};

std::optional<Vec3> UnitTowards(const Vec3& from, const Vec3& to) {
    const Vec3 d{to.x - from.x, to.y - from.y, to.z - from.z};
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Written as a negated comparison so that a NaN length is refused too, along with coinciding
    // points and a length that overflows.
    if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
    return Vec3{d.x / length, d.y / length, d.z / length};
}

// A solid's corners where its anchor point, scale and rotations at that time put them: the
// orientation first, then the X, Y and Z rotations.
std::vector<Vec3> SolidOutline(const Layer& layer, const A_Time& time, const Vec3& position) {
    // The caller must have checked that layer.solid is set.
    const double w = layer.solid->width;
    const double h = layer.solid->height;
    const auto anchor = ValueAt(StreamOf(layer, AEGP_LayerStream_ANCHORPOINT), time);
    const auto scale = ValueAt(StreamOf(layer, AEGP_LayerStream_SCALE), time);
    const Vec3 a = anchor ? AsVec(*anchor) : Vec3{w / 2, h / 2, 0};
    const Vec3 s = scale ? AsVec(*scale) : Vec3{100, 100, 100};
    // The corners go round the edge, so joining neighbours and closing the ring draws the
    // rectangle without crossing lines.
    const double layer_corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const Turning turning(layer);
    std::vector<Vec3> corners;
    for (const auto& c : layer_corners) {
        // Scale is in percent and works about the anchor point, which ends up at the position. A
        // 200 by 100 solid with its default anchor, 50 percent scale and no turn, placed at {300,
        // 200, 0}, has its first corner at {-50, -25, 0} here and at {250, 175, 0} in the end.
        Vec3 p{(c[0] - a.x) * s.x / 100, (c[1] - a.y) * s.y / 100, -a.z * s.z / 100};
        p = turning.Turned(time, p);
        corners.push_back({position.x + p.x, position.y + p.y, position.z + p.z});
    }
    return corners;
}

SceneObject ObjectOf(const Layer& layer, const simhost::CompSettings& comp) {
    SceneObject object;
    object.kind = KindOf(layer);
    object.name = layer.name;
    object.layers.push_back(layer.id);
    const KeyTrack position(StreamOf(layer, AEGP_LayerStream_POSITION));
    // For cameras and lights the anchor point stream carries the point of interest; for solids
    // SolidOutline reads the same stream as the anchor.
    const KeyTrack target(StreamOf(layer, AEGP_LayerStream_ANCHORPOINT));
    const KeyTrack cone(StreamOf(layer, AEGP_LayerStream_CONE_ANGLE));
    const bool aims = layer.kind == LayerKind::kCamera || layer.kind == LayerKind::kLight;
    object.looks_at_poi = aims && layer.LooksAtPoi();
    const Turning turning(layer);
    for (const A_Time& time : KeyTimes(layer)) {
        SceneKey key;
        key.time = CompTime(layer, time);
        key.position = AsVec(*position.At(time));
        if (object.looks_at_poi) {
            // Without a known point of interest both target and facing stay empty; the rotations
            // are not used in its place. Facing also stays empty when the point lies on the
            // position itself.
            if (const auto poi = target.At(time)) {
                key.target = AsVec(*poi);
                key.facing = UnitTowards(key.position, *key.target);
            }
        } else if (aims) {
            // A one-node camera or light looks down its own z axis.
            key.facing = UnitTowards({}, turning.Turned(time, {0, 0, 1}));
        }
        if (object.kind == SceneKind::kSpotLight) {
            const auto angle = cone.At(time);
            key.cone_angle = angle ? (*angle)[0] : 90.0;  // the host's cone until one is set
        }
        object.keys.push_back(key);
    }
    if (layer.kind == LayerKind::kCamera) {
        // One span beside the one layer id added above: SceneObjectsOf relies on the two lists
        // matching index by index.
        object.segments.push_back(SpanOf(layer, comp));
    }
    if (layer.solid && !object.keys.empty()) {
        object.color = layer.solid->color;
        // The streams need the layer time, not the composition time stored in the key. The first
        // key was made from the first of these times, so both describe the same moment.
        object.outline = SolidOutline(layer, KeyTimes(layer).front(), object.keys.front().position);
    }
    return object;
}

// Compares times and positions exactly, without a tolerance. The sizes must match first, because
// the loop indexes both lists by the count of a.
bool SamePath(const SceneObject& a, const SceneObject& b) {
    if (a.keys.size() != b.keys.size()) return false;
    for (std::size_t i = 0; i < a.keys.size(); ++i) {
        const SceneKey& p = a.keys[i];
        const SceneKey& q = b.keys[i];
        if (p.time != q.time || p.position.x != q.position.x || p.position.y != q.position.y ||
            p.position.z != q.position.z) {
            return false;
        }
    }
    return true;
}

// Cameras and lights count whatever Is3D() says; nulls and solids must be 3D.
bool IsSceneLayer(const Layer& layer) {
    return layer.kind == LayerKind::kCamera || layer.kind == LayerKind::kLight ||
           (layer.Is3D() && (layer.kind == LayerKind::kNull || layer.kind == LayerKind::kSolid));
}

}  // namespace

std::vector<SceneObject> SceneObjectsOf(const simhost::Host& host, const simhost::Item& comp) {
    std::vector<SceneObject> objects;
    for (const Layer* layer : host.LayersOf(comp.id)) {
        if (!IsSceneLayer(*layer)) continue;
        SceneObject object = ObjectOf(*layer, comp.comp);
        if (object.keys.empty()) continue;
        // Stays at the end for anything but a camera, so two equal lights or nulls remain separate
        // objects.
        auto same = objects.end();
        if (object.kind == SceneKind::kCamera) {
            same = std::find_if(objects.begin(), objects.end(), [&](const SceneObject& o) {
                return o.kind == SceneKind::kCamera && o.name == object.name &&
                       o.looks_at_poi == object.looks_at_poi && SamePath(o, object);
            });
        }
        if (same == objects.end()) {
            objects.push_back(std::move(object));
        } else {
            same->layers.push_back(layer->id);
            // The new object comes straight from ObjectOf and holds exactly one segment. Its keys
            // are dropped, as the object already listed keeps its own.
            same->segments.push_back(object.segments.front());
        }
    }
    for (SceneObject& object : objects) {
        if (object.kind != SceneKind::kCamera) continue;
        // Segments in time order, each keyframe told the one showing then.
        std::vector<std::size_t> order(object.segments.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Sorts indices rather than segments, so that the layer ids can follow the same order.
        // Segments starting at 5, 0 and 2 s with layers 7, 8 and 9 give the order 1, 2, 0 and the
        // layers 8, 9, 7. Equal starts keep the host's layer order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return object.segments[a].in < object.segments[b].in;
        });
        std::vector<LayerSpan> segments;
        std::vector<std::size_t> layers;
        for (std::size_t i : order) {
            segments.push_back(object.segments[i]);
            layers.push_back(object.layers[i]);
        }
        object.segments = std::move(segments);
        object.layers = std::move(layers);
        for (SceneKey& key : object.keys) {
            // Must follow the sort, as the number stored is an index into the sorted list. The
            // search stops at the first match, so where segments overlap the one that starts
            // earlier wins; a key outside them all keeps -1.
            for (std::size_t s = 0; s < object.segments.size() && key.segment < 0; ++s) {
                if (object.segments[s].Contains(key.time)) key.segment = static_cast<int>(s);
            }
        }
    }
    return objects;
}

}  // namespace simhost_cli
