// Footage files and placeholders, their place in the project and their interpretation
// (Footage suite). Footage is made first and is an item of the project only once added.
#include <string>

#include "simhost/HostLimits.h"
#include "simhost/HostState.h"
#include "simhost/SuiteTables.h"
#include "simhost/TextCodec.h"
#include "simhost/Utf8Path.h"

namespace simhost {

namespace {

// The interpretation both kinds of new footage begin with: whole frames, square pixels, no
// conformed rate. The braces zero the struct first, so a field not named here starts as zero.
AEGP_FootageInterp StartingInterpretation() {
    AEGP_FootageInterp interp{};
    interp.al.flags = 0;
    interp.conform_fpsF = 0;
    interp.motion_dB = false;
    interp.il.type = FIEL_Type_FRAME_RENDERED;
    interp.il.order = FIEL_Order_UPPER_FIRST;
    interp.pix_aspect_ratio = {1, 1};
    return interp;
}

// Makes footage from an existing file without touching the project. The checks come before any
// change, so a refused call leaves the footage list and *footagePH as they were.
A_Err NewFootage(AEGP_PluginID aegp_plugin_id, const A_UTF16Char* pathZ,
                 const AEGP_FootageLayerKey* layer_infoP0,
                 const AEGP_FileSequenceImportOptions* sequence_optionsP0,
                 AEGP_InterpretationStyle interp_style, void* /*reserved*/,
                 AEGP_FootageH* footagePH) {
    return RunOp(Op::AEGP_NewFootage, [&](Call& call) -> A_Err {
        call.Args([&] {
            return QuotedUtf16(pathZ) + (layer_infoP0 ? ", layer key" : "") +
                   (sequence_optionsP0 ? ", sequence" : "") + ", style " +
                   std::to_string(interp_style);
        });
        if (A_Err err = call.CheckPluginId(aegp_plugin_id)) {
            return err;
        }
        if (pathZ == nullptr) {
            return call.Refuse("pathZ", "null");
        }
        if (footagePH == nullptr) {
            return call.Refuse("footagePH", "null out-pointer");
        }
        const std::string path = Utf16ToUtf8(pathZ);
        if (!FileExists(path)) {
            return call.Refuse("no file at \"" + path + "\"");
        }
        // With the limits off, a file that merely exists is enough, and its content is not looked
        // at here.
        if (call.state.config.policy.enforce_limits) {
            // As the host's importers do: they read the file's start before making footage.
            if (const std::optional<std::string> why = FootageFileUnreadable(path)) {
                return call.RefuseAsHost(A_Err_GENERIC, *why);
            }
        }
        // The planned null handle comes after the argument checks, so a bad argument is still
        // refused. Nothing is appended, so the call reports success and leaves no footage behind.
        if (call.fault.null_handle) {
            *footagePH = nullptr;
            return A_Err_NONE;
        }
        Footage f;
        f.name = FileNameOf(path);
        f.path = path;
        if (layer_infoP0 != nullptr) {
            f.layer_key = *layer_infoP0;
        }
        if (sequence_optionsP0 != nullptr) {
            f.sequence = *sequence_optionsP0;
        }
        f.interp = StartingInterpretation();
        // The append must come before the handle is made, since the handle carries the new entry's
        // index: the first footage grows the list from 0 to 1 and gets index 0.
        call.state.footage.push_back(std::move(f));
        *footagePH =
            call.state.Handle<AEGP_FootageH>(HandleTag::kFootage, call.state.footage.size() - 1);
        return A_Err_NONE;
    });
}

// Footage without a file: name, size and duration come from the arguments and no path is set. The
// placeholder flag set here later decides which kind of item AddFootageToProject makes.
A_Err NewPlaceholderFootage(AEGP_PluginID plugin_id, const A_char* nameZ, A_long width,
                            A_long height, const A_Time* durationPT, AEGP_FootageH* footagePH) {
    return RunOp(Op::AEGP_NewPlaceholderFootage, [&](Call& call) -> A_Err {
        call.Args([&] {
            return Quoted8(nameZ) + ", " + std::to_string(width) + "x" + std::to_string(height) +
                   ", duration " + TimeText(durationPT);
        });
        if (A_Err err = call.CheckPluginId(plugin_id)) {
            return err;
        }
        if (nameZ == nullptr) {
            return call.Refuse("nameZ", "null");
        }
        if (footagePH == nullptr) {
            return call.Refuse("footagePH", "null out-pointer");
        }
        if (const char* why = CheckSize(width, height)) {
            return call.Refuse("placeholder", why);
        }
        // The duration is copied further down without another null test, so this check has to
        // catch a null pointer as well as a bad time.
        if (const char* why = CheckTime(durationPT)) {
            return call.Refuse("durationPT", why);
        }
        if (call.fault.null_handle) {
            *footagePH = nullptr;
            return A_Err_NONE;
        }
        Footage f;
        f.placeholder = true;
        f.name = EightBitToUtf8(nameZ);
        f.width = width;
        f.height = height;
        f.duration = *durationPT;
        f.interp = StartingInterpretation();
        call.state.footage.push_back(std::move(f));
        *footagePH =
            call.state.Handle<AEGP_FootageH>(HandleTag::kFootage, call.state.footage.size() - 1);
        return A_Err_NONE;
    });
}

// Turns footage into a project item, at most once for each footage. The footage handle and the
// item handle differ: one carries an index into the footage list, the other an item id.
A_Err AddFootageToProject(AEGP_FootageH footageH, AEGP_ItemH folderH, AEGP_ItemH* added_itemPH0) {
    return RunOp(Op::AEGP_AddFootageToProject, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(footageH) + " to " + HandleText(folderH); });
        std::size_t index;
        if (const char* why = call.state.ResolveFootage(footageH, &index)) {
            return call.Refuse("footageH", why);
        }
        std::size_t folder;
        if (folderH == nullptr) {
            return call.Refuse("folderH", "null handle");
        }
        if (const char* why = call.state.ResolveFolder(folderH, &folder)) {
            return call.Refuse("folderH", why);
        }
        Footage& f = call.state.footage[index];
        // Item id 0 means not yet in the project, so no footage item may ever be given that id.
        if (f.item != 0) {
            return call.Refuse("footageH", "the footage is already in the project");
        }
        // Here f.item stays 0, so the same footage can still be added by a later call.
        if (call.fault.null_handle) {
            if (added_itemPH0 != nullptr) {
                *added_itemPH0 = nullptr;
            }
            return A_Err_NONE;
        }
        const std::size_t id = call.state.NewItem(
            f.placeholder ? ItemKind::kPlaceholder : ItemKind::kFootage, f.name, folder);
        // The link is kept both ways: the item leads to its footage for the interpretation calls,
        // and the footage's item id blocks a second add. Both are plain positions, so removing or
        // reordering entries in either list would break them.
        call.state.items[id].footage = index;
        call.state.footage[index].item = id;
        if (added_itemPH0 != nullptr) {
            *added_itemPH0 = call.state.Handle<AEGP_ItemH>(HandleTag::kItem, id);
        }
        return A_Err_NONE;
    });
}

// The shared way from an item to its footage for reading and setting an interpretation. It refuses
// through the caller's own Call, and the caller passes the error straight on. *index is written
// only on success.
A_Err FootageItem(Call& call, AEGP_ItemH itemH, A_Boolean proxyB, std::size_t* index) {
    std::size_t id;
    if (const char* why = call.state.ResolveItem(itemH, &id)) {
        return call.Refuse("itemH", why);
    }
    const Item& item = call.state.items[id];
    // The kind has to be settled before item.footage is read, because only these two kinds are
    // given a footage index when added.
    if (item.kind != ItemKind::kFootage && item.kind != ItemKind::kPlaceholder) {
        return call.Refuse("itemH", "the item is not footage");
    }
    // Tested last, so a folder asked for its proxy is refused as not being footage, not for
    // lacking a proxy.
    if (proxyB) {
        return call.Refuse("the item has no proxy");
    }
    *index = item.footage;
    return A_Err_NONE;
}

// Hands out a copy, so changes the caller makes to it reach the footage only through
// SetFootageInterpretation.
A_Err GetFootageInterpretation(AEGP_ItemH itemH, A_Boolean proxyB, AEGP_FootageInterp* interpP) {
    return RunOp(Op::AEGP_GetFootageInterpretation, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(itemH) + (proxyB ? ", proxy" : ""); });
        std::size_t index;
        if (A_Err err = FootageItem(call, itemH, proxyB, &index)) {
            return err;
        }
        if (interpP == nullptr) {
            return call.Refuse("interpP", "null out-pointer");
        }
        *interpP = call.state.footage[index].interp;
        return A_Err_NONE;
    });
}

// Replaces the whole interpretation, not single fields. To change just the pixel aspect, a caller
// reads the current struct, edits it and passes it back, or the remaining fields are overwritten
// with whatever the struct holds.
A_Err SetFootageInterpretation(AEGP_ItemH itemH, A_Boolean proxyB,
                               const AEGP_FootageInterp* interpP) {
    return RunOp(Op::AEGP_SetFootageInterpretation, [&](Call& call) -> A_Err {
        call.Args([&] {
            // The description reads fields of the struct and is set up ahead of the null refusal
            // below, so it needs its own null test.
            if (interpP == nullptr) {
                return HandleText(itemH) + ", null";
            }
            return HandleText(itemH) + ", alpha flags " + std::to_string(interpP->al.flags) +
                   ", aspect " + RatioText(&interpP->pix_aspect_ratio);
        });
        std::size_t index;
        if (A_Err err = FootageItem(call, itemH, proxyB, &index)) {
            return err;
        }
        if (interpP == nullptr) {
            return call.Refuse("interpP", "null");
        }
        // The ratio is checked before the assignment, so a refused one leaves the earlier
        // interpretation in place.
        if (const char* why = CheckRatio(&interpP->pix_aspect_ratio)) {
            return call.Refuse("pixel aspect", why);
        }
        call.state.footage[index].interp = *interpP;
        return A_Err_NONE;
    });
}

}  // namespace

// The table through which the functions above are reached, as they have no linkage outside this
// namespace. The suite is zeroed first, so an entry not assigned here is a null function pointer.
// A new function needs its own assignment as well as its definition.
const AEGP_FootageSuite5 kFootageSuite5 = [] {
    AEGP_FootageSuite5 suite{};
    suite.AEGP_NewFootage = NewFootage;
    suite.AEGP_NewPlaceholderFootage = NewPlaceholderFootage;
    suite.AEGP_AddFootageToProject = AddFootageToProject;
    suite.AEGP_GetFootageInterpretation = GetFootageInterpretation;
    suite.AEGP_SetFootageInterpretation = SetFootageInterpretation;
    return suite;
}();

}  // namespace simhost
