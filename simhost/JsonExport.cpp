/*
 * Turns what a run left in the host state, plus an optional import report, into one JSON document.
 * ExportJson gathers the parts, and the helpers each convert one kind of model record; ItemJson
 * calls itself for folders and LayerJson for compositions, following indices into the state's
 * vectors. Null marks a value that was not set or does not apply, while an empty array or object
 * means there was nothing to list. The state is only read, and ExportJson itself takes no lock, so
 * nothing may change the state while it runs.
 */
#include "simhost/JsonExport.h"

#include <cmath>
#include <cstdint>

#include "simhost/TextCodec.h"

namespace simhost {

using nlohmann::json;

// JSON has no NaN or infinity, and nlohmann writes such numbers as null, which here means "not
// set". They become strings instead: 1.5 stays a number, while negative infinity becomes "-inf".
json JsonNumber(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    return value;
}

namespace {

// The two parts are exported undivided, so the exact fraction survives and a zero scale does no
// harm: 1001/30000 gives [1001, 30000].
json Time(const A_Time& t) { return json::array({t.value, t.scale}); }
json Ratio(const A_Ratio& r) { return json::array({r.num, r.den}); }

// Keeps an unset time apart from time zero: the first gives null, the second a pair such as [0,
// 30].
template <class T>
json OptionalTime(const std::optional<T>& t) {
    return t ? Time(*t) : json(nullptr);
}

template <class T>
json OptionalNumber(const std::optional<T>& v) {
    // Both branches are made json so that the conditional has one type. The number does not pass
    // through JsonNumber.
    return v ? json(*v) : json(nullptr);
}

json Numbers(ValueKind kind, const std::array<double, 4>& values) {
    json out = json::array();
    // The array has room for four numbers, but only the first ValueArity(kind) belong to the
    // value: with an arity of 2, {10, 20, 0, 0} gives [10, 20]. The arity must not exceed 4.
    for (std::size_t i = 0; i < ValueArity(kind); ++i) {
        out.push_back(JsonNumber(values[i]));
    }
    return out;
}

json StreamJson(const Stream& stream) {
    json keyframes = json::array();
    for (const auto& [time, key] : stream.keyframes) {
        // The time is taken from the keyframe record rather than from the container's key. A
        // keyframe without a value is still listed, with null, so that its existence is not lost.
        keyframes.push_back({{"time", Time(key.time)},
                             {"value", key.has_value ? Numbers(stream.kind, key.value) : json()}});
    }
    return {{"value", stream.has_value ? Numbers(stream.kind, stream.value) : json()},
            {"keyframes", std::move(keyframes)}};
}

// Comparing motion_dB with 0 makes it a JSON true or false; passed as it is, it would come out as
// a number. The braces around the interlace fields pass copies of them instead of references.
json InterpJson(const AEGP_FootageInterp& interp) {
    return {{"alpha_flags", interp.al.flags},
            {"conform_fps", JsonNumber(interp.conform_fpsF)},
            {"motion_detect", interp.motion_dB != 0},
            {"interlace_type", FIEL_Type{interp.il.type}},
            {"field_order", FIEL_Order{interp.il.order}},
            {"pixel_aspect", Ratio(interp.pix_aspect_ratio)}};
}

json LayerJson(const Layer& layer) {
    // Starts as an empty object, so a layer without streams gives {} and not null.
    json streams = json::object();
    for (const auto& [which, stream] : layer.streams) {
        streams[StreamName(which)] = StreamJson(stream);
    }
    json solid = nullptr;
    if (layer.solid) {
        const PF_Pixel& c = layer.solid->color;
        // The colour lists alpha first: opaque red is [255, 255, 0, 0].
        solid = {{"width", layer.solid->width},
                 {"height", layer.solid->height},
                 {"color", json::array({c.alpha, c.red, c.green, c.blue})}};
    }
    // The light type is read only for light layers. The name can be null, and a null character
    // pointer must not be made into a json string, which is why it is tested again below.
    const char* light = layer.kind == LayerKind::kLight ? LightTypeName(layer.light_type) : nullptr;
    // Source 0 is exported as null: index 0 is the root folder, which cannot be the source of a
    // layer, so 0 can stand for "none".
    return {{"kind", LayerKindName(layer.kind)},
            {"name", layer.name},
            {"source", layer.source != 0 ? json(layer.source) : json()},
            {"transfer_mode", layer.transfer_mode.mode},
            {"offset", OptionalTime(layer.offset)},
            {"in_point", OptionalTime(layer.in_point)},
            {"duration", OptionalTime(layer.duration)},
            {"is_3d", layer.Is3D()},
            {"flags", LayerFlagNames(layer.flags)},
            {"light_type", light ? json(light) : json()},
            {"center", layer.center
                           ? json::array({JsonNumber(layer.center->x), JsonNumber(layer.center->y)})
                           : json()},
            {"solid", std::move(solid)},
            {"streams", std::move(streams)}};
}

// A folder holds its children in full, while a composition's layers name their source only by
// number. The recursion therefore follows folder nesting alone, and a composition used as a layer
// is not expanded again.
json ItemJson(const HostState& state, const Item& item) {
    // These three keys are common to every kind; the switch adds the rest. nlohmann's json keeps
    // object keys sorted, so the order of the assignments does not show in the output.
    json j = {{"id", item.id}, {"kind", ItemKindName(item.kind)}, {"name", item.name}};
    switch (item.kind) {
        case ItemKind::kFolder: {
            json children = json::array();
            for (std::size_t child : item.children) {
                children.push_back(ItemJson(state, state.items[child]));
            }
            j["items"] = std::move(children);
            break;
        }
        case ItemKind::kComp: {
            const CompSettings& comp = item.comp;
            json layers = json::array();
            // Layers are written from the back of the list: indices stored as 4, 7, 9 come out as
            // layers 9, 7, 4. Position 0 of the exported array is thus the last element of
            // comp.layers.
            for (auto it = comp.layers.rbegin(); it != comp.layers.rend(); ++it) {
                layers.push_back(LayerJson(state.layers[*it]));
            }
            json markers = json::array();
            for (const auto& [time, key] : comp.markers.keyframes) {
                // The name is converted to UTF-8 because nlohmann throws when it dumps a string
                // that is not valid UTF-8. A keyframe without a marker record gets an empty
                // comment, not null.
                markers.push_back(
                    {{"time", Time(key.time)},
                     {"comment", key.marker ? EightBitToUtf8(BoundedText(key.marker->nameAC, 64))
                                            : std::string()}});
            }
            j["width"] = comp.width;
            j["height"] = comp.height;
            j["pixel_aspect"] = Ratio(comp.pixel_aspect);
            j["duration"] = Time(comp.duration);
            j["frame_rate"] = Ratio(comp.frame_rate);
            j["layers"] = std::move(layers);
            j["markers"] = std::move(markers);
            break;
        }
        case ItemKind::kFootage: {
            const Footage& f = state.footage[item.footage];
            // Both the layer key and the sequence stay null unless the footage has them, so a
            // reader can tell plain footage from a layer or a sequence.
            json key = nullptr;
            if (f.layer_key) {
                key = {{"layer_id", f.layer_key->layer_idL},
                       {"layer_index", f.layer_key->layer_indexL},
                       {"draw_style", f.layer_key->layer_draw_style}};
            }
            json sequence = nullptr;
            if (f.sequence) {
                sequence = {{"all_in_folder", f.sequence->all_in_folderB != 0},
                            {"force_alphabetical", f.sequence->force_alphabeticalB != 0},
                            {"start_frame", f.sequence->start_frameL},
                            {"end_frame", f.sequence->end_frameL}};
            }
            j["path"] = f.path;
            j["layer_key"] = std::move(key);
            j["sequence"] = std::move(sequence);
            j["interpretation"] = InterpJson(f.interp);
            break;
        }
        case ItemKind::kPlaceholder: {
            // Placeholders share the footage table, so the index is used the same way. Their size
            // and duration are exported in place of the path, layer key and sequence.
            const Footage& f = state.footage[item.footage];
            j["width"] = f.width;
            j["height"] = f.height;
            j["duration"] = Time(f.duration);
            j["interpretation"] = InterpJson(f.interp);
            break;
        }
    }
    return j;
}

json RegisteredJson(const Registrations& reg) {
    json flavors = json::array();
    for (const Flavor& flavor : reg.flavors) {
        json types = json::array();
        for (const PFILE_FileKind& type : flavor.file_types) {
            // The type is written as text and the creator as an unsigned number: with all 32 bits
            // set it gives 4294967295, not -1.
            types.push_back({{"type", FourCharCode(type.type)},
                             {"creator", static_cast<std::uint32_t>(type.creator)}});
        }
        flavors.push_back({{"name", flavor.name},
                           {"file_types", std::move(types)},
                           {"extensions", flavor.extensions},
                           {"has_callbacks", flavor.callbacks.has_value()}});
    }
    json modules = json::array();
    for (const IoModule& module : reg.io_modules) {
        json types = json::array();
        for (A_long type : module.read_file_types) {
            types.push_back(FourCharCode(type));
        }
        modules.push_back(
            {{"name", EightBitToUtf8(BoundedText(module.info.name, sizeof module.info.name))},
             {"sig", FourCharCode(module.info.sig)},
             {"read_extensions", module.read_extensions},
             {"read_file_types", std::move(types)}});
    }
    // Only the number of death hooks is exported, and for a flavor only whether it has callbacks,
    // since function addresses would mean nothing to a reader of the document.
    return {{"death_hooks", reg.death_hooks.size()},
            {"flavors", std::move(flavors)},
            {"io_modules", std::move(modules)}};
}

json InSpecJson(const InSpec& in_spec) {
    json alpha = nullptr;
    if (in_spec.alpha_label) {
        // The label is packed: its fields are read by value, never bound to a reference.
        const AEIO_AlphaLabel& a = *in_spec.alpha_label;
        alpha = {{"version", A_short{a.version}},
                 {"flags", AEIO_AlphaFlags{a.flags}},
                 {"red", a.red},
                 {"green", a.green},
                 {"blue", a.blue},
                 {"alpha", a.alpha}};
    }
    // A null field was never given a value, whereas 0 was set explicitly. The guessed flag stands
    // beside the aspect because the ratio alone does not tell where it came from.
    return {{"depth", OptionalNumber(in_spec.depth)},
            {"width", OptionalNumber(in_spec.width)},
            {"height", OptionalNumber(in_spec.height)},
            {"size", OptionalNumber(in_spec.size)},
            {"duration", OptionalTime(in_spec.duration)},
            {"native_fps", OptionalNumber(in_spec.native_fps)},
            {"alpha_label", std::move(alpha)},
            {"pixel_aspect", in_spec.pixel_aspect ? Ratio(*in_spec.pixel_aspect) : json()},
            {"pixel_aspect_guessed", in_spec.pixel_aspect_guessed},
            {"draw_result", OptionalNumber(in_spec.draw_result)}};
}

json AccountingJson(const Accounting& a) {
    return {{"suites_unreleased", a.suites_unreleased},
            {"streams_undisposed", a.streams_undisposed},
            {"batches_open", a.batches_open},
            {"memory_handles_leaked", a.memory_handles_leaked},
            {"memory_handles_locked", a.memory_handles_locked},
            {"stream_values_undisposed", a.stream_values_undisposed},
            {"worlds_undisposed", a.worlds_undisposed},
            {"markers_undisposed", a.markers_undisposed}};
}

}  // namespace

json ExportJson(const JsonInputs& in) {
    const HostState& state = in.state;
    json messages = json::array();
    for (const Message& m : state.messages) {
        messages.push_back(m.text);
    }
    json host_reports = json::array();
    for (const HostReport& r : state.host_reports) {
        host_reports.push_back({{"operation", r.op},
                                {"code", r.code},
                                {"text", r.text},
                                {"injected", r.injected},
                                {"kind", HostReportKindName(r.kind)}});
    }
    json undo = json::array();
    for (const UndoGroup& g : state.undo_groups) {
        // A group with ended false was opened and has not been closed.
        undo.push_back({{"name", g.name}, {"ended", g.ended}});
    }
    json prefs = json::object();
    for (const auto& [section, keys] : state.preferences) {
        json entries = json::object();
        for (const auto& [key, bytes] : keys) {
            // Keys go through the same UTF-8 conversion as text values, because dumping checks
            // object keys too.
            entries[EightBitToUtf8(key)] = bytes;
        }
        prefs[EightBitToUtf8(section)] = std::move(entries);
    }
    json items = json::array();
    // The root folder itself is left out: its children form the top level. Element 0 must
    // therefore exist, even in an empty project.
    for (std::size_t child : state.items[0].children) {
        items.push_back(ItemJson(state, state.items[child]));
    }
    // Null means that logging was off; an empty array means it was on and no call was recorded.
    json calls = nullptr;
    if (state.log_calls) {
        calls = json::array();
        for (const CallRecord& c : state.calls) {
            calls.push_back({{"op", c.op}, {"result", c.result}});
        }
    }
    const ImportReport* import = in.import;
    json footage = nullptr;
    // An import can end without an in-spec, for instance when none was opened, so both are tested.
    // Footage then stays null, while the import's own results are still exported below.
    if (import && import->in_spec) {
        footage = InSpecJson(state.in_specs[*import->in_spec]);
        json draws = json::array();
        for (const DrawRecord& d : import->draws) {
            // Scale is [numerator, denominator] and region is [left, top, right, bottom]; nlohmann
            // makes arrays of these braces because their elements are not pairs starting with a
            // string. A draw without a result shows null.
            draws.push_back(
                {{"purpose", d.purpose},
                 {"width", d.width},
                 {"height", d.height},
                 {"depth", d.depth},
                 {"scale", {d.scale_num, d.scale_den}},
                 {"region", {d.region.left, d.region.top, d.region.right, d.region.bottom}},
                 {"result", OptionalNumber(d.result)}});
        }
        // The draws and the lists after them come from the import report, not the in-spec, so they
        // are added to the object InSpecJson returned.
        footage["draws"] = std::move(draws);
        footage["lifecycle"] = import->lifecycle;
        footage["aux_files"] = import->aux_files;
        footage["host_failures"] = import->host_failures;
    }
    // Without an import report, importable, result and imported_item are all null. The accounting
    // is computed at this point, so it describes the state as it stands at export; whatever should
    // count as released must be released before.
    return {{"host", {{"version", in.version}, {"plugin_id", state.config.plugin_id}}},
            {"registered", RegisteredJson(state.registrations)},
            {"entry_result", OptionalNumber(in.entry_result)},
            {"importable", import ? OptionalNumber(import->importable) : json()},
            {"result", import ? OptionalNumber(import->result) : json()},
            {"imported_item", import ? OptionalNumber(import->imported_item) : json()},
            {"messages", std::move(messages)},
            {"host_reports", std::move(host_reports)},
            {"host_reports_lost", state.host_reports_lost},
            {"undo_groups", std::move(undo)},
            {"preferences", std::move(prefs)},
            {"accounting", AccountingJson(state.ComputeAccounting())},
            {"project", {{"items", std::move(items)}}},
            {"footage", std::move(footage)},
            {"calls", std::move(calls)}};
}

}  // namespace simhost
