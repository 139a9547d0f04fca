// Composition import: the bytes behind a three-byte prefix as a composition document, imported
// with FBIO_ImportFile into a fresh simulated host. The prefix sets the host up: byte 0 bit 0
// an old host (no scene objects are added), bit 1 a host without the alpha preference, bit 2
// the document in a folder named by the input and bit 3 files beside it (both DocumentFolder.h,
// whose layout then comes before the document), bit 4 a host that refuses to add the layer of
// call 1 + bits 7-5 to a composition; bytes 1 and 2 a host fault (HostFaults.h).
// After every input the host must hold no suite, stream, stream value, keyframe batch or memory
// handle of the import, every undo group must be closed and the preference byte must be back at
// its value before the import. A document is found importable exactly when its path survives
// the host's conversion to UTF-16 and back.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DocumentFolder.h"
#include "Finding.h"
#include "HostFaults.h"
#include "ScratchFile.h"
#include "compimport/ImportDriver.h"
#include "host/PluginGlobals.h"
#include "simhost/SimHost.h"

namespace {

constexpr std::size_t kPrefixBytes = 1 + fuzz::kFaultBytes;

const fuzz::ScratchFile& Input() {
    static const fuzz::ScratchFile file("input.aec");
    return file;
}

const fuzz::FaultChoices& Choices() {
    static const fuzz::FaultChoices choices{{"AcquireSuite",
                                             "AEGP_ReportInfo",
                                             "AEGP_StartUndoGroup",
                                             "AEGP_GetApplicationBlob",
                                             "AEGP_DoesKeyExist",
                                             "AEGP_GetData",
                                             "AEGP_SetData",
                                             "AEGP_GetProjectByIndex",
                                             "AEGP_GetProjectRootFolder",
                                             "AEGP_CreateNewFolder",
                                             "AEGP_CreateComp",
                                             "AEGP_GetItemFromComp",
                                             "AEGP_GetCompFromItem",
                                             "AEGP_CreateCameraInComp",
                                             "AEGP_CreateLightInComp",
                                             "AEGP_CreateNullInComp",
                                             "AEGP_CreateSolidInComp",
                                             "AEGP_GetNewCompMarkerStream",
                                             "AEGP_IsAddLayerValid",
                                             "AEGP_AddLayer",
                                             "AEGP_GetLayerTransferMode",
                                             "AEGP_SetLayerTransferMode",
                                             "AEGP_SetLayerOffset",
                                             "AEGP_SetLayerInPointAndDuration",
                                             "AEGP_SetLayerFlag",
                                             "AEGP_NewFootage",
                                             "AEGP_NewPlaceholderFootage",
                                             "AEGP_AddFootageToProject",
                                             "AEGP_GetFootageInterpretation",
                                             "AEGP_SetFootageInterpretation",
                                             "AEGP_GetNewLayerStream",
                                             "AEGP_SetStreamValue",
                                             "AEGP_StartAddKeyframes",
                                             "AEGP_AddKeyframes",
                                             "AEGP_SetAddKeyframe",
                                             "AEGP_InsertKeyframe",
                                             "AEGP_GetNewKeyframeValue",
                                             "AEGP_SetKeyframeValue",
                                             "AEGP_GetLightType",
                                             "AEGP_SetLightType"},
                                            {{"AEGP Comp Suite", 15},
                                             {"AEGP Footage Suite", 11},
                                             {"AEGP Item Suite", 13},
                                             {"AEGP Keyframe Suite", 3},
                                             {"AEGP Layer Suite", 11},
                                             {"AEGP Light Suite", 2},
                                             {"AEGP Persistent Data Suite", 3},
                                             {"AEGP Proj Suite", 8},
                                             {"AEGP Stream Suite", 7},
                                             {"AEGP Stream Suite", 8},
                                             {"AEGP Utility Suite", 7},
                                             {"PF ANSI Suite", 1},
                                             {"PF AE Adv App Suite", 1}}};
    return choices;
}

const char kPrefSection[] = "Main Pref Section";
const char kPrefKey[] = "Pref_DEFAULT_UNLABELED_ALPHA";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kPrefixBytes) {
        return -1;  // not an input of this target: libFuzzer keeps it out of the corpus
    }
    const bool oldHost = data[0] & 1;
    simhost::HostOptions options;
    options.preference = (data[0] & 2) == 0;
    simhost::Host host(options);
    const std::string fault = fuzz::InjectFault(host, data + 1, Choices());
    if (data[0] & 16) {
        host.InvalidLayer(1 + (data[0] >> 5));
    }
    const bool inFolder = (data[0] & 12) != 0;
    std::unique_ptr<fuzz::DocumentFolder> folder;
    if (inFolder) {
        folder = std::make_unique<fuzz::DocumentFolder>(Input().Directory(), data + kPrefixBytes,
                                                        size - kPrefixBytes, (data[0] & 8) != 0);
    } else {
        Input().Write(data + kPrefixBytes, size - kPrefixBytes);
    }
    const A_UTF16Char* path = inFolder ? folder->Path16().data() : Input().Path16().data();
    const bool roundTrips = !inFolder || folder->RoundTrips();

    g_pBasicSuite = const_cast<SPBasicSuite*>(host.BasicSuite());
    g_PluginID = options.plugin_id;
    version55 = oldHost ? 0 : 1;

    A_Boolean importable = 1;
    FBIO_VerifyFileImportable(path, nullptr, &importable);
    FUZZ_CHECK((importable == 1) == roundTrips, "the document in \"%s\" was %sfound importable",
               inFolder ? folder->FolderName().c_str() : "", importable == 1 ? "" : "not ");
    const A_Err result = FBIO_ImportFile(path, nullptr, 0, host.RootFolderHandle(), nullptr);

    const std::string context = "import (result " + std::to_string(result) + ", " + fault + ")";
    fuzz::CheckAccounting(host, context);
    for (const simhost::UndoGroup& group : host.UndoGroups()) {
        FUZZ_CHECK(group.ended, "%s left the undo group \"%s\" open", context.c_str(),
                   group.name.c_str());
    }
    // A failing AEGP_SetData may be the restoring call itself; then the byte is the host's.
    if (options.preference && fault.rfind("AEGP_SetData", 0) != 0) {
        const auto section = host.Prefs().find(kPrefSection);
        FUZZ_CHECK(section != host.Prefs().end() && section->second.count(kPrefKey) == 1 &&
                       section->second.at(kPrefKey) == std::vector<unsigned char>{0},
                   "%s did not put the preference byte back", context.c_str());
    }
    return 0;
}
