// A plug-in module that starts and registers nothing. On Windows the host's refusals are shown
// with copies of it whose PiPL is missing or says something else.

// The SDK's order, not the alphabet's.
// clang-format off
#include "AE_GeneralPlug.h"
#include "AE_IO.h"
#include "AE_EffectCBSuites.h"
#include "AE_AdvEffectSuites.h"
// clang-format on
#include "FakeExport.h"

FAKE_MODULE_EXPORT A_Err FAKE_MODULE_ENTRY_POINT(SPBasicSuite*, A_long, A_long, AEGP_PluginID,
                                                 AEGP_GlobalRefcon*) {
    return A_Err_NONE;
}
