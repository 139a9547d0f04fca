// Footage items of file entries and special passes, and their interpretation.
#include <memory>
#include <string>
#include <vector>

#include "compimport/CFileItem.h"
#include "compimport/DocumentPaths.h"
#include "compimport/FootageProbe.h"
#include "compimport/HostTimes.h"
#include "compimport/ImportMessages.h"
#include "compimport/tagProjectSettings.h"
#include "files/FileCheck.h"
#include "files/TextConvert.h"
#include "host/AEGP_SuiteHandler.h"
#include "host/PluginGlobals.h"
#include "host/PluginMessages.h"

namespace {

// A placeholder now in the project: its line in the host's debug log, and its file among those
// named after the build.
void TellPlaceholder(AEGP_SuiteHandler* handler, const CFileItem& file, tagProjectSettings* model) {
    char placeholder[kPlaceholderNameBytes + 1];
    PlaceholderName(file.name, placeholder);
    // A special pass can leave the name null, and a std::string must not be built from a null
    // pointer.
    const std::string name = file.name != nullptr ? file.name : "";
    const size_t start = WrittenNameStart(name);
    const std::string fileName = start == std::string::npos ? name : name.substr(start);
    std::vector<std::string> tried = file.pathsTried;
    // The list has to end with the name in use; it is appended only when it is not already last,
    // so no path is told twice in a row.
    if (tried.empty() || tried.back() != name) tried.push_back(name);
    const std::string written = file.writtenName.empty() ? name : file.writtenName;
    model->notices.Placeholder(handler, placeholder, fileName, written, tried);
}

}  // namespace

// Works in two steps: the file check decides whether the footage is made from the file or as a
// placeholder, then the footage is added to the project, which is what fills *item. BuildFileChild
// needs that item for the layer and for InterpretFootage.
A_Err CFileItem::CreateFootageItem(AEGP_SuiteHandler* handler, AEGP_ItemH folder,
                                   tagProjectSettings* model, AEGP_ItemH* item) {
    const AEGP_FootageSuite5* footageSuite = handler->FootageSuite5();
    AEGP_FootageH footage = nullptr;
    A_Err err = A_Err_NONE;
    const FileCheck check = CheckFile(name);
    if (check.presence == FilePresence::kPresent) {
        // A file that is there but gave an error is reported and still handed to the host, whose
        // own result then decides.
        if (check.error != 0) {
            ReportFootageProblem(handler, &model->notices, karvos_messages::kFootageNotOpened, name,
                                 check.error);
        }
        const std::unique_ptr<A_UTF16Char[]> path(ConvertString(name));
        AEGP_FootageLayerKey layerKey = {};
        // The id stays at -1 because the layer is chosen by its index, the entry's first number.
        layerKey.layer_idL = -1;
        layerKey.layer_indexL = static_cast<A_long>(layerIndex);
        layerKey.layer_draw_style = AEGP_LayerDrawStyle_DOCUMENT_BOUNDS;
        AEGP_FileSequenceImportOptions sequence = {};
        // A sequence of one frame is imported as that frame alone.
        sequence.all_in_folderB = model->from != model->to ? 1 : 0;
        sequence.force_alphabeticalB = 0;
        // With -1 at both ends no frame range is imposed on the sequence.
        sequence.start_frameL = -1;
        sequence.end_frameL = -1;
        // The layer key goes along only for "MLF" entries and the sequence options only for
        // "FSEQ"; other entries pass null. The host guesses the interpretation without a dialog,
        // and InterpretFootage later puts the document's settings over that guess.
        err = footageSuite->AEGP_NewFootage(
            g_PluginID, path.get(), notMultiLayerFile == 0 ? &layerKey : nullptr,
            isSequence == 1 ? &sequence : nullptr, AEGP_InterpretationStyle_NO_DIALOG_GUESS,
            nullptr, &footage);
    } else {
        // When the check could not tell whether the file is there, the user hears of it and a
        // placeholder is used, as for a missing file.
        if (check.presence == FilePresence::kUnknown) {
            ReportFootageProblem(handler, &model->notices, karvos_messages::kFootageNotChecked,
                                 name, check.error);
        }
        char placeholder[kPlaceholderNameBytes + 1];
        PlaceholderName(name, placeholder);
        // Both ends count: FROM 1 and TO 100 give 100 frames.
        const A_Time duration = FootageDuration(*model);
        err = footageSuite->AEGP_NewPlaceholderFootage(
            g_PluginID, placeholder, static_cast<A_long>(model->resolutionX),
            static_cast<A_long>(model->resolutionY), &duration, &footage);
    }
    if (err != A_Err_NONE) {
        return err;
    }
    err = footageSuite->AEGP_AddFootageToProject(footage, folder, item);
    // Recorded only after the add succeeded, because the notices shown after the build speak of
    // placeholders that are in the project.
    if (err == A_Err_NONE && check.presence != FilePresence::kPresent) {
        TellPlaceholder(handler, *this, model);
    }
    return err;
}

// Reads the host's current interpretation, changes the parts the document decides and writes the
// whole record back, so whatever is not touched here keeps the host's value.
A_Err CFileItem::InterpretFootage(AEGP_SuiteHandler* handler, AEGP_ItemH item,
                                  tagProjectSettings* model, const char* fileName) {
    const AEGP_FootageSuite5* footageSuite = handler->FootageSuite5();
    AEGP_FootageInterp interp = {};
    A_Err err = footageSuite->AEGP_GetFootageInterpretation(item, 0, &interp);
    if (err == A_Err_NONE) {
        // Cleared first because the host's guess may have set it; a "STRAIGHT" entry then ends
        // without the flag.
        interp.al.flags &= ~AEGP_AlphaPremul;
        // An RLA or RPF file without a matte channel has nothing to premultiply with.
        if (IsRlaOrRpf(fileName) && !HasMatteChannel(fileName)) {
            interp.al.flags |= AEGP_AlphaIgnore;
        } else if (straightAlpha == 0) {
            interp.al.flags |= AEGP_AlphaPremul;
        }
        // Only a sequence takes the document's frame rate; a single file keeps the rate the host
        // gave it.
        if (isSequence == 1) {
            interp.conform_fpsF = model->fps;
            interp.motion_dB = 1;
        }
        // There is no default case: a value other than 0, 1 or 2 leaves the host's field setting
        // as it is.
        switch (model->fields) {
            case 0:
                interp.il.type = FIEL_Type_FRAME_RENDERED;
                break;
            case 1:
                interp.il.type = FIEL_Type_INTERLACED;
                interp.il.order = FIEL_Order_UPPER_FIRST;
                break;
            case 2:
                interp.il.type = FIEL_Type_INTERLACED;
                interp.il.order = FIEL_Order_LOWER_FIRST;
                break;
        }
        interp.pix_aspect_ratio = PixelAspectRatio(*model);
        err = footageSuite->AEGP_SetFootageInterpretation(item, 0, &interp);
    }
    // Covers a failed read and a failed write alike, so the caller only passes the code on.
    if (err != A_Err_NONE) {
        model->notices.ShowFailure(handler, karvos_messages::kInterpretFootageError);
    }
    return err;
}
