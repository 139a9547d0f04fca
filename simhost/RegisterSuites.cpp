// Registration at start-up: death hooks, AEIO modules (Register suite) and import flavors
// (File Import Manager suite).
#include <string>

#include "simhost/HostState.h"
#include "simhost/SuiteTables.h"
#include "simhost/TextCodec.h"

namespace simhost {

namespace {

// Records what plug-ins register at start-up, so that the host can later call their death hooks
// and choose an importer for a file. Each operation runs inside RunOp, refuses bad arguments
// before it changes anything, and then writes to the registrations in the shared host state. A
// flavor is built in steps: registering it yields a reference, and the later calls for file types
// and callbacks find the stored flavor by that reference. The item an import produced is recorded
// separately, on the options of that import. The two tables at the end expose these functions to
// plug-ins.
bool IsEmptyKind(const AEIO_FileKind& kind) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&kind);
    // AEIO_FileKind is a union of an extension record and a Mac type record, so the raw bytes are
    // tested: an entry is empty only when neither view holds anything.
    for (std::size_t i = 0; i < sizeof kind; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

// An extension record as the text it stands for: its '.' and up to seven characters.
std::string ExtensionText(const AEIO_FileKind& kind) {
    // The record keeps the dot in its own pad byte ahead of the letters: pad '.' with "aec" gives
    // ".aec".
    std::string text(1, kind.ext.pad);
    // The array's size goes along because an extension that fills the array leaves no room for a
    // terminator.
    text += BoundedText(kind.ext.extension, sizeof kind.ext.extension);
    return EightBitToUtf8(text);
}

A_Err RegisterDeathHook(AEGP_PluginID aegp_plugin_id, AEGP_DeathHook death_hook_func,
                        AEGP_DeathRefcon refconP) {
    return RunOp(Op::AEGP_RegisterDeathHook, [&](Call& call) -> A_Err {
        if (A_Err err = call.CheckPluginId(aegp_plugin_id)) {
            return err;
        }
        if (death_hook_func == nullptr) {
            return call.Refuse("death_hook_func", "null");
        }
        // Nothing looks for an earlier entry, so registering the same hook twice stores it twice.
        call.state.registrations.death_hooks.push_back({death_hook_func, refconP});
        return A_Err_NONE;
    });
}

A_Err RegisterIO(AEGP_PluginID aegp_plugin_id, AEGP_IORefcon aegp_refconP,
                 const AEIO_ModuleInfo* io_infoP, const AEIO_FunctionBlock4* aeio_fcn_blockP) {
    return RunOp(Op::AEGP_RegisterIO, [&](Call& call) -> A_Err {
        // Runs before the null check below so that a refused call is described too, which is why
        // the lambda handles a null io_infoP itself.
        call.Args([&] {
            return io_infoP ? Quoted8(BoundedText(io_infoP->name, sizeof io_infoP->name).c_str())
                            : std::string("null");
        });
        if (A_Err err = call.CheckPluginId(aegp_plugin_id)) {
            return err;
        }
        if (io_infoP == nullptr) {
            return call.Refuse("io_infoP", "null");
        }
        if (aeio_fcn_blockP == nullptr) {
            return call.Refuse("aeio_fcn_blockP", "null");
        }
        IoModule module;
        module.refcon = aegp_refconP;
        // The info and function block are copied by value, so the plug-in may pass structs that
        // live only for this call. The pointers inside them are copied as they are.
        module.info = *io_infoP;
        module.block = *aeio_fcn_blockP;
        for (const AEIO_FileKind& kind : module.info.read_kinds) {
            // Unused entries of the fixed-size array are all zero; without this skip each would be
            // stored as a file type of 0.
            if (IsEmptyKind(kind)) {
                continue;
            }
            // The pad byte tells which view of the union is meant: with a '.' the entry is an
            // extension such as ".aec", otherwise its Mac type code is taken.
            if (kind.ext.pad == '.') {
                module.read_extensions.push_back(ExtensionText(kind));
            } else {
                module.read_file_types.push_back(kind.mac.type);
            }
        }
        call.state.registrations.io_modules.push_back(module);
        return A_Err_NONE;
    });
}

A_Err RegisterImportFlavor(const char* nameZ, AE_FIM_ImportFlavorRef* imp_refP) {
    return RunOp(Op::AEGP_RegisterImportFlavor, [&](Call& call) -> A_Err {
        call.Args([&] { return Quoted8(nameZ); });
        if (nameZ == nullptr) {
            return call.Refuse("nameZ", "null");
        }
        if (imp_refP == nullptr) {
            return call.Refuse("imp_refP", "null out-pointer");
        }
        Flavor flavor;
        flavor.name = EightBitToUtf8(nameZ);
        // Fault injection by Host::NullHandle: the call still succeeds, and the plug-in sees the
        // failure only in the reference.
        if (call.fault.null_handle) {
            // The flavor exists but the host gave it no reference: it can get neither file
            // kinds nor callbacks.
            *imp_refP = kNoFlavorRef;
        } else {
            // References come from a counter and are not looked up by name, so two flavors of the
            // same name stay distinct: if the counter is at 5, this flavor gets 5 and the next one
            // 6.
            flavor.ref = call.state.next_flavor_ref++;
            *imp_refP = flavor.ref;
        }
        call.state.registrations.flavors.push_back(std::move(flavor));
        return A_Err_NONE;
    });
}

// Returns a pointer to the stored flavor itself, so what callers write through it changes the
// registration; null when no flavor has that reference.
Flavor* FindFlavor(HostState& state, AE_FIM_ImportFlavorRef ref) {
    for (Flavor& flavor : state.registrations.flavors) {
        // The second test keeps kNoFlavorRef from matching a flavor that was stored without a
        // reference.
        if (flavor.ref == ref && ref != kNoFlavorRef) {
            return &flavor;
        }
    }
    return nullptr;
}

A_Err RegisterImportFlavorFileTypes(AE_FIM_ImportFlavorRef imp_ref, A_long num_filekindsL,
                                    const AEIO_FileKind* filekindsAP, A_long num_fileextsL,
                                    const AEIO_FileKind* fileextsAP) {
    return RunOp(Op::AEGP_RegisterImportFlavorFileTypes, [&](Call& call) -> A_Err {
        call.Args([&] {
            return "ref " + std::to_string(imp_ref) + ", " + std::to_string(num_filekindsL) +
                   " types, " + std::to_string(num_fileextsL) + " extensions";
        });
        // These checks come before the one for kNoFlavorRef, so bad counts or arrays are refused
        // even when there is no flavor to fill.
        if (num_filekindsL < 0 || num_fileextsL < 0) {
            return call.Refuse("negative count");
        }
        // A null array is accepted when its count is 0, so a plug-in with 2 extensions and no file
        // types may pass 0 and null for the types.
        if ((num_filekindsL > 0 && filekindsAP == nullptr) ||
            (num_fileextsL > 0 && fileextsAP == nullptr)) {
            return call.Refuse("null array");
        }
        if (imp_ref == kNoFlavorRef) {
            // Kinds for "no flavor" reach nothing; the host lets the call pass.
            call.Note("no flavor: nothing registered");
            return A_Err_NONE;
        }
        Flavor* flavor = FindFlavor(call.state, imp_ref);
        if (flavor == nullptr) {
            return call.Refuse("unknown flavor reference " + std::to_string(imp_ref));
        }
        // Appends, so a second call for the same flavor adds to its types and extensions. All
        // refusals lie above, so a refused call leaves the flavor as it was.
        for (A_long i = 0; i < num_filekindsL; ++i) {
            flavor->file_types.push_back(filekindsAP[i].mac);
        }
        for (A_long i = 0; i < num_fileextsL; ++i) {
            flavor->extensions.push_back(ExtensionText(fileextsAP[i]));
        }
        return A_Err_NONE;
    });
}

A_Err RegisterImportFlavorImportCallbacks(AE_FIM_ImportFlavorRef ref,
                                          AE_FIM_ImportFlags single_flag,
                                          const AE_FIM_ImportCallbacks* imp_cbsP) {
    return RunOp(Op::AEGP_RegisterImportFlavorImportCallbacks, [&](Call& call) -> A_Err {
        call.Args([&] {
            return "ref " + std::to_string(ref) + ", flags " + std::to_string(single_flag);
        });
        if (imp_cbsP == nullptr) {
            return call.Refuse("imp_cbsP", "null");
        }
        if (ref == kNoFlavorRef) {
            call.Note("no flavor: nothing registered");
            return A_Err_NONE;
        }
        Flavor* flavor = FindFlavor(call.state, ref);
        if (flavor == nullptr) {
            return call.Refuse("unknown flavor reference " + std::to_string(ref));
        }
        // Copied by value and overwritten, not appended: a second call replaces the callbacks and
        // flags. Host::ImportFile passes over a flavor that has no callbacks.
        flavor->callbacks = *imp_cbsP;
        flavor->flags = single_flag;
        return A_Err_NONE;
    });
}

// The item an import hands back to the host (and to a script's importFile), recorded on the
// import options of the import that runs.
A_Err SetImportedItem(AE_FIM_ImportOptions imp_options, AEGP_ItemH imported_itemH) {
    return RunOp(Op::AEGP_SetImportedItem, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(imp_options) + ", " + HandleText(imported_itemH); });
        std::size_t options;
        // The resolver returns null on success and otherwise the reason for the refusal; options
        // may be read only after a null return.
        if (const char* why = call.state.ResolveImportOptions(imp_options, &options)) {
            return call.Refuse("imp_options", why);
        }
        std::size_t item;
        if (const char* why = call.state.ResolveItem(imported_itemH, &item)) {
            return call.Refuse("imported_itemH", why);
        }
        // The root folder resolves like any other item, with index 0, but it exists before any
        // import and so cannot be the result of one.
        if (item == 0) {
            return call.Refuse("imported_itemH", "the project's root folder");
        }
        // A later call during the same import replaces the item set here.
        call.state.import_options[options].imported_item = item;
        return A_Err_NONE;
    });
}

}  // namespace

// The table is zeroed before slots are assigned, so a slot not named here is null.
const AEGP_RegisterSuite5 kRegisterSuite5 = [] {
    AEGP_RegisterSuite5 suite{};
    suite.AEGP_RegisterDeathHook = RegisterDeathHook;
    suite.AEGP_RegisterIO = RegisterIO;
    return suite;
}();

// Each assignment compiles only if the function's signature matches its slot, which guards against
// a mismatch with the sdk/ declaration.
const AEGP_FIMSuite3 kFIMSuite3 = [] {
    AEGP_FIMSuite3 suite{};
    suite.AEGP_RegisterImportFlavor = RegisterImportFlavor;
    suite.AEGP_RegisterImportFlavorFileTypes = RegisterImportFlavorFileTypes;
    suite.AEGP_RegisterImportFlavorImportCallbacks = RegisterImportFlavorImportCallbacks;
    suite.AEGP_SetImportedItem = SetImportedItem;
    return suite;
}();

}  // namespace simhost
