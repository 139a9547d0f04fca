// The host side's checks of an imported shot, on what the host was handed and what lies on
// disk: a pipeline runs them before a shot goes to an artist. Each finding is a warning with a
// kind (what was checked), the item it concerns and a sentence saying what is wrong.
//
//   "sequence-gap", "sequence-empty-frame", "sequence-unreadable-frame", "sequence-short"
//       an image sequence's frames on disk (the host reads them itself);
//   "footage-size", "footage-unreadable"
//       a footage file whose header declares another pixel size than its composition's, or
//       whose header cannot be read;
//   "marker-outside"   a composition marker before its start or at or past its end;
//   "layer-ends-early" a layer whose shown range ends before its composition does;
//   "texture-not-premultiplied"
//       a texture whose colour exceeds its alpha, while the host reads it as premultiplied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FrameSequence.h"
#include "simhost/SimHost.h"

namespace preflight {

struct Warning {
    std::string kind;
    std::string item;  // the item's name (UTF-8)
    std::string text;
};

struct Findings {
    std::vector<Warning> warnings;
    std::map<std::size_t, SequenceFrames> sequences;  // by the footage item's id
};

// Checks the project (and the texture) the import left in the host. document_from is the
// document's first frame (FROM), used to say frames as the document numbers them.
Findings Check(const simhost::Host& host, const simhost::ImportReport& report,
               std::optional<std::int64_t> document_from);

// The document's FROM, read from its settings (the lines before the first composition); none
// when the file is no composition document or does not say.
std::optional<std::int64_t> DocumentFrom(const std::string& utf8_path);

// How many pixels of a drawn frame hold a colour sample above their alpha.
std::size_t PixelsOverAlpha(const simhost::FrameWorld& frame);

}  // namespace preflight
