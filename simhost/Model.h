// The simulated host's project model and everything else it keeps: items, layers, streams
// with their keyframes, footage, memory handles, in-specs, registrations, messages, undo
// groups and preferences. Tests read it through simhost::Host; only the suites change it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "simhost/HostApi.h"

namespace simhost {

// Orders times as the rationals they are: 1/2 and 2/4 are the same time. Scales are never 0
// here (the host refuses such times).
struct TimeLess {
    bool operator()(const A_Time& a, const A_Time& b) const {
        return static_cast<__int128>(a.value) * b.scale < static_cast<__int128>(b.value) * a.scale;
    }
};
bool SameTime(const A_Time& a, const A_Time& b);

// What one value of a stream holds: three numbers (x, y, z), one number, a colour (alpha, red,
// green, blue) or a marker record.
enum class ValueKind { kThreeD, kOneD, kColor, kMarker };
std::size_t ValueArity(ValueKind kind);

// A marker as the Marker suite has it (AEGP_MarkerValP), made by AEGP_NewMarker or
// AEGP_DuplicateMarker and alive until AEGP_DisposeMarker: its texts by string type
// (comment 1, chapter 2, URL 3, frame target 4, cue point name 5; [0] unused), its flags, its
// duration and its label.
struct MarkerObject {
    std::array<std::u16string, 6> strings;
    A_long flags = 0;
    A_Time duration{0, 1};
    A_long label = 0;
    bool disposed = false;
    // Handed out in a stream value (AEGP_StreamValue2): given back with the value, not alone.
    bool held_by_value = false;
};

struct Keyframe {
    A_Time time{0, 1};  // as the plug-in handed it (the last one, after a replacement)
    bool has_value = false;
    std::array<double, 4> value{};           // the first ValueArity() numbers are used
    std::unique_ptr<AEGP_MarkerVal> marker;  // marker streams only
    // A marker set through the newer value record: all it holds, beside its texts in marker
    // (cut to the older record's fields); null when the older record set it last.
    std::unique_ptr<MarkerObject> marker_object;
};

// Keyframes by time; an equal time replaces the keyframe that was there.
using KeyframeMap = std::map<A_Time, Keyframe, TimeLess>;

struct Stream {
    AEGP_LayerStream which = AEGP_LayerStream_NONE;  // NONE for a composition's marker stream
    ValueKind kind = ValueKind::kOneD;
    bool has_value = false;  // a static value the plug-in set
    std::array<double, 4> value{};
    KeyframeMap keyframes;

    // Inserts (or replaces at an equal time). Appending in increasing time order is amortised
    // O(1), any other insertion O(log n).
    KeyframeMap::iterator Insert(Keyframe key);
    // The time-order index of a keyframe: O(1) at either end, else counted from the nearer
    // end. Only single insertions ask for it (batches do not).
    std::size_t IndexOf(KeyframeMap::const_iterator it) const;
    // The keyframe at a time-order index, or null; counted from the nearer end.
    Keyframe* At(std::size_t index);
    const Keyframe* At(std::size_t index) const { return const_cast<Stream*>(this)->At(index); }
};

// Streams a layer can have, their JSON names and their value kinds.
const char* StreamName(AEGP_LayerStream which);  // null for a stream the host does not model
ValueKind StreamValueKind(AEGP_LayerStream which);

enum class ItemKind { kFolder, kComp, kFootage, kPlaceholder };
enum class LayerKind { kAV, kCamera, kLight, kNull, kSolid };
const char* ItemKindName(ItemKind kind);
const char* LayerKindName(LayerKind kind);
const char* LightTypeName(AEGP_LightType type);  // null for a type the host does not model
// The names of the flags set, lowest bit first, without their "AEGP_LayerFlag_" ("LAYER_IS_3D",
// "LOOK_AT_POI"); a bit the host has no flag for by its value.
std::vector<std::string> LayerFlagNames(AEGP_LayerFlags flags);

struct CompSettings {
    A_long width = 0;
    A_long height = 0;
    A_Ratio pixel_aspect{1, 1};
    A_Time duration{0, 1};
    A_Ratio frame_rate{1, 1};
    std::vector<std::size_t> layers;  // layer ids, bottom first: the last one is index 0
    Stream markers;                   // kind kMarker
};

struct Item {
    std::size_t id = 0;  // the root folder is 0, every other item its creation number from 1
    ItemKind kind = ItemKind::kFolder;
    std::string name;  // UTF-8
    std::size_t parent = 0;
    std::vector<std::size_t> children;  // item ids in creation order
    CompSettings comp;                  // compositions
    std::size_t footage = 0;            // footage and placeholders: index into Footage()
};

struct Solid {
    A_long width = 0;
    A_long height = 0;
    PF_Pixel color{};  // as received, each channel of the AEGP_ColorVal × 255, rounded
};

struct Layer {
    std::size_t id = 0;  // index into Layers()
    LayerKind kind = LayerKind::kAV;
    std::string name;        // UTF-8; an AV layer carries its source's name
    std::size_t comp = 0;    // item id of its composition
    std::size_t source = 0;  // item id of an AV layer's source, else 0
    AEGP_LayerTransferMode transfer_mode{PF_Xfer_IN_FRONT, 0, AEGP_TrackMatte_NO_TRACK_MATTE};
    std::optional<A_Time> offset;
    std::optional<A_Time> in_point;
    std::optional<A_Time> duration;
    // The time mode in_point was given in: comp time is layer time plus the offset.
    AEGP_LTimeMode timing_mode = AEGP_LTimeMode_LayerTime;
    AEGP_LayerFlags flags = AEGP_LayerFlag_VIDEO_ACTIVE;
    AEGP_LightType light_type = AEGP_LightType_NONE;  // lights: POINT until set
    std::optional<A_FloatPoint> center;               // cameras and lights
    std::optional<Solid> solid;                       // solids
    std::map<AEGP_LayerStream, Stream> streams;       // the streams the plug-in obtained

    bool Is3D() const { return (flags & AEGP_LayerFlag_LAYER_IS_3D) != 0; }
    // A two-node camera or light: it turns to face its point of interest.
    bool LooksAtPoi() const { return (flags & AEGP_LayerFlag_LOOK_AT_POI) != 0; }
    // Whether a layer of this kind (and, for AV, null and solid layers, 3D state) has it.
    bool HasStream(AEGP_LayerStream which) const;
};

struct Footage {
    bool placeholder = false;
    std::string name;  // file base name, or the placeholder's given name (UTF-8)
    std::string path;  // UTF-8; empty for placeholders
    std::optional<AEGP_FootageLayerKey> layer_key;
    std::optional<AEGP_FileSequenceImportOptions> sequence;
    AEGP_FootageInterp interp{};
    A_long width = 0;  // placeholders
    A_long height = 0;
    A_Time duration{0, 1};
    std::size_t item = 0;  // its item once added to the project, else 0
};

struct MemBlock {
    std::string what;
    AEGP_MemSize size = 0;
    std::unique_ptr<unsigned char[]> data;  // released when freed
    int locks = 0;
    bool freed = false;
    bool freed_while_locked = false;
};

struct InSpec {
    std::string path;         // the footage file, UTF-8; empty for an in-spec made without one
    void* options = nullptr;  // the attached options handle (a memory handle), or null
    std::optional<A_short> depth;
    std::optional<A_Time> duration;
    std::optional<A_long> width;
    std::optional<A_long> height;
    std::optional<AEIO_FileSize> size;
    std::optional<A_Fixed> native_fps;
    std::optional<AEIO_AlphaLabel> alpha_label;
    std::optional<A_Err> draw_result;  // set when the host drew a frame of it
    // What AEGP_SetInSpecHSF said; for a module without AEIO_MFlag_HSF_AWARE, what the host
    // guessed from the frame size instead (pixel_aspect_guessed).
    std::optional<A_Ratio> pixel_aspect;
    bool pixel_aspect_guessed = false;
    bool disposed = false;
};

struct OutSpec {
    std::string path;  // UTF-8
};

struct StreamRefRecord {
    bool marker = false;     // a composition's marker stream
    std::size_t target = 0;  // layer id, or the composition's item id for a marker stream
    AEGP_LayerStream which = AEGP_LayerStream_NONE;
    bool disposed = false;
};

struct Batch {
    std::size_t stream_ref = 0;
    std::vector<Keyframe> pending;  // in the order added; indices are AEGP_AddKeyframes' answer
    bool ended = false;
};

// What a flavor reference holds until the host gives one.
inline constexpr AE_FIM_ImportFlavorRef kNoFlavorRef = static_cast<A_long>(0x80000000);

struct Flavor {
    std::string name;
    AE_FIM_ImportFlavorRef ref = kNoFlavorRef;
    std::vector<PFILE_FileKind> file_types;
    std::vector<std::string> extensions;  // with their leading dot, as registered
    std::optional<AE_FIM_ImportCallbacks> callbacks;
    AE_FIM_ImportFlags flags = 0;
};

struct IoModule {
    AEGP_PluginID plugin = 0;  // the plug-in that registered it
    AEGP_IORefcon refcon = nullptr;
    AEIO_ModuleInfo info{};
    AEIO_FunctionBlock4 block{};
    std::vector<std::string> read_extensions;  // read kinds whose first byte is '.'
    std::vector<A_long> read_file_types;       // the other non-empty read kinds
};

struct DeathHookRecord {
    AEGP_DeathHook hook = nullptr;
    AEGP_DeathRefcon refcon = nullptr;
    AEGP_PluginID plugin = 0;  // whose hook: it is called with that plug-in's global refcon
};

// A command a plug-in asked for (AEGP_GetUniqueCommand) and, once inserted, its menu entry.
struct MenuCommand {
    AEGP_Command command = 0;
    bool inserted = false;
    std::string name;  // 8-bit, as given
    A_long menu = 0;
    A_long position = 0;
    bool enabled = true;
    bool checked = false;
};

struct CommandHookRecord {
    AEGP_PluginID plugin = 0;
    AEGP_HookPriority priority = 0;
    AEGP_Command command = 0;  // the one command it handles
    AEGP_CommandHook hook = nullptr;
    AEGP_CommandRefcon refcon = nullptr;
};

struct UpdateMenuHookRecord {
    AEGP_PluginID plugin = 0;
    AEGP_UpdateMenuHook hook = nullptr;
    AEGP_UpdateMenuRefcon refcon = nullptr;
};

struct Registrations {
    std::vector<DeathHookRecord> death_hooks;
    std::vector<Flavor> flavors;
    std::vector<IoModule> io_modules;
    std::vector<MenuCommand> commands;  // in the order they were asked for
    std::vector<CommandHookRecord> command_hooks;
    std::vector<UpdateMenuHookRecord> update_menu_hooks;
};

struct Message {
    std::string text;                      // UTF-8
    const char* from = "AEGP_ReportInfo";  // or "msg_func"
    A_long number = 0;                     // msg_func's number
};

// One line of the application's debug log, which the user does not see unless they look.
struct DebugLogEntry {
    std::string subsystem;  // UTF-8, as are the other two
    std::string event_type;
    std::string info;
};

struct UndoGroup {
    std::string name;
    bool ended = false;
};

// section -> key -> bytes
using Preferences = std::map<std::string, std::map<std::string, std::vector<unsigned char>>>;

struct Accounting {
    std::vector<std::string> suites_unreleased;  // "name@version", once per open acquisition
    std::size_t streams_undisposed = 0;
    std::size_t batches_open = 0;
    std::size_t memory_handles_leaked = 0;
    std::size_t memory_handles_locked = 0;  // live and locked, or freed while locked
    std::size_t stream_values_undisposed = 0;
    std::size_t worlds_undisposed = 0;   // made with the World suite and not disposed
    std::size_t markers_undisposed = 0;  // made with the Marker suite and not disposed

    bool Clean() const {
        return suites_unreleased.empty() && streams_undisposed == 0 && batches_open == 0 &&
               memory_handles_leaked == 0 && memory_handles_locked == 0 &&
               stream_values_undisposed == 0 && worlds_undisposed == 0 && markers_undisposed == 0;
    }
};

struct CallRecord {
    std::string op;
    std::string args;  // the key arguments, readable
    A_Err result = 0;
    std::string note;  // why the host refused, or which fault was injected
};

struct Refusal {
    std::string op;
    std::string reason;
};

// An error of the host's own answered to the module (out of memory inside a host call, an
// internal error; with report_injected also the failures injected with FailCall): the host
// shows such an error itself, so the module that gets the code has nothing more to say about
// it.
struct HostReport {
    // kFailure: the host failed the call itself; kRefusal: it refused what it would never
    // create (its limits, footage it cannot read); kHeadlessDialog: a modal report while no
    // user is there to see it (the call succeeds).
    enum class Kind { kFailure, kRefusal, kHeadlessDialog };
    std::string op;
    A_Err code = 0;
    std::string text;
    bool injected = false;
    Kind kind = Kind::kFailure;
};

const char* HostReportKindName(HostReport::Kind kind);  // "failure", "refusal", "headless dialog"

}  // namespace simhost
