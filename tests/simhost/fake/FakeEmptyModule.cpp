// A plug-in module that starts and registers nothing.

// The SDK's order, not the alphabet's.
// clang-format off
#include "AE_GeneralPlug.h"
#include "AE_IO.h"
#include "AE_EffectCBSuites.h"
#include "AE_AdvEffectSuites.h"
// clang-format on

extern "C" __attribute__((visibility("default"))) A_Err EntryPointFunc(SPBasicSuite*, A_long,
                                                                       A_long, AEGP_PluginID,
                                                                       AEGP_GlobalRefcon*) {
    return A_Err_NONE;
}
