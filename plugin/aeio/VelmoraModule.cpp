/*
 * Fills the two records that present this module to the host: a description that names it, states
 * its capabilities and lists the file kinds it reads, and a block of function pointers that routes
 * host requests to the handlers. Both functions write only into memory the caller owns and keep no
 * state. The description must arrive zero-filled, since members not set here are left as they
 * were, while the function block is cleared here first.
 */
#include "aeio/VelmoraModule.h"

#include <cstring>

#include "aeio/VelmoraHandlers.h"

namespace {

// Packs four characters into one integer with the first in the highest byte: 'V', 'L', 'M', ' '
// are 0x56, 0x4C, 0x4D, 0x20 and give 0x564C4D20. Each passes through unsigned char because a
// negative char would otherwise sign-extend and set the bits of the bytes above it.
constexpr A_long FourCharCode(char a, char b, char c, char d) {
    return static_cast<A_long>((static_cast<A_u_long>(static_cast<unsigned char>(a)) << 24) |
                               (static_cast<A_u_long>(static_cast<unsigned char>(b)) << 16) |
                               (static_cast<A_u_long>(static_cast<unsigned char>(c)) << 8) |
                               static_cast<A_u_long>(static_cast<unsigned char>(d)));
}

constexpr A_long kVelmoraType = FourCharCode('V', 'L', 'M', ' ');
constexpr A_long kVelmoraCreator = FourCharCode('K', '9', 'X', '1');
constexpr A_long kAnyCreator = -1;
constexpr char kModuleName[] = "Velmora 3D";

// Still footage, read only: the capabilities the module announces. HSF_AWARE: the module sets
// the footage's pixel aspect itself (square), so the host does not guess it from the size.
constexpr AEIO_ModuleFlags kModuleFlags =
    (1u << 0) | (1u << 2) | (1u << 3) | (1u << 6) | (1u << 16) | (1u << 25) | AEIO_MFlag_HSF_AWARE;

// The byte '.', then the three characters; a file kind holding it keeps its other bytes zero.
void SetVlmExtension(AEIO_FileExt* ext) {
    ext->pad = '.';
    // Copies the three letters without a terminating zero, so the extension is a fixed-length
    // field and not a C string.
    std::memcpy(ext->extension, "vlm", 3);
}

}  // namespace

int64_t VelmoraConstructModuleInfo(AEIO_ModuleInfo* info) {
    info->sig = kVelmoraType;
    // sizeof counts the terminating zero, so 11 bytes are copied for the 10 characters.
    std::memcpy(info->name, kModuleName, sizeof(kModuleName));
    info->flags = kModuleFlags;
    info->max_width = 320;
    info->max_height = 240;
    info->num_filetypes = 1;
    info->num_extensions = 1;
    info->num_clips = 0;

    info->create_kind.type = kVelmoraType;
    info->create_kind.creator = kVelmoraCreator;
    SetVlmExtension(&info->create_ext);

    info->read_kinds[0].mac.type = kVelmoraType;
    info->read_kinds[0].mac.creator = kAnyCreator;
    // Copies the extension from create_ext, which must therefore be filled in before this line.
    info->read_kinds[1].ext = info->create_ext;
    SetVlmExtension(&info->read_kinds[2].ext);

    info->num_aux_extensionsS = 0;
    return 0;
}

int64_t VelmoraConstructFunctionBlock(AEIO_FunctionBlock4* funcs) {
    // Clearing has to come before the assignments; a slot that gets no handler below stays null.
    std::memset(funcs, 0, sizeof(*funcs));
    // Slots are set by member name and without casts, so the order of these lines does not matter,
    // and a handler whose signature does not fit its slot fails to compile.
    funcs->AEIO_InitInSpecFromFile = InitInSpecFromFile;
    funcs->AEIO_InitInSpecInteractive = My_InitInSpecInteractive;
    funcs->AEIO_DisposeInSpec = My_DisposeInSpec;
    funcs->AEIO_FlattenOptions = My_FlattenOptions;
    funcs->AEIO_InflateOptions = My_InflateOptions;
    funcs->AEIO_SynchInSpec = My_SynchInSpec;
    funcs->AEIO_GetActiveExtent = My_GetActiveExtent;
    funcs->AEIO_GetInSpecInfo = My_GetInSpecInfo;
    funcs->AEIO_DrawSparseFrame = My_DrawSparseFrame;
    funcs->AEIO_GetDimensions = My_GetDimensions;
    funcs->AEIO_GetDuration = My_GetDuration;
    funcs->AEIO_GetTime = My_GetTime;
    funcs->AEIO_GetSound = My_GetSound;
    funcs->AEIO_InqNextFrameTime = My_InqNextFrameTime;
    funcs->AEIO_InitOutputSpec = My_InitOutputSpec;
    funcs->AEIO_GetFlatOutputOptions = My_GetFlatOutputOptions;
    funcs->AEIO_DisposeOutputOptions = My_DisposeOutputOptions;
    funcs->AEIO_UserOptionsDialog = My_UserOptionsDialog;
    funcs->AEIO_GetOutputInfo = My_GetOutputInfo;
    funcs->AEIO_OutputInfoChanged = My_OutputInfoChanged;
    funcs->AEIO_SetOutputFile = My_SetOutputFile;
    funcs->AEIO_StartAdding = My_StartAdding;
    funcs->AEIO_AddFrame = My_AddFrame;
    funcs->AEIO_EndAdding = My_EndAdding;
    funcs->AEIO_OutputFrame = My_OutputFrame;
    funcs->AEIO_WriteLabels = My_WriteLabels;
    funcs->AEIO_GetSizes = My_GetSizes;
    funcs->AEIO_Flush = My_Flush;
    funcs->AEIO_AddSoundChunk = My_AddSoundChunk;
    funcs->AEIO_Idle = My_Idle;
    funcs->AEIO_GetDepths = My_GetDepths;
    funcs->AEIO_GetOutputSuffix = My_GetOutputSuffix;
    funcs->AEIO_SeqOptionsDlg = My_SeqOptionsDlg;
    funcs->AEIO_GetNumAuxChannels = My_GetNumAuxChannels;
    funcs->AEIO_GetAuxChannelDesc = My_GetAuxChannelDesc;
    funcs->AEIO_DrawAuxChannel = My_DrawAuxChannel;
    funcs->AEIO_FreeAuxChannel = My_FreeAuxChannel;
    funcs->AEIO_NumAuxFiles = My_NumAuxFiles;
    funcs->AEIO_GetNthAuxFileSpec = My_GetNthAuxFileSpec;
    funcs->AEIO_CloseSourceFiles = My_CloseSourceFiles;
    funcs->AEIO_CountUserData = My_CountUserData;
    funcs->AEIO_SetUserData = My_SetUserData;
    funcs->AEIO_GetUserData = My_GetUserData;
    funcs->AEIO_AddMarker = My_AddMarker;
    funcs->AEIO_VerifyFileImportable = My_VerifyFileImportable;
    funcs->AEIO_UserAudioOptionsDialog = My_UserAudioOptionsDialog;
    return 0;
}
