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

// Everything after the document was opened: the preference held for the import, reading,
// building, and the exit that puts the preference back and tells the user of a failure.
A_Err ReadAndBuild(ASCIIParser& parser, tagProjectSettings& model, AEGP_SuiteHandler& handler) {
    PreferenceOverride preference;
    A_Err err = A_Err_NONE;
    try {
        preference.Apply(handler);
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
            err = BuildProject(&handler, &model);
        }
    } catch (...) {
        // Whatever ends the import mid-way, the preference is put back and the user told.
        err = CurrentExceptionCode();
    }

    preference.Restore(handler);
    if (err != A_Err_NONE) {
        // The document was read: a host call failed, or something ran out.
        StopReading(parser, "the import ended with the error " + std::to_string(err));
        try {
            ReportLoadError(&handler, parser.line);
            // The message stays as the user knows it; why the import stopped goes to the
            // host's debug log beside it.
            LogStopReason(&handler, parser.line, parser.stopReason);
        } catch (int) {
            // Without the utility suite the message cannot be shown; the code still tells.
        }
    }
    return err;
}

}  // namespace

A_Err FBIO_ImportFile(const A_UTF16Char* file_pathZ, AE_FIM_ImportOptions, AE_FIM_SpecialAction,
                      AEGP_ItemH, AE_FIM_Refcon) {
    return HostBoundary([file_pathZ]() -> A_Err {
        const std::string path = ImportPath(file_pathZ);
        ASCIIParser parser;
        if (parser.Init(Filename(path.c_str()), file_pathZ, 1, 0) != 0) {
            return A_Err_PARAMETER;
        }
        tagProjectSettings model;
        AEGP_SuiteHandler handler(g_pBasicSuite);
        return ReadAndBuild(parser, model, handler);
    });
}

A_Err FBIO_VerifyFileImportable(const A_UTF16Char* file_pathZ, AE_FIM_Refcon,
                                A_Boolean* importablePB) {
    return HostBoundary([file_pathZ, importablePB] {
        const std::string path = ImportPath(file_pathZ);
        BaseFile file;
        const bool opened = file.Open(Filename(path.c_str()), file_pathZ, 0, 0);
        file.Close();
        if (!opened && importablePB != nullptr) {
            *importablePB = 0;
        }
        return A_Err_NONE;
    });
}
