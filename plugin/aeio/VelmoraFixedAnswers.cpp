// The handlers whose answer does not depend on the footage. The module reads still footage
// only: output requests and time queries are left to the host (9992) or accepted as done.
// Every handler that succeeds sets each value the host reads from it: a texture has no
// auxiliary channels, no auxiliary files and no user data.
#include <new>

#include "aeio/VelmoraHandlers.h"
#include "host/AEGP_SuiteHandler.h"
#include "host/HostBoundary.h"

namespace {

// A handler that returns this writes none of its results: the code alone tells the host to run its
// own default for the call.
constexpr A_Err kLeaveToHost = AEIO_Err_USE_DFLT_CALLBACK;

constexpr char kUserOptionsText[] = "Use the message func hanging off the AEIO_BasicData!";
constexpr char kSeqOptionsText[] = "IO: Here's my sequence options dialog!";

// Shows text through the basic-data record's message function; its result does not matter.
void ShowMessage(AEIO_BasicData* basic_dataP, A_long number, const char* text) {
    // Without a record or a message function the text is dropped and the calling handler still
    // finishes and sets its results.
    if (basic_dataP != nullptr && basic_dataP->msg_func != nullptr) {
        basic_dataP->msg_func(number, text);
    }
}

}  // namespace

// Success without touching the in-spec: no texture and no options block come from here, unlike
// InitInSpecFromFile.
A_Err My_InitInSpecInteractive(AEIO_BasicData*, AEIO_InSpecH) {
    return HostBoundary([&] { return A_Err_NONE; });
}

A_Err My_SynchInSpec(AEIO_BasicData*, AEIO_InSpecH, A_Boolean*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

A_Err My_GetActiveExtent(AEIO_BasicData*, AEIO_InSpecH, const A_Time*, A_LRect*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

// The host can answer this itself: OpenTexture gave it the width and height through
// AEGP_SetInSpecDimensions.
A_Err My_GetDimensions(AEIO_BasicData*, AEIO_InSpecH, const AEIO_RationalScale*, A_long*, A_long*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

// Opening already set the duration through AEGP_SetInSpecDuration, as value 0 at scale 30.
A_Err My_GetDuration(AEIO_BasicData*, AEIO_InSpecH, A_Time*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

A_Err My_GetTime(AEIO_BasicData*, AEIO_InSpecH, A_Time*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

// The sample buffer stays as the host passed it, so success must not be returned here: it would
// claim that the buffer was filled.
A_Err My_GetSound(AEIO_BasicData*, AEIO_InSpecH, AEIO_SndQuality, const AEIO_InterruptFuncs*,
                  const A_Time*, const A_Time*, A_u_long, A_u_long, void*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

// The host steps by the native rate it got at opening: 30 frames a second in 16.16 fixed point, 30
// << 16 = 1966080.
A_Err My_InqNextFrameTime(AEIO_BasicData*, AEIO_InSpecH, const A_Time*, AEIO_TimeDir, A_Boolean*,
                          A_Time*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

A_Err My_InitOutputSpec(AEIO_BasicData*, AEIO_OutSpecH, A_Boolean*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

// No handle is made and the result is not written, so the caller gets nothing to free from here.
A_Err My_GetFlatOutputOptions(AEIO_BasicData*, AEIO_OutSpecH, AEIO_Handle*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

A_Err My_DisposeOutputOptions(AEIO_BasicData*, void* optionsPV) {
    return HostBoundary([&] {
        // The block must come from ::operator new, not from the Memory suite. The pointer is
        // untyped, so no destructor runs; null means there was nothing to free and still succeeds.
        if (optionsPV != nullptr) {
            ::operator delete(optionsPV);
        }
        return A_Err_NONE;
    });
}

A_Err My_UserOptionsDialog(AEIO_BasicData* basic_dataP, AEIO_OutSpecH, const PF_EffectWorld*,
                           A_Boolean* interacted0) {
    return HostBoundary([&] {
        ShowMessage(basic_dataP, 1, kUserOptionsText);
        // A message is no dialog: the user changed no options.
        if (interacted0 != nullptr) {
            *interacted0 = 0;
        }
        return A_Err_NONE;
    });
}

A_Err My_GetOutputInfo(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, AEIO_Verbiage*) {
    return HostBoundary([&] {
        // A missing basic-data record reaches the suite handler as a null basic suite instead of
        // being dereferenced here.
        AEGP_SuiteHandler suites(basic_dataP != nullptr ? basic_dataP->pica_basicP : nullptr);
        // The path comes in a new handle of the caller's, which only the Memory suite frees: it
        // is had first, so that no handle is asked for that could not be given back.
        const AEGP_MemorySuite1* memory = suites.MemorySuite1();
        // Starts null so that a call which succeeds without giving a handle frees nothing.
        AEGP_MemHandle pathH = nullptr;
        A_Boolean reserved = 0;
        A_Err err = suites.IOOutSuite4()->AEGP_GetOutSpecFilePath(outH, &pathH, &reserved);
        // Nothing here needs the path.
        if (err == A_Err_NONE && pathH != nullptr) {
            // The result of freeing becomes the handler's answer; a failed path request skips this
            // and returns its own code.
            err = memory->AEGP_FreeMemHandle(pathH);
        }
        return err;
    });
}

A_Err My_OutputInfoChanged(AEIO_BasicData*, AEIO_OutSpecH) {
    return HostBoundary([&] { return kLeaveToHost; });
}

A_Err My_SetOutputFile(AEIO_BasicData*, AEIO_OutSpecH, const A_UTF16Char*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

// StartAdding, AddFrame and EndAdding all report success and write nothing, so a host that goes
// through them sees a finished output without a file from this module.
A_Err My_StartAdding(AEIO_BasicData*, AEIO_OutSpecH, A_long) {
    return HostBoundary([&] { return A_Err_NONE; });
}

A_Err My_AddFrame(AEIO_BasicData*, AEIO_OutSpecH, A_long, A_long, const PF_EffectWorld*,
                  const A_LPoint*, A_Boolean, AEIO_InterruptFuncs*) {
    return HostBoundary([&] { return A_Err_NONE; });
}

A_Err My_EndAdding(AEIO_BasicData*, AEIO_OutSpecH, A_long) {
    return HostBoundary([&] { return A_Err_NONE; });
}

// Success does not mean that a frame was stored: the world is neither read nor kept.
A_Err My_OutputFrame(AEIO_BasicData*, AEIO_OutSpecH, const PF_EffectWorld*) {
    return HostBoundary([&] { return A_Err_NONE; });
}

A_Err My_WriteLabels(AEIO_BasicData*, AEIO_OutSpecH, AEIO_LabelFlags*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

A_Err My_GetSizes(AEIO_BasicData*, AEIO_OutSpecH, A_u_longlong*, A_u_longlong*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

// AddFrame and AddSoundChunk keep nothing back, so there is nothing to write out.
A_Err My_Flush(AEIO_BasicData*, AEIO_OutSpecH) {
    return HostBoundary([&] { return A_Err_NONE; });
}

A_Err My_AddSoundChunk(AEIO_BasicData*, AEIO_OutSpecH, const A_Time*, A_u_long, const void*) {
    return HostBoundary([&] { return A_Err_NONE; });
}

A_Err My_Idle(AEIO_BasicData*, AEIO_ModuleSignature, AEIO_IdleFlags*) {
    return HostBoundary([&] { return A_Err_NONE; });
}

A_Err My_GetDepths(AEIO_BasicData*, AEIO_OutSpecH, AEIO_SupportedDepthFlags* which) {
    return HostBoundary([&] {
        // The value is assigned, not or-ed in, so flags the host had set beforehand are replaced.
        if (which != nullptr) {
            *which = 0x80;
        }
        return A_Err_NONE;
    });
}

A_Err My_GetOutputSuffix(AEIO_BasicData*, AEIO_OutSpecH, A_char*) {
    return HostBoundary([&] { return kLeaveToHost; });
}

A_Err My_SeqOptionsDlg(AEIO_BasicData* basic_dataP, AEIO_InSpecH, A_Boolean* user_interactedPB0) {
    return HostBoundary([&] {
        ShowMessage(basic_dataP, 0, kSeqOptionsText);
        // Cleared even when no message could be shown: the options are unchanged either way.
        if (user_interactedPB0 != nullptr) {
            *user_interactedPB0 = 0;
        }
        return A_Err_NONE;
    });
}

// The count of 0 is what lets the three auxiliary channel handlers below do nothing: no channel
// index is valid. A count above 0 would need all of them to do real work.
A_Err My_GetNumAuxChannels(AEIO_BasicData*, AEIO_InSpecH, A_long* num_channelsPL) {
    return HostBoundary([&] {
        if (num_channelsPL != nullptr) {
            *num_channelsPL = 0;
        }
        return A_Err_NONE;
    });
}

// Succeeds with the descriptor unwritten, which holds only while My_GetNumAuxChannels answers 0.
A_Err My_GetAuxChannelDesc(AEIO_BasicData*, AEIO_InSpecH, A_long, PF_ChannelDesc*) {
    return HostBoundary([&] { return A_Err_NONE; });
}

A_Err My_DrawAuxChannel(AEIO_BasicData*, AEIO_InSpecH, A_long, const AEIO_DrawFramePB*,
                        PF_ChannelChunk*) {
    return HostBoundary([&] { return A_Err_NONE; });
}

// My_DrawAuxChannel puts no memory in a chunk, so there is none to release; the two must change
// together.
A_Err My_FreeAuxChannel(AEIO_BasicData*, AEIO_InSpecH, PF_ChannelChunk*) {
    return HostBoundary([&] { return A_Err_NONE; });
}

A_Err My_NumAuxFiles(AEIO_BasicData*, AEIO_InSpecH, A_long* files_per_framePL) {
    return HostBoundary([&] {
        if (files_per_framePL != nullptr) {
            *files_per_framePL = 0;
        }
        return A_Err_NONE;
    });
}

A_Err My_GetNthAuxFileSpec(AEIO_BasicData*, AEIO_InSpecH, A_long, A_long, AEGP_MemHandle* pathPH) {
    return HostBoundary([&] {
        // Cleared so that a caller's uninitialized handle is not taken for a path to use and free.
        if (pathPH != nullptr) {
            *pathPH = nullptr;
        }
        return A_Err_NONE;
    });
}

// The reader is local to ReadFileHeader and the store keeps decoded bitmaps, so there is no open
// reader here to act on.
A_Err My_CloseSourceFiles(AEIO_BasicData*, AEIO_InSpecH) {
    return HostBoundary([&] { return A_Err_NONE; });
}

// The count is 0 whatever type is asked for, in step with My_GetUserData, which hands out no data.
A_Err My_CountUserData(AEIO_BasicData*, AEIO_InSpecH, A_u_long, A_u_long,
                       A_u_long* num_of_typePLu) {
    return HostBoundary([&] {
        if (num_of_typePLu != nullptr) {
            *num_of_typePLu = 0;
        }
        return A_Err_NONE;
    });
}

// The data is accepted and dropped: the handle is neither kept nor freed here.
A_Err My_SetUserData(AEIO_BasicData*, AEIO_OutSpecH, A_u_long, A_u_long, const AEIO_Handle) {
    return HostBoundary([&] { return A_Err_NONE; });
}

A_Err My_GetUserData(AEIO_BasicData*, AEIO_InSpecH, A_u_long, A_u_long, A_u_long,
                     AEIO_Handle* dataPH) {
    return HostBoundary([&] {
        // Success with a null handle means no data; leaving the result unset would let the host
        // use a stale handle.
        if (dataPH != nullptr) {
            *dataPH = nullptr;
        }
        return A_Err_NONE;
    });
}

// The marker is dropped, and its data pointer is not followed.
A_Err My_AddMarker(AEIO_BasicData*, AEIO_OutSpecH, A_long, AEIO_MarkerType, void*,
                   AEIO_InterruptFuncs*) {
    return HostBoundary([&] { return A_Err_NONE; });
}

// Says yes without looking at the path. The file is tested when InitInSpecFromFile decodes it, and
// one that cannot be read fails there with an error report.
A_Err My_VerifyFileImportable(AEIO_BasicData*, AEIO_ModuleSignature, const A_UTF16Char*,
                              A_Boolean* importablePB) {
    return HostBoundary([&] {
        if (importablePB != nullptr) {
            *importablePB = 1;
        }
        return A_Err_NONE;
    });
}

A_Err My_UserAudioOptionsDialog(AEIO_BasicData*, AEIO_OutSpecH, A_Boolean*) {
    return HostBoundary([&] { return kLeaveToHost; });
}
