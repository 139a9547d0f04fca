// The host's policies in one record: where an import goes, what the host leaves in the values a
// module is to set, how it reads footage a module describes, the worlds it draws into, whether a
// user is there to see a dialog, and what it refuses to create. Each field's default is what the
// host itself does; the command line varies them, and every suite reads them from here.
#pragma once

#include <string>

#include "simhost/HostApi.h"

namespace simhost {

struct HostPolicy {
    // The folder an import goes into, as "Folder/Sub" below the project root, made before the
    // import; empty: the root. The import callback gets it as its destination folder.
    std::string into;

    // What the importable flag holds before a verify callback runs (an import flavor's, and an
    // AEIO module's unless its outputs are poisoned): the host starts it at "importable", so a
    // module that never sets it is taken at its word; false shows such a module.
    bool verify_preset = true;

    // What the host leaves in a value it reads back from an AEIO handler (counts, handles, the
    // verify answer): false, the host's neutral value (0, null, empty text); true, the bytes
    // 0xCD, and a handler that succeeds without setting the value fails the import.
    bool poison_outputs = false;

    // Whether the host guesses the pixel aspect of footage from a module that does not declare
    // AEIO_MFlag_HSF_AWARE from its frame size (720 x 486 and 720 x 480: D1/DV NTSC, 0.91;
    // 720 x 576: D1/DV PAL, 1.09), as its user guide documents; false: square pixels.
    bool guess_pixel_aspect = true;

    // The bits per channel of the worlds handed to AEIO_DrawSparseFrame: 8 (0..255), 16
    // (0..32768) or 32 (float).
    int depth = 8;

    // No user interface (the render engine, scripting): AEGP_GetSuppressInteractiveUI answers
    // true, and a modal report (AEGP_ReportInfo, an AEIO msg_func) is a host report.
    bool headless = false;

    // Whether the host refuses what it would never create: compositions outside its limits,
    // layer times a 32-bit time cannot hold, footage files that are empty or whose first bytes
    // contradict their extension. Each refusal answers its error and is a host report.
    bool enforce_limits = true;
};

// The policy a simhost::Host made in code starts from, the one the project's own tests run
// with: the host's, but with the AEIO outputs poisoned (the strict check), and without the
// host's limits, so that a test of the plug-in's own ranges and refusals sees the plug-in decide
// (a test of the limits asks for them).
inline HostPolicy TestPolicy() {
    HostPolicy policy;
    policy.poison_outputs = true;
    policy.enforce_limits = false;
    return policy;
}

}  // namespace simhost
