/*
 * Holds the host state, zero until the entry point fills it.
 */
#include "host/PluginGlobals.h"

SPBasicSuite* g_pBasicSuite = nullptr;
AEGP_PluginID g_PluginID = 0;
A_long version55 = 0;
