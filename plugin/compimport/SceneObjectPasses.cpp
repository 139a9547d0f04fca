#include "compimport/SceneObjectPasses.h"

#include <string>

#include "compimport/CComposition.h"
#include "compimport/CameraLightComp.h"
#include "compimport/tagProjectSettings.h"
#include "host/PluginGlobals.h"
#include "host/PluginMessages.h"
#include "sceneobjects/CCamera.h"
#include "sceneobjects/CLight.h"
#include "sceneobjects/CNull.h"
#include "sceneobjects/Marker2.h"

namespace {

// The word the user knows the object by.
const char* KindWord(const CSceneObject& object) {
    if (dynamic_cast<const CCamera*>(&object) != nullptr) return karvos_messages::kCameraWord;
    if (dynamic_cast<const CLight*>(&object) != nullptr) return karvos_messages::kLightWord;
    if (dynamic_cast<const CNull*>(&object) != nullptr) {
        return object.nullLayer == 1 ? karvos_messages::kNullWord : karvos_messages::kSolidWord;
    }
    if (dynamic_cast<const Marker2*>(&object) != nullptr) return karvos_messages::kMarkerWord;
    return karvos_messages::kObjectWord;
}

// The object's name in 8 bits for a message: each character up to U+00FF as its byte (the
// name came from the document's bytes), any other as "?"; without a name, the one its layer
// was given.
std::string ShownName(const CSceneObject& object) {
    if (object.name == nullptr) {
        if (dynamic_cast<const CCamera*>(&object) != nullptr)
            return karvos_messages::kUnknownCamera;
        if (dynamic_cast<const CLight*>(&object) != nullptr) return karvos_messages::kUnknownLight;
        if (dynamic_cast<const CNull*>(&object) != nullptr) return karvos_messages::kUnknownNull;
    }
    std::string text;
    for (const A_UTF16Char* unit = object.name; unit != nullptr && *unit != 0; ++unit) {
        text += *unit <= 0xFF ? static_cast<char>(*unit) : '?';
    }
    return text;
}

// Both passes over the objects, last to first; only markers unless allKinds. An object the
// host refuses is noted for the message after the build, and the others are still built.
void OfferObjects(AEGP_SuiteHandler* handler, tagProjectSettings* model, AEGP_CompH target,
                  bool allKinds) {
    const int setTiming = model->from != 0 || model->to != 0 ? 1 : 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (CSceneObject* object = model->sceneObjects.Last(); object != nullptr;
             object = model->sceneObjects.Prev(object)) {
            if (!allKinds && object->isMarker != 1) continue;
            object->hostError = A_Err_NONE;
            const int built = object->Add(handler, target, model->resolutionX, model->resolutionY,
                                          model->fps, model->from, model->to, setTiming,
                                          model->local, 0, 0, 0, model->version, pass);
            if (built == 0) {
                model->notices.ObjectRefused(object, KindWord(*object), ShownName(*object),
                                             object->hostError);
            }
        }
    }
}

}  // namespace

A_Err AddSceneObjects(AEGP_SuiteHandler* handler, tagProjectSettings* model) {
    if (version55 == 0 || model->compositions.count == 0) {
        return A_Err_NONE;
    }
    model->notices.SetObjectCount(model->sceneObjects.count);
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
