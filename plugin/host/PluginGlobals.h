// State the host hands the plug-in at start-up. Written once by the entry point and only read
// afterwards, by every callback.
#pragma once

#include "HostSDK.h"

extern SPBasicSuite* g_pBasicSuite;
extern AEGP_PluginID g_PluginID;
// 1 when the host's major version is above 9, or is 9 with a minor version above 31.
extern A_long version55;
