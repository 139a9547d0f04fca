// The floor the composition reader is measured against: the document's bytes read with one
// read into one buffer, split into words at blanks (space, tab, CR, LF) and every word that
// starts like a number ("0"-"9", "-", ".") converted with the plug-in's own number reader. It
// knows no syntax, keeps no line count and builds no model: what reading a document costs
// without a tokenizer, a reader or keyframes.
#pragma once

#include <cstdint>
#include <filesystem>

namespace bench {

struct BlankSplit {
    int64_t words = 0;
    int64_t numbers = 0;
    double sum = 0;  // of the numbers, so that no conversion can be left out
};

// False when the file cannot be read whole.
bool SplitOnBlanks(const std::filesystem::path& path, BlankSplit* result);

}  // namespace bench
