// The plug-in's one export: start-up registration with the host.
#include "host/AEGP_SuiteHandler.h"
#include "host/PluginGlobals.h"
#include "host_entry.h"

namespace {

const char kRegisterErrorMessage[] = "There was an error registering the plugin.";

A_Err DeathHook(AEGP_GlobalRefcon, AEGP_DeathRefcon) { return A_Err_NONE; }

}  // namespace

extern "C" __attribute__((visibility("default"))) A_Err EntryPointFunc(
    SPBasicSuite* pica_basicP, A_long major_versionL, A_long minor_versionL,
    AEGP_PluginID aegp_plugin_id, AEGP_GlobalRefcon* /*global_refconP*/) {
    version55 = (major_versionL > 9 || (major_versionL == 9 && minor_versionL > 31)) ? 1 : 0;
    g_pBasicSuite = pica_basicP;
    g_PluginID = aegp_plugin_id;
    try {
        AEGP_SuiteHandler suites(pica_basicP);
        A_Err err = suites.RegisterSuite6()->AEGP_RegisterDeathHook(g_PluginID, DeathHook, nullptr);
        if (err != A_Err_NONE) {
            suites.UtilitySuite7()->AEGP_ReportInfo(g_PluginID, kRegisterErrorMessage);
        }
        return err;
    } catch (int missing) {
        return missing;
    }
}
