// The project and its folders (Proj and Item suites).
#include <string>

#include "simhost/HostState.h"
#include "simhost/SuiteTables.h"
#include "simhost/TextCodec.h"
#include "simhost/catalogue/ModelledOperations.h"

namespace simhost {

A_Err op::AEGP_GetProjectByIndex(A_long proj_indexL, AEGP_ProjectH* projPH) {
    return RunOp(Op::AEGP_GetProjectByIndex, [&](Call& call) -> A_Err {
        call.Args([&] { return std::to_string(proj_indexL); });
        if (projPH == nullptr) {
            return call.Refuse("projPH", "null out-pointer");
        }
        // Agrees with AEGP_GetNumProjects, which answers 1. A refusal returns before *projPH is
        // written.
        if (proj_indexL != 0) {
            return call.Refuse("the host has one project, index 0");
        }
        *projPH = call.fault.null_handle ? nullptr
                                         : call.state.Handle<AEGP_ProjectH>(HandleTag::kProject, 0);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetProjectRootFolder(AEGP_ProjectH projH, AEGP_ItemH* root_folderPH) {
    return RunOp(Op::AEGP_GetProjectRootFolder, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(projH); });
        // The resolver answers null when the handle is good and otherwise the reason, so a
        // non-null result is the failure case.
        if (const char* why = call.state.ResolveProject(projH)) {
            return call.Refuse("projH", why);
        }
        // The root folder is item 0, so its handle is made directly from that number, without a
        // search.
        if (root_folderPH == nullptr) {
            return call.Refuse("root_folderPH", "null out-pointer");
        }
        *root_folderPH =
            call.fault.null_handle ? nullptr : call.state.Handle<AEGP_ItemH>(HandleTag::kItem, 0);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_CreateNewFolder(const A_UTF16Char* nameZ, AEGP_ItemH parent_folderH0,
                               AEGP_ItemH* new_folderPH) {
    return RunOp(Op::AEGP_CreateNewFolder, [&](Call& call) -> A_Err {
        // Passed on before the checks below, so nameZ may still be null when this text is made.
        call.Args([&] { return QuotedUtf16(nameZ) + " in " + HandleText(parent_folderH0); });
        if (nameZ == nullptr) {
            return call.Refuse("nameZ", "null");
        }
        if (new_folderPH == nullptr) {
            return call.Refuse("new_folderPH", "null out-pointer");
        }
        // Set by ResolveFolder and meaningful only once that call has reported no reason; it is
        // the item number under which the new folder goes.
        std::size_t parent;
        if (const char* why = call.state.ResolveFolder(parent_folderH0, &parent)) {
            return call.Refuse("parent_folderH0", why);
        }
        // The null-handle fault reports success with a null result. It returns before NewItem, so
        // no folder is left in the project that the plug-in has no handle for.
        if (call.fault.null_handle) {
            *new_folderPH = nullptr;
            return A_Err_NONE;
        }
        // Reached only after all arguments have passed, so a refused call leaves the project
        // unchanged. The name is converted because items keep theirs as UTF-8.
        const std::size_t id = call.state.NewItem(ItemKind::kFolder, Utf16ToUtf8(nameZ), parent);
        *new_folderPH = call.state.Handle<AEGP_ItemH>(HandleTag::kItem, id);
        return A_Err_NONE;
    });
}

}  // namespace simhost
