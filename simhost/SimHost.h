// The simulated host: a stand-in for the compositing application that loads the plug-in,
// offers it the host's suites through one SPBasicSuite, keeps a project model of everything
// the plug-in builds, and imports files the way the application does.
//
// Suites are plain C function pointers with no context argument, so the host behind them is
// process-wide: exactly one simhost::Host may be alive at a time. Constructing a second one
// while the first lives throws std::logic_error.
//
//     simhost::Host host;                           // version 13.0, preference present
//     host.RunEntry(&EntryPointFunc);               // or LoadModule(path) + RunEntry()
//     simhost::ImportReport r = host.ImportFile("shot.aec");
//     EXPECT_TRUE(host.AccountingClean());
//     nlohmann::json j = host.ToJson();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simhost/FrameWorld.h"
#include "simhost/HostApi.h"
#include "simhost/HostPolicy.h"
#include "simhost/Model.h"

namespace simhost {

class HostState;
class ModuleLibrary;

struct HostOptions {
    A_long major_version = 13;
    A_long minor_version = 0;
    AEGP_PluginID plugin_id = 17;
    // Whether "Main Pref Section" holds "Pref_DEFAULT_UNLABELED_ALPHA" (one byte, 0) from the
    // start.
    bool preference = true;
    // Every call in order with its key arguments and result; off by default so that large
    // imports do not pay for it.
    bool call_log = false;
    // Whether failures injected with FailCall are shown as host reports, as the host shows its
    // own errors; off, they stay silent, as a test of the module's error paths wants them.
    bool report_injected = false;
    // The host's policies (HostPolicy.h). A host made in code runs as the project's own tests
    // do (TestPolicy); the command line starts from the host's own values.
    HostPolicy policy = TestPolicy();
};

// How the host lives a texture footage item's life when it imports one (ImportFile).
struct FootageOptions {
    // The frame draw's resolution on both axes, num over den (1 <= num <= den): the world is
    // ceil(w * num / den) x ceil(h * num / den) and the request's rs says num/den.
    A_long scale_num = 1;
    A_u_long scale_den = 1;
    // The frame draw's required_region in the world's pixels, right and bottom exclusive;
    // empty means all of it.
    A_LRect region = {0, 0, 0, 0};
    // After the frame draw: the options flattened, their bytes kept as in a project file, the
    // in-spec disposed, a new one inflated from the bytes and the frame drawn again.
    bool save_reopen = false;
    // Collect Files: AEIO_NumAuxFiles, then AEIO_GetNthAuxFileSpec for each file of frame 0.
    bool collect = false;
};

// One AEIO_DrawSparseFrame the host made.
struct DrawRecord {
    std::string purpose;  // "thumbnail", "frame" or "reopened"
    A_long width = 0;
    A_long height = 0;
    int depth = 8;  // the world's bits per channel
    A_long scale_num = 1;
    A_u_long scale_den = 1;
    A_LRect region = {0, 0, 0, 0};
    std::optional<A_Err> result;
};

// What one import did.
struct ImportReport {
    enum class Via { kNone, kFlavor, kAeio };
    Via via = Via::kNone;
    std::string importer;  // the flavor's or the AEIO module's name
    std::string problem;   // why nothing could be imported (unknown file kind, no callbacks)
    std::optional<A_Err> verify_result;   // flavors: what the verify callback returned
    std::optional<bool> importable;       // flavors: its answer
    std::optional<A_Err> result;          // the import callback, or AEIO_InitInSpecFromFile
    std::optional<A_Err> draw_result;     // AEIO: the frame draw's AEIO_DrawSparseFrame
    std::optional<A_Err> dispose_result;  // AEIO: AEIO_DisposeInSpec
    std::optional<std::size_t> in_spec;   // AEIO: index into InSpecs()
    // The folder the import went into (its item id; 0, the root) and, for a flavor, the item
    // the import callback handed back with AEGP_SetImportedItem.
    std::size_t destination = 0;
    std::optional<std::size_t> imported_item;
    // AEIO: the module's handlers the host called, in order ("AEIO_VerifyFileImportable", ...).
    std::vector<std::string> lifecycle;
    std::vector<DrawRecord> draws;       // AEIO: every draw, in order
    std::vector<std::string> aux_files;  // AEIO: the paths Collect Files was given (UTF-8)
    // AEIO: what the module did that the host cannot work with: a handler that succeeded but
    // left a value the host reads unset, frames that differ after reopening.
    std::vector<std::string> host_failures;

    // The import callback returned 0 after the file was found importable; for a texture the
    // file was importable, every handler the host called succeeded and left nothing unset.
    bool Succeeded() const;
};

// What running a menu command did (Host::RunCommand).
struct CommandRun {
    std::string name;          // as asked for
    bool found = false;        // a menu command of that name was inserted
    bool enabled = false;      // and was enabled when the menus were updated
    AEGP_Command command = 0;  // its number
    std::size_t hooks_called = 0;
    bool handled = false;       // a hook said it handled the command
    A_Err result = A_Err_NONE;  // the first error a hook returned (or the host's for one that
                                // threw), else 0
};

class Host {
  public:
    explicit Host(const HostOptions& options = HostOptions());
    // Calls the registered death hooks, each plug-in's with its global refcon, then unloads the
    // modules.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    const SPBasicSuite* BasicSuite() const { return &basic_; }
    const HostOptions& Options() const { return options_; }
    std::string VersionText() const;  // "13.0"

    // ---- fault injection ----
    // op is the operation's function name ("AEGP_CreateComp"); nth counts that operation's
    // calls from 1 over the host's life, 0 means every call. An unknown name, or NullHandle
    // for an operation that hands back no handle, throws std::invalid_argument.
    void FailCall(std::string_view op, A_Err code, std::uint64_t nth = 0);
    void NullHandle(std::string_view op, std::uint64_t nth = 0);
    // The host's own memory runs out inside the n-th (or every) call of op: the call answers
    // A_Err_ALLOC and the host reports it (HostReports), as when an allocation of its fails.
    void ExhaustMemory(std::string_view op, std::uint64_t nth = 0);
    // Without a code the suite is handed back as null without an error; with one the
    // acquisition fails with that code. Throws for a suite the host does not offer.
    void SuiteUnavailable(const std::string& name, A_long version,
                          std::optional<A_Err> code = std::nullopt);
    void InvalidLayer(std::uint64_t nth = 0);  // AEGP_IsAddLayerValid answers no
    void SetCallLog(bool on);

    // ---- start-up ----
    // Loads a module (a UTF-8 name) the way the host does on this system: on Windows only
    // a DLL whose PiPL makes it a general plug-in with an x64 entry point, which is the one
    // looked up; elsewhere a shared object's EntryPointFunc. False and the reason in *error
    // when the module cannot be loaded or is refused. Several may be loaded, as the host loads
    // its plug-ins folder: each is a plug-in of its own, with its own id (the first gets
    // HostOptions::plugin_id, each next one the next number), global refcon, registrations
    // and death hooks.
    bool LoadModule(const std::string& path, std::string* error);
    // The entry point name of the module loaded last; empty without a module.
    std::string EntryName() const;
    // Calls an entry point with the basic suite, the version and its plug-in's id and records
    // its result. The first form runs the module loaded last; the second an entry point linked
    // in (the same function again is the same plug-in). An exception that escapes the entry
    // point is caught: the entry answers A_Err_GENERIC and the host reports it.
    A_Err RunEntry();
    A_Err RunEntry(AEGP_PluginInitFuncPrototype* entry);
    // The result of the entry point run last.
    std::optional<A_Err> EntryResult() const { return entry_result_; }
    // Whether an exception escaped the entry point run last.
    bool LastEntryThrew() const { return last_entry_threw_; }
    // The id the plug-in whose entry point ran last was given.
    AEGP_PluginID LastPluginId() const;

    // ---- menu commands ----
    // Chooses a menu command by its name (UTF-8, as shown in the menu) as a user would: the
    // update-menu hooks are called first, then, if it is enabled, every command hook
    // registered for it (those before the host's own first), each with its plug-in's global
    // refcon; then the commands those hooks asked for with AEGP_DoCommand. An exception that
    // escapes a hook is caught and reported, and the next hook still runs.
    CommandRun RunCommand(const std::string& name);
    // Every call as it ends, while the call log is on (SetCallLog): for a log that must
    // survive a module that crashes the host in a later call.
    void SetCallSink(std::function<void(const CallRecord&)> sink);

    // ---- importing ----
    // Imports a file as the application does: the first registered flavor with callbacks
    // whose extension matches (verify first, the import callback only when the file stays
    // importable), else the first AEIO module whose read extensions match (in-spec,
    // AEIO_InitInSpecFromFile, one frame of the footage's size drawn, AEIO_DisposeInSpec).
    // Extensions compare without regard to case.
    //
    // A texture lives the life the host documents for footage: AEIO_VerifyFileImportable,
    // AEIO_InitInSpecFromFile, AEIO_GetInSpecInfo (and once more for an in-spec without
    // options, as for a folder), AEIO_CountUserData (AEIO_GetUserData only for a count above
    // 0), the project panel's thumbnail draw, the frame draw, then as footage asks (saving and
    // reopening, Collect Files), AEIO_CloseSourceFiles and AEIO_DisposeInSpec. Every value the
    // host reads back starts as the host's neutral value, or poisoned (HostPolicy): then a
    // handler that succeeds and leaves one unset is a host failure. The import goes into the
    // folder HostPolicy::into names, made first.
    ImportReport ImportFile(const std::string& path, const FootageOptions& footage = {});
    const std::optional<ImportReport>& LastImport() const { return last_import_; }
    // The frame drawn by the last texture import (after reopening, the reopened one), or null.
    const FrameWorld* LastFrame() const { return last_frame_.get(); }
    // The project panel's thumbnail of the last texture import, or null.
    const FrameWorld* LastThumbnail() const { return last_thumbnail_.get(); }

    // The thumbnail's fraction of a w x h texture: fitted into 160 x 120 with its aspect kept
    // and never enlarged (1/1 when it fits).
    static void ThumbnailScale(A_long width, A_long height, A_long* num, A_u_long* den);

    // ---- calling registered callbacks directly ----
    // The basic-data record the host passes to the callbacks of AEIO module i.
    AEIO_BasicData* BasicData(std::size_t module = 0);
    // A new in-spec for the footage file path (UTF-8; none for a folder's).
    AEIO_InSpecH NewInSpec(const std::string& path = std::string());
    // The host drops the in-spec (after the module's AEIO_DisposeInSpec): its handle is dead.
    void DropInSpec(AEIO_InSpecH inH);
    AEIO_OutSpecH NewOutSpec(const std::string& path);
    AEGP_ItemH RootFolderHandle() const;

    // ---- reading the model ----
    const std::vector<Item>& Items() const;  // [0] is the root folder
    const Item& GetItem(std::size_t id) const;
    // The first item of that kind and name, in creation order, or null.
    const Item* FindItem(ItemKind kind, std::string_view name) const;
    const std::vector<Layer>& Layers() const;
    std::vector<const Layer*> LayersOf(std::size_t comp_item) const;  // top (index 0) first
    const std::vector<Footage>& AllFootage() const;
    const Footage* FootageOf(std::size_t item) const;
    const std::vector<InSpec>& InSpecs() const;
    const std::vector<MemBlock>& MemBlocks() const;
    const Registrations& Registered() const;
    const std::vector<Message>& Messages() const;
    // What the plug-in wrote to the application's debug log, in order.
    const std::vector<DebugLogEntry>& DebugLog() const;
    // What plug-ins wrote to the system console (AEGP_WriteToOSConsole), one entry a call.
    const std::vector<std::string>& OsConsole() const;
    std::vector<std::string> MessageTexts() const;
    const std::vector<UndoGroup>& UndoGroups() const;
    const Preferences& Prefs() const;
    const std::vector<CallRecord>& Calls() const;
    const std::vector<Refusal>& Refusals() const;  // every refused call, always kept
    // The errors the host showed of its own (HostReport), in order, and how many more there
    // were that could not be kept for want of memory.
    const std::vector<HostReport>& HostReports() const;
    std::size_t HostReportsLost() const;
    std::uint64_t CallCount(std::string_view op) const;

    // Handles to model records (null for a handle the host does not know).
    const Item* ItemOf(AEGP_ItemH h) const;
    const Item* CompOf(AEGP_CompH h) const;
    const Layer* LayerOf(AEGP_LayerH h) const;
    const InSpec* InSpecOf(AEIO_InSpecH h) const;
    const MemBlock* MemBlockOf(AEGP_MemHandle h) const;

    Accounting GetAccounting() const;
    bool AccountingClean() const { return GetAccounting().Clean(); }

    nlohmann::json ToJson() const;

  private:
    // The folder HostPolicy::into names, made where it is not there yet; 0 for the root.
    std::size_t DestinationFolder();
    struct Plugin {
        std::unique_ptr<ModuleLibrary> module;  // null for an entry point linked in
        AEGP_PluginInitFuncPrototype* entry = nullptr;
        AEGP_PluginID id = 0;
        AEGP_GlobalRefcon refcon = nullptr;
        bool started = false;
    };
    Plugin& AddPlugin(std::unique_ptr<ModuleLibrary> module, AEGP_PluginInitFuncPrototype* entry);
    AEGP_GlobalRefcon RefconOf(AEGP_PluginID id) const;
    A_Err StartPlugin(Plugin& plugin);
    // Runs the hooks of one command; false when there is no such command.
    void RunCommandHooks(AEGP_Command command, CommandRun* run);

    void ImportWithFlavor(const Flavor& flavor, const A_UTF16Char* path, ImportReport* report);
    void ImportWithModule(std::size_t index, const std::string& path, const FootageOptions& footage,
                          ImportReport* report);

    HostOptions options_;
    std::vector<Plugin> plugins_;  // their modules unloaded last
    std::unique_ptr<HostState> state_;
    SPBasicSuite basic_;
    std::optional<A_Err> entry_result_;
    AEGP_PluginID last_started_ = 0;
    bool last_entry_threw_ = false;
    std::optional<ImportReport> last_import_;
    std::unique_ptr<FrameWorld> last_frame_;
    std::unique_ptr<FrameWorld> last_thumbnail_;
    std::vector<std::unique_ptr<AEIO_BasicData>> basic_data_;
};

}  // namespace simhost
