// Text the tools take from the command line and show on a terminal. Names are UTF-8 on every
// system: a name that is not is refused rather than turned into a look-alike that may name
// another file. Names and messages printed come from files and documents, so their control
// characters are shown escaped, never handed to the terminal to act on.
#pragma once

#include <string>

// Whether text is well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF).
bool IsValidUtf8(const std::string& text);

// text with every control character (U+0000 to U+001F, U+007F, U+0080 to U+009F) shown as
// "\xNN" (C1 controls as "\u00NN") and every byte that is not part of a well-formed UTF-8
// sequence as "\xNN"; everything else as it stands.
std::string Printable(const std::string& text);
