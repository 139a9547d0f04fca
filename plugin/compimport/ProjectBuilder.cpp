#include "compimport/ProjectBuilder.h"

#include <memory>

#include "compimport/CComposition.h"
#include "compimport/CFileItem.h"
#include "compimport/SceneObjectPasses.h"
#include "compimport/tagProjectSettings.h"
#include "files/TextConvert.h"
#include "host/PluginGlobals.h"
#include "host/PluginMessages.h"

namespace {

// The suite is only looked at, never used: its presence tells a host that can take a
// composition import.
A_Err CheckAdvAppSuite() {
    const void* suite = nullptr;
    const A_Err err = g_pBasicSuite->AcquireSuite(kPFAdvAppSuite, kPFAdvAppSuiteVersion1, &suite);
    if (err != A_Err_NONE) return err;
    if (suite == nullptr) return PF_Err_BAD_CALLBACK_PARAM;  // the missing-suite code
    return g_pBasicSuite->ReleaseSuite(kPFAdvAppSuite, kPFAdvAppSuiteVersion1);
}

// The special passes in the folder "Special Passes" of the root, made before the first one.
// A folder the host refuses leaves every pass out and comes back in *folderErr; a pass that
// fails comes back as the result.
A_Err ImportSpecialPasses(AEGP_SuiteHandler* handler, AEGP_ItemH root, tagProjectSettings* model,
                          A_Err* folderErr) {
    AEGP_ItemH folder = nullptr;
    bool haveFolder = false;
    for (CCompoChild* node = model->files.First(); node != nullptr;
         node = model->files.Next(node)) {
        CFileItem* file = node->File();
        if (file == nullptr || file->name == nullptr) continue;
        if (!haveFolder) {
            const std::unique_ptr<A_UTF16Char[]> name(
                ConvertString(karvos_messages::kSpecialPassesFolder));
            const A_Err err =
                handler->ItemSuite8()->AEGP_CreateNewFolder(name.get(), root, &folder);
            if (err != A_Err_NONE) {
                *folderErr = err;
                return A_Err_NONE;
            }
            haveFolder = true;
        }
        AEGP_ItemH item = nullptr;
        A_Err err = file->CreateFootageItem(handler, folder, model, &item);
        if (err != A_Err_NONE) return err;
        err = file->InterpretFootage(handler, item, model, file->name);
        if (err != A_Err_NONE) return err;
    }
    return A_Err_NONE;
}

// The folder the host named for the import. No item, or one the host says is no folder,
// leaves the import at the root; a host that cannot say what the item is is taken at its word.
AEGP_ItemH ImportFolder(AEGP_SuiteHandler* handler, AEGP_ItemH destination, AEGP_ItemH root) {
    if (destination == nullptr) return root;
    const AEGP_ItemSuite8* items = handler->ItemSuite8();
    AEGP_ItemType type = AEGP_ItemType_FOLDER;
    if (items->AEGP_GetItemType != nullptr &&
        items->AEGP_GetItemType(destination, &type) == A_Err_NONE && type != AEGP_ItemType_FOLDER) {
        return root;
    }
    return destination;
}

A_Err BuildInUndoGroup(AEGP_SuiteHandler* handler, tagProjectSettings* model,
                       AEGP_ItemH destination) {
    const AEGP_ProjSuite5* projects = handler->ProjSuite5();
    AEGP_ProjectH project = nullptr;
    A_Err err = projects->AEGP_GetProjectByIndex(0, &project);
    if (err != A_Err_NONE) return err;
    AEGP_ItemH projectRoot = nullptr;
    err = projects->AEGP_GetProjectRootFolder(project, &projectRoot);
    if (err != A_Err_NONE) return err;
    const AEGP_ItemH root = ImportFolder(handler, destination, projectRoot);

    // A composition that fails has shown its message; the later ones are not built, and the
    // import goes on with what there is.
    for (CCompoChild* node = model->compositions.First(); node != nullptr;
         node = model->compositions.Next(node)) {
        CComposition* composition = node->Composition();
        if (composition != nullptr && composition->CreateComposition(handler, root, model) != 0) {
            break;
        }
    }
    model->notices.FailureHandled();

    A_Err folderErr = A_Err_NONE;
    err = ImportSpecialPasses(handler, root, model, &folderErr);
    if (err != A_Err_NONE) return err;
    err = AddSceneObjects(handler, model);
    // The refused folder is the first failure of the import and is what the host hears of.
    return folderErr != A_Err_NONE ? folderErr : err;
}

}  // namespace

A_Err BuildProject(AEGP_SuiteHandler* handler, tagProjectSettings* model, AEGP_ItemH destination) {
    A_Err err = CheckAdvAppSuite();
    if (err != A_Err_NONE) return err;
    const AEGP_UtilitySuite3* utility = handler->UtilitySuite3();
    err = utility->AEGP_StartUndoGroup(karvos_messages::kUndoGroupName);
    if (err != A_Err_NONE) return err;
    try {
        err = BuildInUndoGroup(handler, model, destination);
    } catch (...) {
        utility->AEGP_EndUndoGroup();
        throw;
    }
    utility->AEGP_EndUndoGroup();
    return err;
}
