/*
 * Compares what an import left in the host with the files on disk and collects the differences as
 * warnings. Check walks the host's items once: footage goes to the sequence and size checks,
 * compositions to the marker and layer checks, and a texture's drawn frame is tested for colour
 * above alpha at the end. The checks append to one Findings and leave the host unchanged, so
 * warnings come out in item order. Times are compared in seconds with a tolerance taken from the
 * frame rate, and TimeWords turns them into document frame numbers for the text alone.
 * DocumentFrom supplies the number those frames start at.
 */
#include "Preflight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "ImageHeader.h"
#include "simhost/FrameWorld.h"
#include "simhost/TextCodec.h"
#include "simhost/Utf8Path.h"

namespace preflight {

namespace {

using simhost::Item;
using simhost::ItemKind;
using simhost::Layer;

// A scale of 0 gives 0 seconds instead of a division by zero; Fps does the same for a zero
// denominator, and its callers take a rate of 0 as no rate.
double Seconds(const A_Time& t) {
    return t.scale != 0 ? static_cast<double>(t.value) / static_cast<double>(t.scale) : 0.0;
}

double Fps(const simhost::CompSettings& comp) {
    return comp.frame_rate.den != 0 ? static_cast<double>(comp.frame_rate.num) / comp.frame_rate.den
                                    : 0.0;
}

std::string SecondsText(double seconds) {
    char text[32];
    // Four significant digits: 12.3456 is written as "12.35 s".
    std::snprintf(text, sizeof text, "%.4g s", seconds);
    return text;
}

// A time as seconds and, with a frame rate, as the document's frame number there.
class TimeWords {
  public:
    TimeWords(double fps, std::optional<std::int64_t> from) : fps_(fps), from_(from.value_or(0)) {}
    std::string At(double seconds) const {
        if (!(fps_ > 0)) return SecondsText(seconds);
        // The small addend lifts a product that rounding left just under a whole frame, which
        // floor would otherwise turn into the frame before. With FROM 101, 2 s at 24 fps is 48 +
        // 101, "2 s (frame 149)".
        const double frame = std::floor(seconds * fps_ + 1e-6);
        return SecondsText(seconds) + " (frame " +
               std::to_string(static_cast<long long>(frame) + from_) + ")";
    }

  private:
    double fps_;
    std::int64_t from_;
};

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The compositions an item is a layer of.
std::vector<const Item*> CompsUsing(const simhost::Host& host, std::size_t item) {
    std::vector<const Item*> comps;
    for (const Layer& layer : host.Layers()) {
        if (layer.source == item) {
            const Item& comp = host.GetItem(layer.comp);
            // Two layers of one composition may show the same item; listing the composition twice
            // would repeat its warnings. The comparison is by address, so it relies on GetItem
            // returning the same object for the same composition.
            if (std::find(comps.begin(), comps.end(), &comp) == comps.end()) comps.push_back(&comp);
        }
    }
    return comps;
}

const Item* FirstComp(const simhost::Host& host) {
    for (const Item& item : host.Items()) {
        if (item.kind == ItemKind::kComp) return &item;
    }
    return nullptr;
}

void CheckSequence(const Item& item, const simhost::Footage& footage,
                   const std::vector<const Item*>& comps, Findings* findings) {
    SequenceFrames frames = ScanSequence(footage.path);
    std::vector<Warning>& out = findings->warnings;
    // A name without a number, or a scan that found no frames, gives no warnings here, but the
    // scan's result is still kept below.
    if (frames.numbered && !frames.frames.empty()) {
        const std::string on_disk =
            std::to_string(frames.frames.size()) + " frames of " + frames.pattern + " on disk, " +
            frames.Number(frames.frames.front()) + " to " + frames.Number(frames.frames.back());
        for (const SequenceFrames::Gap& gap : frames.gaps) {
            out.push_back(
                {"sequence-gap", item.name,
                 (gap.first == gap.last ? "frame " + frames.Number(gap.first) + " is missing"
                                        : "frames " + frames.Number(gap.first) + " to " +
                                              frames.Number(gap.last) + " are missing") +
                     " (" + on_disk + ")"});
        }
        for (std::int64_t frame : frames.empty) {
            out.push_back(
                {"sequence-empty-frame", item.name,
                 "frame " + frames.Number(frame) + " is empty (0 bytes): a render that stopped?"});
        }
        // unreadable and unreadable_why run in parallel, so one index serves both.
        for (std::size_t i = 0; i < frames.unreadable.size(); ++i) {
            out.push_back({"sequence-unreadable-frame", item.name,
                           "frame " + frames.Number(frames.unreadable[i]) +
                               " cannot be read: " + frames.unreadable_why[i]});
        }
        // The span runs from the first number to the last with the gaps included, so a frame
        // missing in the middle is reported as a gap and does not make the sequence short as well.
        // Frames 1001 to 1096 span 96; a composition of 4 s at 25 fps needs 100, which gives a
        // warning.
        const std::int64_t span = frames.frames.back() - frames.frames.front() + 1;
        for (const Item* comp : comps) {
            const double fps = Fps(comp->comp);
            // Rounded because duration times rate may miss the whole number slightly; a hair above
            // 96 would otherwise make 96 frames look too few.
            const double comp_frames = std::round(Seconds(comp->comp.duration) * fps);
            if (fps > 0 && static_cast<double>(span) < comp_frames) {
                out.push_back({"sequence-short", item.name,
                               on_disk + ": " + std::to_string(span) + " frames, composition " +
                                   Quoted(comp->name) + " lasts " +
                                   std::to_string(static_cast<long long>(comp_frames))});
            }
        }
    }
    // The move empties frames, so this has to stay behind the last use of it.
    findings->sequences.emplace(item.id, std::move(frames));
}

// Takes comps by value because it may add the first composition to its own copy. A sequence is
// checked by the one file its path names.
void CheckFootageSize(const simhost::Host& host, const Item& item, const simhost::Footage& footage,
                      std::vector<const Item*> comps, std::vector<Warning>* out) {
    const ImageHeader header = ReadImageHeader(footage.path);
    if (header.status == ImageHeader::Status::kUnreadable) {
        out->push_back({"footage-unreadable", item.name,
                        simhost::FileNameOf(footage.path) + " cannot be read: " + header.problem});
        return;
    }
    // A format that was not recognised has no size to compare, so it passes without a warning.
    if (header.status != ImageHeader::Status::kSize) return;
    // A special pass is no layer: it belongs to the shot, whose size the first composition has.
    if (comps.empty()) {
        if (const Item* first = FirstComp(host)) comps.push_back(first);
    }
    for (const Item* comp : comps) {
        if (header.width != comp->comp.width || header.height != comp->comp.height) {
            out->push_back({"footage-size", item.name,
                            std::to_string(header.width) + " x " + std::to_string(header.height) +
                                " pixels (its " + header.format + " header), composition " +
                                Quoted(comp->name) + " is " + std::to_string(comp->comp.width) +
                                " x " + std::to_string(comp->comp.height)});
        }
    }
}

void CheckMarkers(const Item& comp, const TimeWords& words, std::optional<std::int64_t> from,
                  std::vector<Warning>* out) {
    const double length = Seconds(comp.comp.duration);
    const double frame = Fps(comp.comp) > 0 ? 1.0 / Fps(comp.comp) : 0.0;
    for (const auto& [time, key] : comp.comp.markers.keyframes) {
        const double at = Seconds(key.time);
        // The end itself is already outside, and a thousandth of a frame is taken off so that
        // rounding cannot let it in. In 4 s at 25 fps the limit is 3.99996 s: a marker on the last
        // frame, at 3.96 s, passes and one at 4 s is reported.
        if (at >= 0 && at < length - frame * 1e-3) continue;
        const std::string name =
            key.marker ? simhost::EightBitToUtf8(simhost::BoundedText(key.marker->nameAC, 64)) : "";
        std::string text = "marker " + Quoted(name) + " at " + SecondsText(at) + " lies " +
                           (at < 0 ? "before the composition's start"
                                   : "past the composition's end at " + words.At(length));
        // Added when FROM is given and not 0 and the marker lies after the start: a marker placed
        // by the document's frame number would land too late by just that offset.
        if (from.value_or(0) != 0 && at > 0) {
            text += "; a marker's frame counts from the composition's start, not from FROM " +
                    std::to_string(*from);
        }
        out->push_back({"marker-outside", comp.name, text});
    }
}

void CheckLayerEnds(const simhost::Host& host, const Item& comp, const TimeWords& words,
                    std::vector<Warning>* out) {
    const double length = Seconds(comp.comp.duration);
    // Half a frame is the tolerance for an end that should meet another time; without a frame rate
    // a tiny value keeps the comparisons working.
    const double half_frame = Fps(comp.comp) > 0 ? 0.5 / Fps(comp.comp) : 1e-9;
    const std::vector<const Layer*> layers = host.LayersOf(comp.id);
    // A layer's start in its composition is its offset plus its in-point, either counting as 0
    // when absent: an offset of 2 s and an in-point of 1 s start it at 3 s.
    auto start_of = [](const Layer& l) {
        return (l.offset ? Seconds(*l.offset) : 0.0) + (l.in_point ? Seconds(*l.in_point) : 0.0);
    };
    for (const Layer* layer : layers) {
        // Without an in-point or a duration there is no known end to compare.
        if (!layer->in_point || !layer->duration) continue;
        const double end = start_of(*layer) + Seconds(*layer->duration);
        if (end >= length - half_frame) continue;
        // A camera's set-ups follow one another: one that another layer of the same camera
        // takes over from has ended on purpose.
        bool continued = false;
        for (const Layer* other : layers) {
            // The successor must have the same kind and name and start within half a frame of this
            // layer's end. The kind is compared but not restricted, so layers other than cameras
            // are excused in the same way.
            continued = continued || (other != layer && other->kind == layer->kind &&
                                      other->name == layer->name && other->in_point &&
                                      std::abs(start_of(*other) - end) < half_frame);
        }
        if (continued) continue;
        // The frames shown: the last one starts a frame before the end.
        const double frame = 2 * half_frame;
        // Both times are the starts of last frames, so they compare like with like. In 4 s at 25
        // fps, a layer that ends at 3.96 s is below the limit of 3.98 s; the text says 3.92 s
        // (frame 98) against 3.96 s (frame 99).
        out->push_back({"layer-ends-early", layer->name,
                        "its last frame shown starts at " + words.At(end - frame) +
                            ", composition " + Quoted(comp.name) + " runs to " +
                            words.At(length - frame)});
    }
}

}  // namespace

std::size_t PixelsOverAlpha(const simhost::FrameWorld& frame) {
    std::size_t count = 0;
    for (A_long y = 0; y < frame.Height(); ++y) {
        for (A_long x = 0; x < frame.Width(); ++x) {
            // Any depth, read as 8 bits: a colour above its alpha is so at every depth.
            const PF_Pixel p = frame.Argb8(x, y);
            // The comparison adds 0 or 1, so a pixel counts once even when several of its channels
            // exceed alpha.
            count += p.red > p.alpha || p.green > p.alpha || p.blue > p.alpha;
        }
    }
    return count;
}

Findings Check(const simhost::Host& host, const simhost::ImportReport& report,
               std::optional<std::int64_t> document_from) {
    Findings findings;
    for (const Item& item : host.Items()) {
        if (item.kind == ItemKind::kFootage) {
            const simhost::Footage* footage = host.FootageOf(item.id);
            // Footage without a file path has nothing on disk to check.
            if (footage == nullptr || footage->path.empty()) continue;
            const std::vector<const Item*> comps = CompsUsing(host, item.id);
            if (footage->sequence) {
                CheckSequence(item, *footage, comps, &findings);
            }
            // Runs for sequences too, so the named frame's header is compared as well as the frame
            // list.
            CheckFootageSize(host, item, *footage, comps, &findings.warnings);
        } else if (item.kind == ItemKind::kComp) {
            const TimeWords words(Fps(item.comp), document_from);
            CheckMarkers(item, words, document_from, &findings.warnings);
            CheckLayerEnds(host, item, words, &findings.warnings);
        }
    }
    // A texture: the host reads its colour as premultiplied over black.
    if (report.via == simhost::ImportReport::Via::kAeio && report.in_spec &&
        host.LastFrame() != nullptr && report.draw_result == A_Err_NONE) {
        // The conditions above make this access valid: in_spec is known to hold an index, and a
        // frame was drawn without an error.
        const simhost::InSpec& in_spec = host.InSpecs()[*report.in_spec];
        const bool premultiplied =
            in_spec.alpha_label && in_spec.alpha_label->alpha == AEIO_Alpha_PREMUL;
        const simhost::FrameWorld& frame = *host.LastFrame();
        const std::size_t over = PixelsOverAlpha(frame);
        if (premultiplied && over != 0) {
            findings.warnings.push_back(
                {"texture-not-premultiplied", simhost::FileNameOf(in_spec.path),
                 "colour exceeds alpha in " + std::to_string(over) + " of " +
                     std::to_string(static_cast<long long>(frame.Width()) * frame.Height()) +
                     " pixels drawn, though the host reads the colour as premultiplied over "
                     "black: it was encoded from straight colour (vlmtool encode --premultiply "
                     "makes it right)"});
        }
    }
    return findings;
}

// Reads the document as words rather than parsing it, and gives up after 1000 lines. A path that
// is no regular file is turned away before it is opened.
std::optional<std::int64_t> DocumentFrom(const std::string& utf8_path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(simhost::PathFromUtf8(utf8_path), ec)) {
        return std::nullopt;
    }
    std::ifstream in(simhost::PathFromUtf8(utf8_path), std::ios::binary);
    std::string line;
    std::optional<std::int64_t> from;
    for (int n = 0; n < 1000 && std::getline(in, line); ++n) {
        // The first line has to begin with this word or the file is not taken as a document; a
        // line shorter than six characters compares unequal and is turned away too.
        if (n == 0 && line.compare(0, 6, "KARVOS") != 0) return std::nullopt;
        // Without a comment find returns npos, and substr then keeps the whole line.
        const std::size_t comment = line.find("//");
        std::istringstream words(line.substr(0, comment));
        std::string word;
        while (words >> word) {
            // The settings end here, so a FROM further down cannot replace the document's own. On
            // the first line the word does not end the search.
            if (word == "COMPOSITION" && n > 0) return from;
            if (word == "FROM") {
                long long value = 0;
                // A FROM not followed by a number leaves the earlier value in place, and the
                // failed stream ends this line's loop. Of several valid ones the last counts.
                if (words >> value) from = value;
            }
        }
    }
    return from;
}

}  // namespace preflight
