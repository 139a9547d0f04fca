// A composition block as host objects: its folder, its composition, its layer inside the
// enclosing composition, and its children.
#include "compimport/CComposition.h"
#include "compimport/CFileItem.h"
#include "compimport/HostTimes.h"
#include "compimport/ImportMessages.h"
#include "compimport/tagProjectSettings.h"
#include "host/AEGP_SuiteHandler.h"
#include "host/PluginMessages.h"

namespace {

PF_TransferMode TransferModeOf(int32_t blendMode) {
    switch (blendMode) {
        case 1:
            return PF_Xfer_ADD;
        case 2:
            return PF_Xfer_MULTIPLY;
        default:
            return PF_Xfer_IN_FRONT;
    }
}

// Only the mode changes; flags and track matte stay as the host has them.
A_Err SetTransferMode(AEGP_SuiteHandler* handler, AEGP_LayerH layer, int32_t blendMode) {
    const AEGP_LayerSuite5* layers = handler->LayerSuite5();
    AEGP_LayerTransferMode mode = {};
    A_Err err = layers->AEGP_GetLayerTransferMode(layer, &mode);
    if (err != A_Err_NONE) return err;
    mode.mode = TransferModeOf(blendMode);
    return layers->AEGP_SetLayerTransferMode(layer, &mode);
}

// A file entry as a footage item in folder and a layer of comp. *stop is set when the host
// will not take the footage as a layer.
A_Err BuildFileChild(AEGP_SuiteHandler* handler, CFileItem* file, AEGP_ItemH folder,
                     AEGP_CompH comp, tagProjectSettings* model, bool* stop) {
    const AEGP_LayerSuite5* layers = handler->LayerSuite5();
    AEGP_ItemH item = nullptr;
    A_Err err = file->CreateFootageItem(handler, folder, model, &item);
    if (err != A_Err_NONE) return err;
    A_Boolean valid = 0;
    err = layers->AEGP_IsAddLayerValid(item, comp, &valid);
    if (err != A_Err_NONE) return err;
    if (!valid) {
        *stop = true;
        return A_Err_NONE;
    }
    AEGP_LayerH layer = nullptr;
    err = layers->AEGP_AddLayer(item, comp, &layer);
    if (err != A_Err_NONE) return err;
    err = SetTransferMode(handler, layer, file->blendMode);
    if (err != A_Err_NONE) return err;
    err = file->InterpretFootage(handler, item, model, file->name);
    if (err != A_Err_NONE) return err;
    const A_Time offset = LayerOffset(*model);
    err = layers->AEGP_SetLayerOffset(layer, &offset);
    if (err != A_Err_NONE) return err;
    const A_Time inPoint = LayerInPoint(*model);
    const A_Time duration = FootageDuration(*model);
    return layers->AEGP_SetLayerInPointAndDuration(layer, AEGP_LTimeMode_LayerTime, &inPoint,
                                                   &duration);
}

A_Err BuildComposition(AEGP_SuiteHandler* handler, CComposition* self, AEGP_ItemH folder,
                       tagProjectSettings* model) {
    self->parentFolder = folder;
    AEGP_ItemH ownFolder = nullptr;
    A_Err err = handler->ItemSuite8()->AEGP_CreateNewFolder(self->name, folder, &ownFolder);
    if (err != A_Err_NONE) return err;

    const AEGP_CompSuite7* comps = handler->CompSuite7();
    const A_Ratio aspect = PixelAspectRatio(*model);
    const A_Time duration = CompositionDuration(*model);
    const A_Ratio frameRate = CompositionFrameRate(*model);
    AEGP_CompH comp = nullptr;
    err = comps->AEGP_CreateComp(ownFolder, self->name, static_cast<A_long>(model->resolutionX),
                                 static_cast<A_long>(model->resolutionY), &aspect, &duration,
                                 &frameRate, &comp);
    if (err != A_Err_NONE) return err;
    self->compH = comp;

    AEGP_ItemH item = nullptr;
    err = comps->AEGP_GetItemFromComp(self->compH, &item);
    if (err != A_Err_NONE) return err;
    if (model->firstCompFolder == nullptr) {
        model->firstCompFolder = ownFolder;
        model->firstCompItem = item;
    }

    if (self->parent != nullptr) {
        const AEGP_LayerSuite5* layers = handler->LayerSuite5();
        // Asked because the host expects it before a layer is added; a nested composition is
        // added whatever it answers.
        A_Boolean valid = 0;
        err = layers->AEGP_IsAddLayerValid(item, self->parent->compH, &valid);
        if (err != A_Err_NONE) return err;
        AEGP_LayerH layer = nullptr;
        err = layers->AEGP_AddLayer(item, self->parent->compH, &layer);
        if (err != A_Err_NONE) return err;
        err = SetTransferMode(handler, layer, self->blendMode);
        if (err != A_Err_NONE) return err;
    }

    // Each new layer goes on top, so building from the last child to the first leaves the
    // layers in document order.
    for (CCompoChild* child = self->children.Last(); child != nullptr;
         child = self->children.Prev(child)) {
        if (CComposition* nested = child->Composition()) {
            err = nested->CreateComposition(handler, ownFolder, model);
            if (err != A_Err_NONE) return err;
        } else if (CFileItem* file = child->File()) {
            bool stop = false;
            err = BuildFileChild(handler, file, ownFolder, self->compH, model, &stop);
            if (err != A_Err_NONE || stop) return err;
        }
    }
    return A_Err_NONE;
}

}  // namespace

A_Err CComposition::CreateComposition(AEGP_SuiteHandler* handler, AEGP_ItemH folder,
                                      tagProjectSettings* model) {
    const A_Err err = BuildComposition(handler, this, folder, model);
    if (err != A_Err_NONE) {
        // Shown once, by the innermost composition that failed: the enclosing ones fail
        // with it and say nothing more.
        model->notices.ShowFailure(handler, karvos_messages::kCreateCompError);
    }
    return err;
}
