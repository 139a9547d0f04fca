// A null's layer: a null layer or a solid of the block's size and colour, made 3D and animated
// by the shared transform.
#include <cmath>
#include <cstdint>

#include "host/PluginMessages.h"
#include "sceneobjects/CNull.h"
#include "sceneobjects/LayerName.h"

namespace {

// A colour component of the document (0 to 1) as a byte, rounded; values outside the range
// (and a component that is no number) are clamped.
A_u_char ColorByte(double component) {
    if (!(component > 0)) return 0;
    if (component >= 1) return 255;
    return static_cast<A_u_char>(std::lround(component * 255));
}

}  // namespace

int CNull::Add(AEGP_SuiteHandler* handler, AEGP_CompH comp, int64_t width, int64_t height,
               float fps, int64_t from, int64_t to, int, int local, int, int64_t, int64_t,
               int64_t version, int pass) {
    if (pass != 0) return 1;

    // Acquired before the first host call (see CSceneObject::Add).
    const AEGP_CompSuite7* comps = handler->CompSuite7();
    const AEGP_LayerSuite5* layers = handler->LayerSuite5();

    layer = nullptr;
    {
        const LayerName layerName(name, karvos_messages::kUnknownNull);
        A_Err err;
        if (nullLayer == 1) {
            err = comps->AEGP_CreateNullInComp(layerName.Text(), comp, nullptr, &layer);
        } else {
            // The block's COLOR, opaque; a solid without one is opaque white.
            solidPixel.alpha = 255;
            solidPixel.red = hasColor ? ColorByte(color[0]) : 255;
            solidPixel.green = hasColor ? ColorByte(color[1]) : 255;
            solidPixel.blue = hasColor ? ColorByte(color[2]) : 255;
            // The host takes the colour as four doubles from 0 to 1.
            const AEGP_ColorVal solidColor = {solidPixel.alpha / 255.0, solidPixel.red / 255.0,
                                              solidPixel.green / 255.0, solidPixel.blue / 255.0};
            err = comps->AEGP_CreateSolidInComp(layerName.Text(), static_cast<A_long>(sizeX),
                                                static_cast<A_long>(sizeY), &solidColor, comp,
                                                nullptr, &layer);
        }
        if (err != A_Err_NONE || layer == nullptr) return Refused(err);
    }
    layers->AEGP_SetLayerFlag(layer, AEGP_LayerFlag_LAYER_IS_3D, true);  // not checked

    return CSceneObject::Add(handler, comp, width, height, fps, from, to, 1, local, 1, showFrom,
                             showTo, version, 0) != 0
               ? 1
               : 0;
}
