#include "compimport/SceneObjectPasses.h"

#include "compimport/CComposition.h"
#include "compimport/CameraLightComp.h"
#include "compimport/tagProjectSettings.h"
#include "host/PluginGlobals.h"

namespace {

// Both passes over the objects, last to first; only markers unless allKinds.
void OfferObjects(AEGP_SuiteHandler* handler, tagProjectSettings* model, AEGP_CompH target,
                  bool allKinds) {
    const int setTiming = model->from != 0 || model->to != 0 ? 1 : 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (CSceneObject* object = model->sceneObjects.Last(); object != nullptr;
             object = model->sceneObjects.Prev(object)) {
            if (!allKinds && object->isMarker != 1) continue;
            const int built = object->Add(handler, target, model->resolutionX, model->resolutionY,
                                          model->fps, model->from, model->to, setTiming,
                                          model->local, 0, 0, 0, model->version, pass);
            if (built == 0) return;
        }
    }
}

}  // namespace

A_Err AddSceneObjects(AEGP_SuiteHandler* handler, tagProjectSettings* model) {
    if (version55 == 0 || model->compositions.count == 0) {
        return A_Err_NONE;
    }
    int position = 0;
    for (CCompoChild* node = model->compositions.First(); node != nullptr;
         node = model->compositions.Next(node), ++position) {
        CComposition* composition = node->Composition();
        if (composition == nullptr || composition->compH == nullptr) continue;
        AEGP_CompH target = composition->compH;
        if (position == 0 && model->sceneObjects.count > 0 && model->aspect != 1.0f &&
            model->firstCompFolder != nullptr && model->firstCompItem != nullptr) {
            bool added = false;
            const A_Err err = CreateCameraLightComp(handler, model, &target, &added);
            if (err != A_Err_NONE || !added) return err;
        }
        OfferObjects(handler, model, target, position == 0);
    }
    return A_Err_NONE;
}
