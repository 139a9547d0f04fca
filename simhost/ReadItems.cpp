// Reading the project back: the project itself, its items in the order the project panel
// lists them, and footage (getters of the Proj, Item and Footage suites).
#include <cstring>
#include <string>

#include "simhost/HostState.h"
#include "simhost/ReadSupport.h"
#include "simhost/TextCodec.h"
#include "simhost/catalogue/ModelledOperations.h"

namespace simhost {

namespace {

// The project's name while it has never been saved, as the host shows it.
constexpr const char* kProjectName = "Untitled Project";

// Copies a text into a buffer of size bytes (the terminating zero included), cut to fit.
void CopyBounded(const std::string& text, A_char* out, std::size_t size) {
    // size must be at least 1, since with 0 the subtraction would wrap round and nothing would be
    // cut. With size 5, "Folder" gives n = 4 and the buffer receives "Fold" and a zero, while a
    // text of exactly 4 bytes is copied whole. The cut counts bytes, not characters.
    const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Placeholders and files are both footage to the plug-in; the missing flag from AEGP_GetItemFlags
// tells them apart. The switch has no default, so a compiler can warn when a new kind is not
// handled, and the last return serves a value outside the listed kinds.
AEGP_ItemType TypeOf(ItemKind kind) {
    switch (kind) {
        case ItemKind::kFolder:
            return AEGP_ItemType_FOLDER;
        case ItemKind::kComp:
            return AEGP_ItemType_COMP;
        case ItemKind::kFootage:
        case ItemKind::kPlaceholder:
            return AEGP_ItemType_FOOTAGE;
    }
    return AEGP_ItemType_NONE;
}

// The item after id in the project's order: depth first, a folder before its contents, the
// contents in their order (the root folder itself is not an item of the walk). 0: none.
std::size_t NextInWalk(const HostState& state, std::size_t id) {
    // Ids are indexes into state.items, and the caller must pass a valid one. Id 0 is the root
    // folder, which is why 0 can also mean that nothing follows.
    const Item& item = state.items[id];
    // Going down comes first, so that a folder's contents follow the folder itself. An empty
    // folder is treated like any other item without contents.
    if (item.kind == ItemKind::kFolder && !item.children.empty()) {
        return item.children.front();
    }
    // Climbs until some level has a next sibling. Say the root holds 1 and 4, and folder 1 holds 2
    // and 3. From 2 the next sibling is 3. From 3 there is none, so child becomes 1, whose next
    // sibling is 4. From 4 child becomes 0 and the walk ends.
    std::size_t child = id;
    // The root has no siblings to look for, so the climb ends there. Asked about an empty root,
    // the loop does not run at all and the answer is 0. The climb relies on each chain of parents
    // leading to item 0.
    while (child != 0) {
        const Item& parent = state.items[state.items[child].parent];
        // Written as i + 1 < size so that an empty list cannot wrap round. The last child is left
        // out because it has no next sibling; for it the loop finds nothing and the climb goes on.
        for (std::size_t i = 0; i + 1 < parent.children.size(); ++i) {
            if (parent.children[i] == child) {
                return parent.children[i + 1];
            }
        }
        child = parent.id;
    }
    return 0;
}

// Turns the resolver's reason into a refusal that names the argument. Callers test the result as a
// condition, which works because A_Err_NONE is zero and depends on Refuse answering a non-zero
// error. *id may be used only when the result is A_Err_NONE.
A_Err ResolveItemArg(Call& call, AEGP_ItemH itemH, std::size_t* id) {
    if (const char* why = call.state.ResolveItem(itemH, id)) {
        return call.Refuse("itemH", why);
    }
    return A_Err_NONE;
}

// The same contract as ResolveItemArg, but the number is an index into state.footage, not an item
// id; the two must not be mixed.
A_Err ResolveFootageArg(Call& call, AEGP_FootageH footageH, std::size_t* index) {
    if (const char* why = call.state.ResolveFootage(footageH, index)) {
        return call.Refuse("footageH", why);
    }
    return A_Err_NONE;
}

}  // namespace

// Makes a new memory block on each call and returns its handle, with the text as UTF-16. Callers
// test for the null-handle fault first and skip this call then, so no block is made that the
// plug-in could not free. It sits outside the unnamed namespace, so other files can link to it.
AEGP_MemHandle NewTextHandle(HostState& state, const char* what, const std::string& utf8) {
    const std::u16string text = Utf8ToUtf16(utf8);
    // The size is in bytes and includes a terminating unit: "abc" takes (3 + 1) * 2 = 8 bytes and
    // an empty text takes 2.
    const AEGP_MemSize bytes = static_cast<AEGP_MemSize>((text.size() + 1) * sizeof(A_UTF16Char));
    const std::size_t index = state.NewMemBlock(what, bytes, true);
    // Copies the units without the terminator, so the last unit of the block stays as NewMemBlock
    // made it.
    std::memcpy(state.mem[index].data.get(), text.data(), text.size() * sizeof(A_UTF16Char));
    return state.Handle<AEGP_MemHandle>(HandleTag::kMem, index);
}

// ---- Proj suite ----

A_Err op::AEGP_GetNumProjects(A_long* num_projPL) {
    return RunOp(Op::AEGP_GetNumProjects, [&](Call& call) -> A_Err {
        // The null-handle fault is not consulted here, because the result is a number and not a
        // handle.
        if (num_projPL == nullptr) {
            return call.Refuse("num_projPL", "null out-pointer");
        }
        *num_projPL = 1;
        return A_Err_NONE;
    });
}

// The handle is only checked; the name does not depend on it, as there is a single project.
A_Err op::AEGP_GetProjectName(AEGP_ProjectH projH, A_char* nameZ) {
    return RunOp(Op::AEGP_GetProjectName, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(projH); });
        if (const char* why = call.state.ResolveProject(projH)) {
            return call.Refuse("projH", why);
        }
        if (nameZ == nullptr) {
            return call.Refuse("nameZ", "null out-pointer");
        }
        // Relies on the plug-in's buffer holding at least AEGP_MAX_PROJ_NAME_SIZE bytes, since its
        // real size cannot be known here.
        CopyBounded(kProjectName, nameZ, AEGP_MAX_PROJ_NAME_SIZE);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetProjectPath(AEGP_ProjectH projH, AEGP_MemHandle* unicode_pathPH) {
    return RunOp(Op::AEGP_GetProjectPath, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(projH); });
        if (const char* why = call.state.ResolveProject(projH)) {
            return call.Refuse("projH", why);
        }
        // The empty path is still a real block, of one 16-bit unit, so a plug-in that gets a null
        // handle is seeing the injected fault and not an unsaved project.
        if (unicode_pathPH == nullptr) {
            return call.Refuse("unicode_pathPH", "null out-pointer");
        }
        // Never saved: the host answers an empty path.
        *unicode_pathPH = call.fault.null_handle
                              ? nullptr
                              : NewTextHandle(call.state, "project path", std::string());
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetProjectBitDepth(AEGP_ProjectH projH, AEGP_ProjBitDepth* bit_depthP) {
    return RunOp(Op::AEGP_GetProjectBitDepth, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(projH); });
        if (const char* why = call.state.ResolveProject(projH)) {
            return call.Refuse("projH", why);
        }
        if (bit_depthP == nullptr) {
            return call.Refuse("bit_depthP", "null out-pointer");
        }
        *bit_depthP = 0;  // 8 bits per channel, a new project's depth
        return A_Err_NONE;
    });
}

// ---- Item suite ----

A_Err op::AEGP_GetFirstProjItem(AEGP_ProjectH projH, AEGP_ItemH* itemPH) {
    return RunOp(Op::AEGP_GetFirstProjItem, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(projH); });
        if (const char* why = call.state.ResolveProject(projH)) {
            return call.Refuse("projH", why);
        }
        if (itemPH == nullptr) {
            return call.Refuse("itemPH", "null out-pointer");
        }
        // Asking for the item after the root gives its first child. In an empty project this is 0,
        // and the plug-in gets a null handle with A_Err_NONE, the same result as under the
        // null-handle fault.
        const std::size_t first = NextInWalk(call.state, 0);
        *itemPH = first == 0 || call.fault.null_handle
                      ? nullptr
                      : call.state.Handle<AEGP_ItemH>(HandleTag::kItem, first);
        return A_Err_NONE;
    });
}

// A plug-in starts with AEGP_GetFirstProjItem and passes each result back here until it gets a
// null handle. No position is kept between calls: the place is worked out again from itemH, so the
// walk follows the tree as it stands at each call.
A_Err op::AEGP_GetNextProjItem(AEGP_ProjectH projH, AEGP_ItemH itemH, AEGP_ItemH* next_itemPH) {
    return RunOp(Op::AEGP_GetNextProjItem, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(projH) + ", " + HandleText(itemH); });
        if (const char* why = call.state.ResolveProject(projH)) {
            return call.Refuse("projH", why);
        }
        std::size_t id;
        if (A_Err err = ResolveItemArg(call, itemH, &id)) {
            return err;
        }
        // The root folder resolves as a valid item but is not part of the walk. It is answered
        // below with a null handle, because NextInWalk would take id 0 as a request for the first
        // item and start the walk again.
        if (next_itemPH == nullptr) {
            return call.Refuse("next_itemPH", "null out-pointer");
        }
        // After the last item the host answers a null handle.
        const std::size_t next = id == 0 ? 0 : NextInWalk(call.state, id);
        *next_itemPH = next == 0 || call.fault.null_handle
                           ? nullptr
                           : call.state.Handle<AEGP_ItemH>(HandleTag::kItem, next);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetItemType(AEGP_ItemH itemH, AEGP_ItemType* item_typeP) {
    return RunOp(Op::AEGP_GetItemType, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(itemH); });
        std::size_t id;
        if (A_Err err = ResolveItemArg(call, itemH, &id)) {
            return err;
        }
        // The pointer is tested after the handle, so when both are bad the refusal names itemH.
        // The other item getters keep the same order.
        if (item_typeP == nullptr) {
            return call.Refuse("item_typeP", "null out-pointer");
        }
        *item_typeP = TypeOf(call.state.items[id].kind);
        return A_Err_NONE;
    });
}

// Takes a type, not an item, so there is no handle to resolve.
A_Err op::AEGP_GetTypeName(AEGP_ItemType item_type, A_char* nameZ) {
    return RunOp(Op::AEGP_GetTypeName, [&](Call& call) -> A_Err {
        call.Args([&] { return std::to_string(item_type); });
        if (nameZ == nullptr) {
            return call.Refuse("nameZ", "null out-pointer");
        }
        const char* name = nullptr;
        switch (item_type) {
            case AEGP_ItemType_FOLDER:
                name = "Folder";
                break;
            case AEGP_ItemType_COMP:
                name = "Composition";
                break;
            case AEGP_ItemType_FOOTAGE:
                name = "Footage";
                break;
            // AEGP_ItemType_NONE ends here as well, so it is refused rather than given a name, and
            // the buffer stays untouched.
            default:
                return call.Refuse("unknown item type " + std::to_string(item_type));
        }
        CopyBounded(name, nameZ, AEGP_MAX_TYPE_NAME_SIZE);
        return A_Err_NONE;
    });
}

// This overload returns the whole name as UTF-16 in a new memory block, while the one below cuts
// it to a fixed buffer. Both run under the same Op, so the call log and a fault keyed on
// AEGP_GetItemName do not tell them apart.
A_Err op::AEGP_GetItemName(AEGP_PluginID pluginID, AEGP_ItemH itemH,
                           AEGP_MemHandle* unicode_namePH) {
    return RunOp(Op::AEGP_GetItemName, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(itemH); });
        // The plug-in id is checked before the item, so a call with both wrong is refused for its
        // id.
        if (A_Err err = call.CheckPluginId(pluginID)) {
            return err;
        }
        std::size_t id;
        if (A_Err err = ResolveItemArg(call, itemH, &id)) {
            return err;
        }
        if (unicode_namePH == nullptr) {
            return call.Refuse("unicode_namePH", "null out-pointer");
        }
        *unicode_namePH = call.fault.null_handle
                              ? nullptr
                              : NewTextHandle(call.state, "item name", call.state.items[id].name);
        return A_Err_NONE;
    });
}

// Item suites 1 to 5: the name in a buffer of AEGP_MAX_ITEM_NAME_SIZE bytes. Every 8-bit
// name here is cut to fit a buffer of the size the constant names, the terminating zero
// included: the host's samples allocate buffers of both that size and one more.
A_Err op::AEGP_GetItemName(AEGP_ItemH itemH, A_char* nameZ) {
    return RunOp(Op::AEGP_GetItemName, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(itemH); });
        std::size_t id;
        if (A_Err err = ResolveItemArg(call, itemH, &id)) {
            return err;
        }
        if (nameZ == nullptr) {
            return call.Refuse("nameZ", "null out-pointer");
        }
        // Copies the stored UTF-8 bytes without conversion, so a name outside ASCII takes more
        // bytes than it has characters.
        CopyBounded(call.state.items[id].name, nameZ, AEGP_MAX_ITEM_NAME_SIZE);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetItemID(AEGP_ItemH itemH, A_long* item_idPL) {
    return RunOp(Op::AEGP_GetItemID, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(itemH); });
        std::size_t id;
        if (A_Err err = ResolveItemArg(call, itemH, &id)) {
            return err;
        }
        // The id handed out is the item's index in state.items, the same number its handle is made
        // from. The root folder therefore has id 0.
        if (item_idPL == nullptr) {
            return call.Refuse("item_idPL", "null out-pointer");
        }
        *item_idPL = static_cast<A_long>(id);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetItemFlags(AEGP_ItemH itemH, AEGP_ItemFlags* item_flagsP) {
    return RunOp(Op::AEGP_GetItemFlags, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(itemH); });
        std::size_t id;
        if (A_Err err = ResolveItemArg(call, itemH, &id)) {
            return err;
        }
        if (item_flagsP == nullptr) {
            return call.Refuse("item_flagsP", "null out-pointer");
        }
        // The flags follow from the kind alone; nothing else about the item is reflected. A
        // placeholder counts as having video although its file is missing, so a plug-in that tests
        // only for video treats it like footage.
        switch (call.state.items[id].kind) {
            case ItemKind::kFolder:
                *item_flagsP = 0;
                break;
            case ItemKind::kComp:
            case ItemKind::kFootage:
                *item_flagsP = AEGP_ItemFlag_HAS_VIDEO;
                break;
            case ItemKind::kPlaceholder:
                *item_flagsP = AEGP_ItemFlag_MISSING | AEGP_ItemFlag_HAS_VIDEO;
                break;
        }
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetItemParentFolder(AEGP_ItemH itemH, AEGP_ItemH* parent_folder_itemPH) {
    return RunOp(Op::AEGP_GetItemParentFolder, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(itemH); });
        std::size_t id;
        if (A_Err err = ResolveItemArg(call, itemH, &id)) {
            return err;
        }
        if (parent_folder_itemPH == nullptr) {
            return call.Refuse("parent_folder_itemPH", "null out-pointer");
        }
        // Item 0 is the top of the tree, so it is refused before its parent field is read. An item
        // directly under it has parent 0 and gets a handle to the root folder, the item that
        // AEGP_GetProjectRootFolder also answers.
        if (id == 0) {
            return call.Refuse("the root folder has no parent folder");
        }
        *parent_folder_itemPH =
            call.fault.null_handle
                ? nullptr
                : call.state.Handle<AEGP_ItemH>(HandleTag::kItem, call.state.items[id].parent);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetItemDuration(AEGP_ItemH itemH, A_Time* durationPT) {
    return RunOp(Op::AEGP_GetItemDuration, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(itemH); });
        std::size_t id;
        if (A_Err err = ResolveItemArg(call, itemH, &id)) {
            return err;
        }
        if (durationPT == nullptr) {
            return call.Refuse("durationPT", "null out-pointer");
        }
        const Item& item = call.state.items[id];
        // A comp keeps its duration in the item itself. A placeholder keeps it in the footage
        // record that item.footage points to, where it is known without a file.
        switch (item.kind) {
            case ItemKind::kFolder:
                return call.Refuse("itemH", "a folder has no duration");
            case ItemKind::kComp:
                *durationPT = item.comp.duration;
                return A_Err_NONE;
            case ItemKind::kPlaceholder:
                *durationPT = call.state.footage[item.footage].duration;
                return A_Err_NONE;
            // Leaves the switch for the error report below, so *durationPT is not written for a
            // footage file.
            case ItemKind::kFootage:
                break;
        }
        // The host learns a file's duration from its importer; simhost never reads the file.
        call.state.ReportHostError(call.op, A_Err_GENERIC,
                                   "simhost does not model the duration of a footage file");
        return A_Err_GENERIC;
    });
}

A_Err op::AEGP_GetItemDimensions(AEGP_ItemH itemH, A_long* widthPL, A_long* heightPL) {
    return RunOp(Op::AEGP_GetItemDimensions, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(itemH); });
        std::size_t id;
        if (A_Err err = ResolveItemArg(call, itemH, &id)) {
            return err;
        }
        // Both pointers are required, and both are tested before either is written, so a refused
        // call never leaves half a result. When both are null the refusal names widthPL.
        if (widthPL == nullptr || heightPL == nullptr) {
            return call.Refuse(widthPL == nullptr ? "widthPL" : "heightPL", "null out-pointer");
        }
        const Item& item = call.state.items[id];
        // The same split by kind as in AEGP_GetItemDuration: a folder is refused as a wrong
        // argument, while a footage file ends in the report that simhost does not model it.
        switch (item.kind) {
            case ItemKind::kFolder:
                return call.Refuse("itemH", "a folder has no dimensions");
            case ItemKind::kComp:
                *widthPL = item.comp.width;
                *heightPL = item.comp.height;
                return A_Err_NONE;
            case ItemKind::kPlaceholder:
                *widthPL = call.state.footage[item.footage].width;
                *heightPL = call.state.footage[item.footage].height;
                return A_Err_NONE;
            case ItemKind::kFootage:
                break;
        }
        call.state.ReportHostError(call.op, A_Err_GENERIC,
                                   "simhost does not model the dimensions of a footage file");
        // Returned without a refusal, since the plug-in's arguments were valid; the report above
        // names the limit as the host's own.
        return A_Err_GENERIC;
    });
}

A_Err op::AEGP_GetItemPixelAspectRatio(AEGP_ItemH itemH, A_Ratio* pix_aspect_ratioPRt) {
    return RunOp(Op::AEGP_GetItemPixelAspectRatio, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(itemH); });
        std::size_t id;
        if (A_Err err = ResolveItemArg(call, itemH, &id)) {
            return err;
        }
        if (pix_aspect_ratioPRt == nullptr) {
            return call.Refuse("pix_aspect_ratioPRt", "null out-pointer");
        }
        const Item& item = call.state.items[id];
        switch (item.kind) {
            case ItemKind::kFolder:
                return call.Refuse("itemH", "a folder has no pixel aspect");
            case ItemKind::kComp:
                *pix_aspect_ratioPRt = item.comp.pixel_aspect;
                return A_Err_NONE;
            // Unlike duration and dimensions, the pixel aspect is part of the footage's
            // interpretation, which simhost keeps itself. A file can therefore be answered here
            // just as a placeholder can.
            case ItemKind::kFootage:
            case ItemKind::kPlaceholder:
                *pix_aspect_ratioPRt = call.state.footage[item.footage].interp.pix_aspect_ratio;
                return A_Err_NONE;
        }
        // Each kind listed above returns inside the switch; this gives the lambda a return value
        // on the path after it.
        return A_Err_NONE;
    });
}

// ---- Footage suite ----

A_Err op::AEGP_GetMainFootageFromItem(AEGP_ItemH itemH, AEGP_FootageH* footagePH) {
    return RunOp(Op::AEGP_GetMainFootageFromItem, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(itemH); });
        std::size_t id;
        if (A_Err err = ResolveItemArg(call, itemH, &id)) {
            return err;
        }
        if (footagePH == nullptr) {
            return call.Refuse("footagePH", "null out-pointer");
        }
        const Item& item = call.state.items[id];
        // item.footage is used only for these two kinds, so folders and comps are refused before
        // it is read. The handle is built from that footage index and not from the item's id: item
        // 7 may well refer to footage 2.
        if (item.kind != ItemKind::kFootage && item.kind != ItemKind::kPlaceholder) {
            return call.Refuse("itemH", "not a footage item");
        }
        *footagePH = call.fault.null_handle
                         ? nullptr
                         : call.state.Handle<AEGP_FootageH>(HandleTag::kFootage, item.footage);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetFootageNumFiles(AEGP_FootageH footageH, A_long* num_main_filesPL0,
                                  A_long* files_per_framePL0) {
    return RunOp(Op::AEGP_GetFootageNumFiles, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(footageH); });
        std::size_t index;
        if (A_Err err = ResolveFootageArg(call, footageH, &index)) {
            return err;
        }
        // One file per footage: simhost does not expand a sequence into its frames' files. A
        // placeholder has none.
        const bool placeholder = call.state.footage[index].placeholder;
        // Either output may be null, which means the plug-in does not want that number. With both
        // null the call still succeeds and only checks the handle.
        if (num_main_filesPL0 != nullptr) {
            *num_main_filesPL0 = placeholder ? 0 : 1;
        }
        if (files_per_framePL0 != nullptr) {
            *files_per_framePL0 = placeholder ? 0 : 1;
        }
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetFootagePath(AEGP_FootageH footageH, A_long frame_numL, A_long file_indexL,
                              AEGP_MemHandle* unicode_pathPH) {
    return RunOp(Op::AEGP_GetFootagePath, [&](Call& call) -> A_Err {
        call.Args([&] {
            return HandleText(footageH) + ", frame " + std::to_string(frame_numL) + ", file " +
                   std::to_string(file_indexL);
        });
        std::size_t index;
        if (A_Err err = ResolveFootageArg(call, footageH, &index)) {
            return err;
        }
        if (unicode_pathPH == nullptr) {
            return call.Refuse("unicode_pathPH", "null out-pointer");
        }
        const Footage& f = call.state.footage[index];
        // Tested before the frame and file numbers, so a placeholder is refused for having no file
        // whatever numbers come with it.
        if (f.placeholder) {
            return call.Refuse("footageH", "a placeholder has no file");
        }
        // Matches AEGP_GetFootageNumFiles, which answers one file and one file per frame: 0 and 0
        // is the only valid pair, and frame 1 is refused.
        if (frame_numL != 0 || file_indexL != 0) {
            return call.Refuse("the footage has one file, frame 0 file 0");
        }
        *unicode_pathPH =
            call.fault.null_handle ? nullptr : NewTextHandle(call.state, "footage path", f.path);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetFootageLayerKey(AEGP_FootageH footageH, AEGP_FootageLayerKey* layerKeyP) {
    return RunOp(Op::AEGP_GetFootageLayerKey, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(footageH); });
        std::size_t index;
        if (A_Err err = ResolveFootageArg(call, footageH, &index)) {
            return err;
        }
        if (layerKeyP == nullptr) {
            return call.Refuse("layerKeyP", "null out-pointer");
        }
        const Footage& f = call.state.footage[index];
        // layer_key may be empty, so it is tested before it is read. A stored key goes back
        // unchanged.
        if (f.layer_key) {
            *layerKeyP = *f.layer_key;
        } else {
            // Footage of a file with no layers: the host's key that names none.
            *layerKeyP = AEGP_FootageLayerKey{};
            // The key was cleared just above, so its remaining fields hold no leftovers from the
            // plug-in's memory; these two zeros spell out the fields that say no layer is meant.
            layerKeyP->layer_idL = 0;
            layerKeyP->layer_indexL = 0;
        }
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetFootageSequenceImportOptions(AEGP_FootageH footageH,
                                               AEGP_FileSequenceImportOptions* optionsP) {
    return RunOp(Op::AEGP_GetFootageSequenceImportOptions, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(footageH); });
        std::size_t index;
        if (A_Err err = ResolveFootageArg(call, footageH, &index)) {
            return err;
        }
        if (optionsP == nullptr) {
            return call.Refuse("optionsP", "null out-pointer");
        }
        const Footage& f = call.state.footage[index];
        // Footage without stored sequence options is no error. The plug-in gets a cleared
        // structure, so it does not go on to read whatever its own memory held before the call.
        if (f.sequence) {
            *optionsP = *f.sequence;
        } else {
            *optionsP = AEGP_FileSequenceImportOptions{};
        }
        return A_Err_NONE;
    });
}

}  // namespace simhost
