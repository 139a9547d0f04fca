// A composition's timeline as inline SVG: each layer a bar from its in point to its out point on
// an axis in seconds and frames, the segments of a camera side by side on one row, keyframes as
// small diamonds, the composition's markers as ticks with their comments.
//
// Bars carry data-kind, data-name, data-in and data-out (seconds of composition time) and
// data-in-frame and data-out-frame; markers and time ticks carry data-time; the SVG carries the
// time it spans (data-t0, data-t1) and where (data-x0, data-x1), for the page's cursor.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "SceneObjects.h"
#include "simhost/SimHost.h"

namespace simhost_cli {

// Frames are whole numbers counted from first_frame at the composition's start (the document's
// FROM: the frames of a shot numbered 1001 onwards are labelled so).
void WriteTimeline(std::ostream& out, const simhost::Host& host, const simhost::Item& comp,
                   const std::vector<SceneObject>& objects, std::int64_t first_frame = 0);

}  // namespace simhost_cli
