/*
 * Writes what a host holds after a run as indented plain text on the caller's stream. Small
 * helpers turn times, ratios and values into strings, and the Print functions join these into
 * lines. The project view starts at item 0 and walks down through folders by recursion; a
 * composition hands its layers on to be printed one level deeper. The remaining reports each read
 * one record or one set of the host's lists, need no particular call order and keep no state
 * between calls. The host is taken by const reference throughout.
 */
#include "TreePrinter.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "HostNames.h"
#include "ToolText.h"
#include "simhost/TextCodec.h"

namespace simhost_cli {

using simhost::Host;
using simhost::Item;
using simhost::ItemKind;
using simhost::Layer;
using simhost::LayerKind;

namespace {

// Uses %g, which keeps six significant digits and drops trailing zeros: 2.0 gives "2", 29.97 gives
// "29.97" and 1234567 gives "1.23457e+06".
std::string Number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// "v/s (x s)"
std::string TimeText(const A_Time& t) {
    // The exact fraction comes first because the seconds are rounded by Number: a value of 5 at
    // scale 2 gives "5/2 (2.5 s)". With a scale of 0 the division is skipped and the fraction
    // stands alone.
    std::string text = std::to_string(t.value) + "/" + std::to_string(t.scale);
    if (t.scale != 0) {
        text += " (" + Number(static_cast<double>(t.value) / t.scale) + " s)";
    }
    return text;
}

// The decimal form is added just where it tells more than the fraction: 10/11 gives "10/11
// (0.909091)", while 24/1 stays "24/1". A zero denominator is printed as it is and never divided
// by.
std::string RatioText(const A_Ratio& r) {
    std::string text = std::to_string(r.num) + "/" + std::to_string(r.den);
    if (r.den != 0 && r.den != 1) {
        text += " (" + Number(static_cast<double>(r.num) / r.den) + ")";
    }
    return text;
}

// Names come from documents and modules: their control characters are shown, not acted on.
std::string Quoted(const std::string& text) { return "\"" + Printable(text) + "\""; }

// Two spaces a level. The depth must not be negative, since the cast to size_t would turn it into
// an enormous length.
std::string Indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

// The array has four slots whatever the stream; ValueArity says how many of them count, and must
// not exceed four. With an arity of 2, the values 1 and 2.5 give "(1, 2.5)".
std::string ValueText(const simhost::Stream& stream, const std::array<double, 4>& v) {
    std::string text = "(";
    for (std::size_t i = 0; i < simhost::ValueArity(stream.kind); ++i) {
        text += (i ? ", " : "") + Number(v[i]);
    }
    return text + ")";
}

// Puts the layer on one line, with optional parts added as they apply, then its streams on lines
// below. The index is the layer's place in the list from LayersOf, counted from 0.
void PrintLayer(std::ostream& out, const Layer& layer, std::size_t index, int depth) {
    out << Indent(depth) << index << ": " << simhost::LayerKindName(layer.kind) << " "
        << Quoted(layer.name);
    // A source of 0 prints nothing; 0 is also the number by which PrintProject fetches the root
    // folder.
    if (layer.source != 0) {
        out << "  source [" << layer.source << "]";
    }
    // Cameras and lights are left out here, as the kind name at the start of the line already sets
    // them apart.
    if (layer.Is3D() && layer.kind != LayerKind::kCamera && layer.kind != LayerKind::kLight) {
        out << "  3D";
    }
    if (layer.kind == LayerKind::kLight) {
        // The name can be null for a type that has none, and streaming a null char pointer is
        // undefined, so "?" takes its place.
        const char* type = simhost::LightTypeName(layer.light_type);
        out << "  " << (type ? type : "?") << " light";
    }
    if (layer.solid) {
        // The channels are byte-sized, so without the int casts the stream would write them as
        // characters instead of numbers.
        const PF_Pixel& c = layer.solid->color;
        out << "  " << layer.solid->width << "x" << layer.solid->height << " colour ARGB "
            << int(c.alpha) << "," << int(c.red) << "," << int(c.green) << "," << int(c.blue);
    }
    if (layer.center) {
        out << "  centre " << Number(layer.center->x) << "," << Number(layer.center->y);
    }
    out << "  mode " << layer.transfer_mode.mode << " ("
        << TransferModeName(layer.transfer_mode.mode) << ")";
    // The tests on offset, in point and duration ask whether a value is present, not whether it is
    // zero, so a stored offset of 0/1 still prints as "0/1 (0 s)".
    if (layer.offset) {
        out << "  offset " << TimeText(*layer.offset);
    }
    if (layer.in_point) {
        out << "  in " << TimeText(*layer.in_point);
    }
    if (layer.duration) {
        out << "  duration " << TimeText(*layer.duration);
    }
    out << "\n";
    // Streams go two levels below their layer: a layer at depth 2 starts after 4 spaces, its
    // streams after 8.
    for (const auto& [which, stream] : layer.streams) {
        out << Indent(depth + 2) << simhost::StreamName(which) << ": " << stream.keyframes.size()
            << " keyframe" << (stream.keyframes.size() == 1 ? "" : "s");
        // The first and last entries exist only in a container that is not empty. With a single
        // keyframe both are the same entry, and its time appears twice.
        if (!stream.keyframes.empty()) {
            const simhost::Keyframe& first = stream.keyframes.begin()->second;
            const simhost::Keyframe& last = stream.keyframes.rbegin()->second;
            out << " from " << TimeText(first.time) << " to " << TimeText(last.time);
        }
        // Tested apart from the keyframes, so a line can show a keyframe span, a value, both or
        // neither.
        if (stream.has_value) {
            out << ", value " << ValueText(stream, stream.value);
        }
        out << "\n";
    }
}

// Prints the item's own line, then whatever belongs under it at depth + 1. Each kind finishes its
// line itself and returns, so a new kind needs its own case to get a line break.
void PrintItem(std::ostream& out, const Host& host, const Item& item, int depth,
               const MissingFiles& missing, const SequenceNotes& sequences) {
    out << Indent(depth) << simhost::ItemKindName(item.kind) << " " << Quoted(item.name) << " ["
        << item.id << "]";
    switch (item.kind) {
        case ItemKind::kFolder:
            out << "\n";
            // Children are held as item numbers and looked up in the host one by one. The
            // recursion ends only if no folder contains itself, directly or through others.
            for (std::size_t child : item.children) {
                PrintItem(out, host, host.GetItem(child), depth + 1, missing, sequences);
            }
            return;
        case ItemKind::kComp: {
            const simhost::CompSettings& comp = item.comp;
            out << "  " << comp.width << "x" << comp.height << "  aspect "
                << RatioText(comp.pixel_aspect) << "  duration " << TimeText(comp.duration)
                << "  fps " << RatioText(comp.frame_rate) << "\n";
            const std::vector<const Layer*> layers = host.LayersOf(item.id);
            for (std::size_t i = 0; i < layers.size(); ++i) {
                PrintLayer(out, *layers[i], i, depth + 1);
            }
            // A marker keyframe may carry no marker data, and then shows empty quotes. Otherwise
            // at most 64 bytes of the name are read, and they become UTF-8 before Quoted makes
            // control characters visible.
            for (const auto& [time, key] : comp.markers.keyframes) {
                out << Indent(depth + 1) << "marker at " << TimeText(key.time) << " "
                    << Quoted(key.marker ? simhost::EightBitToUtf8(
                                               simhost::BoundedText(key.marker->nameAC, 64))
                                         : std::string())
                    << "\n";
            }
            return;
        }
        case ItemKind::kFootage: {
            // A footage item must have its footage record in the host, because the pointer is
            // dereferenced at once. The placeholder case below relies on the same rule.
            const simhost::Footage& f = *host.FootageOf(item.id);
            out << "  " << Printable(f.path);
            if (f.sequence) {
                // The note is optional: a sequence without an entry under its item id is shown as
                // plain "(sequence)".
                const auto note = sequences.find(item.id);
                out << "  (sequence" << (note != sequences.end() ? ": " + note->second : "") << ")";
            }
            if (f.layer_key) {
                out << "  (layer " << f.layer_key->layer_indexL << ")";
            }
            out << "  alpha flags " << f.interp.al.flags << " ("
                << FootageAlphaFlagsText(f.interp.al.flags) << ")\n";
            return;
        }
        case ItemKind::kPlaceholder: {
            const simhost::Footage& f = *host.FootageOf(item.id);
            out << "  " << f.width << "x" << f.height << "  duration " << TimeText(f.duration)
                << "  (placeholder for a missing file)\n";
            // An item without an entry keeps just the placeholder line. With one, the path as
            // written in the document comes before the paths that were tried, in their stored
            // order.
            const auto found = missing.find(item.id);
            if (found != missing.end()) {
                out << Indent(depth + 1) << "the document gives "
                    << Quoted(found->second.written_path) << "\n";
                for (const std::string& path : found->second.paths_tried) {
                    out << Indent(depth + 1) << "not found at " << Quoted(path) << "\n";
                }
            }
            return;
        }
    }
}

}  // namespace

// Gives the totals first, with the plural "s" for any count but 1, so 0 reads "0 death hooks",
// then the details of the flavors and modules.
void PrintRegistrations(std::ostream& out, const Host& host) {
    const simhost::Registrations& reg = host.Registered();
    out << "Registered: " << reg.death_hooks.size() << " death hook"
        << (reg.death_hooks.size() == 1 ? "" : "s") << ", " << reg.flavors.size()
        << " import flavor" << (reg.flavors.size() == 1 ? "" : "s") << ", " << reg.io_modules.size()
        << " AEIO module" << (reg.io_modules.size() == 1 ? "" : "s") << "\n";
    for (const simhost::Flavor& flavor : reg.flavors) {
        out << "  flavor " << Quoted(flavor.name);
        for (const std::string& ext : flavor.extensions) {
            out << " " << ext;
        }
        for (const PFILE_FileKind& type : flavor.file_types) {
            out << " '" << simhost::FourCharCode(type.type) << "'";
        }
        out << (flavor.callbacks ? "" : "  (no callbacks)") << "\n";
    }
    for (const simhost::IoModule& module : reg.io_modules) {
        out << "  AEIO module "
            << Quoted(simhost::EightBitToUtf8(
                   simhost::BoundedText(module.info.name, sizeof module.info.name)))
            << " '" << simhost::FourCharCode(module.info.sig) << "'";
        for (const std::string& ext : module.read_extensions) {
            out << " " << ext;
        }
        for (A_long type : module.read_file_types) {
            out << " '" << simhost::FourCharCode(type) << "'";
        }
        out << "\n";
    }
}

void PrintProject(std::ostream& out, const Host& host, const MissingFiles& missing,
                  const SequenceNotes& sequences) {
    out << "Project\n";
    // Item 0 is the root folder. It gets no line of its own; its children start at depth 1,
    // beneath the "Project" heading.
    const Item& root = host.GetItem(0);
    if (root.children.empty()) {
        out << "  (empty)\n";
    }
    for (std::size_t child : root.children) {
        PrintItem(out, host, host.GetItem(child), 1, missing, sequences);
    }
}

void PrintFootageLife(std::ostream& out, const simhost::ImportReport& report) {
    out << "  calls: ";
    for (std::size_t i = 0; i < report.lifecycle.size(); ++i) {
        out << (i == 0 ? "" : " -> ") << report.lifecycle[i];
    }
    out << "\n";
    // A missing line means that no result was recorded; a recorded result of 0 is printed.
    if (report.result) {
        out << "  AEIO_InitInSpecFromFile returned " << *report.result << "\n";
    }
    for (const simhost::DrawRecord& d : report.draws) {
        out << "  AEIO_DrawSparseFrame (" << d.purpose << ", " << d.width << "x" << d.height
            << " at " << d.scale_num << "/" << d.scale_den;
        // A depth of 8 is taken as the ordinary case and left unsaid.
        if (d.depth != 8) {
            out << ", " << d.depth << "-bit";
        }
        // The region is shown only if it has both width and height, so 0,0,0,0 adds nothing to the
        // line.
        if (d.region.right > d.region.left && d.region.bottom > d.region.top) {
            out << ", region " << d.region.left << "," << d.region.top << "," << d.region.right
                << "," << d.region.bottom;
        }
        out << ") returned " << (d.result ? std::to_string(*d.result) : std::string("nothing"))
            << "\n";
    }
    for (const std::string& file : report.aux_files) {
        out << "  aux file: " << file << "\n";
    }
    if (report.dispose_result) {
        out << "  AEIO_DisposeInSpec returned " << *report.dispose_result << "\n";
    }
}

void PrintFootage(std::ostream& out, const simhost::InSpec& in_spec) {
    out << "Footage\n";
    auto field = [&](const char* name, const std::string& value) {
        out << "  " << name << ": " << value << "\n";
    };
    // Keeps a field that was set to 0 apart from one that was never set: the first prints "0", the
    // second "not set".
    auto opt = [](const auto& v) { return v ? std::to_string(*v) : std::string("not set"); };
    field("depth", opt(in_spec.depth));
    // Both sides are needed; with just one of them set the size counts as not set.
    field("dimensions", in_spec.width && in_spec.height
                            ? std::to_string(*in_spec.width) + "x" + std::to_string(*in_spec.height)
                            : std::string("not set"));
    field("size", opt(in_spec.size));
    field("duration", in_spec.duration ? TimeText(*in_spec.duration) : std::string("not set"));
    if (in_spec.native_fps) {
        char buf[64];
        // The rate is 16.16 fixed point, so dividing by 65536 gives frames per second: 0x180000 is
        // 1572864, printed as "0x180000 (24 fps)". The cast is there because %X expects an
        // unsigned argument.
        std::snprintf(buf, sizeof buf, "0x%X (%g fps)", static_cast<unsigned>(*in_spec.native_fps),
                      *in_spec.native_fps / 65536.0);
        field("native frame rate", buf);
    } else {
        field("native frame rate", "not set");
    }
    if (in_spec.alpha_label) {
        field("alpha label", AlphaLabelText(*in_spec.alpha_label));
    } else {
        field("alpha label", "none");
    }
    // Unlike the fields above, an unset pixel aspect prints no line at all.
    if (in_spec.pixel_aspect) {
        field("pixel aspect", std::to_string(in_spec.pixel_aspect->num) + "/" +
                                  std::to_string(in_spec.pixel_aspect->den) +
                                  (in_spec.pixel_aspect_guessed ? " (guessed by the host)" : ""));
    }
    field("draw result", opt(in_spec.draw_result));
}

void PrintMessages(std::ostream& out, const Host& host) {
    out << "Messages\n";
    // "(none)" speaks of the messages alone; debug log and console lines can still follow it.
    if (host.Messages().empty()) {
        out << "  (none)\n";
    }
    for (const simhost::Message& m : host.Messages()) {
        out << "  " << Printable(m.text) << "\n";
    }
    // The message a user sees names a line; why reading stopped there the plug-in writes to the
    // application's debug log, shown beside it.
    for (const simhost::DebugLogEntry& entry : host.DebugLog()) {
        out << "  (debug log, " << Printable(entry.event_type) << ": " << Printable(entry.info)
            << ")\n";
    }
    for (const std::string& line : host.OsConsole()) {
        out << "  (system console: " << Printable(line) << ")\n";
    }
}

void PrintHostReports(std::ostream& out, const Host& host) {
    // Lost reports count too, so the heading appears even when none could be kept but some were
    // dropped.
    if (host.HostReports().empty() && host.HostReportsLost() == 0) {
        return;
    }
    out << "Host reports\n";
    for (const simhost::HostReport& r : host.HostReports()) {
        switch (r.kind) {
            case simhost::HostReport::Kind::kFailure:
                out << "  " << r.op << ": error " << r.code << " (" << r.text << ")\n";
                break;
            case simhost::HostReport::Kind::kRefusal:
                out << "  " << r.op << ": refused with the error " << r.code << ": "
                    << Printable(r.text) << "\n";
                break;
            case simhost::HostReport::Kind::kHeadlessDialog:
                out << "  " << r.op << ": " << r.text << "\n";
                break;
        }
    }
    if (host.HostReportsLost() != 0) {
        out << "  and " << host.HostReportsLost() << " more, not kept for want of memory\n";
    }
}

std::size_t OwnHostErrors(const Host& host) {
    // Starts from the lost reports, whose kind can no longer be told, so they all count as the
    // host's own errors.
    std::size_t own = host.HostReportsLost();
    for (const simhost::HostReport& r : host.HostReports()) {
        // The conditional covers the whole || expression: injected reports, refusals and dialogs
        // add 0, other failures add 1. One lost report, one plain failure, one injected failure
        // and one refusal make 2.
        own += r.injected || r.kind != simhost::HostReport::Kind::kFailure ? 0 : 1;
    }
    return own;
}

// Builds one call as "op(args) -> result", followed by the note in brackets if there is one.
std::string CallLine(const simhost::CallRecord& c) {
    std::string line = c.op + "(" + Printable(c.args) + ") -> " + std::to_string(c.result);
    if (!c.note.empty()) {
        line += "  [" + c.note + "]";
    }
    return line;
}

void PrintCalls(std::ostream& out, const Host& host) {
    out << "Calls\n";
    for (const simhost::CallRecord& c : host.Calls()) {
        out << "  " << CallLine(c) << "\n";
    }
}

// Prints refusals first, then what was left unreleased. There is no heading, and a run with
// neither prints nothing; the "simhost:" prefix marks each line instead.
void PrintHostProblems(std::ostream& out, const Host& host) {
    for (const simhost::Refusal& r : host.Refusals()) {
        out << "simhost: refused " << r.op << ": " << Printable(r.reason) << "\n";
    }
    const simhost::Accounting a = host.GetAccounting();
    for (const std::string& suite : a.suites_unreleased) {
        out << "simhost: suite acquired and not released: " << suite << "\n";
    }
    // Zero counts are skipped, so a line appears only for a kind of resource that was actually
    // left over.
    auto count = [&](std::size_t n, const char* what) {
        if (n != 0) {
            out << "simhost: " << n << " " << what << "\n";
        }
    };
    count(a.streams_undisposed, "stream(s) not disposed");
    count(a.batches_open, "keyframe batch(es) not ended");
    count(a.memory_handles_leaked, "memory handle(s) not freed");
    count(a.memory_handles_locked, "memory handle(s) left locked");
    count(a.stream_values_undisposed, "stream value(s) not disposed");
    count(a.worlds_undisposed, "world(s) not disposed");
    count(a.markers_undisposed, "marker(s) not disposed");
}

}  // namespace simhost_cli
