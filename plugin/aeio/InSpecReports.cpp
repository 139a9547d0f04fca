#include "aeio/InSpecReports.h"

#include "host/AEGP_SuiteHandler.h"

namespace {

// The module's name in the host's debug log.
constexpr char kModuleSubsystem[] = "Velmora 3D";
constexpr char kMessageEvent[] = "message";

// Writes text to the debug log and the system console when the host runs without a user
// interface (the render engine, a script): no one is there to close a dialog. False when a
// user is there, or the host cannot say.
bool ToLogWhenHeadless(const SPBasicSuite* basic, const char* text) {
    try {
        AEGP_SuiteHandler suites(basic);
        const AEGP_UtilitySuite3* utility = suites.UtilitySuite3();
        A_Boolean suppressed = 0;
        if (utility->AEGP_GetSuppressInteractiveUI == nullptr ||
            utility->AEGP_GetSuppressInteractiveUI(&suppressed) != A_Err_NONE || !suppressed) {
            return false;
        }
        utility->AEGP_WriteToDebugLog(kModuleSubsystem, kMessageEvent, text);
        if (utility->AEGP_WriteToOSConsole != nullptr) utility->AEGP_WriteToOSConsole(text);
        return true;
    } catch (int) {
        return false;  // without the Utility suite the message function still tells
    }
}

}  // namespace

InSpecReports& InSpecReports::Module() {
    static InSpecReports reports;
    return reports;
}

void InSpecReports::Report(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_Err err,
                           const char* text) {
    if (err == A_Err_ALLOC || basic_dataP == nullptr) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!told_.insert(inH).second) return;
    }
    // Outside the lock: the host may call back into the module while it tells.
    if (ToLogWhenHeadless(basic_dataP->pica_basicP, text)) return;
    if (basic_dataP->msg_func != nullptr) basic_dataP->msg_func(err, text);
}

void InSpecReports::Forget(AEIO_InSpecH inH) {
    std::lock_guard<std::mutex> lock(mutex_);
    told_.erase(inH);
}
