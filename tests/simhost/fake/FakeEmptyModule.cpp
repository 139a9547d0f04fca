// A plug-in module that starts and registers nothing.
#include "host_entry.h"

extern "C" __attribute__((visibility("default"))) A_Err EntryPointFunc(SPBasicSuite*, A_long,
                                                                       A_long, AEGP_PluginID,
                                                                       AEGP_GlobalRefcon*) {
    return A_Err_NONE;
}
