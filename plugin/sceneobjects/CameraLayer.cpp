// A camera's layers: one camera layer per segment of its keyframes, each carrying the whole
// animation of the camera and a zoom track computed from the field of view.
#include <cmath>
#include <cstdint>

#include "host/PluginMessages.h"
#include "sceneobjects/CCamera.h"
#include "sceneobjects/LayerName.h"
#include "sceneobjects/LayerStreamSet.h"
#include "sceneobjects/ObjectTimes.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// The distance at which a horizontal field of view of angle degrees spans width pixels.
double Zoom(int64_t width, float angle) {
    return (width * 0.5) / std::tan(angle * kRadiansPerDegree * 0.5);
}

}  // namespace

int CCamera::Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, int64_t width, int64_t height,
                 float fps, int64_t from, int64_t to, int, int local, int, int64_t, int64_t,
                 int64_t version, int pass) {
    // A camera without keyframes has no segment and builds nothing.
    if (keyCount == 0) return 1;

    // Acquired before the first host call (see CSceneObject::Add).
    const AEGP_CompSuite7* comps = handler->CompSuite7();
    const AEGP_LayerSuite5* layers = handler->LayerSuite5();
    const AEGP_StreamSuite2* streamSuite = handler->StreamSuite2();
    const AEGP_KeyframeSuite3* keyframeSuite = handler->KeyframeSuite3();
    const HostTimeBase base = HostTimeBaseOf(fps);
    const LayerName layerName(name, karvos_messages::kUnknownCamera);
    const A_FloatPoint center = {static_cast<double>(width / 2), static_cast<double>(height / 2)};

    int result = 0;
    bool anyInPass = false;
    // A segment runs from a keyframe to the last one before the tag changes; the segment that
    // ends with the camera's last keyframe lasts to the frame to.
    for (int64_t first = 0; first < keyCount;) {
        const int64_t tag = keys[first]->segment;
        int64_t end = first + 1;
        while (end < keyCount && keys[end]->segment == tag) ++end;
        const int64_t firstFrame = keys[first]->frame;
        const int64_t lastFrame = end == keyCount ? to : keys[end - 1]->frame;
        first = end;
        // Tag 0 is built in the first pass, every other tag in the second.
        if ((tag == 0) != (pass == 0)) continue;
        anyInPass = true;

        layer = nullptr;
        const A_Err err = comps->AEGP_CreateCameraInComp(layerName.Text(), center, comp, &layer);
        if (err != A_Err_NONE || layer == nullptr) {
            hostError = err;
            return result;
        }
        // The camera is aimed through its point of interest, which it follows only as a
        // two-node camera; a new camera layer is not one.
        layers->AEGP_SetLayerFlag(layer, AEGP_LayerFlag_LOOK_AT_POI, true);  // not checked
        if (!CSceneObject::Add(handler, comp, width, height, fps, from, to, 1, local, 0, firstFrame,
                               lastFrame, version, 0)) {
            return result;
        }

        // Keyframes the host took before an error stay: the batch is ended adding them.
        LayerStreamSet zoom(streamSuite, keyframeSuite, true);
        bool missing = false;
        if (const A_Err zoomErr = zoom.Obtain(layer, AEGP_LayerStream_ZOOM, &missing)) {
            hostError = zoomErr;
            return result;
        }
        if (missing) return result;
        if (const A_Err batchErr = zoom.StartBatches(0, 1, &missing)) {
            hostError = batchErr;
            return result;
        }
        if (missing) return result;
        A_Time time;
        AEGP_StreamVal value;
        for (int64_t k = 0; k < keyCount; ++k) {
            const tagKeyFrame& key = *keys[k];
            value.one_d = Zoom(width, key.angle);
            if (!HostFrameTime(key.frame - from, base, time)) return result;
            A_Err keyErr = zoom.Add(0, time);
            if (keyErr == A_Err_NONE) keyErr = zoom.Set(0, value);
            if (keyErr != A_Err_NONE) {
                hostError = keyErr;
                return result;
            }
        }
        if (const A_Err endErr = zoom.EndBatches(0, 1)) {
            hostError = endErr;
            return result;
        }
        result = 1;
        if (zoom.Dispose(0, 1) != A_Err_NONE) return result;
    }
    return anyInPass ? result : 1;
}
