// Host memory handles (Memory suite): real blocks, locked for access, with their lock counts
// and frees kept for the accounting.
#include <string>

#include "simhost/HostState.h"
#include "simhost/SuiteTables.h"
#include "simhost/TextCodec.h"
#include "simhost/catalogue/ModelledOperations.h"

namespace simhost {

// Creates, frees, locks, unlocks and measures memory blocks through handles that stand for an
// index into call.state.mem. Each operation describes its arguments first and makes its checks
// before it touches a block, so a refused call leaves blocks and lock counts as they were.
// ResolveMem turns a handle back into its index, and freeing ends with RetireHandle. Locks are
// counted, so each lock needs its own unlock before the free.
A_Err op::AEGP_NewMemHandle(AEGP_PluginID plugin_id, const A_char* whatZ, AEGP_MemSize size,
                            AEGP_MemFlag flags, AEGP_MemHandle* memPH) {
    return RunOp(Op::AEGP_NewMemHandle, [&](Call& call) -> A_Err {
        call.Args([&] {
            return Quoted8(whatZ) + ", " + std::to_string(size) + " bytes, flags " +
                   std::to_string(flags);
        });
        if (A_Err err = call.CheckPluginId(plugin_id)) {
            return err;
        }
        if (memPH == nullptr) {
            return call.Refuse("memPH", "null out-pointer");
        }
        if (call.fault.null_handle) {
            *memPH = nullptr;
            return A_Err_NONE;
        }
        const std::size_t index = call.state.NewMemBlock(whatZ ? EightBitToUtf8(whatZ) : "", size,
                                                         (flags & AEGP_MemFlag_CLEAR) != 0);
        *memPH = call.state.Handle<AEGP_MemHandle>(HandleTag::kMem, index);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_FreeMemHandle(AEGP_MemHandle memH) {
    return RunOp(Op::AEGP_FreeMemHandle, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(memH); });
        std::size_t index;
        if (const char* why = call.state.ResolveMem(memH, &index)) {
            return call.Refuse("memH", why);
        }
        MemBlock& block = call.state.mem[index];
        // Freeing a locked block still succeeds. The flag keeps the fact for the accounting, which
        // counts such a block among the locked ones though it is no longer live.
        if (block.locks > 0) {
            block.freed_while_locked = true;
            call.Note("freed while locked");
        }
        // Only the bytes go, and pointers from earlier locks die with them. The record keeps its
        // slot, so the indices behind other handles still fit.
        block.data.reset();
        block.freed = true;
        call.state.RetireHandle(HandleTag::kMem, index);
        return A_Err_NONE;
    });
}

A_Err op::AEGP_LockMemHandle(AEGP_MemHandle memH, void** ptr_to_ptr) {
    return RunOp(Op::AEGP_LockMemHandle, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(memH); });
        std::size_t index;
        if (const char* why = call.state.ResolveMem(memH, &index)) {
            return call.Refuse("memH", why);
        }
        if (ptr_to_ptr == nullptr) {
            return call.Refuse("ptr_to_ptr", "null out-pointer");
        }
        // The injected fault reports success with a null pointer. The count is not raised, so no
        // unlock is owed.
        if (call.fault.null_handle) {
            *ptr_to_ptr = nullptr;
            return A_Err_NONE;
        }
        MemBlock& block = call.state.mem[index];
        // Nested locks get the same address; only the count tells them apart.
        ++block.locks;
        *ptr_to_ptr = block.data.get();
        return A_Err_NONE;
    });
}

A_Err op::AEGP_UnlockMemHandle(AEGP_MemHandle memH) {
    return RunOp(Op::AEGP_UnlockMemHandle, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(memH); });
        std::size_t index;
        if (const char* why = call.state.ResolveMem(memH, &index)) {
            return call.Refuse("memH", why);
        }
        MemBlock& block = call.state.mem[index];
        // Keeps the count from going below zero: after two locks, a third unlock is refused.
        if (block.locks == 0) {
            return call.Refuse("memH", "unlocked more often than locked");
        }
        --block.locks;
        return A_Err_NONE;
    });
}

A_Err op::AEGP_GetMemHandleSize(AEGP_MemHandle memH, AEGP_MemSize* sizeP) {
    return RunOp(Op::AEGP_GetMemHandleSize, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(memH); });
        std::size_t index;
        if (const char* why = call.state.ResolveMem(memH, &index)) {
            return call.Refuse("memH", why);
        }
        if (sizeP == nullptr) {
            return call.Refuse("sizeP", "null out-pointer");
        }
        *sizeP = call.state.mem[index].size;
        return A_Err_NONE;
    });
}

}  // namespace simhost
