/*
 * Builds a square-pixel composition, nests it as a layer of the first composition and scales that
 * layer by the document's pixel aspect. The folder and the item of the first composition come from
 * the model, so BuildComposition must have filled them before this runs. The new composition is
 * handed back as soon as it exists: a later failure leaves it in the project with *comp set, and
 * *added tells whether it became a layer.
 */
#include "compimport/CameraLightComp.h"

#include <cstdint>
#include <memory>

#include "compimport/HostTimes.h"
#include "compimport/tagProjectSettings.h"
#include "files/TextConvert.h"
#include "host/PluginGlobals.h"
#include "host/PluginMessages.h"

namespace {

// The document's height in square pixels. A value beyond the host's range is held at its
// bound rather than converted undefined.
A_long SquarePixelHeight(const tagProjectSettings& model) {
    // 576 lines at an aspect of 1.5 become 384; a fraction is cut off by the conversion below.
    const float height = static_cast<float>(model.resolutionY) / model.aspect;
    // Written as a negated "less than" so that a NaN, such as 0 lines over an aspect of 0, also
    // takes this exit.
    if (!(height < 2147483648.0f)) return INT32_MAX;
    return static_cast<A_long>(height);
}

}  // namespace

A_Err CreateCameraLightComp(AEGP_SuiteHandler* handler, tagProjectSettings* model, AEGP_CompH* comp,
                            bool* added) {
    *added = false;
    const AEGP_CompSuite7* comps = handler->CompSuite7();
    const AEGP_LayerSuite5* layers = handler->LayerSuite5();

    const std::unique_ptr<A_UTF16Char[]> name(ConvertString(karvos_messages::kCameraLightComp));
    const A_Ratio square = {100, 100};
    const A_Time duration = CompositionDuration(*model);
    const A_Ratio frameRate = CompositionFrameRate(*model);
    AEGP_CompH newComp = nullptr;
    A_Err err = comps->AEGP_CreateComp(
        model->firstCompFolder, name.get(), static_cast<A_long>(model->resolutionX),
        SquarePixelHeight(*model), &square, &duration, &frameRate, &newComp);
    if (err != A_Err_NONE) return err;
    *comp = newComp;

    AEGP_ItemH item = nullptr;
    err = comps->AEGP_GetItemFromComp(newComp, &item);
    if (err != A_Err_NONE) return err;
    AEGP_CompH firstComp = nullptr;
    err = comps->AEGP_GetCompFromItem(model->firstCompItem, &firstComp);
    if (err != A_Err_NONE) return err;

    A_Boolean valid = 0;
    err = layers->AEGP_IsAddLayerValid(item, firstComp, &valid);
    // A refusal returns A_Err_NONE, so the caller has to look at *added as well as at the code.
    if (err != A_Err_NONE || !valid) return err;
    AEGP_LayerH layer = nullptr;
    err = layers->AEGP_AddLayer(item, firstComp, &layer);
    if (err != A_Err_NONE) return err;
    *added = true;

    // Scaled by the pixel aspect so that the square-pixel layers line up with the footage.
    const AEGP_StreamSuite2* streams = handler->StreamSuite2();
    AEGP_StreamRefH scale = nullptr;
    err = streams->AEGP_GetNewLayerStream(g_PluginID, layer, AEGP_LayerStream_SCALE, &scale);
    if (err != A_Err_NONE) return err;
    AEGP_StreamValue value = {};
    value.streamH = scale;
    // The stream counts in percent: an aspect of 1.5 gives 150, which brings a height of 384 back
    // to 576.
    value.val.three_d.x = static_cast<double>(model->aspect) * 100.0;
    value.val.three_d.y = value.val.three_d.x;
    value.val.three_d.z = 0.0;
    streams->AEGP_SetStreamValue(g_PluginID, scale, &value);
    streams->AEGP_DisposeStream(scale);
    return A_Err_NONE;
}
