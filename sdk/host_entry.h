// The plug-in's one export and the hooks it registers with the host.
#pragma once

#include "host_types.h"
#include "sp_basic_suite.h"

extern "C" {

// Called once when the host loads the plug-in.
typedef A_Err (*AEGP_PluginInitFuncPrototype)(SPBasicSuite* pica_basicP, A_long major_versionL,
                                              A_long minor_versionL,
                                              AEGP_PluginID aegp_plugin_id,
                                              AEGP_GlobalRefcon* global_refconP);

// Called when the host quits.
typedef A_Err (*AEGP_DeathHook)(AEGP_GlobalRefcon plugin_refconP, AEGP_DeathRefcon refconP);

}  // extern "C"

#define KARVOS_ENTRY_POINT_NAME "EntryPointFunc"
