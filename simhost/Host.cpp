/*
 * Plays the application's part towards After Effects plug-ins: it starts them, calls what they
 * registered and keeps the results for a test to read. A plug-in is added from a module or a bare
 * entry function and then started; RunCommand and ImportFile later work from the registrations
 * held in HostState, so they find nothing until something has registered. That state is shared by
 * the whole class: the fault methods write into it, the plug-in calls change it, and the accessors
 * at the end look into it. Handles given to plug-ins stand for positions in its lists. Lists of
 * hooks are copied before they are walked, since a hook may change the registrations while it
 * runs.
 */
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "simhost/HostState.h"
#include "simhost/JsonExport.h"
#include "simhost/ModuleLibrary.h"
#include "simhost/ReadbackConstants.h"
#include "simhost/SimHost.h"
#include "simhost/SuiteTables.h"
#include "simhost/TextCodec.h"
#include "simhost/Utf8Path.h"

namespace simhost {

namespace {

// Hands the state its share of the options. Host keeps the full set in options_, from which
// StartPlugin takes the version numbers and AddPlugin the first plug-in's id.
HostConfig ConfigFrom(const HostOptions& options) {
    HostConfig config;
    config.major_version = options.major_version;
    config.minor_version = options.minor_version;
    config.plugin_id = options.plugin_id;
    config.preference = options.preference;
    config.call_log = options.call_log;
    config.report_injected = options.report_injected;
    config.policy = options.policy;
    return config;
}

// Turns a misspelled operation name into an exception at once; otherwise a test could set up a
// fault, or ask for a count, that no call would ever match.
Op KnownOp(std::string_view name) {
    std::optional<Op> op = OpByName(name);
    if (!op) {
        throw std::invalid_argument("simhost: the host has no operation " + std::string(name));
    }
    return *op;
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The file's extension with its dot, lower case; empty when its name has none.
std::string ExtensionOf(const std::string& path) {
    const std::string name = FileNameOf(path);
    // The last dot counts: "shot.0001.EXR" gives ".exr". A name that ends in a dot gives ".",
    // which is not the empty result.
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) {
        return std::string();
    }
    return Lower(name.substr(dot));
}

// Expects ext as ExtensionOf makes it, lower case with its dot, and compares whole strings: a
// registered ".EXR" matches ".exr", a registered "exr" does not.
bool HasExtension(const std::vector<std::string>& registered, const std::string& ext) {
    // Without this, an empty entry in a registered list would match each file that has no
    // extension.
    if (ext.empty()) {
        return false;
    }
    for (const std::string& candidate : registered) {
        if (Lower(candidate) == ext) {
            return true;
        }
    }
    return false;
}

std::vector<A_UTF16Char> Utf16Path(const std::string& path) {
    const std::u16string text = Utf8ToUtf16(path);
    std::vector<A_UTF16Char> out(text.begin(), text.end());
    // The callbacks get a bare pointer with no length, so the text has to end in a zero.
    out.push_back(0);
    return out;
}

// Calls into a plug-in (its entry point or a hook) as the host does: a C++ exception that
// escapes the plug-in stops at the host, which answers it as an error of its own and shows
// a report, and goes on.
template <class Call>
A_Err CallPlugin(HostState& state, const std::string& what, Call&& call, bool* threw = nullptr) {
    // The caller gets A_Err_GENERIC after an exception, but a plug-in may return that code as
    // well; the flag tells the two apart.
    if (threw != nullptr) {
        *threw = true;  // until the call returns
    }
    try {
        const A_Err result = call();
        if (threw != nullptr) {
            *threw = false;
        }
        return result;
    } catch (const std::exception& e) {
        state.ReportHostError(what, A_Err_GENERIC,
                              std::string("an exception escaped the plug-in: ") + e.what());
    } catch (...) {
        state.ReportHostError(what, A_Err_GENERIC, "an exception escaped the plug-in");
    }
    return A_Err_GENERIC;
}

}  // namespace

bool ImportReport::Succeeded() const {
    switch (via) {
        case Via::kFlavor:
            // A flavor without a verify callback has no verify_result, which counts as no error. A
            // missing importable counts as a refusal, so an import that never got that far does
            // not pass.
            return verify_result.value_or(A_Err_NONE) == A_Err_NONE && importable.value_or(false) &&
                   result == A_Err_NONE;
        case Via::kAeio: {
            // Stricter than the flavor case: a clean result code is not enough if the host noted
            // failures of its own, and one failed draw among several fails the whole import.
            if (!importable.value_or(false) || result != A_Err_NONE || !host_failures.empty()) {
                return false;
            }
            for (const DrawRecord& draw : draws) {
                if (draw.result != A_Err_NONE) {
                    return false;
                }
            }
            return draw_result == A_Err_NONE;
        }
        case Via::kNone:
            break;
    }
    return false;
}

Host::Host(const HostOptions& options)
    : options_(options),
      state_(std::make_unique<HostState>(ConfigFrom(options))),
      basic_(kBasicSuite) {}

Host::~Host() {
    // The application calls the death hooks when it quits, while its suites still answer.
    const std::vector<DeathHookRecord> hooks = state_->registrations.death_hooks;
    // The body of a destructor runs before the members are destroyed, so state_ is still there for
    // the hooks. CallPlugin matters here too: an exception leaving a destructor would end the
    // program.
    for (const DeathHookRecord& hook : hooks) {
        CallPlugin(*state_, "AEGP_DeathHook",
                   [&] { return hook.hook(RefconOf(hook.plugin), hook.refcon); });
    }
}

std::string Host::VersionText() const {
    return std::to_string(options_.major_version) + "." + std::to_string(options_.minor_version);
}

void Host::FailCall(std::string_view op, A_Err code, std::uint64_t nth) {
    state_->faults.AddFailure(KnownOp(op), code, nth);
}

void Host::ExhaustMemory(std::string_view op, std::uint64_t nth) {
    state_->faults.AddOutOfMemory(KnownOp(op), nth);
}

void Host::NullHandle(std::string_view op, std::uint64_t nth) {
    const Op known = KnownOp(op);
    // An operation that returns no handle could never show this fault, so asking for it is treated
    // as a mistake in the test.
    if (!OpHandsBackHandle(known)) {
        throw std::invalid_argument("simhost: " + std::string(op) + " hands back no handle");
    }
    state_->faults.AddNullHandle(known, nth);
}

void Host::SuiteUnavailable(const std::string& name, A_long version, std::optional<A_Err> code) {
    // The name and version must be a pair the host really offers; a wrong version number would
    // otherwise look like a suite that was successfully withheld.
    if (FindSuite(name.c_str(), version) == nullptr) {
        throw std::invalid_argument("simhost: the host offers no suite \"" + name + "\" " +
                                    std::to_string(version));
    }
    state_->faults.SetSuiteUnavailable(name, version, code);
}

void Host::InvalidLayer(std::uint64_t nth) { state_->faults.AddInvalidLayer(nth); }

void Host::SetCallLog(bool on) { state_->log_calls = on; }

// Adds the plug-in without starting it. A null module marks one that was given as a bare entry
// function, which EntryName and both RunEntry overloads rely on.
Host::Plugin& Host::AddPlugin(std::unique_ptr<ModuleLibrary> module,
                              AEGP_PluginInitFuncPrototype* entry) {
    Plugin plugin;
    plugin.module = std::move(module);
    plugin.entry = entry;
    plugin.id = options_.plugin_id;
    // The first plug-in takes the id from the options and later ones go above the highest in use:
    // with 7 and 12 taken, the next is 13. The list can't be empty here, because the first call
    // put its id in.
    if (!plugins_.empty()) {
        // The next number no plug-in holds (one that registered with AEGP holds one too).
        plugin.id = *std::max_element(state_->plugin_ids.begin(), state_->plugin_ids.end()) + 1;
    }
    // The id may be in the list already, and is then not entered twice.
    if (std::find(state_->plugin_ids.begin(), state_->plugin_ids.end(), plugin.id) ==
        state_->plugin_ids.end()) {
        state_->plugin_ids.push_back(plugin.id);
    }
    plugins_.push_back(std::move(plugin));
    return plugins_.back();
}

// Looks at the plug-ins added here first, then at the refcons registered under an id, and gives
// null for an id known to neither. Callers ask at each hook call, so they get the value the
// plug-in's entry has stored by then.
AEGP_GlobalRefcon Host::RefconOf(AEGP_PluginID id) const {
    for (const Plugin& plugin : plugins_) {
        if (plugin.id == id) {
            return plugin.refcon;
        }
    }
    const auto registered = state_->registered_refcons.find(id);
    return registered != state_->registered_refcons.end() ? registered->second : nullptr;
}

// Opens the module and adds it but does not run its entry; that takes a separate RunEntry(). On
// failure no plug-in is added, and the reason goes to error if the caller passed one.
bool Host::LoadModule(const std::string& path, std::string* error) {
    std::string why;
    std::unique_ptr<ModuleLibrary> module = ModuleLibrary::Open(path, &why);
    if (!module) {
        if (error) {
            *error = why;
        }
        return false;
    }
    // Fetched before the call, since std::move hands the module over and an argument's order of
    // evaluation is not fixed.
    AEGP_PluginInitFuncPrototype* entry = module->Entry();
    AddPlugin(std::move(module), entry);
    return true;
}

std::string Host::EntryName() const {
    // Walks backwards to the module loaded last, passing over plug-ins that came as bare entry
    // functions.
    for (auto it = plugins_.rbegin(); it != plugins_.rend(); ++it) {
        if (it->module) {
            return it->module->EntryName();
        }
    }
    return std::string();
}

// Starts the module loaded last. Calling it again runs the same entry again under the same id.
A_Err Host::RunEntry() {
    for (auto it = plugins_.rbegin(); it != plugins_.rend(); ++it) {
        if (it->module) {
            return StartPlugin(*it);
        }
    }
    throw std::logic_error("simhost: RunEntry() without a loaded module");
}

A_Err Host::RunEntry(AEGP_PluginInitFuncPrototype* entry) {
    // An entry function seen before is started again with its old id and refcon rather than added
    // as a second plug-in. Loaded modules are left out, even if their entry is the same function.
    for (Plugin& plugin : plugins_) {
        if (!plugin.module && plugin.entry == entry) {
            return StartPlugin(plugin);
        }
    }
    return StartPlugin(AddPlugin(nullptr, entry));
}

A_Err Host::StartPlugin(Plugin& plugin) {
    // Set before the call, so that both already hold while the entry runs and stay set if it fails
    // or throws.
    plugin.started = true;
    last_started_ = plugin.id;
    // After an exception entry_result_ is A_Err_GENERIC and last_entry_threw_ is true; after a
    // normal return it is the entry's own code and false. The entry writes its refcon straight
    // into the Plugin record, where RefconOf finds it.
    entry_result_ = CallPlugin(
        *state_, plugin.module ? plugin.module->EntryName() : "EntryPointFunc",
        [&] {
            return plugin.entry(&basic_, options_.major_version, options_.minor_version, plugin.id,
                                &plugin.refcon);
        },
        &last_entry_threw_);
    return *entry_result_;
}

AEGP_PluginID Host::LastPluginId() const { return last_started_; }

void Host::SetCallSink(std::function<void(const CallRecord&)> sink) {
    state_->call_sink = std::move(sink);
}

CommandRun Host::RunCommand(const std::string& name) {
    CommandRun run;
    run.name = name;
    // The host updates its menus before it shows them.
    const std::vector<UpdateMenuHookRecord> update_hooks = state_->registrations.update_menu_hooks;
    // These run even when the command turns out not to exist, and their error codes do not reach
    // the CommandRun.
    for (const UpdateMenuHookRecord& hook : update_hooks) {
        CallPlugin(*state_, "AEGP_UpdateMenuHook", [&] {
            return hook.hook(RefconOf(hook.plugin), hook.refcon, AEGP_WindType_NONE);
        });
    }
    // Searched after the update hooks, because they may have enabled or disabled the command.
    // Commands not inserted in a menu are passed over, and the first one with the name wins.
    for (const MenuCommand& c : state_->registrations.commands) {
        if (c.inserted && EightBitToUtf8(c.name) == name) {
            run.found = true;
            run.enabled = c.enabled;
            run.command = c.command;
            break;
        }
    }
    // As with a greyed-out menu entry, no command hook is called; found and enabled tell the
    // caller which of the two it was.
    if (!run.found || !run.enabled) {
        return run;
    }
    RunCommandHooks(run.command, &run);
    // What the hooks asked for, in order; a command that keeps asking for more stops at a
    // bound rather than running forever.
    constexpr std::size_t kMaxFollowing = 1000;
    // Works as a queue: each command is removed before its hooks run, so what they add lands
    // behind those already waiting. If A asks for B and C, and B for D, the order is B, C, D.
    for (std::size_t n = 0; !state_->pending_commands.empty() && n < kMaxFollowing; ++n) {
        const AEGP_Command next = state_->pending_commands.front();
        state_->pending_commands.erase(state_->pending_commands.begin());
        CommandRun following;
        RunCommandHooks(next, &following);
        // Only the error of a following command is carried over, and only if there was none
        // before; handled and hooks_called keep describing the command that was asked for.
        if (run.result == A_Err_NONE) {
            run.result = following.result;
        }
    }
    // Whatever the bound left over is dropped, so that it does not run as part of the next
    // command.
    state_->pending_commands.clear();
    return run;
}

void Host::RunCommandHooks(AEGP_Command command, CommandRun* run) {
    std::vector<CommandHookRecord> hooks;
    // Two passes put the BeforeAE hooks ahead of the AfterAE ones and keep the order of
    // registration within each. The matches are copied, so a hook may register others without
    // disturbing the loop below.
    for (AEGP_HookPriority priority : {AEGP_HP_BeforeAE, AEGP_HP_AfterAE}) {
        for (const CommandHookRecord& hook : state_->registrations.command_hooks) {
            if (hook.command == command && hook.priority == priority) {
                hooks.push_back(hook);
            }
        }
    }
    for (const CommandHookRecord& hook : hooks) {
        A_Boolean handled = false;
        const A_Err err = CallPlugin(*state_, "AEGP_CommandHook", [&] {
            // Each hook is told whether an earlier one handled the command. Its own answer goes to
            // a fresh flag and is merged afterwards, so a later hook can't take a "handled" back.
            return hook.hook(RefconOf(hook.plugin), hook.refcon, command, hook.priority,
                             run->handled, &handled);
        });
        ++run->hooks_called;
        run->handled = run->handled || handled != 0;
        // The first error is kept, but the remaining hooks are still called.
        if (err != A_Err_NONE && run->result == A_Err_NONE) {
            run->result = err;
        }
    }
}

// Picks one importer by extension and runs it: first a flavor with an import callback, then an
// AEIO module, each in order of registration. Each way out stores the report in last_import_,
// which ToJson reads.
ImportReport Host::ImportFile(const std::string& path, const FootageOptions& footage) {
    ImportReport report;
    // Cleared first, so that a failed import can't leave the pictures of the one before on show.
    last_frame_.reset();
    last_thumbnail_.reset();
    // Done before an importer is looked for, so the folders of the policy's path are made even if
    // the import then comes to nothing.
    report.destination = DestinationFolder();
    const std::string ext = ExtensionOf(path);
    const std::vector<A_UTF16Char> path16 = Utf16Path(path);
    const Registrations& reg = state_->registrations;

    const Flavor* without_callbacks = nullptr;
    for (const Flavor& flavor : reg.flavors) {
        if (!HasExtension(flavor.extensions, ext)) {
            continue;
        }
        if (flavor.callbacks && flavor.callbacks->import_cb) {
            ImportWithFlavor(flavor, path16.data(), &report);
            last_import_ = report;
            return report;
        }
        // Remembers the first flavor that matches but can't import. It does not stop the search,
        // since a module may still take the file; it only makes the message below more exact.
        without_callbacks = without_callbacks ? without_callbacks : &flavor;
    }
    for (std::size_t i = 0; i < reg.io_modules.size(); ++i) {
        if (HasExtension(reg.io_modules[i].read_extensions, ext)) {
            ImportWithModule(i, path, footage, &report);
            last_import_ = report;
            return report;
        }
    }
    if (without_callbacks != nullptr) {
        report.problem = "the import flavor \"" + without_callbacks->name + "\" for " + ext +
                         " files has no import callbacks";
    } else if (reg.flavors.empty() && reg.io_modules.empty()) {
        report.problem = "the module registered no importer";
    } else {
        report.problem = "no importer for " +
                         (ext.empty() ? std::string("files without an extension") : ext + " files");
    }
    last_import_ = report;
    return report;
}

// Walks the policy's path from the root, item 0, reusing folders and making those that are
// missing, so a second import lands in the same place. An empty path gives the root.
std::size_t Host::DestinationFolder() {
    const std::string& into = state_->config.policy.into;
    std::size_t folder = 0;
    for (std::size_t start = 0; start < into.size();) {
        // find gives npos for the last name, which min turns into the end of the text. For "a//b/"
        // the names are "a", "" and "b"; the empty one is skipped, and start then equals the size,
        // which ends the loop.
        const std::size_t slash = std::min(into.find('/', start), into.size());
        const std::string name = into.substr(start, slash - start);
        start = slash + 1;
        if (name.empty()) {
            continue;
        }
        const std::vector<std::size_t>& children = state_->items[folder].children;
        // Only a folder with exactly this name will do; a footage item of the same name does not
        // stand in for it.
        const auto found = std::find_if(children.begin(), children.end(), [&](std::size_t id) {
            return state_->items[id].kind == ItemKind::kFolder && state_->items[id].name == name;
        });
        // NewItem may move the items and with them children, so the list is not used after it and
        // is fetched anew for the next name.
        folder =
            found != children.end() ? *found : state_->NewItem(ItemKind::kFolder, name, folder);
    }
    return folder;
}

void Host::ImportWithFlavor(const Flavor& flavor, const A_UTF16Char* path, ImportReport* report) {
    // Copies: the callbacks may register more and move the registrations.
    const AE_FIM_ImportCallbacks callbacks = *flavor.callbacks;
    report->via = ImportReport::Via::kFlavor;
    report->importer = flavor.name;
    // The policy supplies the answer for a flavor without a verify callback, and also for a
    // callback that returns without setting it.
    A_Boolean importable = state_->config.policy.verify_preset;
    if (callbacks.verify_cb) {
        report->verify_result = callbacks.verify_cb(path, callbacks.refcon, &importable);
    }
    report->importable = importable != 0;
    // An error or a refusal ends the import here, before the import callback; the report shows
    // which of them it was.
    if (report->verify_result.value_or(A_Err_NONE) != A_Err_NONE || !importable) {
        return;
    }
    // An import the user asked for (File > Import): no special action, import options on which
    // the callback may hand back the item it made, the destination folder.
    state_->import_options.emplace_back();
    // Kept as an index because the list may grow and move while the callback runs; a reference
    // could dangle by the time the result is read.
    const std::size_t options = state_->import_options.size() - 1;
    report->result = callbacks.import_cb(
        path, state_->Handle<AE_FIM_ImportOptions>(HandleTag::kImportOptions, options),
        AE_FIM_SpecialAction_NONE,
        state_->Handle<AEGP_ItemH>(HandleTag::kItem, report->destination), callbacks.refcon);
    // The options end with the callback, but the entry stays in the list, so imported_item can
    // still be read and other indexes keep their meaning.
    state_->import_options[options].live = false;
    report->imported_item = state_->import_options[options].imported_item;
}

// Makes a module's data on first use and hands out the same block from then on, so its address
// stays the same across calls. A refcon or plug-in id changed in the registration after that does
// not reach it.
AEIO_BasicData* Host::BasicData(std::size_t module) {
    const std::vector<IoModule>& modules = state_->registrations.io_modules;
    if (module >= modules.size()) {
        throw std::out_of_range("simhost: no AEIO module " + std::to_string(module));
    }
    // Growing the list moves the owning pointers, not the blocks they point to, so addresses
    // handed out before remain valid.
    if (basic_data_.size() <= module) {
        basic_data_.resize(module + 1);
    }
    if (!basic_data_[module]) {
        basic_data_[module] = std::make_unique<AEIO_BasicData>();
        AEIO_BasicData& data = *basic_data_[module];
        data.msg_func = AeioMessageFunc;
        data.pica_basicP = &basic_;
        // A module registered with plug-in id 0 gets the id from the options instead.
        data.aegp_plug_id =
            modules[module].plugin != 0 ? modules[module].plugin : options_.plugin_id;
        data.aegp_refconPV = modules[module].refcon;
    }
    return basic_data_[module].get();
}

// The handle is made from the new record's index, so records are not taken out of the list;
// DropInSpec merely marks them.
AEIO_InSpecH Host::NewInSpec(const std::string& path) {
    state_->in_specs.emplace_back();
    state_->in_specs.back().path = path;
    return state_->Handle<AEIO_InSpecH>(HandleTag::kInSpec, state_->in_specs.size() - 1);
}

void Host::DropInSpec(AEIO_InSpecH inH) {
    std::size_t index;
    // A non-null answer means the handle did not resolve. index is set only on success, so it must
    // not be used before this check.
    if (state_->ResolveInSpec(inH, &index) != nullptr) {
        throw std::invalid_argument("simhost: DropInSpec of an in-spec the host does not hold");
    }
    state_->in_specs[index].disposed = true;
}

AEIO_OutSpecH Host::NewOutSpec(const std::string& path) {
    state_->out_specs.push_back({path});
    return state_->Handle<AEIO_OutSpecH>(HandleTag::kOutSpec, state_->out_specs.size() - 1);
}

AEGP_ItemH Host::RootFolderHandle() const {
    return state_->Handle<AEGP_ItemH>(HandleTag::kItem, 0);
}

const std::vector<Item>& Host::Items() const { return state_->items; }

const Item& Host::GetItem(std::size_t id) const { return state_->items.at(id); }

const Item* Host::FindItem(ItemKind kind, std::string_view name) const {
    for (const Item& item : state_->items) {
        // Passes over item 0, the root folder, and returns the first match in list order. The
        // pointer goes into a vector, so it holds only until an item is added.
        if (item.id != 0 && item.kind == kind && item.name == name) {
            return &item;
        }
    }
    return nullptr;
}

const std::vector<Layer>& Host::Layers() const { return state_->layers; }

std::vector<const Layer*> Host::LayersOf(std::size_t comp_item) const {
    std::vector<const Layer*> out;
    const std::vector<std::size_t>& ids = state_->items.at(comp_item).comp.layers;
    // Gives the reverse of the stored order: ids 2, 5, 9 come out as layers 9, 5, 2. An item id
    // out of range throws from at().
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        out.push_back(&state_->layers[*it]);
    }
    return out;
}

const std::vector<Footage>& Host::AllFootage() const { return state_->footage; }

const Footage* Host::FootageOf(std::size_t item) const {
    const Item& it = state_->items.at(item);
    // For other kinds of item the footage index has no meaning, so it must not be used to look
    // anything up.
    if (it.kind != ItemKind::kFootage && it.kind != ItemKind::kPlaceholder) {
        return nullptr;
    }
    return &state_->footage[it.footage];
}

const std::vector<InSpec>& Host::InSpecs() const { return state_->in_specs; }
const std::vector<MemBlock>& Host::MemBlocks() const { return state_->mem; }
const Registrations& Host::Registered() const { return state_->registrations; }
const std::vector<Message>& Host::Messages() const { return state_->messages; }

const std::vector<DebugLogEntry>& Host::DebugLog() const { return state_->debug_log; }
const std::vector<std::string>& Host::OsConsole() const { return state_->os_console; }

std::vector<std::string> Host::MessageTexts() const {
    std::vector<std::string> texts;
    for (const Message& m : state_->messages) {
        texts.push_back(m.text);
    }
    return texts;
}

const std::vector<UndoGroup>& Host::UndoGroups() const { return state_->undo_groups; }
const Preferences& Host::Prefs() const { return state_->preferences; }
const std::vector<CallRecord>& Host::Calls() const { return state_->calls; }
const std::vector<Refusal>& Host::Refusals() const { return state_->refusals; }

const std::vector<HostReport>& Host::HostReports() const { return state_->host_reports; }

std::size_t Host::HostReportsLost() const { return state_->host_reports_lost; }

std::uint64_t Host::CallCount(std::string_view op) const {
    // An unknown name throws instead of giving 0, so a count of 0 does mean that no such call was
    // counted.
    return state_->call_counts[static_cast<std::size_t>(KnownOp(op))];
}

const Item* Host::ItemOf(AEGP_ItemH h) const {
    std::size_t id;
    // Like the lookups below, gives null when the handle does not resolve, and reads id only when
    // it does. The pointer goes into the state's list and should not be kept across calls that add
    // to it.
    return state_->ResolveItem(h, &id) ? nullptr : &state_->items[id];
}

const Item* Host::CompOf(AEGP_CompH h) const {
    std::size_t id;
    return state_->ResolveComp(h, &id) ? nullptr : &state_->items[id];
}

const Layer* Host::LayerOf(AEGP_LayerH h) const {
    std::size_t id;
    return state_->ResolveLayer(h, &id) ? nullptr : &state_->layers[id];
}

const InSpec* Host::InSpecOf(AEIO_InSpecH h) const {
    std::size_t index;
    return state_->Decode(h, HandleTag::kInSpec, state_->in_specs.size(), &index)
               ? nullptr
               : &state_->in_specs[index];
}

const MemBlock* Host::MemBlockOf(AEGP_MemHandle h) const {
    std::size_t index;
    return state_->Decode(h, HandleTag::kMem, state_->mem.size(), &index) ? nullptr
                                                                          : &state_->mem[index];
}

Accounting Host::GetAccounting() const { return state_->ComputeAccounting(); }

nlohmann::json Host::ToJson() const {
    // Before the first import there is no report, so the export gets a null pointer; entry_result_
    // is likewise empty until an entry has run.
    return ExportJson(
        {*state_, VersionText(), entry_result_, last_import_ ? &*last_import_ : nullptr});
}

}  // namespace simhost
