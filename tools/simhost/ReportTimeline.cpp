/*
 * Draws a composition as one SVG chart with a legend below it. WriteTimeline first gathers rows
 * and markers, takes the latest end among the composition, the bars and the markers as the axis
 * end, and builds the TimeAxis that turns seconds into x positions and frame numbers for what is
 * drawn afterwards. Heights stack downwards as marker lines, axis labels and rows, so the marker
 * lines must be counted before anything is placed. SVG paints in document order, which makes the
 * order of the writes the order of overlap. The legend is built from the same rows, so its entries
 * follow what was drawn.
 */
#include "ReportTimeline.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "HtmlText.h"
#include "LayerTiming.h"
#include "SvgPlot.h"
#include "simhost/TextCodec.h"

namespace simhost_cli {

namespace {

using simhost::Layer;
using simhost::LayerKind;

constexpr double kWidth = 980;
constexpr double kLabelRight = 228;  // layer names end here
constexpr double kPlotLeft = 240;
// The plot runs from 240 to 956, 716 units; the 24 left over give the last tick's centred text
// some room.
constexpr double kPlotRight = kWidth - 24;
constexpr double kRowHeight = 24;
constexpr double kBarHeight = 14;
constexpr double kMarkerLevel = 15;  // height of one line of marker comments
// When no line has room, MarkerLevels goes back to the first line and accepts the overlap.
constexpr int kMarkerLevels = 3;
constexpr double kCharWidth = 6.4;  // of the 11 px labels, for keeping comments apart

// One stretch of time on a row. The segment number chooses the shade and appears in the label and
// the tooltip; 0 suppresses both.
struct Bar {
    std::size_t layer_index = 0;  // 0 is the top layer
    LayerSpan span;
    int segment = 0;  // cameras: 1, 2, ... in time order; 0 for other layers
};

// One line of the chart. Camera rows hold a bar for each of the camera's layers; other rows hold
// exactly one.
struct Row {
    std::string kind;  // "av", "camera", ...
    std::string name;
    std::vector<Bar> bars;
    std::vector<double> keyframes;  // seconds of composition time
    bool missing = false;           // its source is a placeholder for a missing file
};

// The comment is kept whole here and shortened at drawing, so the tooltip and data-comment still
// carry the full text.
struct Marker {
    double time = 0;
    std::string comment;
};

std::string KindOf(const Layer& layer) {
    if (layer.kind == LayerKind::kLight) {
        // The name may be null, and building a std::string from a null pointer is undefined, hence
        // the test below. KindClass relies on the word "light" added here.
        const char* type = simhost::LightTypeName(layer.light_type);
        return std::string(type ? type : "") + " light";
    }
    return simhost::LayerKindName(layer.kind);
}

// "light" for every kind of light, else the layer's kind.
std::string KindClass(const std::string& kind) {
    // A search rather than a comparison, because KindOf puts the type of light in front of the
    // word.
    return kind.find("light") != std::string::npos ? "light" : kind;
}

// The times of all the layer's keyframes, in composition time, once each.
std::vector<double> KeyframeTimes(const Layer& layer) {
    // The set sorts the times and merges equal ones, so several streams keyed at the same moment
    // give one diamond.
    std::set<double> times;
    for (const auto& [which, stream] : layer.streams) {
        for (const auto& [when, key] : stream.keyframes) {
            times.insert(CompTime(layer, when));
        }
    }
    return {times.begin(), times.end()};
}

// Walks the layers in the host's order and makes a row for each, except that the layers of one
// camera are folded into a single row. The scene objects serve only to tell which layers belong to
// which camera.
std::vector<Row> RowsOf(const simhost::Host& host, const simhost::Item& comp,
                        const std::vector<SceneObject>& objects) {
    const std::vector<const Layer*> layers = host.LayersOf(comp.id);
    auto index_of = [&](std::size_t layer_id) {
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i]->id == layer_id) return i;
        }
        // An id that is not in this composition yields the layer count, one past the last valid
        // index.
        return layers.size();
    };
    std::vector<Row> rows;
    // Cameras are told apart by address, which works because the objects vector is not changed
    // during the call.
    std::set<const SceneObject*> shown;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = *layers[i];
        const SceneObject* camera = nullptr;
        for (const SceneObject& object : objects) {
            if (object.kind == SceneKind::kCamera &&
                std::find(object.layers.begin(), object.layers.end(), layer.id) !=
                    object.layers.end()) {
                camera = &object;
            }
        }
        if (camera != nullptr) {
            // A camera's segments share its row, at the place of its first layer.
            if (!shown.insert(camera).second) continue;
            // The row takes its place, and its keyframes, from the camera layer met first.
            Row row{"camera", camera->name, {}, KeyframeTimes(layer)};
            // The camera's segments run parallel to its layers: segments[s] is the span of
            // layers[s]. Numbering starts at 1, since 0 marks a bar that is no segment.
            for (std::size_t s = 0; s < camera->layers.size(); ++s) {
                row.bars.push_back(
                    {index_of(camera->layers[s]), camera->segments[s], static_cast<int>(s + 1)});
            }
            rows.push_back(std::move(row));
            continue;
        }
        // Source 0 is taken as no source. The range test must come before GetItem.
        const bool missing = layer.source != 0 && layer.source < host.Items().size() &&
                             host.GetItem(layer.source).kind == simhost::ItemKind::kPlaceholder;
        rows.push_back({KindOf(layer),
                        layer.name,
                        {{i, SpanOf(layer, comp.comp), 0}},
                        KeyframeTimes(layer),
                        missing});
    }
    return rows;
}

std::vector<Marker> MarkersOf(const simhost::CompSettings& comp) {
    std::vector<Marker> markers;
    for (const auto& [time, key] : comp.markers.keyframes) {
        // A key without marker data still gives a marker, with an empty comment, as its time is
        // enough to place it.
        markers.push_back(
            {Seconds(key.time),
             key.marker ? simhost::EightBitToUtf8(simhost::BoundedText(key.marker->nameAC, 64))
                        : std::string()});
    }
    return markers;
}

// Converts composition seconds to x positions and frame numbers. The end must be above zero
// because X divides by it; WriteTimeline sees to that.
class TimeAxis {
  public:
    TimeAxis(double end, double fps, std::int64_t first_frame)
        : end_(end), fps_(fps), first_frame_(first_frame) {}
    // With an end of 10 s, t = 5 lands at 240 + 0.5 * 716 = 598. Nothing is clamped, so callers
    // deal with times outside the axis.
    double X(double t) const { return kPlotLeft + t / end_ * (kPlotRight - kPlotLeft); }
    double End() const { return end_; }
    // The whole frame shown at t, numbered as the document numbers its frames.
    std::string FrameText(double t) const {
        // Written as a negation so that a NaN rate is caught along with zero and negative ones.
        if (!(fps_ > 0)) return "?";
        // The small addition keeps a time that should fall exactly on a frame, but computes as
        // 28.9999999, from dropping to the frame before. At 24 fps, 0.5 s with first frame 1001
        // reads 1013.
        return std::to_string(static_cast<long long>(std::floor(t * fps_ + 1e-6)) + first_frame_);
    }
    // Fractional and counted from 0: unlike FrameText it leaves out the first frame's number, so
    // the data attributes and the printed labels can differ.
    double Frame(double t) const { return t * fps_; }

  private:
    double end_;
    double fps_;
    std::int64_t first_frame_;
};

// Comments placed on the first of the lines above the axis where they do not run into the one
// before; the line each marker's comment goes on.
std::vector<int> MarkerLevels(const std::vector<Marker>& markers, const TimeAxis& axis) {
    // Where the last comment on each line ends. The starting value lies far to the left, so the
    // first comment fits. Looking at the last end alone relies on markers coming in order of time.
    std::vector<double> ends(kMarkerLevels, -1e9);
    std::vector<int> levels;
    for (const Marker& m : markers) {
        const double x = axis.X(m.time);
        // An estimate of the drawn width; the limit of 40 must match the one used when the comment
        // is written. Ten characters take 8 + 57.6 = 65.6, so after a marker at x = 300 the next
        // one stays on that line from 371.6 on, and at 360 moves down a line.
        const double width = 8 + kCharWidth * ShortenText(m.comment, 40).size() * 0.9;
        int level = 0;
        while (level < kMarkerLevels && x < ends[level] + 6) ++level;
        // Also keeps the index inside ends when every line is taken.
        if (level == kMarkerLevels) level = 0;
        ends[level] = x + width;
        levels.push_back(level);
    }
    return levels;
}

// Returns a whole title element, which WriteRow nests in the bar's rect as its tooltip. The text
// is put together plain and escaped once at the end.
std::string BarTitle(const Row& row, const Bar& bar, const TimeAxis& axis) {
    std::string text = row.name;
    if (bar.segment > 0) text += ", segment " + std::to_string(bar.segment);
    text += " (layer " + std::to_string(bar.layer_index) + "): frames " +
            axis.FrameText(bar.span.in) + " to " + axis.FrameText(bar.span.out) + ", " +
            SvgNumber(bar.span.in) + " s to " + SvgNumber(bar.span.out) + " s";
    if (!bar.span.timed) text += "; no in point or duration set: shown to the composition's end";
    if (row.missing) text += "; its file is missing: a placeholder";
    return "<title>" + EscapeHtml(text) + "</title>";
}

// Draws the background, the label, the bars and then the keyframes around the row's middle line,
// so the diamonds lie over the bars.
void WriteRow(std::ostream& out, const Row& row, std::size_t index, double top,
              const TimeAxis& axis) {
    const double mid = top + kRowHeight / 2;
    out << "<g class=\"track" << (row.missing ? " missing" : "") << "\""
        << Attr("data-kind", row.kind) << Attr("data-name", row.name) << ">";
    out << "<rect class=\"row" << (index % 2 ? " odd" : "") << "\" x=\"0\"" << NumAttr("y", top)
        << NumAttr("width", kWidth) << NumAttr("height", kRowHeight) << "/>";
    // A missing row has the word "missing" before its kind, so its name is cut shorter. The nested
    // title keeps the full name.
    out << "<text class=\"row-label\"" << NumAttr("x", kLabelRight) << NumAttr("y", mid + 4)
        << " text-anchor=\"end\"><tspan class=\"kind\">"
        << EscapeHtml(row.missing ? "missing " + row.kind : row.kind) << "</tspan> "
        << EscapeHtml(ShortenText(row.name, row.missing ? 20 : 26)) << "<title>"
        << EscapeHtml(row.name) << "</title></text>";
    for (const Bar& bar : row.bars) {
        // A layer that starts before the composition is cut at the plot's left edge; data-in still
        // carries its true in point.
        const double x0 = axis.X(std::max(0.0, bar.span.in));
        // An out point before the in point is drawn as if the two were equal. The minimum width of
        // 1 below keeps such a bar visible, and also covers one that ends before time 0, where x1
        // falls left of x0.
        const double x1 = axis.X(std::max(bar.span.in, bar.span.out));
        out << "<rect class=\"bar kind-" << KindClass(row.kind)
            << (bar.segment > 0 && bar.segment % 2 == 0 ? " even" : "")
            << (bar.span.timed ? "" : " untimed") << (row.missing ? " missing" : "") << "\""
            << Attr("data-kind", row.kind) << Attr("data-name", row.name)
            << Attr("data-label",
                    row.name + (bar.segment > 0 ? " segment " + std::to_string(bar.segment)
                                                : std::string()))
            << Attr("data-layer", std::to_string(bar.layer_index))
            << Attr("data-segment", std::to_string(bar.segment)) << DataAttr("data-in", bar.span.in)
            << DataAttr("data-out", bar.span.out)
            << DataAttr("data-in-frame", axis.Frame(bar.span.in))
            << DataAttr("data-out-frame", axis.Frame(bar.span.out)) << NumAttr("x", x0)
            << NumAttr("y", mid - kBarHeight / 2) << NumAttr("width", std::max(x1 - x0, 1.0))
            << NumAttr("height", kBarHeight) << " rx=\"3\">" << BarTitle(row, bar, axis)
            << "</rect>";
        // Narrower bars have no room for the number; their tooltip still gives it.
        if (bar.segment > 0 && x1 - x0 >= 18) {
            out << "<text class=\"bar-label\"" << NumAttr("x", x0 + 5) << NumAttr("y", mid + 4)
                << ">" << bar.segment << "</text>";
        }
    }
    for (double t : row.keyframes) {
        // Keyframes do not lengthen the axis, so those outside it are left out rather than drawn
        // beyond the plot.
        if (t < 0 || t > axis.End()) continue;
        const double x = axis.X(t);
        out << "<path class=\"keyframe\"" << DataAttr("data-time", t) << " d=\"M" << SvgNumber(x)
            << "," << SvgNumber(mid - 4) << " l4,4 l-4,4 l-4,-4 Z\"/>";
    }
    out << "</g>\n";
}

// Ticks on whole frames, at most about a dozen of them: on round parts of a second where the
// frame rate allows (every 6 frames at 24 fps is every quarter second), else every round
// number of frames (23.976 fps: every 24, 48, 120 ... frames). Times in seconds.
std::vector<double> TimeTicks(double end, double fps) {
    if (!(fps > 0)) return NiceTicks(0, end, 10);
    std::vector<double> ticks;
    const long long whole = std::llround(fps);
    // Rates such as 29.97 skip the steps in seconds, because round seconds would not fall on whole
    // frames.
    if (std::abs(fps - whole) < 1e-9) {
        const double seconds_steps[] = {0.25, 0.5, 1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 1800};
        for (double step : seconds_steps) {
            const double frames = step * fps;
            // At 25 fps a quarter second is 6.25 frames and half a second 12.5, so both are
            // refused and 1 s is the first candidate. At 24 fps a 3 s axis takes 0.25 s: exactly
            // 12 steps, 13 ticks with the one at 0.
            if (std::abs(frames - std::round(frames)) > 1e-9 || end / step > 12) continue;
            // Multiplying instead of adding the step up avoids a growing rounding error; the
            // tolerance keeps a tick that falls on the end.
            for (long long k = 0; k * step <= end + 1e-9; ++k) ticks.push_back(k * step);
            return ticks;
        }
    }
    // Round numbers of frames: multiples of the nominal rate (24 for 23.976, about a second)
    // where they give at least four ticks, else 1, 2, 5, 10, 20, 50 ... frames; the smallest
    // step that gives at most a dozen.
    const double frames = end * fps;
    // Tries the unit times 1, 2, 5, 10, 20, 50 and so on. Ten seconds at 23.976 fps are 239.76
    // frames, so unit 24 fits at once with 9.99 steps.
    auto smallest_fitting = [frames](long long unit) {
        for (long long base = 1; base <= 100000000; base *= 10) {
            for (long long m : {1, 2, 5}) {
                if (frames / static_cast<double>(unit * base * m) <= 12) return unit * base * m;
            }
        }
        return unit * 1000000000LL;
    };
    // A rate below 0.5 rounds to 0, and a unit of 0 would mean dividing by zero.
    long long step = whole > 0 ? smallest_fitting(whole) : 0;
    // Two seconds at 23.976 fps hold about two steps of 24, too few, so the search restarts from
    // single frames and settles on 5 (9.6 steps).
    if (step == 0 || frames / static_cast<double>(step) < 4) step = smallest_fitting(1);
    for (long long k = 0; k * step <= frames + 1e-6; ++k) {
        ticks.push_back(static_cast<double>(k * step) / fps);
    }
    return ticks;
}

// A legend entry: a small picture drawn with the chart's own classes, and what it means.
void LegendEntry(std::ostream& out, const std::string& picture, const std::string& text) {
    // The picture is written as markup, unescaped, and must be SVG that fits a 28 by 14 box; the
    // text is escaped.
    out << "<li><svg class=\"swatch\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 28 14\" "
           "width=\"28\" height=\"14\">"
        << picture << "</svg> " << EscapeHtml(text) << "</li>\n";
}

std::string BarSwatch(const std::string& classes) {
    return "<rect class=\"bar " + classes +
           "\" x=\"2\" y=\"2\" width=\"24\" height=\"10\" rx=\"3\"/>";
}

// Every style the chart uses, once each, in the order a reader meets them.
void WriteTimelineLegend(std::ostream& out, const std::vector<Row>& rows, bool markers,
                         bool comp_end) {
    // A linear search instead of a set, because the legend keeps the order in which the rows show
    // the kinds.
    std::vector<std::string> kinds;  // bar classes of the layer kinds, in order of appearance
    bool segments = false, untimed = false, missing = false, keyframes = false;
    for (const Row& row : rows) {
        const std::string kind = KindClass(row.kind);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
        for (const Bar& bar : row.bars) {
            // The second shade first appears on segment 2, so a camera with one segment needs no
            // entry for it.
            segments = segments || bar.segment > 1;
            untimed = untimed || !bar.span.timed;
        }
        missing = missing || row.missing;
        keyframes = keyframes || !row.keyframes.empty();
    }
    out << "<ul class=\"legend timeline-legend\">\n";
    for (const std::string& kind : kinds) {
        const std::string text = kind == "av"       ? "footage or composition layer"
                                 : kind == "camera" ? "camera, one bar a segment"
                                                    : kind + " layer";
        LegendEntry(out, BarSwatch("kind-" + kind), "from in to out point: " + text);
    }
    if (segments) {
        LegendEntry(out, BarSwatch("kind-camera even"),
                    "a camera's next segment (the shades alternate)");
    }
    if (missing) {
        LegendEntry(out, BarSwatch("kind-av missing"),
                    "a layer whose file is missing (a placeholder)");
    }
    if (untimed) {
        LegendEntry(out, BarSwatch("kind-av untimed"),
                    "dashed: no in point or duration set, shown to the composition's end");
    }
    if (keyframes) {
        LegendEntry(out, "<path class=\"keyframe\" d=\"M14,3 l4,4 l-4,4 l-4,-4 Z\"/>",
                    "a keyframe of the layer");
    }
    if (markers) {
        LegendEntry(out,
                    "<g class=\"comp-marker\"><line x1=\"12\" y1=\"1\" x2=\"12\" y2=\"14\"/><path "
                    "d=\"M12,1 l5,0 l0,8 l-5,3 Z\"/></g>",
                    "a composition marker with its comment");
    }
    if (comp_end) {
        LegendEntry(out, "<line class=\"comp-end\" x1=\"14\" y1=\"0\" x2=\"14\" y2=\"14\"/>",
                    "the composition's end, where layers run past it");
    }
    out << "</ul>\n";
}

}  // namespace

void WriteTimeline(std::ostream& out, const simhost::Host& host, const simhost::Item& comp,
                   const std::vector<SceneObject>& objects, std::int64_t first_frame) {
    const std::vector<Row> rows = RowsOf(host, comp, objects);
    const std::vector<Marker> markers = MarkersOf(comp.comp);
    // A composition with markers but no layers still gets a chart.
    if (rows.empty() && markers.empty()) {
        out << "<p class=\"none\">No layers and no markers.</p>\n";
        return;
    }
    const double comp_end = CompSeconds(comp.comp);
    double end = comp_end;
    for (const Row& row : rows) {
        for (const Bar& bar : row.bars) end = std::max(end, bar.span.out);
    }
    for (const Marker& m : markers) end = std::max(end, m.time);
    // A zero, NaN or infinite length would break the division in TimeAxis::X, so the axis falls
    // back to one second.
    if (!(end > 0) || !std::isfinite(end)) end = 1;
    const TimeAxis axis(end, FrameRate(comp.comp), first_frame);

    const std::vector<int> levels = MarkerLevels(markers, axis);
    // The test for no markers protects the dereference: max_element on an empty range returns its
    // end. Levels count from 0, hence the + 1.
    const int used_levels =
        markers.empty() ? 0 : *std::max_element(levels.begin(), levels.end()) + 1;
    const double band_top = 6;
    const double band_bottom = band_top + used_levels * kMarkerLevel;
    // The 32 units hold two lines of labels, seconds 18 above the axis and frames 5 above it. With
    // two marker lines and five rows the band ends at 36, the axis is at 68, the rows run from 70
    // to 190 and the chart is 198 high.
    const double axis_y = band_bottom + 32;
    const double rows_top = axis_y + 2;
    const double rows_bottom = rows_top + rows.size() * kRowHeight;
    const double height = rows_bottom + 8;

    // The pairs t0, t1 and x0, x1 describe the same mapping as TimeAxis::X and must change
    // together with it.
    out << "<figure class=\"timeline\"><svg class=\"timeline-chart\" "
           "xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 "
        << SvgNumber(kWidth) << " " << SvgNumber(height) << "\"" << NumAttr("width", kWidth)
        << NumAttr("height", height) << DataAttr("data-t0", 0) << DataAttr("data-t1", end)
        << NumAttr("data-x0", kPlotLeft) << NumAttr("data-x1", kPlotRight)
        << DataAttr("data-fps", FrameRate(comp.comp))
        << Attr("data-first-frame", std::to_string(first_frame))
        << " role=\"img\" aria-label=\"Timeline\">\n";

    // Rows first, so that ticks, markers and the cursor lie over them.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        WriteRow(out, rows[i], i, rows_top + i * kRowHeight, axis);
    }
    out << "<g class=\"time-axis\"><text class=\"axis-name\"" << NumAttr("x", kLabelRight)
        << NumAttr("y", axis_y - 18)
        << " text-anchor=\"end\">seconds</text><text class=\"axis-name "
        << "frames\"" << NumAttr("x", kLabelRight) << NumAttr("y", axis_y - 5)
        << " text-anchor=\"end\">frames</text><line class=\"axis\"" << NumAttr("x1", kPlotLeft)
        << NumAttr("y1", axis_y) << NumAttr("x2", kPlotRight) << NumAttr("y2", axis_y) << "/>";
    for (double t : TimeTicks(end, FrameRate(comp.comp))) {
        const double x = axis.X(t);
        // Tick lines run down through the rows as a grid. The printed seconds are rounded to two
        // places, so frame 24 at 23.976 fps reads 1 s while data-time keeps 1.001.
        out << "<g class=\"tick\"" << DataAttr("data-time", t) << "><line" << NumAttr("x1", x)
            << NumAttr("y1", axis_y - 3) << NumAttr("x2", x) << NumAttr("y2", rows_bottom)
            << "/><text" << NumAttr("x", x) << NumAttr("y", axis_y - 18)
            << " text-anchor=\"middle\">" << SvgNumber(std::round(t * 100) / 100)
            << " s</text><text class=\"frames\"" << NumAttr("x", x) << NumAttr("y", axis_y - 5)
            << " text-anchor=\"middle\">" << axis.FrameText(t) << "</text></g>";
    }
    // Drawn only when something outlasts the composition. The second test leaves out a composition
    // of length 0, whose end would fall on the plot's left edge.
    if (end > comp_end && comp_end > 0) {
        const double x = axis.X(comp_end);
        out << "<line class=\"comp-end\"" << NumAttr("x1", x) << NumAttr("y1", axis_y)
            << NumAttr("x2", x) << NumAttr("y2", rows_bottom)
            << "><title>the composition ends here</title></line>";
    }
    out << "</g>\n";

    // The levels run parallel to the markers, one entry for each.
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const Marker& m = markers[i];
        const double x = axis.X(m.time);
        const double y = band_top + levels[i] * kMarkerLevel;
        out << "<g class=\"comp-marker\"" << DataAttr("data-time", m.time)
            << DataAttr("data-frame", axis.Frame(m.time)) << Attr("data-comment", m.comment)
            << "><line" << NumAttr("x1", x) << NumAttr("y1", y + 2) << NumAttr("x2", x)
            << NumAttr("y2", rows_bottom) << "/><path d=\"M" << SvgNumber(x) << ","
            << SvgNumber(y + 2) << " l5,0 l0,8 l-5,3 Z\"/><text" << NumAttr("x", x + 7)
            << NumAttr("y", y + 11) << ">" << EscapeHtml(ShortenText(m.comment, 40))
            << "</text><title>"
            << EscapeHtml(m.comment + " (frame " + axis.FrameText(m.time) + ", " +
                          SvgNumber(m.time) + " s)")
            << "</title></g>\n";
    }
    // Starts hidden at the plot's left edge; as the last shape written, it lies over the rest.
    out << "<line class=\"cursor\"" << NumAttr("x1", kPlotLeft) << NumAttr("y1", axis_y)
        << NumAttr("x2", kPlotLeft) << NumAttr("y2", rows_bottom) << " visibility=\"hidden\"/>\n";
    out << "</svg>\n<figcaption class=\"readout\">Move the pointer over the timeline to follow "
           "the scene at that time.</figcaption></figure>\n";
    // The condition repeats the one for the end line above, so the legend explains that line
    // exactly when it is drawn.
    WriteTimelineLegend(out, rows, !markers.empty(), end > comp_end && comp_end > 0);
}

}  // namespace simhost_cli
