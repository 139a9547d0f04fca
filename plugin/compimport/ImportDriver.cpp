#include "compimport/ImportDriver.h"

#include <string>

#include "compimport/HostTimes.h"
#include "compimport/ImportMessages.h"
#include "compimport/ImportPath.h"
#include "compimport/PreferenceOverride.h"
#include "compimport/ProjectBuilder.h"
#include "compimport/tagProjectSettings.h"
#include "document/ASCIIParser.h"
#include "document/TokenReaders.h"
#include "files/BaseFile.h"
#include "files/Filename.h"
#include "host/AEGP_SuiteHandler.h"
#include "host/HostBoundary.h"
#include "host/PluginGlobals.h"

namespace {

// Hands the first top-level composition back to a host that asked for the imported item (a
// script's importFile gets it). A host that cannot take it keeps the project as built.
void HandBackImportedItem(AEGP_SuiteHandler& handler, AE_FIM_ImportOptions options,
                          const tagProjectSettings& model) {
    if (options == nullptr || model.firstCompItem == nullptr) return;
    const AEGP_FIMSuite3* fim = handler.FIMSuite3();
    if (fim->AEGP_SetImportedItem != nullptr) {
        fim->AEGP_SetImportedItem(options, model.firstCompItem);
    }
}

// Everything after the document was opened: the preference held for the import, reading,
// building, and the exit that puts the preference back and tells the user what happened.
A_Err ReadAndBuild(ASCIIParser& parser, tagProjectSettings& model, AEGP_SuiteHandler& handler,
                   AEGP_ItemH destination, AE_FIM_ImportOptions options) {
    PreferenceOverride preference;
    A_Err err = A_Err_NONE;
    // Why the document was refused, shown with the load error; a host error after reading is
    // shown without one (its code goes to the debug log).
    std::string refusal;
    bool built = false;
    try {
        preference.Apply(handler);
        model.notices.AskForUserInterface(&handler);
        if (!model.Read(parser)) {
            // Each reader that fails says why; this is for one that would not.
            StopReading(parser, "the document cannot be read at this line");
            err = A_Err_PARAMETER;
        } else if (parser.readFailed != 0) {
            StopReading(parser, "the document ended before its size when it was opened");
            err = A_Err_PARAMETER;
        } else if (!HostTimesFit(model)) {
            // A document whose times do not fit the host's records is refused before
            // anything is built.
            StopReading(parser, "the document's frames do not fit the host's times");
            err = A_Err_PARAMETER;
        } else {
            built = true;
            err = BuildProject(&handler, &model, destination);
            if (err == A_Err_NONE) HandBackImportedItem(handler, options, model);
        }
        if (err != A_Err_NONE && !built) refusal = parser.stopReason;
    } catch (...) {
        // Whatever ends the import mid-way, the preference is put back and the user told.
        err = CurrentExceptionCode();
    }

    preference.Restore(handler);
    try {
        // Placeholders and refused objects are told also when a later step failed: they
        // are in the project.
        if (built) model.notices.TellAfterBuild(&handler);
    } catch (int) {
        // Without the utility suite nothing can be told; the code still tells.
    }
    if (err != A_Err_NONE) {
        if (refusal.empty()) {
            // The document was read: a host call failed, or something ran out.
            StopReading(parser, "the import ended with the error " + std::to_string(err));
        }
        try {
            // A failure that was shown already (a composition, an interpretation) is not
            // shown again as the load error; why the import stopped goes to the host's debug
            // log in every case.
            ReportLoadError(&handler, &model.notices, parser.line, refusal);
            LogStopReason(&handler, parser.line, parser.stopReason);
        } catch (int) {
            // Without the utility suite the message cannot be shown; the code still tells.
        }
    }
    return err;
}

}  // namespace

A_Err FBIO_ImportFile(const A_UTF16Char* file_pathZ, AE_FIM_ImportOptions imp_options,
                      AE_FIM_SpecialAction, AEGP_ItemH itemH, AE_FIM_Refcon) {
    return HostBoundary([file_pathZ, imp_options, itemH]() -> A_Err {
        const std::string path = ImportPath(file_pathZ);
        ASCIIParser parser;
        if (parser.Init(Filename(path.c_str()), file_pathZ, 1, 0) != 0) {
            return A_Err_PARAMETER;
        }
        tagProjectSettings model;
        AEGP_SuiteHandler handler(g_pBasicSuite);
        return ReadAndBuild(parser, model, handler, itemH, imp_options);
    });
}

A_Err FBIO_VerifyFileImportable(const A_UTF16Char* file_pathZ, AE_FIM_Refcon,
                                A_Boolean* importablePB) {
    return HostBoundary([file_pathZ, importablePB] {
        const std::string path = ImportPath(file_pathZ);
        BaseFile file;
        const bool opened = file.Open(Filename(path.c_str()), file_pathZ, 0, 0);
        file.Close();
        // The flag is the callback's answer: a host may start it at either value.
        if (importablePB != nullptr) {
            *importablePB = opened ? 1 : 0;
        }
        return A_Err_NONE;
    });
}
