// The transform every camera, light, null and solid shares: the layer's timing, then its
// position and rotation keyframes from the KEY lines.

#include "sceneobjects/CSceneObject.h"
#include "sceneobjects/LayerStreamSet.h"
#include "sceneobjects/ObjectTimes.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// The streams of a camera or light (usesRotation 0) and of a null or solid (usesRotation 1), in
// the order they are obtained, batched, given keyframes, ended and disposed.
enum { kCamPosition, kCamOrientation, kCamInterest, kCamStreams };
enum {
    kNullPosition,
    kNullRotateY,
    kNullRotateX,
    kNullRotateZ,
    kNullAnchor,
    kNullOrientation,
    kNullStreams
};
// Of a null or solid only these follow the KEY lines; anchor point and orientation get one
// keyframe each once the others are closed.
constexpr int kNullKeyed = kNullRotateZ + 1;

const AEGP_LayerStream kCamWhich[kCamStreams] = {
    AEGP_LayerStream_POSITION, AEGP_LayerStream_ORIENTATION, AEGP_LayerStream_ANCHORPOINT};
const AEGP_LayerStream kNullWhich[kNullStreams] = {
    AEGP_LayerStream_POSITION, AEGP_LayerStream_ROTATE_Y,    AEGP_LayerStream_ROTATE_X,
    AEGP_LayerStream_ROTATION, AEGP_LayerStream_ANCHORPOINT, AEGP_LayerStream_ORIENTATION};

AEGP_StreamVal ThreeD(double x, double y, double z) {
    AEGP_StreamVal val;
    val.three_d = AEGP_ThreeDVal{x, y, z};
    return val;
}

AEGP_StreamVal OneD(double v) {
    AEGP_StreamVal val;
    val.one_d = v;
    return val;
}

// The anchor point of a null or solid of size w x h by its anchor code; a code outside 1 to 5
// counts as 1, the top-left corner.
AEGP_StreamVal AnchorPoint(int64_t anchor, int64_t w, int64_t h) {
    const double x = static_cast<double>(w);
    const double y = static_cast<double>(h);
    switch (anchor) {
        case 2:
            return ThreeD(x, 0, 0);
        case 3:
            return ThreeD(static_cast<double>(w / 2), static_cast<double>(h / 2), 0);
        case 4:
            return ThreeD(0, y, 0);
        case 5:
            return ThreeD(x, y, 0);
        default:
            return ThreeD(0, 0, 0);
    }
}

}  // namespace

int CSceneObject::Add(AEGP_SuiteHandler* handler, AEGP_CompH, int64_t, int64_t, float fps,
                      int64_t from, int64_t, int setTiming, int local, int, int64_t inFrame,
                      int64_t outFrame, int64_t, int) {
    // Every suite is acquired before the first host call, so that a missing one cannot leave a
    // stream or a batch open behind it.
    const AEGP_LayerSuite5* layers = handler->LayerSuite5();
    const AEGP_StreamSuite2* streamSuite = handler->StreamSuite2();
    const AEGP_KeyframeSuite3* keyframeSuite = handler->KeyframeSuite3();
    const PF_ANSICallbacksSuite1* ansi = handler->ANSICallbacksSuite1();
    const HostTimeBase base = HostTimeBaseOf(fps);

    if (setTiming) {
        A_Time offset = {0, base.scale};
        if (local && !HostFrameTime(from, base, offset)) return 0;
        if (const A_Err err = layers->AEGP_SetLayerOffset(layer, &offset)) return Refused(err);
        A_Time inPoint;
        A_Time duration;
        // outFrame - inFrame + 1 frames, so that both ends are shown.
        if (!HostFrameTime(static_cast<int64_t>(inFrame) - from, base, inPoint) ||
            !HostFrameTime(static_cast<int64_t>(outFrame) - inFrame + 1, base, duration)) {
            return 0;
        }
        if (const A_Err err = layers->AEGP_SetLayerInPointAndDuration(
                layer, AEGP_LTimeMode_LayerTime, &inPoint, &duration)) {
            return Refused(err);
        }
    }

    const bool rotations = usesRotation != 0;
    const int streamCount = rotations ? int{kNullStreams} : int{kCamStreams};
    const int keyed = rotations ? kNullKeyed : int{kCamStreams};
    const AEGP_LayerStream* which = rotations ? kNullWhich : kCamWhich;

    // After an error the batches begun are ended without their keyframes.
    LayerStreamSet set(streamSuite, keyframeSuite, false);
    bool missing = false;
    for (int i = 0; i < streamCount; ++i) {
        if (const A_Err err = set.Obtain(layer, which[i], &missing)) return Refused(err);
        if (missing) return 1;
    }
    if (const A_Err err = set.StartBatches(0, streamCount, &missing)) return Refused(err);
    if (missing) return 1;

    A_Time time;
    for (int64_t k = 0; k < keyCount; ++k) {
        const tagKeyFrame& key = *keys[k];
        if (!HostFrameTime(key.frame - from, base, time)) return 0;
        if (const A_Err err = set.AddAll(0, keyed, time)) return Refused(err);
        const double x = key.position[0];
        const double y = key.position[1];
        const double z = key.position[2];
        if (const A_Err err = set.Set(kCamPosition, ThreeD(x, -y, z))) return Refused(err);
        if (rotations) {
            A_Err err = set.Set(kNullRotateX, OneD(key.rotation[0]));
            if (err == A_Err_NONE) {
                err = set.Set(kNullRotateY, OneD(-static_cast<double>(key.rotation[1])));
            }
            if (err == A_Err_NONE) err = set.Set(kNullRotateZ, OneD(key.rotation[2]));
            if (err != A_Err_NONE) return Refused(err);
        } else {
            // The point of interest lies distance units ahead along the direction that heading
            // and pitch give, (-sin H cos P, sin P, cos H cos P) in the document's space.
            const double heading = key.rotation[0] * kRadiansPerDegree;
            const double pitch = key.rotation[1] * kRadiansPerDegree;
            const double d = key.distance;
            const double cosPitch = ansi->cos(pitch);
            const AEGP_StreamVal interest =
                ThreeD(x - d * cosPitch * ansi->sin(heading), -(y + d * ansi->sin(pitch)),
                       z + d * cosPitch * ansi->cos(heading));
            A_Err err = set.Set(kCamInterest, interest);
            if (err == A_Err_NONE) err = set.Set(kCamOrientation, ThreeD(0, 0, key.rotation[2]));
            if (err != A_Err_NONE) return Refused(err);
        }
    }
    if (const A_Err err = set.Close(0, keyed)) return Refused(err);
    if (!rotations) return 1;

    // A null or solid keeps the anchor point and orientation of its first keyframe; without
    // keyframes they are set at the layer's time 0.
    time = A_Time{0, base.scale};
    if (keyCount > 0 && !HostFrameTime(keys[0]->frame - from, base, time)) return 0;
    const int64_t w = nullLayer == 1 ? 100 : sizeX;
    const int64_t h = nullLayer == 1 ? 100 : sizeY;
    if (const A_Err err = set.Add(kNullAnchor, time)) return Refused(err);
    set.Set(kNullAnchor, AnchorPoint(anchor, w, h));  // not checked
    if (const A_Err err = set.Close(kNullAnchor, kNullAnchor + 1)) return Refused(err);
    if (const A_Err err = set.Add(kNullOrientation, time)) return Refused(err);
    set.Set(kNullOrientation, ThreeD(0, 0, 0));  // not checked
    if (const A_Err err = set.Close(kNullOrientation, kNullOrientation + 1)) return Refused(err);
    return 1;
}
