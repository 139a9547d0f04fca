/*
 * Keeps the simulated host's records and guards the way to them. Objects live in lists and are
 * named by their index; MakeHandle puts a kind and an index in a cell and gives out an address
 * inside it, and the Resolve functions turn such an address back into an index or a reason to
 * refuse. A Call stands for one call to the host: it counts the call, looks up a fault for it,
 * records refusals and, in Finish, writes the log entry. Disposed objects stay in their lists with
 * a flag, so late use can be named.
 */
#include "simhost/HostState.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string_view>

#include "simhost/TextCodec.h"

namespace simhost {

namespace {

HostState* g_current = nullptr;
// Taken and advanced by each host at construction, so handles of successive hosts show different
// ids in the call log.
std::uint16_t g_next_epoch = 0x5A1;

// Enough to see what went wrong without letting a misbehaving module grow the list forever.
constexpr std::size_t kMaxRefusalsKept = 10000;

// Handle cells come in chunks; those of the hosts gone are kept up to a limit, so that a new
// host's cells cannot take their addresses while a handle of the host before may be around.
constexpr std::size_t kCellsPerChunk = 256;
constexpr std::size_t kChunksKept = 16;
std::mutex g_kept_mutex;
std::deque<std::unique_ptr<HandleCell[]>>& KeptChunks() {
    static std::deque<std::unique_ptr<HandleCell[]>> kept;
    return kept;
}

// Whether the handle is a cell of a host gone (compared as addresses, never looked through).
bool CellOfAHostGone(const void* handle) {
    const auto address = reinterpret_cast<std::uintptr_t>(handle);
    std::lock_guard<std::mutex> lock(g_kept_mutex);
    for (const std::unique_ptr<HandleCell[]>& chunk : KeptChunks()) {
        const auto first = reinterpret_cast<std::uintptr_t>(chunk.get());
        if (address >= first && address < first + kCellsPerChunk * sizeof(HandleCell)) {
            return true;
        }
    }
    return false;
}

// The call log shows a handle as the id it stands for (kind, host, object), the same in every
// run, and one the host did not give out as its address.
constexpr int kTagShift = 56;
constexpr int kEpochShift = 40;
// The low 40 bits hold the index, bits 40 to 55 the epoch, and the tag starts at bit 56;
// HandleText puts them together.
constexpr std::uint64_t kIndexMask = (std::uint64_t(1) << kEpochShift) - 1;

}  // namespace

HostState::HostState(const HostConfig& cfg)
    : config(cfg), epoch(g_next_epoch++), log_calls(cfg.call_log) {
    // Throwing here means the destructor does not run for the second host, so g_current goes on
    // naming the first.
    if (g_current != nullptr) {
        throw std::logic_error("simhost: only one simulated host may be alive at a time");
    }
    // The root folder must be item 0: ResolveFolder answers 0 for a null handle, and CanAddLayer
    // reads a layer source of 0 as none. It is added directly because NewItem would also list it
    // as a child of its parent.
    Item root;
    root.id = 0;
    root.kind = ItemKind::kFolder;
    root.name = "Root";
    items.push_back(std::move(root));
    // Room for the first reports, so that the report of running out of memory needs none.
    host_reports.reserve(64);
    plugin_ids.push_back(config.plugin_id);
    if (config.preference) {
        preferences["Main Pref Section"]["Pref_DEFAULT_UNLABELED_ALPHA"] = {0};
    }
    g_current = this;
}

HostState::~HostState() {
    g_current = nullptr;
    // The newest cells are kept, the oldest kept ones go.
    std::lock_guard<std::mutex> lock(g_kept_mutex);
    std::deque<std::unique_ptr<HandleCell[]>>& kept = KeptChunks();
    const std::size_t from =
        cell_chunks_.size() > kChunksKept ? cell_chunks_.size() - kChunksKept : 0;
    for (std::size_t i = from; i < cell_chunks_.size(); ++i) {
        for (std::size_t c = 0; c < kCellsPerChunk; ++c) {
            cell_chunks_[i][c].master = nullptr;  // their objects are gone
        }
        kept.push_back(std::move(cell_chunks_[i]));
    }
    while (kept.size() > kChunksKept) {
        kept.pop_front();
    }
}

HostState* HostState::Current() { return g_current; }

// Counts what is taken and not given back at the moment of the call, so the numbers mean leaks
// only once the plug-in should have finished.
Accounting HostState::ComputeAccounting() const {
    Accounting a;
    for (const auto& [key, count] : suites_open) {
        for (int64_t i = 0; i < count; ++i) {
            // One entry for each release still owed: a count of 2 under the key ("Name", 3) lists
            // "Name@3" twice.
            a.suites_unreleased.push_back(key.first + "@" + std::to_string(key.second));
        }
    }
    for (const StreamRefRecord& ref : stream_refs) {
        a.streams_undisposed += ref.disposed ? 0 : 1;
    }
    for (const Batch& batch : batches) {
        a.batches_open += batch.ended ? 0 : 1;
    }
    for (const MemBlock& block : mem) {
        a.memory_handles_leaked += block.freed ? 0 : 1;
        // A block freed while locked still counts as locked, although it no longer counts as
        // leaked.
        a.memory_handles_locked += ((!block.freed && block.locks > 0) || block.freed_while_locked);
    }
    a.stream_values_undisposed = marker_values.size();
    for (const auto& [ref, count] : plain_values) {
        a.stream_values_undisposed += count;
    }
    for (const MarkerObject& marker : markers) {
        if (!marker.disposed) {
            ++(marker.held_by_value ? a.stream_values_undisposed : a.markers_undisposed);
        }
    }
    for (const KnownWorld& world : worlds) {
        a.worlds_undisposed += world.pixels != nullptr && world.live ? 1 : 0;
    }
    return a;
}

// Gives the same handle for the same object each time. The handle is the address of the cell's
// master field, which points at the cell's storage, so a module that dereferences it reads host
// memory. Chunks are separate arrays that stay put as more are added, which keeps earlier handles
// valid.
void* HostState::MakeHandle(HandleTag tag, std::size_t index) {
    std::lock_guard<std::mutex> lock(cells_mutex_);
    HandleCell*& found = cell_by_object_[{tag, index}];
    if (found == nullptr) {
        if (cell_chunks_.empty() || cells_in_last_chunk_ == kCellsPerChunk) {
            cell_chunks_.push_back(std::make_unique<HandleCell[]>(kCellsPerChunk));
            cells_in_last_chunk_ = 0;
        }
        HandleCell& cell = cell_chunks_.back()[cells_in_last_chunk_++];
        cell.tag = tag;
        cell.index = index;
        cell.epoch = epoch;
        cell.master = cell.storage;
        found = &cell;
        cell_by_handle_[&cell.master] = &cell;
    }
    return &found->master;
}

// Nulls what the handle points at but leaves the cell in both maps, so Decode still recognises the
// handle and the Resolve functions can say what became of its object. An object that never had a
// handle is passed over.
void HostState::RetireHandle(HandleTag tag, std::size_t index) {
    std::lock_guard<std::mutex> lock(cells_mutex_);
    auto it = cell_by_object_.find({tag, index});
    if (it != cell_by_object_.end()) {
        it->second->master = nullptr;
    }
}

// Looks the address up without reading through it, so a stray pointer can be asked about. The cell
// stays in place after the lock is released, until the host is destroyed.
const HandleCell* HostState::CellOf(const void* handle) const {
    std::lock_guard<std::mutex> lock(cells_mutex_);
    auto it = cell_by_handle_.find(handle);
    return it == cell_by_handle_.end() ? nullptr : it->second;
}

// Returns null on success and otherwise the reason; index is written only on success.
// IsHandleRefusal looks for "foreign handle" at the start of a reason, so these texts are more
// than messages. The one for a null handle lacks it and is refused without a host report.
const char* HostState::Decode(const void* handle, HandleTag tag, std::size_t count,
                              std::size_t* index) const {
    if (handle == nullptr) {
        return "null handle";
    }
    const HandleCell* cell = CellOf(handle);
    if (cell == nullptr) {
        return CellOfAHostGone(handle) ? "foreign handle (from another host)"
                                       : "foreign handle (unknown to the host)";
    }
    // Items and compositions share the items list but have separate tags, so the composition
    // handle of item 5 is refused where an item handle is expected.
    if (cell->tag != tag) {
        return "foreign handle (not a handle of this kind)";
    }
    if (cell->index >= count) {
        return "foreign handle (unknown to the host)";
    }
    *index = cell->index;
    return nullptr;
}

const char* HostState::ResolveProject(AEGP_ProjectH h) const {
    std::size_t index;
    return Decode(h, HandleTag::kProject, 1, &index);
}

const char* HostState::ResolveItem(AEGP_ItemH h, std::size_t* id) const {
    return Decode(h, HandleTag::kItem, items.size(), id);
}

const char* HostState::ResolveFolder(AEGP_ItemH h, std::size_t* id) const {
    if (h == nullptr) {
        *id = 0;
        return nullptr;
    }
    if (const char* why = ResolveItem(h, id)) {
        return why;
    }
    return items[*id].kind == ItemKind::kFolder ? nullptr : "the item is not a folder";
}

const char* HostState::ResolveComp(AEGP_CompH h, std::size_t* id) const {
    if (const char* why = Decode(h, HandleTag::kComp, items.size(), id)) {
        return why;
    }
    return items[*id].kind == ItemKind::kComp ? nullptr : "foreign handle (not a composition)";
}

const char* HostState::ResolveLayer(AEGP_LayerH h, std::size_t* id) const {
    return Decode(h, HandleTag::kLayer, layers.size(), id);
}

const char* HostState::ResolveFootage(AEGP_FootageH h, std::size_t* index) const {
    return Decode(h, HandleTag::kFootage, footage.size(), index);
}

// The record of a disposed stream keeps its place, so late use is told from a foreign handle. The
// words " used after " matter: IsHandleRefusal looks for them.
const char* HostState::ResolveStream(AEGP_StreamRefH h, std::size_t* index) const {
    if (const char* why = Decode(h, HandleTag::kStream, stream_refs.size(), index)) {
        return why;
    }
    return stream_refs[*index].disposed ? "stream used after disposal" : nullptr;
}

const char* HostState::ResolveBatch(AEGP_AddKeyframesInfoH h, std::size_t* index) const {
    if (const char* why = Decode(h, HandleTag::kBatch, batches.size(), index)) {
        return why;
    }
    return batches[*index].ended ? "keyframe batch used after it was ended" : nullptr;
}

const char* HostState::ResolveMarker(AEGP_ConstMarkerValP h, std::size_t* index) const {
    if (const char* why = Decode(h, HandleTag::kMarker, markers.size(), index)) {
        return why;
    }
    return markers[*index].disposed ? "marker used after it was disposed" : nullptr;
}

const char* HostState::ResolveMem(AEGP_MemHandle h, std::size_t* index) const {
    if (const char* why = Decode(h, HandleTag::kMem, mem.size(), index)) {
        return why;
    }
    return mem[*index].freed ? "memory handle used after it was freed" : nullptr;
}

const char* HostState::ResolveBlob(AEGP_PersistentBlobH h) const {
    std::size_t index;
    return Decode(h, HandleTag::kBlob, 1, &index);
}

const char* HostState::ResolveInSpec(AEIO_InSpecH h, std::size_t* index) const {
    if (const char* why = Decode(h, HandleTag::kInSpec, in_specs.size(), index)) {
        return why;
    }
    return in_specs[*index].disposed ? "in-spec used after disposal" : nullptr;
}

const char* HostState::ResolveOutSpec(AEIO_OutSpecH h, std::size_t* index) const {
    return Decode(h, HandleTag::kOutSpec, out_specs.size(), index);
}

const char* HostState::ResolveImportOptions(AE_FIM_ImportOptions h, std::size_t* index) const {
    if (const char* why = Decode(h, HandleTag::kImportOptions, import_options.size(), index)) {
        return why;
    }
    // This wording has neither mark IsHandleRefusal looks for, so Refuse records it without a host
    // report.
    return import_options[*index].live ? nullptr : "import options of an import that has ended";
}

// Creates a layer's stream on first use, while FindStream returns null for one not yet made. The
// reference must have been resolved first, since its target indexes the lists unchecked.
Stream& HostState::StreamOf(const StreamRefRecord& ref) {
    if (ref.marker) {
        return items[ref.target].comp.markers;
    }
    auto [it, added] = layers[ref.target].streams.try_emplace(ref.which);
    if (added) {
        it->second.which = ref.which;
        it->second.kind = StreamValueKind(ref.which);
    }
    return it->second;
}

const Stream* HostState::FindStream(const StreamRefRecord& ref) const {
    if (ref.marker) {
        return &items[ref.target].comp.markers;
    }
    const auto& streams = layers[ref.target].streams;
    const auto it = streams.find(ref.which);
    return it == streams.end() ? nullptr : &it->second;
}

ValueKind HostState::KindOf(const StreamRefRecord& ref) const {
    return ref.marker ? ValueKind::kMarker : StreamValueKind(ref.which);
}

std::size_t HostState::NewItem(ItemKind kind, std::string name, std::size_t parent) {
    Item item;
    item.id = items.size();
    item.kind = kind;
    item.name = std::move(name);
    item.parent = parent;
    if (kind == ItemKind::kComp) {
        item.comp.markers.kind = ValueKind::kMarker;
    }
    items.push_back(std::move(item));
    items[parent].children.push_back(items.back().id);
    return items.back().id;
}

std::size_t HostState::NewLayer(LayerKind kind, std::string name, std::size_t comp) {
    Layer layer;
    layer.id = layers.size();
    layer.kind = kind;
    layer.name = std::move(name);
    layer.comp = comp;
    if (kind == LayerKind::kCamera || kind == LayerKind::kLight) {
        layer.flags |= AEGP_LayerFlag_LAYER_IS_3D;  // cameras and lights live in 3D
    }
    if (kind == LayerKind::kLight) {
        layer.light_type = AEGP_LightType_POINT;
    }
    layers.push_back(std::move(layer));
    items[comp].comp.layers.push_back(layers.back().id);  // the new layer is the top one
    return layers.back().id;
}

// Walks from item through the compositions its layers show and refuses if it meets comp, or if
// item is comp. If 1 contains 2 and 2 contains 3, adding 1 to 3 goes 1, 2, 3 and is refused;
// adding 3 to 1 finds no further composition and is allowed.
bool HostState::CanAddLayer(std::size_t item, std::size_t comp) const {
    if (items[item].kind == ItemKind::kFolder) {
        return false;
    }
    if (items[item].kind != ItemKind::kComp) {
        return true;
    }
    // Adding composition `item` to `comp` must not make a composition contain itself.
    std::vector<std::size_t> todo = {item};
    std::set<std::size_t> seen;
    while (!todo.empty()) {
        const std::size_t c = todo.back();
        todo.pop_back();
        if (c == comp) {
            return false;
        }
        // A composition nested along several paths is searched once.
        if (!seen.insert(c).second) {
            continue;
        }
        for (std::size_t layer : items[c].comp.layers) {
            const std::size_t source = layers[layer].source;
            if (source != 0 && items[source].kind == ItemKind::kComp) {
                todo.push_back(source);
            }
        }
    }
    return true;
}

std::size_t HostState::NewMemBlock(std::string what, AEGP_MemSize size, bool clear) {
    MemBlock block;
    block.what = std::move(what);
    block.size = size;
    block.data.reset(new unsigned char[size == 0 ? 1 : size]);
    // Without the clear flag the memory holds garbage, as a real host's does, so that a module
    // relying on a zero fill it did not ask for is caught.
    std::memset(block.data.get(), clear ? 0 : 0xA7, size == 0 ? 1 : size);
    mem.push_back(std::move(block));
    return mem.size() - 1;
}

// A world is recognised by the address of its record or by its pixel pointer, so a copy of the
// record still resolves. A null pixel pointer is not compared, or unrelated worlds without pixels
// would match. Unlike a handle, the record is read, so it must point at a real PF_EffectWorld.
const char* HostState::ResolveWorld(const PF_EffectWorld* record, std::size_t* index) const {
    if (record == nullptr) {
        return "null world";
    }
    const void* data = record->data;
    bool disposed = false;
    // The newest first: a record a plug-in reuses for a new world names the new one.
    for (std::size_t i = worlds.size(); i-- > 0;) {
        const KnownWorld& world = worlds[i];
        if (world.record != record && (data == nullptr || world.data != data)) {
            continue;
        }
        if (world.live) {
            *index = i;
            return nullptr;
        }
        // The search goes on past a disposed match because an older world that is still live may
        // match as well.
        disposed = true;
    }
    return disposed ? "a world used after it was disposed" : "a world the host did not make";
}

std::size_t HostState::AddHostWorld(const PF_EffectWorld* record, int depth) {
    KnownWorld world;
    world.record = record;
    world.data = record->data;
    world.depth = depth;
    worlds.push_back(std::move(world));
    return worlds.size() - 1;
}

// The entry stays, marked dead, so that ResolveWorld can tell a disposed world from an unknown
// one; an index out of range throws.
void HostState::DropHostWorld(std::size_t index) { worlds.at(index).live = false; }

// The count goes up before the fault is looked up, so the number passed to For includes this call.
Call::Call(HostState& s, Op o)
    : state(s), op(o), fault(s.faults.For(o, ++s.call_counts[static_cast<std::size_t>(o)])) {}

namespace {

// Whether a refusal's reason is a handle the host did not give out, or one whose object is gone:
// the resolvers' reasons for those all say so.
bool IsHandleRefusal(const char* why) {
    if (why == nullptr) {
        return false;
    }
    const std::string_view reason(why);
    // With position 0, rfind tests for a prefix. "stream used after disposal" passes by the second
    // test, while "null handle" passes neither.
    return reason.rfind("foreign handle", 0) == 0 ||
           reason.find(" used after ") != std::string_view::npos;
}

}  // namespace

// Records the refusal, sets the note Finish will log and returns kHostRefusal for the caller to
// pass on. Only why is searched for handle wording, so a reason given in what alone brings no host
// report from here.
A_Err Call::Refuse(const std::string& what, const char* why) {
    std::string reason = why ? what + ": " + why : what;
    if (IsHandleRefusal(why)) {
        // A wrong handle is the plug-in's fault the host shows, never one it looks through.
        state.ReportHostError(op, kHostRefusal, ("refused " + reason).c_str());
    }
    if (state.refusals.size() < kMaxRefusalsKept) {
        state.refusals.push_back({std::string(OpName(op)), reason});
    }
    note_ = "refused: " + reason;
    return kHostRefusal;
}

// Uses Refuse for the list and the note, drops its kHostRefusal and returns the caller's code.
// Passing the reason as what keeps Refuse from reporting, so there is one host report, of kind
// kRefusal.
A_Err Call::RefuseAsHost(A_Err code, const std::string& why) {
    Refuse(why);
    state.ReportHostError(op, code, why.c_str(), false, HostReport::Kind::kRefusal);
    return code;
}

A_Err Call::CheckPluginId(AEGP_PluginID id) {
    for (AEGP_PluginID given : state.plugin_ids) {
        if (id == given) {
            return A_Err_NONE;
        }
    }
    if (state.plugin_ids.size() == 1) {
        return Refuse("plug-in id " + std::to_string(id) + " is not the one the host gave (" +
                      std::to_string(state.plugin_ids.front()) + ")");
    }
    return Refuse("plug-in id " + std::to_string(id) + " is not one the host gave");
}

// Must not throw, so a failed allocation is swallowed and the report counted as lost, as it is
// when the list is full. A stored report returns before the counter.
void HostState::ReportHostError(Op op, A_Err code, const char* text, bool injected,
                                HostReport::Kind kind) noexcept {
    try {
        if (host_reports.size() < kMaxRefusalsKept) {
            host_reports.push_back({std::string(OpName(op)), code, text, injected, kind});
            return;
        }
    } catch (...) {
    }
    ++host_reports_lost;
}

void HostState::ReportHostError(const std::string& what, A_Err code,
                                const std::string& text) noexcept {
    try {
        if (host_reports.size() < kMaxRefusalsKept) {
            host_reports.push_back({what, code, text, false});
            return;
        }
    } catch (...) {
    }
    ++host_reports_lost;
}

// Hands the result back unchanged, logged or not. The arguments and the note are moved into the
// log entry, so it is to be called once per Call; the sink gets the entry after it has joined the
// list.
A_Err Call::Finish(A_Err result) {
    if (state.log_calls) {
        state.calls.push_back(
            {std::string(OpName(op)), std::move(args_), result, std::move(note_)});
        if (state.call_sink) {
            state.call_sink(state.calls.back());
        }
    }
    return result;
}

void ReportDialogWhenHeadless(Call& call) {
    if (call.state.config.policy.headless) {
        // A_Err_NONE because the dialog is reported and noted without making the call fail.
        call.state.ReportHostError(call.op, A_Err_NONE, "a dialog in a headless host", false,
                                   HostReport::Kind::kHeadlessDialog);
        call.Note("a dialog in a headless host");
    }
}

const char* CheckTime(const A_Time* t) {
    if (t == nullptr) {
        return "null time";
    }
    return t->scale == 0 ? "time with a zero scale" : nullptr;
}

const char* CheckRatio(const A_Ratio* r) {
    if (r == nullptr) {
        return "null ratio";
    }
    return r->den == 0 ? "ratio with a zero denominator" : nullptr;
}

const char* CheckSize(A_long width, A_long height) {
    // Lower than the 4 pixels CompositionOutsideLimits asks for, so 2x2 passes here and is refused
    // there.
    constexpr A_long kMin = 1;
    constexpr A_long kMax = 30000;
    if (width < kMin || width > kMax || height < kMin || height > kMax) {
        return "size outside 1 to 30000 pixels";
    }
    return nullptr;
}

std::string TimeText(const A_Time* t) {
    if (t == nullptr) {
        return "null";
    }
    return std::to_string(t->value) + "/" + std::to_string(t->scale);
}

std::string RatioText(const A_Ratio* r) {
    if (r == nullptr) {
        return "null";
    }
    return std::to_string(r->num) + "/" + std::to_string(r->den);
}

std::string HandleText(const void* h) {
    if (h == nullptr) {
        return "null";
    }
    std::uint64_t shown = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(h));
    const HostState* state = HostState::Current();
    if (const HandleCell* cell = state != nullptr ? state->CellOf(h) : nullptr) {
        // The index goes in plus 1, so the low part is not 0 for the first object. With tag value
        // 2, epoch 0x5A1 and index 0 the text is "#205a10000000001".
        shown = (std::uint64_t(cell->tag) << kTagShift) |
                (std::uint64_t(cell->epoch) << kEpochShift) |
                ((std::uint64_t(cell->index) + 1) & kIndexMask);
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "#%llx", static_cast<unsigned long long>(shown));
    return buf;
}

// Null is written without quotes, which tells it from an empty text, written as a pair of quotes.
std::string QuotedUtf16(const A_UTF16Char* text) {
    return text ? "\"" + Utf16ToUtf8(text) + "\"" : "null";
}

std::string Quoted8(const char* text) { return text ? "\"" + EightBitToUtf8(text) + "\"" : "null"; }

}  // namespace simhost
