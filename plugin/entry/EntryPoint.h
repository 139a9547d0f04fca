// The plug-in's one export and the death hook it registers.
#pragma once

#include "HostSDK.h"

// Called once by the host: keeps the basic suite, the plug-in id and the host-version flag,
// then registers the death hook, the import flavor with its callbacks and the AEIO module.
// 0 on success, else the code of the failing registration (516 for a missing suite).
extern "C" A_Err EntryPointFunc(SPBasicSuite* pica_basicP, A_long major_versionL,
                                A_long minor_versionL, AEGP_PluginID aegp_plugin_id,
                                AEGP_GlobalRefcon* global_refconP);

A_Err DeathHook(AEGP_GlobalRefcon plugin_refconP, AEGP_DeathRefcon refconP);
