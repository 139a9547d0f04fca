#include "compimport/HostTimes.h"

#include <cstdint>

#include "compimport/tagProjectSettings.h"
#include "sceneobjects/Marker2.h"
#include "sceneobjects/ObjectTimes.h"

namespace {

bool FrameFits(int64_t frame, const HostTimeBase& base) {
    A_Time unused;
    return HostFrameTime(frame, base, unused);
}

bool SceneObjectFits(const CSceneObject& object, const HostTimeBase& base) {
    if (!FrameFits(object.showFrom, base) || !FrameFits(object.showTo, base)) return false;
    for (int64_t i = 0; i < object.keyCount; ++i) {
        if (!FrameFits(object.keys[i]->frame, base)) return false;
    }
    const Marker2* marker = dynamic_cast<const Marker2*>(&object);
    return marker == nullptr || FrameFits(marker->markerFrame, base);
}

// A number of frames as a host time; the frames were checked by HostTimesFit before anything
// is built.
A_Time Frames(int64_t frames, const HostTimeBase& base) {
    A_Time time = {0, base.scale};
    HostFrameTime(frames, base, time);
    return time;
}

}  // namespace

A_Ratio PixelAspectRatio(const tagProjectSettings& model) {
    const float scaled = model.aspect * 100.0f;
    return {static_cast<A_long>(scaled), 100};
}

A_Time CompositionDuration(const tagProjectSettings& model) {
    return Frames(model.range, HostTimeBaseOf(model.fps));
}

A_Ratio CompositionFrameRate(const tagProjectSettings& model) {
    const HostTimeBase base = HostTimeBaseOf(model.fps);
    return {static_cast<A_long>(base.scale), static_cast<A_u_long>(base.factor)};
}

A_u_long TimeScale(const tagProjectSettings& model) { return HostTimeBaseOf(model.fps).scale; }

A_Time FootageDuration(const tagProjectSettings& model) {
    return Frames(model.to - model.from + 1, HostTimeBaseOf(model.fps));
}

A_Time LayerOffset(const tagProjectSettings& model) {
    return Frames(model.local ? model.from : 0, HostTimeBaseOf(model.fps));
}

A_Time LayerInPoint(const tagProjectSettings& model) {
    return Frames(0, HostTimeBaseOf(model.fps));
}

int HostTimesFit(const tagProjectSettings& model) {
    // The reader only accepts an FPS of at least 1, so a scale of 0 means a rate too large for
    // the host's records (also one that is infinite in single precision).
    const HostTimeBase base = HostTimeBaseOf(model.fps);
    if (base.scale == 0) return 0;
    if (!FrameFits(model.from, base) || !FrameFits(model.to, base) ||
        !FrameFits(model.range, base)) {
        return 0;
    }
    if (!FrameFits(model.to - model.from + 1, base)) return 0;
    for (const CSceneObject* object = model.sceneObjects.First(); object != nullptr;
         object = model.sceneObjects.Next(object)) {
        if (!SceneObjectFits(*object, base)) return 0;
    }
    return 1;
}
