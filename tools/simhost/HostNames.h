// Names beside the host's numbers where simhost shows them: transfer modes, footage alpha flags
// and the alpha label of a texture's in-spec.
#pragma once

#include <string>

#include "simhost/HostApi.h"

namespace simhost_cli {

// "normal", "add", "multiply", ...; "mode N" for a number the host does not know.
std::string TransferModeName(A_long mode);

// A footage interpretation's alpha flags as words: "premultiplied", "inverted", "ignored"
// joined by ", "; "straight" for none of them; a bit beyond them as its number.
std::string FootageAlphaFlagsText(A_long flags);

// An AEIO alpha label in words: its alpha type, its flags, its matte colour and its version,
// e.g. "premultiplied alpha over black (matte colour 0, 0, 0); flags 1 (premultiplied);
// version 0x10000".
std::string AlphaLabelText(const AEIO_AlphaLabel& label);

}  // namespace simhost_cli
