/*
 * Keeps a stream's keyframes in time order and answers the model's questions about kinds, names
 * and flags. Stream::Insert places or replaces a keyframe, IndexOf turns its iterator into a
 * time-order index, and At goes from such an index back to the keyframe. An index holds only until
 * an insertion at an earlier time shifts it. The remaining functions are lookups without state,
 * and Layer::HasStream decides which streams a layer offers from its kind and flags.
 */
#include "simhost/Model.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace simhost {

// Two times are equal when neither comes before the other. For 1/2 and 2/4 both cross products are
// 4, so both tests fail, where comparing value and scale field by field would tell them apart.
bool SameTime(const A_Time& a, const A_Time& b) { return !TimeLess()(a, b) && !TimeLess()(b, a); }

// Zero for markers means that the number array is unused: their content lives in the keyframe's
// marker records.
std::size_t ValueArity(ValueKind kind) {
    switch (kind) {
        case ValueKind::kThreeD:
            return 3;
        case ValueKind::kColor:
            return 4;
        case ValueKind::kOneD:
            return 1;
        case ValueKind::kMarker:
            return 0;
    }
    return 0;
}

// The time is copied out first so that the lookup and the map's key do not depend on the keyframe
// once it has been moved from.
KeyframeMap::iterator Stream::Insert(Keyframe key) {
    const A_Time time = key.time;
    // The empty test must come first, as an empty map has no last element to read. A time later
    // than the last one belongs at the end, so the hint is exact and no search is needed.
    if (keyframes.empty() || TimeLess()(keyframes.rbegin()->first, time)) {
        return keyframes.emplace_hint(keyframes.end(), time, std::move(key));
    }
    auto it = keyframes.lower_bound(time);
    // lower_bound finds the first keyframe that is not earlier, so an equal one can only be this
    // one.
    if (it != keyframes.end() && SameTime(it->first, time)) {
        // Only the mapped keyframe is replaced; the map's key stays as first inserted. After 1/2
        // and then 2/4 the key still reads 1/2 while the keyframe's own time reads 2/4, so read
        // the time from the keyframe.
        it->second = std::move(key);
        return it;
    }
    return keyframes.emplace_hint(it, time, std::move(key));
}

std::size_t Stream::IndexOf(KeyframeMap::const_iterator it) const {
    const std::size_t n = keyframes.size();
    // An empty map also returns here, because its begin is its end, so std::prev below has an
    // element to step back to.
    if (it == keyframes.begin()) {
        return 0;
    }
    // Walk from both ends at once so that the nearer one decides the cost.
    auto forward = keyframes.begin();
    auto backward = std::prev(keyframes.end());
    // After k steps, forward stands at index k and backward at n - 1 - k. With five keyframes and
    // the one at index 3 wanted, backward meets it at k = 1 and the answer is 5 - 1 - 1 = 3.
    for (std::size_t k = 0; k < n; ++k, ++forward, --backward) {
        if (forward == it) {
            return k;
        }
        if (backward == it) {
            return n - 1 - k;
        }
    }
    return n;
}

Keyframe* Stream::At(std::size_t index) {
    const std::size_t n = keyframes.size();
    // Also catches each index into an empty map, so n - 1 below cannot wrap around.
    if (index >= n) {
        return nullptr;
    }
    if (index == n - 1) {
        return &keyframes.rbegin()->second;
    }
    // With five keyframes, index 1 takes one step from the front, and index 3 takes 5 - 3 = 2
    // steps back from the end.
    if (index < n / 2) {
        return &std::next(keyframes.begin(), static_cast<std::ptrdiff_t>(index))->second;
    }
    return &std::prev(keyframes.end(), static_cast<std::ptrdiff_t>(n - index))->second;
}

const char* StreamName(AEGP_LayerStream which) {
    switch (which) {
        case AEGP_LayerStream_POSITION:
            return "position";
        case AEGP_LayerStream_ANCHORPOINT:
            return "anchor_point";
        case AEGP_LayerStream_ORIENTATION:
            return "orientation";
        case AEGP_LayerStream_ROTATE_X:
            return "rotate_x";
        case AEGP_LayerStream_ROTATE_Y:
            return "rotate_y";
        case AEGP_LayerStream_ROTATION:
            return "rotation";
        case AEGP_LayerStream_SCALE:
            return "scale";
        case AEGP_LayerStream_ZOOM:
            return "zoom";
        case AEGP_LayerStream_COLOR:
            return "color";
        case AEGP_LayerStream_INTENSITY:
            return "intensity";
        case AEGP_LayerStream_SHADOW_DARKNESS:
            return "shadow_darkness";
        case AEGP_LayerStream_CONE_ANGLE:
            return "cone_angle";
        case AEGP_LayerStream_CASTS_SHADOWS:
            return "casts_shadows";
        default:
            return nullptr;
    }
}

// The default covers streams the host does not model too, so a kind from here does not prove that
// a stream exists. A composition's marker stream, whose selector is NONE, would come out as kOneD
// and needs its kind set separately.
ValueKind StreamValueKind(AEGP_LayerStream which) {
    switch (which) {
        case AEGP_LayerStream_POSITION:
        case AEGP_LayerStream_ANCHORPOINT:
        case AEGP_LayerStream_ORIENTATION:
        case AEGP_LayerStream_SCALE:
            return ValueKind::kThreeD;
        case AEGP_LayerStream_COLOR:
            return ValueKind::kColor;
        default:
            return ValueKind::kOneD;
    }
}

// Without a default case, compilers can warn when a new enumerator has no name here; "?" is left
// for values outside the enumeration.
const char* ItemKindName(ItemKind kind) {
    switch (kind) {
        case ItemKind::kFolder:
            return "folder";
        case ItemKind::kComp:
            return "comp";
        case ItemKind::kFootage:
            return "footage";
        case ItemKind::kPlaceholder:
            return "placeholder";
    }
    return "?";
}

const char* HostReportKindName(HostReport::Kind kind) {
    switch (kind) {
        case HostReport::Kind::kFailure:
            return "failure";
        case HostReport::Kind::kRefusal:
            return "refusal";
        case HostReport::Kind::kHeadlessDialog:
            return "headless dialog";
    }
    return "?";
}

const char* LayerKindName(LayerKind kind) {
    switch (kind) {
        case LayerKind::kAV:
            return "av";
        case LayerKind::kCamera:
            return "camera";
        case LayerKind::kLight:
            return "light";
        case LayerKind::kNull:
            return "null";
        case LayerKind::kSolid:
            return "solid";
    }
    return "?";
}

// Unlike the enum names above, an unknown type gives null, so test the result before making a
// string of it.
const char* LightTypeName(AEGP_LightType type) {
    switch (type) {
        case AEGP_LightType_POINT:
            return "point";
        case AEGP_LightType_SPOT:
            return "spot";
        case AEGP_LightType_PARALLEL:
            return "parallel";
        default:
            return nullptr;
    }
}

std::vector<std::string> LayerFlagNames(AEGP_LayerFlags flags) {
    static const struct {
        AEGP_LayerFlags flag;
        const char* name;
    } kNames[] = {
        {AEGP_LayerFlag_VIDEO_ACTIVE, "VIDEO_ACTIVE"},
        {AEGP_LayerFlag_AUDIO_ACTIVE, "AUDIO_ACTIVE"},
        {AEGP_LayerFlag_EFFECTS_ACTIVE, "EFFECTS_ACTIVE"},
        {AEGP_LayerFlag_MOTION_BLUR, "MOTION_BLUR"},
        {AEGP_LayerFlag_FRAME_BLENDING, "FRAME_BLENDING"},
        {AEGP_LayerFlag_LOCKED, "LOCKED"},
        {AEGP_LayerFlag_SHY, "SHY"},
        {AEGP_LayerFlag_COLLAPSE, "COLLAPSE"},
        {AEGP_LayerFlag_AUTO_ORIENT_ROTATION, "AUTO_ORIENT_ROTATION"},
        {AEGP_LayerFlag_ADJUSTMENT_LAYER, "ADJUSTMENT_LAYER"},
        {AEGP_LayerFlag_TIME_REMAPPING, "TIME_REMAPPING"},
        {AEGP_LayerFlag_LAYER_IS_3D, "LAYER_IS_3D"},
        {AEGP_LayerFlag_LOOK_AT_CAMERA, "LOOK_AT_CAMERA"},
        {AEGP_LayerFlag_LOOK_AT_POI, "LOOK_AT_POI"},
        {AEGP_LayerFlag_SOLO, "SOLO"},
        {AEGP_LayerFlag_MARKERS_LOCKED, "MARKERS_LOCKED"},
        {AEGP_LayerFlag_NULL_LAYER, "NULL_LAYER"},
        {AEGP_LayerFlag_HIDE_LOCKED_MASKS, "HIDE_LOCKED_MASKS"},
        {AEGP_LayerFlag_GUIDE_LAYER, "GUIDE_LAYER"},
        {AEGP_LayerFlag_ADVANCED_FRAME_BLENDING, "ADVANCED_FRAME_BLENDING"},
        {AEGP_LayerFlag_SUBLAYERS_RENDER_SEPARATELY, "SUBLAYERS_RENDER_SEPARATELY"},
        {AEGP_LayerFlag_ENVIRONMENT_LAYER, "ENVIRONMENT_LAYER"},
    };
    std::vector<std::string> names;
    // Unsigned, so that the top bit can be tested like the others.
    const auto bits = static_cast<A_u_long>(flags);
    // The order comes from this loop and not from the table, whose rows may stand in any order. No
    // flags set gives an empty list.
    for (int bit = 0; bit < 32; ++bit) {
        const A_u_long one = A_u_long{1} << bit;
        if ((bits & one) == 0) continue;
        const auto named = std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& n) {
            return static_cast<A_u_long>(n.flag) == one;
        });
        // A bit without a row is kept as its decimal value: bit 30 would read "1073741824".
        names.push_back(named != std::end(kNames) ? std::string(named->name) : std::to_string(one));
    }
    return names;
}

bool Layer::HasStream(AEGP_LayerStream which) const {
    switch (kind) {
        case LayerKind::kAV:
        case LayerKind::kNull:
        case LayerKind::kSolid:
            switch (which) {
                case AEGP_LayerStream_POSITION:
                case AEGP_LayerStream_ANCHORPOINT:
                case AEGP_LayerStream_SCALE:
                case AEGP_LayerStream_ROTATION:
                    return true;
                case AEGP_LayerStream_ORIENTATION:
                case AEGP_LayerStream_ROTATE_X:
                case AEGP_LayerStream_ROTATE_Y:
                    // A 2D layer has ROTATION alone; the other two rotations and the orientation
                    // appear once LAYER_IS_3D is set, so the answer can change during a layer's
                    // life.
                    return Is3D();
                default:
                    return false;
            }
        case LayerKind::kCamera:
        case LayerKind::kLight:
            switch (which) {
                case AEGP_LayerStream_POSITION:
                case AEGP_LayerStream_ANCHORPOINT:
                case AEGP_LayerStream_ORIENTATION:
                case AEGP_LayerStream_ROTATE_X:
                case AEGP_LayerStream_ROTATE_Y:
                case AEGP_LayerStream_ROTATION:
                    // Cameras and lights have these whatever their flags say: neither Is3D nor
                    // LooksAtPoi is asked.
                    return true;
                case AEGP_LayerStream_ZOOM:
                    return kind == LayerKind::kCamera;
                case AEGP_LayerStream_COLOR:
                case AEGP_LayerStream_INTENSITY:
                case AEGP_LayerStream_SHADOW_DARKNESS:
                case AEGP_LayerStream_CONE_ANGLE:
                case AEGP_LayerStream_CASTS_SHADOWS:
                    return kind == LayerKind::kLight;
                default:
                    return false;
            }
    }
    return false;
}

}  // namespace simhost
