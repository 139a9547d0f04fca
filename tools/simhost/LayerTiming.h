// When a layer shows, in composition time: what the timeline draws and what tells which camera
// segment is active at a keyframe.
#pragma once

#include "simhost/Model.h"

namespace simhost_cli {

// Seconds of a time; 0 for a scale of 0.
double Seconds(const A_Time& time);

// Frames a second of a composition; 0 when its frame rate says nothing.
double FrameRate(const simhost::CompSettings& comp);

// A composition's length in seconds.
double CompSeconds(const simhost::CompSettings& comp);

struct LayerSpan {
    double in = 0;   // seconds of composition time
    double out = 0;  // the first moment it no longer shows
    // Whether the plug-in set the layer's in point or duration; a layer it did not time is taken
    // to show from its offset to the composition's end.
    bool timed = false;

    bool Contains(double time) const { return time >= in && time < out; }
};

// The layer's offset puts its time 0 into the composition; its in point and duration are in
// layer time from there.
LayerSpan SpanOf(const simhost::Layer& layer, const simhost::CompSettings& comp);

// A time of the layer (a keyframe's) in seconds of composition time.
double CompTime(const simhost::Layer& layer, const A_Time& layer_time);

}  // namespace simhost_cli
