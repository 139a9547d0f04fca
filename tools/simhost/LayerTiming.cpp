/*
 * Converts the host's rational times and rates to seconds and frames a second as doubles, with a
 * zero denominator giving 0 instead of a division. SpanOf and CompTime both add the layer's
 * offset, so bars and keyframes land on the same composition clock.
 */
#include "LayerTiming.h"

namespace simhost_cli {

double Seconds(const A_Time& time) {
    return time.scale == 0 ? 0.0 : static_cast<double>(time.value) / time.scale;
}

double FrameRate(const simhost::CompSettings& comp) {
    return comp.frame_rate.den == 0
               ? 0.0
               : static_cast<double>(comp.frame_rate.num) / comp.frame_rate.den;
}

double CompSeconds(const simhost::CompSettings& comp) { return Seconds(comp.duration); }

LayerSpan SpanOf(const simhost::Layer& layer, const simhost::CompSettings& comp) {
    LayerSpan span;
    const double offset = layer.offset ? Seconds(*layer.offset) : 0.0;
    span.timed = layer.in_point.has_value() || layer.duration.has_value();
    span.in = offset + (layer.in_point ? Seconds(*layer.in_point) : 0.0);
    // With an offset of 2 s, an in point of 1 s and a duration of 3 s the span is 3 to 6. Without
    // a duration it ends with the composition, whatever the in point; a given duration is not
    // clamped to that end.
    span.out = layer.duration ? span.in + Seconds(*layer.duration) : CompSeconds(comp);
    return span;
}

double CompTime(const simhost::Layer& layer, const A_Time& layer_time) {
    return (layer.offset ? Seconds(*layer.offset) : 0.0) + Seconds(layer_time);
}

}  // namespace simhost_cli
