// The simulated host's state behind the suites, and the gate every suite call passes: the
// call is counted, faults are applied, refusals are logged, the call log is kept. Internal to
// the library; tests see it through simhost::Host.
//
// Suites are plain C function pointers without a context argument, so the state that serves
// them is process-wide: exactly one HostState (one simhost::Host) may exist at a time.
// The host may call a module from several threads at once (two frames drawn together), and
// the module then calls the suites from each: every suite call holds the state's one lock from
// the gate to its result, so calls are served one after another whatever thread makes them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "simhost/FaultPlan.h"
#include "simhost/FrameWorld.h"
#include "simhost/HostApi.h"
#include "simhost/HostPolicy.h"
#include "simhost/Model.h"
#include "simhost/Operations.h"

namespace simhost {

// The code the host answers a refused call with (a bad argument, a handle it does not know or
// that was disposed).
inline constexpr A_Err kHostRefusal = 12;

// A marker record the host handed out in a keyframe value: the value holds a handle to it, the
// address of pointer.
struct HeldMarker {
    AEGP_MarkerVal record{};
    AEGP_MarkerVal* pointer = &record;
};

// A block of the basic suite's allocator.
struct BasicBlock {
    std::unique_ptr<unsigned char[]> data;
    std::size_t size = 0;
};

// A world the host made: one it hands a module's draw (known while the draw runs) or one a
// plug-in asked for with the World suite (known until disposed, its pixels owned here). A
// world is recognised by the record the host filled or by its pixels, so a plug-in that copied
// the record is still answered.
struct KnownWorld {
    const PF_EffectWorld* record = nullptr;
    const void* data = nullptr;
    int depth = 8;
    std::unique_ptr<FrameWorld> pixels;  // a plug-in's world; null for one of the host's draws
    bool live = true;
};

struct HostConfig {
    A_long major_version = 13;
    A_long minor_version = 0;
    AEGP_PluginID plugin_id = 17;
    bool preference = true;  // "Main Pref Section" / "Pref_DEFAULT_UNLABELED_ALPHA" = {0}
    bool call_log = false;
    bool report_injected = false;
    HostPolicy policy;
};

// The kinds of handle the host gives out.
enum class HandleTag : std::uint8_t {
    kProject = 1,
    kItem,
    kComp,
    kLayer,
    kFootage,
    kStream,
    kBatch,
    kMem,
    kBlob,
    kInSpec,
    kOutSpec,
    kImportOptions,
    kMarker,
};

// The import options object the host hands an import callback: AEGP_SetImportedItem records
// the item the import hands back, while that import runs.
struct ImportOptionsRecord {
    bool live = true;
    std::optional<std::size_t> imported_item;
};

// What a handle points at, as the host's handles do: a cell owned by the host whose content,
// the master pointer, is non-null while its object lives (it points at the cell's own storage;
// a memory handle's data is reached through AEGP_LockMemHandle, as in the host). The handle is
// the address of master.
// A cell is not reused while its host lives, so a handle stays recognisable as stale, foreign
// or of another kind; the last cells of a host that is gone are kept a while (a few thousand),
// so that a handle of the host before is refused too instead of naming a new object.
struct HandleCell {
    void* master = nullptr;
    HandleTag tag = HandleTag::kProject;
    std::size_t index = 0;
    std::uint16_t epoch = 0;                 // of the host that gave it out
    alignas(8) unsigned char storage[16]{};  // what master points at, when nothing else
};

class HostState {
  private:
    // The cells, in chunks that never move, by handle and by object. The host's own calls
    // (outside the suites' lock) make handles too, so the registry has a lock of its own.
    mutable std::mutex cells_mutex_;
    std::vector<std::unique_ptr<HandleCell[]>> cell_chunks_;
    std::size_t cells_in_last_chunk_ = 0;
    std::unordered_map<const void*, HandleCell*> cell_by_handle_;
    std::map<std::pair<HandleTag, std::size_t>, HandleCell*> cell_by_object_;

  public:
    explicit HostState(const HostConfig& config);
    ~HostState();
    HostState(const HostState&) = delete;
    HostState& operator=(const HostState&) = delete;

    // The one live state, or null.
    static HostState* Current();

    const HostConfig config;
    const std::uint16_t epoch;
    // Held by every suite call (RunOp); the module's calls from several threads take turns.
    std::mutex call_mutex;
    FaultPlan faults;

    // ---- model ----
    std::vector<Item> items;  // [0] is the root folder
    std::vector<Layer> layers;
    std::vector<Footage> footage;
    std::vector<StreamRefRecord> stream_refs;
    std::vector<Batch> batches;
    std::vector<MemBlock> mem;
    std::vector<InSpec> in_specs;
    std::vector<OutSpec> out_specs;
    Registrations registrations;
    std::vector<Message> messages;
    std::vector<DebugLogEntry> debug_log;
    std::vector<std::string> os_console;  // AEGP_WriteToOSConsole, line by line
    std::vector<UndoGroup> undo_groups;
    std::vector<std::size_t> open_undo_groups;
    Preferences preferences;
    AE_FIM_ImportFlavorRef next_flavor_ref = 0;
    std::vector<ImportOptionsRecord> import_options;  // one per flavor import
    // The plug-ins the host started, by the id it gave each (the first is config.plugin_id).
    std::vector<AEGP_PluginID> plugin_ids;
    // The global refcons of plug-ins that asked for their id (AEGP_RegisterWithAEGP): their
    // hooks are called with them.
    std::map<AEGP_PluginID, AEGP_GlobalRefcon> registered_refcons;
    // Commands the host hands out with AEGP_GetUniqueCommand: numbers of its own above every
    // command of its menus.
    AEGP_Command next_command = 0x1000;
    // Commands a plug-in asked the host to run (AEGP_DoCommand): the host runs them once the
    // hook that asked has returned, as it runs a menu choice after the current event.
    std::vector<AEGP_Command> pending_commands;

    // ---- accounting ----
    std::map<std::pair<std::string, A_long>, int64_t> suites_open;
    std::unordered_map<AEGP_MarkerValH, std::unique_ptr<HeldMarker>> marker_values;
    std::unordered_map<std::size_t, std::size_t> plain_values;  // stream ref -> values out
    std::unordered_map<const void*, BasicBlock> basic_blocks;   // the basic suite's, by address
    std::vector<KnownWorld> worlds;     // never shrinks, so that a disposed world is recognised
    std::vector<MarkerObject> markers;  // the Marker suite's, by the index of their handles
    Accounting ComputeAccounting() const;

    // ---- call log and refusals ----
    bool log_calls;
    std::vector<CallRecord> calls;
    std::vector<Refusal> refusals;
    std::array<std::uint64_t, kOpCount> call_counts{};
    // Called with every call as it ends, so that a log outlives a module that crashes the host
    // in its next call; empty unless the host was given one.
    std::function<void(const CallRecord&)> call_sink;

    // ---- errors the host shows of its own ----
    std::vector<HostReport> host_reports;
    std::size_t host_reports_lost = 0;
    // Keeps the report; never throws (a report that cannot be kept for want of memory is
    // counted instead).
    void ReportHostError(Op op, A_Err code, const char* text, bool injected = false,
                         HostReport::Kind kind = HostReport::Kind::kFailure) noexcept;
    // The same for what the host calls in a plug-in (its entry point, a hook): named so.
    void ReportHostError(const std::string& what, A_Err code, const std::string& text) noexcept;

    // ---- handles ----
    // The handle of that object: made on first use, the same one every time after.
    void* MakeHandle(HandleTag tag, std::size_t index);
    template <class H>
    H Handle(HandleTag tag, std::size_t index) {
        return static_cast<H>(MakeHandle(tag, index));
    }
    // The object's handle, if it has one, stops pointing at anything (its master pointer
    // becomes null); the cell stays, so the handle is still recognised as used after disposal.
    void RetireHandle(HandleTag tag, std::size_t index);
    // Looks a handle of that kind up in the registry (never through the handle itself) and
    // gives its index below count; on failure the reason.
    const char* Decode(const void* handle, HandleTag tag, std::size_t count,
                       std::size_t* index) const;
    // The cell of a handle this host gave out, or null.
    const HandleCell* CellOf(const void* handle) const;

    // Each resolver gives null and the index, or the reason the handle is refused.
    const char* ResolveProject(AEGP_ProjectH h) const;
    const char* ResolveItem(AEGP_ItemH h, std::size_t* id) const;
    const char* ResolveFolder(AEGP_ItemH h, std::size_t* id) const;  // null: the root
    const char* ResolveComp(AEGP_CompH h, std::size_t* id) const;
    const char* ResolveLayer(AEGP_LayerH h, std::size_t* id) const;
    const char* ResolveFootage(AEGP_FootageH h, std::size_t* index) const;
    const char* ResolveStream(AEGP_StreamRefH h, std::size_t* index) const;
    const char* ResolveBatch(AEGP_AddKeyframesInfoH h, std::size_t* index) const;
    const char* ResolveMem(AEGP_MemHandle h, std::size_t* index) const;
    const char* ResolveBlob(AEGP_PersistentBlobH h) const;
    const char* ResolveInSpec(AEIO_InSpecH h, std::size_t* index) const;
    const char* ResolveOutSpec(AEIO_OutSpecH h, std::size_t* index) const;
    const char* ResolveImportOptions(AE_FIM_ImportOptions h, std::size_t* index) const;
    const char* ResolveMarker(AEGP_ConstMarkerValP h, std::size_t* index) const;

    // The stream a stream reference reaches (a layer stream or a composition's markers). The
    // model holds every layer stream a plug-in obtained (AEGP_GetNewLayerStream), set or not.
    Stream& StreamOf(const StreamRefRecord& ref);
    // The same for reading, which never adds to the model: null for a stream it does not hold.
    const Stream* FindStream(const StreamRefRecord& ref) const;
    ValueKind KindOf(const StreamRefRecord& ref) const;

    // ---- model changes shared by several suites ----
    std::size_t NewItem(ItemKind kind, std::string name, std::size_t parent);
    std::size_t NewLayer(LayerKind kind, std::string name, std::size_t comp);
    // Whether item may become a layer of comp: not a folder, not the composition itself or
    // one that already contains it.
    bool CanAddLayer(std::size_t item, std::size_t comp) const;
    std::size_t NewMemBlock(std::string what, AEGP_MemSize size, bool clear);
    // The live world that record is (or whose pixels it names), or the reason it is refused.
    // Reads record->data, as the host does with a world it is handed.
    const char* ResolveWorld(const PF_EffectWorld* record, std::size_t* index) const;
    // A world of the host's own handed to a module while a call runs, known until dropped.
    // Take call_mutex: they are made outside the suites' calls, also from several threads.
    std::size_t AddHostWorld(const PF_EffectWorld* record, int depth);
    void DropHostWorld(std::size_t index);
};

// One call of an operation, from the gate to its result.
class Call {
  public:
    Call(HostState& state, Op op);

    HostState& state;
    const Op op;
    const FaultPlan::Decision fault;

    // Records the key arguments when the call log is on; f is only run then.
    template <class F>
    void Args(F&& f) {
        if (state.log_calls) {
            args_ = f();
        }
    }
    // Logs a refusal of this call and returns the refusal code.
    A_Err Refuse(const std::string& what, const char* why);
    A_Err Refuse(const std::string& why) { return Refuse(why, nullptr); }
    // Refuses what the host would never create (its limits, footage it cannot read): logged
    // like any refusal, answered with code and shown as a host report, as the host shows it.
    A_Err RefuseAsHost(A_Err code, const std::string& why);
    // Refuses an id other than one the host gave a plug-in.
    A_Err CheckPluginId(AEGP_PluginID id);
    void Note(std::string note) { note_ = std::move(note); }
    A_Err Finish(A_Err result);

  private:
    std::string args_;
    std::string note_;
};

// Runs one suite operation: no live host answers with the refusal code, an injected failure
// answers with its code before anything happens, a C++ exception never reaches the caller.
// The host's own failures (out of memory, an internal error) are answered with the host's
// codes and shown as host reports; so is an injected failure when the host was told to.
template <class Body>
A_Err RunOp(Op op, Body&& body) noexcept {
    HostState* state = HostState::Current();
    if (state == nullptr) {
        return kHostRefusal;
    }
    // Held to the end, also while a failure of the gate itself is reported.
    std::lock_guard<std::mutex> lock(state->call_mutex);
    try {
        Call call(*state, op);
        if (call.fault.fail != 0) {
            call.Note("injected failure");
            if (state->config.report_injected) {
                state->ReportHostError(op, call.fault.fail, "injected failure", true);
            }
            return call.Finish(call.fault.fail);
        }
        A_Err result;
        const char* failure = nullptr;
        try {
            if (call.fault.out_of_memory) {
                throw std::bad_alloc();
            }
            result = body(call);
        } catch (const std::bad_alloc&) {
            failure = "out of memory";
            result = A_Err_ALLOC;
        } catch (...) {
            failure = "internal error";
            result = A_Err_GENERIC;
        }
        if (failure != nullptr) {
            state->ReportHostError(op, result, failure);
            call.Note(failure);
        }
        return call.Finish(result);
    } catch (const std::bad_alloc&) {
        // The gate itself (the call log) ran out of memory.
        state->ReportHostError(op, A_Err_ALLOC, "out of memory");
        return A_Err_ALLOC;
    } catch (...) {
        state->ReportHostError(op, A_Err_GENERIC, "internal error");
        return A_Err_GENERIC;
    }
}

// A modal report (AEGP_ReportInfo, msg_func) in a headless host is a host report: no one is
// there to close the dialog.
void ReportDialogWhenHeadless(Call& call);

// Argument checks shared by the suites: the reason a real host refuses the value, or null.
const char* CheckTime(const A_Time* t);              // null, or a zero scale
const char* CheckRatio(const A_Ratio* r);            // null, or a zero denominator
const char* CheckSize(A_long width, A_long height);  // 1 to 30000 pixels each way

// Readable argument forms for the call log.
std::string TimeText(const A_Time* t);
std::string RatioText(const A_Ratio* r);
std::string HandleText(const void* h);
std::string QuotedUtf16(const A_UTF16Char* text);
std::string Quoted8(const char* text);

}  // namespace simhost
