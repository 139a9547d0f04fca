// A light's layer: the shared transform, the host light type, colour, intensity, shadow
// darkness and (spot lights only) cone angle, constant or keyframed by document version, and
// shadow casting.
#include <cstdint>
#include <iterator>

#include "host/PluginMessages.h"
#include "sceneobjects/CLight.h"
#include "sceneobjects/LayerName.h"
#include "sceneobjects/LayerStreamSet.h"
#include "sceneobjects/ObjectTimes.h"

namespace {

// By lightType: "OMNI", "SPOT", "PAR", "PSPOT", "TUBE", "AREA".
const AEGP_LightType kHostLightTypes[] = {AEGP_LightType_POINT,    AEGP_LightType_SPOT,
                                          AEGP_LightType_PARALLEL, AEGP_LightType_PARALLEL,
                                          AEGP_LightType_POINT,    AEGP_LightType_POINT};
constexpr int32_t kSpot = 1;

// The settings streams in the order they are obtained, batched, keyed, ended and disposed.
enum { kColor, kIntensity, kShadowDarkness, kConeAngle };
const AEGP_LayerStream kSettingStreams[] = {AEGP_LayerStream_COLOR, AEGP_LayerStream_INTENSITY,
                                            AEGP_LayerStream_SHADOW_DARKNESS,
                                            AEGP_LayerStream_CONE_ANGLE};

AEGP_StreamVal Color(const float rgb[3]) {
    AEGP_StreamVal val;
    val.color = AEGP_ColorVal{1, rgb[0], rgb[1], rgb[2]};
    return val;
}

// A factor of the document as the host's percentage, multiplied in single precision.
AEGP_StreamVal Percent(float factor) {
    AEGP_StreamVal val;
    val.one_d = factor * 100.0f;
    return val;
}

AEGP_StreamVal Degrees(float angle) {
    AEGP_StreamVal val;
    val.one_d = angle;
    return val;
}

}  // namespace

int CLight::Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, int64_t width, int64_t height,
                float fps, int64_t from, int64_t to, int, int local, int, int64_t, int64_t,
                int64_t version, int pass) {
    if (pass != 0) return 1;

    // Acquired before the first host call (see CSceneObject::Add).
    const AEGP_CompSuite7* comps = handler->CompSuite7();
    const AEGP_LayerSuite5* layers = handler->LayerSuite5();
    const AEGP_LightSuite2* lights = handler->LightSuite2();
    const AEGP_StreamSuite2* streamSuite = handler->StreamSuite2();
    const AEGP_KeyframeSuite3* keyframeSuite = handler->KeyframeSuite3();

    layer = nullptr;
    {
        const LayerName layerName(name, karvos_messages::kUnknownLight);
        const A_FloatPoint center = {static_cast<double>(width / 2),
                                     static_cast<double>(height / 2)};
        const A_Err err = comps->AEGP_CreateLightInComp(layerName.Text(), center, comp, &layer);
        if (err != A_Err_NONE || layer == nullptr) return Refused(err);
    }
    const bool known =
        lightType >= 0 && lightType < static_cast<int32_t>(std::size(kHostLightTypes));
    const AEGP_LightType hostType =
        known ? kHostLightTypes[lightType] : static_cast<AEGP_LightType>(AEGP_LightType_POINT);
    // Spot and parallel lights shine where their point of interest lies only when they orient
    // towards it; a new light layer does not. A point light has no direction.
    if (hostType != AEGP_LightType_POINT) {
        layers->AEGP_SetLayerFlag(layer, AEGP_LayerFlag_LOOK_AT_POI, true);  // not checked
    }
    if (!CSceneObject::Add(handler, comp, width, height, fps, from, to, 1, local, 0, showFrom,
                           showTo, version, 0)) {
        return 0;
    }

    // From here on the light counts as added: a later error ends with what was set so far.
    lights->AEGP_SetLightType(layer, hostType);

    const bool spot = lightType == kSpot;
    const int settings = spot ? kConeAngle + 1 : kConeAngle;
    // Keyframes the host took before an error stay: batches are ended adding them.
    LayerStreamSet set(streamSuite, keyframeSuite, true);
    bool missing = false;
    for (int i = 0; i < settings; ++i) {
        if (set.Obtain(layer, kSettingStreams[i], &missing) != A_Err_NONE || missing) return 1;
        if (version != 1) continue;
        AEGP_StreamVal value;
        switch (i) {
            case kColor:
                value = Color(lightColor);
                break;
            case kIntensity:
                value = Percent(intensity);
                break;
            case kShadowDarkness:
                value = Percent(shadowDensity);
                break;
            default:
                value = Degrees(coneAngle);
                break;
        }
        if (set.SetValue(i, value) != A_Err_NONE) return 1;
    }

    if (version >= 2) {
        if (set.StartBatches(0, settings, &missing) != A_Err_NONE || missing) return 1;
        const HostTimeBase base = HostTimeBaseOf(fps);
        A_Time time;
        for (int64_t k = 0; k < keyCount; ++k) {
            const tagKeyFrame& key = *keys[k];
            if (!HostFrameTime(key.frame - from, base, time)) break;
            if (set.Add(kColor, time) != A_Err_NONE ||
                set.Set(kColor, Color(key.color)) != A_Err_NONE ||
                set.Add(kIntensity, time) != A_Err_NONE ||
                set.Set(kIntensity, Percent(key.intensity)) != A_Err_NONE ||
                set.Add(kShadowDarkness, time) != A_Err_NONE ||
                set.Set(kShadowDarkness, Percent(key.shadowDarkness)) != A_Err_NONE ||
                (spot && (set.Add(kConeAngle, time) != A_Err_NONE ||
                          set.Set(kConeAngle, Degrees(key.angle)) != A_Err_NONE))) {
                break;
            }
        }
        if (set.EndBatches(0, settings) != A_Err_NONE) return 1;
    }
    if (set.Dispose(0, settings) != A_Err_NONE) return 1;

    const int casts = settings;
    if (set.Obtain(layer, AEGP_LayerStream_CASTS_SHADOWS, &missing) != A_Err_NONE || missing) {
        return 1;
    }
    AEGP_StreamVal shadows;
    shadows.one_d = shadowType != 0 ? 1 : 0;
    if (set.SetValue(casts, shadows) != A_Err_NONE) return 1;
    set.Dispose(casts, casts + 1);
    return 1;
}
