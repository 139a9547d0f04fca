#include "aeio/InSpecReports.h"

InSpecReports& InSpecReports::Module() {
    static InSpecReports reports;
    return reports;
}

void InSpecReports::Report(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_Err err,
                           const char* text) {
    if (err == A_Err_ALLOC || basic_dataP == nullptr || basic_dataP->msg_func == nullptr) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!told_.insert(inH).second) return;
    }
    // Called outside the lock: the host may call back into the module from its message.
    basic_dataP->msg_func(err, text);
}

void InSpecReports::Forget(AEIO_InSpecH inH) {
    std::lock_guard<std::mutex> lock(mutex_);
    told_.erase(inH);
}
