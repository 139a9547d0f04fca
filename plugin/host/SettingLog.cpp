#include "host/SettingLog.h"

#include "host/AEGP_SuiteHandler.h"
#include "host/PluginGlobals.h"
#include "host/PluginMessages.h"

namespace {

// A setting's text as the log shows it: at most this many bytes of it.
constexpr std::string::size_type kShownBytes = 64;

}  // namespace

void LogIgnoredSettingOnce(std::atomic<bool>* logged, const char* name, const char* text,
                           const char* requirement, const std::string& instead) {
    if (g_pBasicSuite == nullptr || logged->exchange(true)) {
        return;
    }
    try {
        std::string shown(text != nullptr ? text : "");
        if (shown.size() > kShownBytes) {
            shown = shown.substr(0, kShownBytes) + "...";
        }
        const std::string info =
            std::string(name) + " is \"" + shown + "\", not " + requirement + ": " + instead;
        AEGP_SuiteHandler suites(g_pBasicSuite);
        if (suites.UtilitySuite3()->AEGP_WriteToDebugLog(karvos_messages::kPluginName,
                                                         karvos_messages::kSettingIgnoredEvent,
                                                         info.c_str()) == A_Err_NONE) {
            return;
        }
    } catch (...) {
        // No Utility suite, or no memory for the text: tried again next time.
    }
    *logged = false;
}
