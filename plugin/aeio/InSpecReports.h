// Which in-specs have told the user of a failure already. The host draws a footage item's
// frame again and again (every frame of a render, every step of a RAM preview), from whichever
// thread it likes; a texture that cannot be drawn says so once, through the basic data's
// message function as the host asks of input modules, not once per frame. Out of memory is
// expected while the host fills its caches and is never reported: the host's code tells it.
#pragma once

#include <mutex>
#include <unordered_set>

#include "HostSDK.h"

class InSpecReports {
  public:
    // The module's one record.
    static InSpecReports& Module();

    // Tells the user of err with text through basic_dataP's message function, unless the
    // in-spec has told of a failure before, err is the host's out-of-memory code, or there is
    // no message function. A host without a user interface gets the text in its debug log and
    // the system console instead.
    void Report(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_Err err, const char* text);
    // The in-spec is gone: a new one under the same handle may tell again.
    void Forget(AEIO_InSpecH inH);

  private:
    std::mutex mutex_;
    std::unordered_set<const void*> told_;
};
