// What an AEIO module tells the host about the footage it opened (IO In suite), the output
// side's file path (IO Out suite) and the message function of the AEIO basic-data record.
#include <cstring>
#include <string>

#include "simhost/HostState.h"
#include "simhost/SuiteTables.h"
#include "simhost/TextCodec.h"

namespace simhost {

namespace {

// A new memory block holding path (UTF-8) as zero-terminated UTF-16.
std::size_t NewPathBlock(HostState& state, const std::string& utf8) {
    // The length is counted in UTF-16 units after the conversion, not in UTF-8 bytes: an accented
    // letter may be two bytes of UTF-8 but one unit here, and a character outside the basic plane
    // is two units.
    const std::u16string path = Utf8ToUtf16(utf8);
    // One unit is added for the terminator: with two-byte units a path of 4 units takes 10 bytes,
    // and an empty path still gets a block of 2.
    const std::size_t bytes = (path.size() + 1) * sizeof(A_UTF16Char);
    const std::size_t block =
        state.NewMemBlock("file path", static_cast<AEGP_MemSize>(bytes), true);
    // Only the path's own units are copied. The terminator is the last unit of a block that was
    // requested cleared, so asking for an uncleared block above would leave the text unterminated.
    std::memcpy(state.mem[block].data.get(), path.data(), path.size() * sizeof(A_UTF16Char));
    return block;
}

// Runs an IO In setter: resolves the in-spec, then applies set to it.
template <class Set>
A_Err SetInSpec(Op op, AEIO_InSpecH inH, const std::string& what, Set&& set) {
    // Resolving and setting both run inside RunOp, under call_mutex, so no other suite call
    // touches the in-spec while set writes it. A setter that can refuse its value does so in set
    // before it assigns, and what set returns is the result of the call.
    return RunOp(op, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(inH) + ", " + what; });
        std::size_t index;
        if (const char* why = call.state.ResolveInSpec(inH, &index)) {
            return call.Refuse("inH", why);
        }
        return set(call, call.state.in_specs[index]);
    });
}

// Lends out the pointer the in-spec holds: no new handle is made and the in-spec keeps its own.
// Under the null_handle fault the call still succeeds but gives null, and the stored pointer is
// untouched, so a later call can return it.
A_Err GetInSpecOptionsHandle(AEIO_InSpecH inH, void** optionsPPV) {
    return RunOp(Op::AEGP_GetInSpecOptionsHandle, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(inH); });
        std::size_t index;
        if (const char* why = call.state.ResolveInSpec(inH, &index)) {
            return call.Refuse("inH", why);
        }
        if (optionsPPV == nullptr) {
            return call.Refuse("optionsPPV", "null out-pointer");
        }
        *optionsPPV = call.fault.null_handle ? nullptr : call.state.in_specs[index].options;
        return A_Err_NONE;
    });
}

// Swaps the options handle. Every argument is checked before anything is written, so a refused
// call leaves both the in-spec and the caller's old_optionsPPV variable alone. The replaced handle
// is not freed here: it goes back to the caller.
A_Err SetInSpecOptionsHandle(AEIO_InSpecH inH, void* optionsPV, void** old_optionsPPV) {
    return RunOp(Op::AEGP_SetInSpecOptionsHandle, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(inH) + ", " + HandleText(optionsPV); });
        std::size_t index;
        if (const char* why = call.state.ResolveInSpec(inH, &index)) {
            return call.Refuse("inH", why);
        }
        // Without this pointer the caller would lose track of the handle being replaced, so null
        // is refused.
        if (old_optionsPPV == nullptr) {
            return call.Refuse("old_optionsPPV", "null out-pointer");
        }
        // Null is accepted and empties the in-spec's options. Anything else must resolve as a
        // memory handle; the index is needed only for that check, since the handle itself is what
        // gets stored.
        if (optionsPV != nullptr) {
            std::size_t block;
            if (const char* why =
                    call.state.ResolveMem(static_cast<AEGP_MemHandle>(optionsPV), &block)) {
                return call.Refuse("optionsPV", why);
            }
        }
        // The old pointer is read before it is overwritten: with A stored, a call with B gives
        // back A and stores B, and a call with null then gives back B.
        InSpec& in_spec = call.state.in_specs[index];
        *old_optionsPPV = in_spec.options;
        in_spec.options = optionsPV;
        return A_Err_NONE;
    });
}

// A new handle holding the in-spec's zero-terminated UTF-16 path; the caller frees it.
A_Err GetInSpecFilePath(AEIO_InSpecH inH, AEGP_MemHandle* file_pathPH) {
    return RunOp(Op::AEGP_GetInSpecFilePath, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(inH); });
        std::size_t index;
        if (const char* why = call.state.ResolveInSpec(inH, &index)) {
            return call.Refuse("inH", why);
        }
        if (file_pathPH == nullptr) {
            return call.Refuse("file_pathPH", "null out-pointer");
        }
        // The fault is answered before NewPathBlock runs, so a call that hands out null leaves no
        // block behind that the module could not free.
        if (call.fault.null_handle) {
            *file_pathPH = nullptr;
            return A_Err_NONE;
        }
        *file_pathPH = call.state.Handle<AEGP_MemHandle>(
            HandleTag::kMem, NewPathBlock(call.state, call.state.in_specs[index].path));
        return A_Err_NONE;
    });
}

A_Err SetInSpecDepth(AEIO_InSpecH inH, A_short depthS) {
    return SetInSpec(Op::AEGP_SetInSpecDepth, inH, std::to_string(depthS),
                     [&](Call&, InSpec& in_spec) -> A_Err {
                         // The field is optional, so assigning it also marks the depth as given;
                         // until then the JSON export shows null.
                         in_spec.depth = depthS;
                         return A_Err_NONE;
                     });
}

A_Err SetInSpecDuration(AEIO_InSpecH inH, const A_Time* durationP) {
    return SetInSpec(Op::AEGP_SetInSpecDuration, inH, TimeText(durationP),
                     [&](Call& call, InSpec& in_spec) -> A_Err {
                         // This must come before the dereference below. Null or a zero scale, such
                         // as 100/0, is refused and the earlier duration stays.
                         if (const char* why = CheckTime(durationP)) {
                             return call.Refuse("durationP", why);
                         }
                         in_spec.duration = *durationP;
                         return A_Err_NONE;
                     });
}

A_Err SetInSpecDimensions(AEIO_InSpecH inH, A_long widthL, A_long heightL) {
    return SetInSpec(Op::AEGP_SetInSpecDimensions, inH,
                     std::to_string(widthL) + "x" + std::to_string(heightL),
                     [&](Call& call, InSpec& in_spec) -> A_Err {
                         // Zero passes and a negative does not: 0x0 is stored, while -1x100 is
                         // refused with both fields unchanged, because the test precedes either
                         // assignment.
                         if (widthL < 0 || heightL < 0) {
                             return call.Refuse("negative dimensions");
                         }
                         in_spec.width = widthL;
                         in_spec.height = heightL;
                         return A_Err_NONE;
                     });
}

A_Err SetInSpecSize(AEIO_InSpecH inH, AEIO_FileSize sizeL) {
    return SetInSpec(Op::AEGP_SetInSpecSize, inH, std::to_string(sizeL),
                     [&](Call&, InSpec& in_spec) -> A_Err {
                         in_spec.size = sizeL;
                         return A_Err_NONE;
                     });
}

A_Err SetInSpecNativeFPS(AEIO_InSpecH inH, A_Fixed native_fpsF) {
    // A_Fixed is 16.16 fixed point, so 24 frames per second arrives as 24 * 65536 = 1572864. The
    // call log, the in-spec and the JSON export all carry that raw integer.
    return SetInSpec(Op::AEGP_SetInSpecNativeFPS, inH, std::to_string(native_fpsF),
                     [&](Call&, InSpec& in_spec) -> A_Err {
                         in_spec.native_fps = native_fpsF;
                         return A_Err_NONE;
                     });
}

A_Err SetInSpecAlphaLabel(AEIO_InSpecH inH, const AEIO_AlphaLabel* alphaP) {
    // The log text is built before SetInSpec runs, hence before the null check in the body, so a
    // null label needs its own branch here.
    return SetInSpec(Op::AEGP_SetInSpecAlphaLabel, inH,
                     alphaP ? "version " + std::to_string(alphaP->version) + ", flags " +
                                  std::to_string(alphaP->flags)
                            : std::string("null"),
                     [&](Call& call, InSpec& in_spec) -> A_Err {
                         if (alphaP == nullptr) {
                             return call.Refuse("alphaP", "null");
                         }
                         // The label is copied whole, so later changes the module makes to its own
                         // record do not reach the in-spec.
                         in_spec.alpha_label = *alphaP;
                         return A_Err_NONE;
                     });
}

// Answers 1/1, square pixels, while no aspect has been set. The default is not stored, so asking
// does not make the in-spec look as if an aspect had been given.
A_Err GetInSpecHSF(AEIO_InSpecH inH, A_Ratio* hsfP) {
    return RunOp(Op::AEGP_GetInSpecHSF, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(inH); });
        std::size_t index;
        if (const char* why = call.state.ResolveInSpec(inH, &index)) {
            return call.Refuse("inH", why);
        }
        if (hsfP == nullptr) {
            return call.Refuse("hsfP", "null out-pointer");
        }
        *hsfP = call.state.in_specs[index].pixel_aspect.value_or(A_Ratio{1, 1});
        return A_Err_NONE;
    });
}

// The footage's pixel aspect; the host takes it only from a module that declares
// AEIO_MFlag_HSF_AWARE (for another it guesses after AEIO_InitInSpecFromFile).
A_Err SetInSpecHSF(AEIO_InSpecH inH, const A_Ratio* hsfP) {
    return SetInSpec(Op::AEGP_SetInSpecHSF, inH, RatioText(hsfP),
                     [&](Call& call, InSpec& in_spec) -> A_Err {
                         // A null ratio or one with a zero denominator is refused, so this setter
                         // never replaces the stored aspect with one that cannot be divided.
                         if (const char* why = CheckRatio(hsfP)) {
                             return call.Refuse("hsfP", why);
                         }
                         in_spec.pixel_aspect = *hsfP;
                         return A_Err_NONE;
                     });
}

A_Err GetOutSpecFilePath(AEIO_OutSpecH outH, AEGP_MemHandle* file_pathPH,
                         A_Boolean* file_reservedPB) {
    return RunOp(Op::AEGP_GetOutSpecFilePath, [&](Call& call) -> A_Err {
        call.Args([&] { return HandleText(outH); });
        std::size_t index;
        if (const char* why = call.state.ResolveOutSpec(outH, &index)) {
            return call.Refuse("outH", why);
        }
        // Both out-pointers are tested before either is written, so a refused call changes
        // neither.
        if (file_pathPH == nullptr || file_reservedPB == nullptr) {
            return call.Refuse("null out-pointer");
        }
        *file_reservedPB = false;
        // The reserved flag is already false at this point, so under the fault the module still
        // reads a defined flag beside the null path, and no block is allocated.
        if (call.fault.null_handle) {
            *file_pathPH = nullptr;
            return A_Err_NONE;
        }
        // A new handle holding the zero-terminated UTF-16 path; the caller frees it.
        *file_pathPH = call.state.Handle<AEGP_MemHandle>(
            HandleTag::kMem, NewPathBlock(call.state, call.state.out_specs[index].path));
        return A_Err_NONE;
    });
}

}  // namespace

// The host's message function returns nothing; the call is still logged and checked.
void AeioMessageFunc(A_Err err_number, const A_char* messageZ) {
    // The code RunOp returns is dropped, so a refusal or an injected failure shows only in the
    // host's records. The module's err_number is data to record and does not become the result of
    // the call.
    RunOp(Op::msg_func, [&](Call& call) -> A_Err {
        call.Args([&] { return std::to_string(err_number) + ", " + Quoted8(messageZ); });
        if (messageZ == nullptr) {
            return call.Refuse("messageZ", "null");
        }
        // The message is kept before the dialog is reported, so it is in the list whatever the
        // report does. The number is stored beside the text, though the JSON export lists the text
        // alone.
        call.state.messages.push_back({EightBitToUtf8(messageZ), "msg_func", err_number});
        ReportDialogWhenHeadless(call);
        return A_Err_NONE;
    });
}

// The table starts value-initialised, so an entry not assigned here stays null. A function added
// above can be reached by modules only once it is assigned here too.
const AEGP_IOInSuite4 kIOInSuite4 = [] {
    AEGP_IOInSuite4 suite{};
    suite.AEGP_GetInSpecOptionsHandle = GetInSpecOptionsHandle;
    suite.AEGP_SetInSpecOptionsHandle = SetInSpecOptionsHandle;
    suite.AEGP_GetInSpecFilePath = GetInSpecFilePath;
    suite.AEGP_SetInSpecDepth = SetInSpecDepth;
    suite.AEGP_SetInSpecDuration = SetInSpecDuration;
    suite.AEGP_SetInSpecDimensions = SetInSpecDimensions;
    suite.AEGP_SetInSpecSize = SetInSpecSize;
    suite.AEGP_SetInSpecNativeFPS = SetInSpecNativeFPS;
    suite.AEGP_SetInSpecAlphaLabel = SetInSpecAlphaLabel;
    suite.AEGP_GetInSpecHSF = GetInSpecHSF;
    suite.AEGP_SetInSpecHSF = SetInSpecHSF;
    return suite;
}();

// Built like the table above: entries without an assignment are null.
const AEGP_IOOutSuite4 kIOOutSuite4 = [] {
    AEGP_IOOutSuite4 suite{};
    suite.AEGP_GetOutSpecFilePath = GetOutSpecFilePath;
    return suite;
}();

}  // namespace simhost
