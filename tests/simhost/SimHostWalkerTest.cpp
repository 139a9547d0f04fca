// The getters tell the truth: after every example and test document is imported by the
// plug-in, the project walker (walker/ProjectWalker.cpp, a plug-in of our own loaded beside
// it) reads the whole project back through the host's getters when its menu command "Dump
// Project" is chosen, and its dump must equal the same facts rendered here from simhost's
// JSON, the other view of the same model. Reading must not change a fact of the project.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SimHostTestSupport.h"
#include "simhost/Model.h"
#include "simhost/SimHost.h"

namespace {

using nlohmann::json;

// ---- the walker's text, rendered from the JSON ----

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    // Taken as unsigned so that the bytes of a multi-byte UTF-8 character, 0x80 and above, are not
    // negative and mistaken for control characters. They pass through unchanged, while a line feed
    // becomes \x0A.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// A JSON number as the walker prints a double; the JSON writes non-finite ones as text.
std::string Number(const json& v) {
    if (v.is_string()) {
        return v.get<std::string>();
    }
    char buf[40];
    // 17 significant digits tell any two doubles apart, so a value that changed in its last bit
    // still shows: 0.1 prints as 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", v.get<double>());
    return buf;
}

// The fraction is not reduced: [250, 25] gives 250/25 and not 10/1, so value and scale are each
// compared as they were stored.
std::string Time(const json& t) {
    return std::to_string(t[0].get<long long>()) + "/" + std::to_string(t[1].get<long long>());
}

std::string TimeOr(const json& t, const std::string& otherwise) {
    return t.is_null() ? otherwise : Time(t);
}

std::string Ratio(const json& r) { return Time(r); }

// Looks the name up backwards by asking the host for the name of each stream number in turn.
// Numbers without a name are skipped. An unknown name fails the test but lets it go on with NONE.
AEGP_LayerStream StreamNamed(const std::string& name) {
    for (AEGP_LayerStream which = AEGP_LayerStream_BEGIN; which < AEGP_LayerStream_END; ++which) {
        const char* known = simhost::StreamName(which);
        if (known != nullptr && name == known) {
            return which;
        }
    }
    ADD_FAILURE() << "the JSON names a stream the host does not have: " << name;
    return AEGP_LayerStream_NONE;
}

AEGP_LayerFlags FlagsNamed(const json& names) {
    AEGP_LayerFlags flags = 0;
    for (const json& name : names) {
        bool found = false;
        // Tries one bit at a time, and stops at 30 because shifting 1 into the sign bit of an int
        // must be avoided.
        for (int bit = 0; bit < 31 && !found; ++bit) {
            const std::vector<std::string> one = simhost::LayerFlagNames(1 << bit);
            // A bit counts only when the host gives it exactly one name, so bits without a name
            // can never match.
            if (one.size() == 1 && one[0] == name.get<std::string>()) {
                flags |= 1 << bit;
                found = true;
            }
        }
        EXPECT_TRUE(found) << name;
    }
    return flags;
}

// Tries the numbers 0 to 3 and returns -1, with a failure recorded, when none has this name.
A_long LightTypeNamed(const std::string& name) {
    for (A_long type = 0; type < 4; ++type) {
        const char* known = simhost::LightTypeName(type);
        if (known != nullptr && name == known) {
            return type;
        }
    }
    ADD_FAILURE() << "unknown light type " << name;
    return -1;
}

// Turns the project's JSON into the text expected from the walker, all within the constructor. It
// keeps pointers into the JSON it was given, which therefore has to stay alive and unchanged
// meanwhile.
class Renderer {
  public:
    explicit Renderer(const json& project) {
        // All items are indexed before any is printed, because a layer may name a source that
        // comes later in the project.
        Index(project["items"]);
        Walk(project["items"], 0);
    }
    const std::string& Text() const { return text_; }

  private:
    void Index(const json& items) {
        for (const json& item : items) {
            by_id_[item["id"].get<long long>()] = &item;
            // Asked first because operator[] on a const JSON object requires the key to be there;
            // only items that hold others have this one.
            if (item.contains("items")) {
                Index(item["items"]);
            }
        }
    }

    void Line(const std::string& line, int indent = 0) {
        // Two spaces a level: a layer at indent 1 gets two, and its streams at indent 2 get four.
        text_ += std::string(static_cast<std::size_t>(indent) * 2, ' ') + line + "\n";
    }

    // The project panel's order: a folder, then what it holds.
    void Walk(const json& items, long long parent) {
        for (const json& item : items) {
            const std::string kind = item["kind"];
            // For an item 12 named Comp at the top level this gives 12 "Comp" in 0, as the
            // outermost walk passes 0 for the parent.
            const std::string head = std::to_string(item["id"].get<long long>()) + " " +
                                     Quoted(item["name"]) + " in " + std::to_string(parent);
            if (kind == "folder") {
                Line("folder " + head);
                Walk(item["items"], item["id"]);
            } else if (kind == "comp") {
                Comp(item, head);
            } else {
                // Every kind other than folder and comp ends here, placeholders included.
                Footage(item, kind, head);
            }
        }
    }

    void Comp(const json& comp, const std::string& head) {
        // The JSON holds a rate but the line shows the length of a frame, so the two numbers are
        // swapped: a rate of [25, 1] is printed as frame 1/25.
        const json& rate = comp["frame_rate"];
        Line("comp " + head + " size " + std::to_string(comp["width"].get<long long>()) + "x" +
             std::to_string(comp["height"].get<long long>()) + " aspect " +
             Ratio(comp["pixel_aspect"]) + " duration " + Time(comp["duration"]) + " frame " +
             std::to_string(rate[1].get<long long>()) + "/" +
             std::to_string(rate[0].get<long long>()));
        long long index = 0;
        for (const json& layer : comp["layers"]) {
            Layer(comp, layer, index++);
        }
        for (const json& marker : comp["markers"]) {
            Line("marker " + Time(marker["time"]) + " " + Quoted(marker["comment"]), 1);
        }
    }

    // A layer's duration when the plug-in set none: its source's, or its composition's.
    std::string DefaultDuration(const json& comp, const json& layer) const {
        // Only a layer of kind av with a source takes that source's duration; cameras, lights and
        // layers without a source take the composition's.
        if (layer["kind"] != "av" || layer["source"].is_null()) {
            return Time(comp["duration"]);
        }
        // at() throws when the id is not in the index, so a layer whose source is missing from the
        // project cannot pass unnoticed.
        const json& source = *by_id_.at(layer["source"].get<long long>());
        return source.contains("duration") ? Time(source["duration"]) : "?";
    }

    void Layer(const json& comp, const json& layer, long long index) {
        const std::string kind = layer["kind"];
        // Every kind other than camera and light is shown as av.
        const std::string shown = kind == "camera" || kind == "light" ? kind : "av";
        Line("layer " + std::to_string(index) + " " + shown + " " + Quoted(layer["name"]) +
                 " source " +
                 (layer["source"].is_null() ? std::string("-")
                                            : std::to_string(layer["source"].get<long long>())) +
                 " flags " + std::to_string(FlagsNamed(layer["flags"])) + " offset " +
                 TimeOr(layer["offset"], "0/1") + " in " + TimeOr(layer["in_point"], "0/1") +
                 " duration " +
                 (layer["duration"].is_null() ? DefaultDuration(comp, layer)
                                              : Time(layer["duration"])) +
                 " parent -",
             1);
        if (kind == "light") {
            Line("light " + std::to_string(LightTypeNamed(layer["light_type"])), 2);
        }
        if (kind == "camera") {
            Line("camera 0", 2);
        }
        // The JSON keys streams by name, while the text needs them by number; the map sorts them
        // on the way.
        std::map<AEGP_LayerStream, const json*> streams;
        for (const auto& [name, stream] : layer["streams"].items()) {
            streams[StreamNamed(name)] = &stream;
        }
        for (const auto& [which, stream] : streams) {
            const std::size_t arity = simhost::ValueArity(simhost::StreamValueKind(which));
            const std::string head = "stream " + std::to_string(which);
            const json& keys = (*stream)["keyframes"];
            // Keyframes take precedence over a static value. A stream with neither prints nothing,
            // which agrees with WithoutEmptyStreams dropping it.
            if (keys.empty() && !(*stream)["value"].is_null()) {
                Line(head + " static " + Values((*stream)["value"], arity), 2);
            }
            for (const json& key : keys) {
                Line(head + " key " + Time(key["time"]) + " " + Values(key["value"], arity), 2);
            }
        }
    }

    // A keyframe the plug-in gave no value holds zeros.
    static std::string Values(const json& values, std::size_t arity) {
        std::string out;
        // The count comes from the stream's kind and not from the JSON, since a null has no
        // length: with arity 3 it gives 0 0 0.
        for (std::size_t i = 0; i < arity; ++i) {
            out += (i ? " " : "") + (values.is_null() ? std::string("0") : Number(values[i]));
        }
        return out;
    }

    void Footage(const json& item, const std::string& kind, const std::string& head) {
        const json& interp = item["interpretation"];
        const std::string interpretation =
            " aspect " + Ratio(interp["pixel_aspect"]) + " alpha " +
            std::to_string(interp["alpha_flags"].get<long long>()) + " fields " +
            std::to_string(interp["interlace_type"].get<long long>()) + " " +
            std::to_string(interp["field_order"].get<long long>()) + " conform " +
            Number(interp["conform_fps"]) + " motion " + (interp["motion_detect"] ? "1" : "0");
        // A placeholder has a size and a duration to show, but its line carries no path, layer key
        // or sequence, so it ends here.
        if (kind == "placeholder") {
            Line("placeholder " + head + " size " + std::to_string(item["width"].get<long long>()) +
                 "x" + std::to_string(item["height"].get<long long>()) + " duration " +
                 Time(item["duration"]) + interpretation);
            return;
        }
        const json& key = item["layer_key"];
        const json& seq = item["sequence"];
        // A null record stands for all zeros, so footage without a sequence ends in sequence 0 0 0
        // 0. Booleans become 1 or 0, which lets one helper print flags and numbers alike.
        auto number = [](const json& record, const char* field) {
            if (record.is_null()) {
                return std::string("0");
            }
            const json& v = record[field];
            return v.is_boolean() ? std::string(v.get<bool>() ? "1" : "0")
                                  : std::to_string(v.get<long long>());
        };
        Line("footage " + head + " path " + Quoted(item["path"]) + interpretation + " layer_key " +
             number(key, "layer_id") + " " + number(key, "layer_index") + " " +
             number(key, "draw_style") + " sequence " + number(seq, "all_in_folder") + " " +
             number(seq, "force_alphabetical") + " " + number(seq, "start_frame") + " " +
             number(seq, "end_frame"));
    }

    std::map<long long, const json*> by_id_;
    std::string text_;
};

// The project without the streams that hold nothing: the model keeps every stream a plug-in
// obtained, the walker's too, but one never set is no fact of the project.
json WithoutEmptyStreams(json project) {
    // Folders are visited through a list of pending item arrays instead of recursion. The pointers
    // stay valid because no item array changes size here; only the streams object of a layer is
    // replaced.
    std::vector<json*> todo = {&project["items"]};
    while (!todo.empty()) {
        json& items = *todo.back();
        todo.pop_back();
        for (json& item : items) {
            if (item.contains("items")) {
                todo.push_back(&item["items"]);
            }
            if (!item.contains("layers")) {
                continue;
            }
            for (json& layer : item["layers"]) {
                // The streams to keep are gathered in a new object, as erasing from the old one
                // would disturb the loop running over it.
                json kept = json::object();
                for (const auto& [name, stream] : layer["streams"].items()) {
                    if (!stream["value"].is_null() || !stream["keyframes"].empty()) {
                        kept[name] = stream;
                    }
                }
                layer["streams"] = kept;
            }
        }
    }
    return project;
}

// What the walker wrote to the debug log, a line an entry.
std::string DumpFromDebugLog(const simhost::Host& host) {
    std::string text;
    for (const simhost::DebugLogEntry& entry : host.DebugLog()) {
        // The log may hold entries from others, so only those the walker wrote for this command
        // are taken.
        if (entry.subsystem == "Project Walker" && entry.event_type == "Dump Project") {
            text += entry.info + "\n";
        }
    }
    return text;
}

std::vector<std::filesystem::path> Documents() {
    const std::filesystem::path source = std::filesystem::u8path(KARVOS_SOURCE_DIR);
    std::vector<std::filesystem::path> documents;
    for (const auto& entry : std::filesystem::directory_iterator(source / "examples")) {
        const std::string ext = entry.path().extension().string();
        // Both kinds of document are taken from the examples, but only .aec files from the tests'
        // data folders below.
        if (ext == ".aec" || ext == ".vlm") {
            documents.push_back(entry.path());
        }
    }
    for (const auto& folder : std::filesystem::directory_iterator(source / "tests")) {
        const std::filesystem::path data = folder.path() / "data";
        // Skips plain files in tests as well as folders that have no data directory.
        if (!std::filesystem::is_directory(data)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            if (entry.path().extension() == ".aec") {
                documents.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no fixed order; sorting makes each run go through the documents
    // alike.
    std::sort(documents.begin(), documents.end());
    return documents;
}

TEST(SimHostWalker, TheDumpThroughTheGettersEqualsTheJsonForEveryDocument) {
#ifndef _WIN32
    unsetenv("KARVOS_WALKER_DUMP");  // the dump goes to the debug log here
#endif
    const std::vector<std::filesystem::path> documents = Documents();
    // Without this an empty list would let the test pass with nothing compared.
    ASSERT_FALSE(documents.empty());
    std::size_t with_items = 0;
    for (const std::filesystem::path& document : documents) {
        SCOPED_TRACE(document.u8string());
        simhost::Host host;
        std::string error;
        // The importing plug-in is loaded and its entry run before the walker's, so both have been
        // set up in this host when the document is imported.
        ASSERT_TRUE(host.LoadModule(KARVOS_MODULE_PATH, &error)) << error;
        ASSERT_EQ(host.RunEntry(), 0);
        ASSERT_TRUE(host.LoadModule(SIMHOST_FAKE_WALKER_PATH, &error)) << error;
        ASSERT_EQ(host.RunEntry(), 0);
        const simhost::ImportReport report = host.ImportFile(document.u8string());
        if (!report.Succeeded()) {
            continue;  // a document that does not import has no project to read back
        }
        // Taken before the command runs, because the walker's reading adds streams to the model
        // and the text must be rendered from the state it started with.
        const json before = host.ToJson()["project"];
        // Counts the documents that gave at least one item, for the check after the loop.
        with_items += before["items"].empty() ? 0 : 1;

        const simhost::CommandRun run = host.RunCommand("Dump Project");
        ASSERT_TRUE(run.found);
        EXPECT_TRUE(run.enabled);
        EXPECT_TRUE(run.handled);
        EXPECT_EQ(run.result, A_Err_NONE);

        // The text is borrowed from a temporary Renderer, which lives until this whole statement
        // is done.
        EXPECT_EQ(DumpFromDebugLog(host), Renderer(before).Text());
        // Both sides are stripped, since the import itself may also have obtained streams it never
        // set.
        EXPECT_EQ(WithoutEmptyStreams(host.ToJson()["project"]), WithoutEmptyStreams(before));
        // The streamed message is evaluated only when the check fails, and then there is a first
        // report to show. The refusal check below relies on the same.
        EXPECT_TRUE(host.HostReports().empty())
            << host.HostReports().front().op << ": " << host.HostReports().front().text;
        EXPECT_TRUE(host.Refusals().empty())
            << host.Refusals().front().op << ": " << host.Refusals().front().reason;
        // The walker must have given back all it obtained while reading, just as the importer must
        // have.
        EXPECT_TRUE(host.AccountingClean());
    }
    // Documents that fail to import are skipped and empty projects compare equal easily, so at
    // least one has to have brought real items.
    EXPECT_GT(with_items, 0u);
}

}  // namespace
