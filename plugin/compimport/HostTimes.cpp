#include "compimport/HostTimes.h"

#include <cstdint>

#include "compimport/tagProjectSettings.h"
#include "sceneobjects/Marker2.h"

namespace {

constexpr int64_t kTicksPerFrame = 100;

bool FitsLong(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

// A frame count times 100, as the host's times carry it.
bool FrameFits(int64_t frame) {
    return frame >= INT32_MIN / kTicksPerFrame && frame <= INT32_MAX / kTicksPerFrame;
}

bool SceneObjectFits(const CSceneObject& object) {
    if (!FrameFits(object.showFrom) || !FrameFits(object.showTo)) return false;
    for (int64_t i = 0; i < object.keyCount; ++i) {
        if (!FrameFits(object.keys[i]->frame)) return false;
    }
    const Marker2* marker = dynamic_cast<const Marker2*>(&object);
    return marker == nullptr || FrameFits(marker->markerFrame);
}

}  // namespace

A_Ratio PixelAspectRatio(const tagProjectSettings& model) {
    const float scaled = model.aspect * 100.0f;
    return {static_cast<A_long>(scaled), 100};
}

A_Time CompositionDuration(const tagProjectSettings& model) {
    const A_long wholeFps = static_cast<A_long>(model.fps);
    return {static_cast<A_long>(model.range * kTicksPerFrame),
            static_cast<A_u_long>(wholeFps * kTicksPerFrame)};
}

A_Ratio CompositionFrameRate(const tagProjectSettings& model) {
    return {static_cast<A_long>(TimeScale(model)), 100};
}

A_u_long TimeScale(const tagProjectSettings& model) {
    const float scaled = model.fps * 100.0f;
    return static_cast<A_u_long>(static_cast<A_long>(scaled));
}

A_Time FootageDuration(const tagProjectSettings& model) {
    return {static_cast<A_long>((model.to - model.from) * kTicksPerFrame + kTicksPerFrame),
            TimeScale(model)};
}

A_Time LayerOffset(const tagProjectSettings& model) {
    return {model.local ? static_cast<A_long>(model.from * kTicksPerFrame) : 0, TimeScale(model)};
}

A_Time LayerInPoint(const tagProjectSettings& model) { return {0, TimeScale(model)}; }

int HostTimesFit(const tagProjectSettings& model) {
    // The reader only accepts an FPS of at least 1, so the scale is never 0; a huge FPS
    // becomes infinite in single precision and fails here too.
    const double scaledFps = static_cast<double>(model.fps * 100.0f);
    if (!(scaledFps < 2147483648.0)) return 0;
    if (!FrameFits(model.from) || !FrameFits(model.to) || !FrameFits(model.range)) return 0;
    if (!FitsLong((model.to - model.from) * kTicksPerFrame + kTicksPerFrame)) return 0;
    for (const CSceneObject* object = model.sceneObjects.First(); object != nullptr;
         object = model.sceneObjects.Next(object)) {
        if (!SceneObjectFits(*object)) return 0;
    }
    return 1;
}
