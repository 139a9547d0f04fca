#include "simhost/HostState.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <stdexcept>

#include "simhost/TextCodec.h"

namespace simhost {

namespace {

HostState* g_current = nullptr;
std::uint16_t g_next_epoch = 0x5A1;

// Enough to see what went wrong without letting a misbehaving module grow the list forever.
constexpr std::size_t kMaxRefusalsKept = 10000;

constexpr int kTagShift = 56;
constexpr int kEpochShift = 40;
constexpr std::uint64_t kIndexMask = (std::uint64_t(1) << kEpochShift) - 1;

static_assert(sizeof(void*) == 8, "handles are 64-bit ids");

}  // namespace

HostState::HostState(const HostConfig& cfg)
    : config(cfg), epoch(g_next_epoch++), log_calls(cfg.call_log) {
    if (g_current != nullptr) {
        throw std::logic_error("simhost: only one simulated host may be alive at a time");
    }
    Item root;
    root.id = 0;
    root.kind = ItemKind::kFolder;
    root.name = "Root";
    items.push_back(std::move(root));
    // Room for the first reports, so that the report of running out of memory needs none.
    host_reports.reserve(64);
    if (config.preference) {
        preferences["Main Pref Section"]["Pref_DEFAULT_UNLABELED_ALPHA"] = {0};
    }
    g_current = this;
}

HostState::~HostState() { g_current = nullptr; }

HostState* HostState::Current() { return g_current; }

Accounting HostState::ComputeAccounting() const {
    Accounting a;
    for (const auto& [key, count] : suites_open) {
        for (int64_t i = 0; i < count; ++i) {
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
        a.memory_handles_locked += ((!block.freed && block.locks > 0) || block.freed_while_locked);
    }
    a.stream_values_undisposed = marker_values.size();
    for (const auto& [ref, count] : plain_values) {
        a.stream_values_undisposed += count;
    }
    return a;
}

void* HostState::MakeHandle(HandleTag tag, std::size_t index) const {
    const std::uint64_t raw = (std::uint64_t(tag) << kTagShift) |
                              (std::uint64_t(epoch) << kEpochShift) |
                              ((std::uint64_t(index) + 1) & kIndexMask);
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(raw));
}

const char* HostState::Decode(const void* handle, HandleTag tag, std::size_t count,
                              std::size_t* index) const {
    const auto raw = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(handle));
    if (raw == 0) {
        return "null handle";
    }
    if ((raw >> kTagShift) != std::uint64_t(tag)) {
        return "foreign handle (not a handle of this kind)";
    }
    if (((raw >> kEpochShift) & 0xFFFF) != epoch) {
        return "foreign handle (from another host)";
    }
    const std::uint64_t i = raw & kIndexMask;
    if (i == 0 || i > count) {
        return "foreign handle (unknown to the host)";
    }
    *index = static_cast<std::size_t>(i - 1);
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
    return import_options[*index].live ? nullptr : "import options of an import that has ended";
}

Stream& HostState::StreamOf(const StreamRefRecord& ref) {
    if (ref.marker) {
        return items[ref.target].comp.markers;
    }
    return layers[ref.target].streams.at(ref.which);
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

Call::Call(HostState& s, Op o)
    : state(s), op(o), fault(s.faults.For(o, ++s.call_counts[static_cast<std::size_t>(o)])) {}

A_Err Call::Refuse(const std::string& what, const char* why) {
    std::string reason = why ? what + ": " + why : what;
    if (state.refusals.size() < kMaxRefusalsKept) {
        state.refusals.push_back({std::string(OpName(op)), reason});
    }
    note_ = "refused: " + reason;
    return kHostRefusal;
}

A_Err Call::RefuseAsHost(A_Err code, const std::string& why) {
    Refuse(why);
    state.ReportHostError(op, code, why.c_str(), false, HostReport::Kind::kRefusal);
    return code;
}

A_Err Call::CheckPluginId(AEGP_PluginID id) {
    if (id != state.config.plugin_id) {
        return Refuse("plug-in id " + std::to_string(id) + " is not the one the host gave (" +
                      std::to_string(state.config.plugin_id) + ")");
    }
    return A_Err_NONE;
}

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

A_Err Call::Finish(A_Err result) {
    if (state.log_calls) {
        state.calls.push_back(
            {std::string(OpName(op)), std::move(args_), result, std::move(note_)});
    }
    return result;
}

void ReportDialogWhenHeadless(Call& call) {
    if (call.state.config.policy.headless) {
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
    char buf[32];
    std::snprintf(buf, sizeof buf, "#%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(h)));
    return buf;
}

std::string QuotedUtf16(const A_UTF16Char* text) {
    return text ? "\"" + Utf16ToUtf8(text) + "\"" : "null";
}

std::string Quoted8(const char* text) { return text ? "\"" + EightBitToUtf8(text) + "\"" : "null"; }

}  // namespace simhost
