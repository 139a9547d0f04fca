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
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simhost/FrameWorld.h"
#include "simhost/HostApi.h"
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
    std::optional<A_Err> draw_result;     // AEIO: AEIO_DrawSparseFrame
    std::optional<A_Err> dispose_result;  // AEIO: AEIO_DisposeInSpec
    std::optional<std::size_t> in_spec;   // AEIO: index into InSpecs()

    // The import callback returned 0 after the file was found importable; for a texture the
    // in-spec callback and the draw returned 0.
    bool Succeeded() const;
};

class Host {
  public:
    explicit Host(const HostOptions& options = HostOptions());
    // Calls the registered death hooks, then unloads the module.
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
    // Without a code the suite is handed back as null without an error; with one the
    // acquisition fails with that code. Throws for a suite the host does not offer.
    void SuiteUnavailable(const std::string& name, A_long version,
                          std::optional<A_Err> code = std::nullopt);
    void InvalidLayer(std::uint64_t nth = 0);  // AEGP_IsAddLayerValid answers no
    void SetCallLog(bool on);

    // ---- start-up ----
    // Loads the module (a UTF-8 name) the way the host does on this system: on Windows only
    // a DLL whose PiPL makes it a general plug-in with an x64 entry point, which is the one
    // looked up; elsewhere a shared object's EntryPointFunc. False and the reason in *error
    // when the module cannot be loaded or is refused.
    bool LoadModule(const std::string& path, std::string* error);
    // The loaded module's entry point name; empty without a module.
    std::string EntryName() const;
    // Calls the entry point with the basic suite, the version and the plug-in id and records
    // its result. The first form uses the loaded module.
    A_Err RunEntry();
    A_Err RunEntry(AEGP_PluginInitFuncPrototype* entry);
    std::optional<A_Err> EntryResult() const { return entry_result_; }

    // ---- importing ----
    // Imports a file as the application does: the first registered flavor with callbacks
    // whose extension matches (verify first, the import callback only when the file stays
    // importable), else the first AEIO module whose read extensions match (in-spec,
    // AEIO_InitInSpecFromFile, one frame of the footage's size drawn, AEIO_DisposeInSpec).
    // Extensions compare without regard to case.
    ImportReport ImportFile(const std::string& path);
    const std::optional<ImportReport>& LastImport() const { return last_import_; }
    // The frame drawn by the last texture import, or null.
    const FrameWorld* LastFrame() const { return last_frame_.get(); }

    // ---- calling registered callbacks directly ----
    // The basic-data record the host passes to the callbacks of AEIO module i.
    AEIO_BasicData* BasicData(std::size_t module = 0);
    AEIO_InSpecH NewInSpec();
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
    std::vector<std::string> MessageTexts() const;
    const std::vector<UndoGroup>& UndoGroups() const;
    const Preferences& Prefs() const;
    const std::vector<CallRecord>& Calls() const;
    const std::vector<Refusal>& Refusals() const;  // every refused call, always kept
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
    void ImportWithFlavor(const Flavor& flavor, const A_UTF16Char* path, ImportReport* report);
    void ImportWithModule(std::size_t index, const A_UTF16Char* path, ImportReport* report);

    HostOptions options_;
    std::unique_ptr<ModuleLibrary> module_;  // unloaded last
    std::unique_ptr<HostState> state_;
    SPBasicSuite basic_;
    AEGP_GlobalRefcon global_refcon_ = nullptr;
    std::optional<A_Err> entry_result_;
    std::optional<ImportReport> last_import_;
    std::unique_ptr<FrameWorld> last_frame_;
    std::vector<std::unique_ptr<AEIO_BasicData>> basic_data_;
};

}  // namespace simhost
