// The plug-in's one export: start-up registration with the host. After EntryPointFunc returns,
// the plug-in runs only inside host callbacks.
#include "entry/EntryPoint.h"

#include <cstring>
#include <type_traits>

#include "HostSDK.h"
#include "aeio/VelmoraModule.h"
#include "compimport/ImportDriver.h"
#include "concurrency/WorkerPool.h"
#include "host/AEGP_SuiteHandler.h"
#include "host/HostBoundary.h"
#include "host/PluginGlobals.h"
#include "host/PluginMessages.h"
#include "platform/Export.h"

namespace {

constexpr A_long kFileTypeAEC = 0x4145435F;  // 'AEC_'
constexpr A_long kAnyCreator = static_cast<A_long>(0xFFFFFFFF);
constexpr AE_FIM_ImportFlags kImportFlags = 2;
// What a flavor reference holds until the host gives one.
constexpr AE_FIM_ImportFlavorRef kNoFlavor = static_cast<A_long>(0x80000000);

A_Err RegisterImportFlavor(const AEGP_SuiteHandler& suites) {
    AE_FIM_ImportFlavorRef flavor = kNoFlavor;
    A_Err err =
        suites.FIMSuite3()->AEGP_RegisterImportFlavor(karvos_messages::kFlavorName, &flavor);
    if (err != A_Err_NONE) {
        return err;
    }

    AEIO_FileKind fileType;
    std::memset(&fileType, 0, sizeof fileType);
    fileType.mac.type = kFileTypeAEC;
    fileType.mac.creator = kAnyCreator;
    AEIO_FileKind extension;
    std::memset(&extension, 0, sizeof extension);
    extension.ext.pad = '.';
    extension.ext.extension[0] = 'a';
    extension.ext.extension[1] = 'e';
    extension.ext.extension[2] = 'c';
    err =
        suites.FIMSuite3()->AEGP_RegisterImportFlavorFileTypes(flavor, 1, &fileType, 1, &extension);
    if (err != A_Err_NONE) {
        return err;
    }

    // A host that gave no flavor reference has nothing to attach the callbacks to; start-up
    // goes on without them.
    if (flavor == kNoFlavor) {
        return A_Err_NONE;
    }
    AE_FIM_ImportCallbacks callbacks;
    callbacks.refcon = nullptr;
    callbacks.import_cb = FBIO_ImportFile;
    callbacks.verify_cb = FBIO_VerifyFileImportable;
    return suites.FIMSuite3()->AEGP_RegisterImportFlavorImportCallbacks(flavor, kImportFlags,
                                                                        &callbacks);
}

A_Err RegisterInputModule(const AEGP_SuiteHandler& suites) {
    AEIO_ModuleInfo info;
    std::memset(&info, 0, sizeof info);
    A_Err err = static_cast<A_Err>(VelmoraConstructModuleInfo(&info));
    if (err != A_Err_NONE) {
        return err;
    }
    AEIO_FunctionBlock4 functions;
    std::memset(&functions, 0, sizeof functions);
    err = static_cast<A_Err>(VelmoraConstructFunctionBlock(&functions));
    if (err != A_Err_NONE) {
        return err;
    }
    return suites.RegisterSuite5()->AEGP_RegisterIO(g_PluginID, nullptr, &info, &functions);
}

}  // namespace

// The host calls the export through its own prototype.
static_assert(std::is_same_v<decltype(&EntryPointFunc), AEGP_PluginInitFuncPrototype*>);

// Joins the module's worker threads: none may outlive the host's goodbye. They are made again
// should a call still come.
A_Err DeathHook(AEGP_GlobalRefcon /*plugin_refconP*/, AEGP_DeathRefcon /*refconP*/) {
    return HostBoundary([] {
        StopModuleWorkers();
        return A_Err_NONE;
    });
}

KARVOS_EXPORT A_Err EntryPointFunc(SPBasicSuite* pica_basicP, A_long major_versionL,
                                   A_long minor_versionL, AEGP_PluginID aegp_plugin_id,
                                   AEGP_GlobalRefcon* /*global_refconP*/) {
    version55 = (major_versionL > 9 || (major_versionL == 9 && minor_versionL > 31)) ? 1 : 0;
    g_pBasicSuite = pica_basicP;
    g_PluginID = aegp_plugin_id;

    return HostBoundary([] {
        AEGP_SuiteHandler suites(g_pBasicSuite);
        A_Err err = suites.RegisterSuite5()->AEGP_RegisterDeathHook(g_PluginID, DeathHook, nullptr);
        if (err == A_Err_NONE) {
            AEGP_SuiteHandler registration(g_pBasicSuite);
            err = RegisterImportFlavor(registration);
            if (err == A_Err_NONE) {
                err = RegisterInputModule(registration);
            }
            if (err != A_Err_NONE) {
                registration.UtilitySuite3()->AEGP_ReportInfo(
                    g_PluginID, karvos_messages::kRegisterFileTypeError);
            }
        }
        if (err != A_Err_NONE) {
            suites.UtilitySuite3()->AEGP_ReportInfo(g_PluginID, karvos_messages::kRegisterError);
        }
        return err;
    });
}
