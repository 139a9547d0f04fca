// The host's input/output module interface (AEIO): the module description, the function block the
// module fills, the basic-data record every callback receives, labels, frame requests and
// interrupt callbacks.
#pragma once

#include "A.h"
#include "AE_Effect.h"
#include "AE_IO_FileExt.h"
#include "FIEL_Public.h"
#include "SPBasic.h"

#ifdef __cplusplus
extern "C" {
#endif

// Sizes read_kinds in AEIO_ModuleInfo. File types, extensions and clips share that one array, so
// their three counts together must not exceed 16.
#define AEIO_MAX_TYPES 16
#define AEIO_MAX_AUX_EXT 16
// Excludes the terminating zero: the name field adds one, giving 32 bytes for up to 31 characters.
#define AEIO_MAX_MODULE_NAME_LEN 31
#define AEIO_MAX_SEQ_NAME_LEN 31
#define AEIO_MAX_MESSAGE_LEN 127
#define AEIO_ANY_CREATOR -1
#define AEIO_AlphaLabel_VERSION 0x0101
// These special values share the AEIO_FileType range with real type codes, so a module's own type
// must not be one of -2, -1, 0 or 1.
#define AEIO_FileType_NONE -1L
#define AEIO_FileType_ANY 0L
#define AEIO_FileType_GENERIC 1L
#define AEIO_FileType_DIR -2L

typedef A_long AEIO_ModuleSignature;
// Unsigned because the flag set uses bit 31 (0x80000000), which a signed 32-bit value cannot hold
// as a positive number.
typedef A_u_long AEIO_ModuleFlags;
typedef A_u_long AEIO_ModuleFlags2;
typedef A_long AEIO_FileType;
typedef A_long AEIO_Creator;
typedef A_u_long AEIO_AlphaFlags;
typedef A_u_char AEIO_AlphaType;
typedef A_short AEIO_Quality;
typedef A_long AEIO_Field;
typedef A_char AEIO_FrameBlend;
typedef A_long AEIO_DrawingFlags;
typedef A_long AEIO_SndQuality;
typedef A_short AEIO_TimeDir;
typedef A_short AEIO_SndEncoding;
typedef A_short AEIO_SndSampleSize;
typedef A_short AEIO_SndChannels;
typedef A_long AEIO_Pulldown;
typedef A_long AEIO_LabelFlags;
typedef A_long AEIO_IdleFlags;
typedef A_long AEIO_SupportedDepthFlags;
typedef A_u_char AEIO_MarkerType;
typedef A_long AEIO_RenderMarkerFlag;

// The structs behind these handles are declared here but not defined. A module can store and pass
// the handles on, but must use the host's suites to reach the contents.
typedef struct AEIO_SeqSpec** AEIO_InSpecH;
typedef struct AEIO_OutSpec** AEIO_OutSpecH;
typedef struct _Up_OpaqueMem** AEIO_Handle;
typedef const struct _AEGP_MarkerVal* AEGP_ConstMarkerValP;

// Bits for AEIO_AlphaFlags, which may be combined: premultiplied and inverted together give 3.
// Don't mix them with the AEIO_AlphaType values below, which exclude one another.
enum {
    AEIO_AlphaPremul = 1,
    AEIO_AlphaInverted = 2,
};
// Straight alpha is zero, so a zero-filled label claims straight alpha. Footage without an alpha
// channel needs AEIO_Alpha_NONE (3) set explicitly.
enum {
    AEIO_Alpha_STRAIGHT = 0,
    AEIO_Alpha_PREMUL = 1,
    AEIO_Alpha_IGNORE = 2,
    AEIO_Alpha_NONE = 3,
};
// Module results from 9985 to 9999. The two USE_DFLT codes are requests rather than failures: the
// module returns them to have the host do its standard handling instead.
enum {
    AEIO_Err_UNSUPPORTED_CALLBACK = 9985,
    AEIO_Err_UNIMPLEMENTED = 9986,
    AEIO_Err_UNSUPPORTED_FILETYPE = 9987,
    AEIO_Err_INAPPROPRIATE_ACTION = 9988,
    AEIO_Err_BAD_BMWORLD = 9989,
    AEIO_Err_INCONSISTENT_PARAMETERS = 9990,
    AEIO_Err_INVALID_TIME = 9991,
    AEIO_Err_USE_DFLT_CALLBACK = 9992,
    AEIO_Err_USER_CANCEL = 9993,
    AEIO_Err_DISK_FULL = 9994,
    AEIO_Err_INITIALIZE_FAILED = 9995,
    AEIO_Err_BAD_FILENAME = 9996,
    AEIO_Err_PARSING = 9997,
    AEIO_Err_NOT_SEQUENCE = 9998,
    AEIO_Err_USE_DFLT_GETSIZES_FREESPACE = 9999,
};
// These are codes, not plain bit counts. Small gray depths are 32 plus the bits, so 40 means 8-bit
// gray. The same sum for 16 and 32 bits would give 48 and 64, which are already taken by other
// depths, so those two are negative. Decode the value before working out row sizes.
enum {
    AEIO_InputDepth_GRAY_32 = -32,
    AEIO_InputDepth_GRAY_16 = -16,
    AEIO_InputDepth_1 = 1,
    AEIO_InputDepth_2 = 2,
    AEIO_InputDepth_4 = 4,
    AEIO_InputDepth_8 = 8,
    AEIO_InputDepth_16 = 16,
    AEIO_InputDepth_24 = 24,
    AEIO_InputDepth_30 = 30,
    AEIO_InputDepth_32 = 32,
    AEIO_InputDepth_GRAY_2 = 34,
    AEIO_InputDepth_GRAY_4 = 36,
    AEIO_InputDepth_GRAY_8 = 40,
    AEIO_InputDepth_48 = 48,
    AEIO_InputDepth_64 = 64,
    AEIO_InputDepth_96 = 96,
    AEIO_InputDepth_128 = 128,
};
// Bits for flags2. Their values overlap those of the first flag set: 8 is CAN_DO_MARKERS_2 here
// but STILL there. A constant put in the wrong word compiles and silently turns on something else.
enum {
    AEIO_MFlag2_NONE = 0,
    AEIO_MFlag2_AUDIO_OPTIONS = 1,
    AEIO_MFlag2_RESERVED1 = 2,
    AEIO_MFlag2_SEND_ADDMARKER_BEFORE_ADDFRAME = 4,
    AEIO_MFlag2_CAN_DO_MARKERS_2 = 8,
    AEIO_MFlag2_CAN_DRAW_FLOAT = 16,
    AEIO_MFlag2_RESERVED2 = 32,
    AEIO_MFlag2_CAN_DO_AUDIO_32 = 64,
    AEIO_MFlag2_RESERVED3 = 128,
    AEIO_MFlag2_SUPPORTS_ICC_PROFILES = 256,
    AEIO_MFlag2_CAN_DO_MARKERS_3 = 512,
    AEIO_MFlag2_SEND_ADDMARKER_BEFORE_STARTADDING = 1024,
    AEIO_MFlag2_RESERVED4 = 2048,
    AEIO_MFlag2_USES_QUICKTIME = 4096,
    AEIO_MFlag2_RESERVED5 = 8192,
    AEIO_MFlag2_RESERVED6 = 16384,
    AEIO_MFlag2_RESERVED7 = 32768,
    AEIO_MFlag2_RESERVED8 = 65536,
    AEIO_MFlag2_RESERVED9 = 131072,
    AEIO_MFlag2_RESERVED10 = 262144,
};
// Bits for the flags field, combined with OR: a module that reads video files sets INPUT, FILE and
// VIDEO, 1 + 4 + 16 = 21.
enum {
    AEIO_MFlag_NONE = 0,
    AEIO_MFlag_INPUT = 1,
    AEIO_MFlag_OUTPUT = 2,
    AEIO_MFlag_FILE = 4,
    AEIO_MFlag_STILL = 8,
    AEIO_MFlag_VIDEO = 16,
    AEIO_MFlag_AUDIO = 32,
    AEIO_MFlag_NO_TIME = 64,
    AEIO_MFlag_INTERACTIVE_GET = 128,
    AEIO_MFlag_INTERACTIVE_PUT = 256,
    AEIO_MFlag_CANT_CLIP = 512,
    AEIO_MFlag_MUST_INTERACT_PUT = 1024,
    AEIO_MFlag_CANT_SOUND_INTERLEAVE = 2048,
    AEIO_MFlag_CAN_ADD_FRAMES_NON_LINEAR = 4096,
    AEIO_MFlag_HOST_DEPTH_DIALOG = 8192,
    AEIO_MFlag_HOST_FRAME_START_DIALOG = 16384,
    AEIO_MFlag_RESERVED1 = 32768,
    AEIO_MFlag_NO_OPTIONS = 65536,
    AEIO_MFlag_RESERVED2 = 131072,
    AEIO_MFlag_RESERVED3 = 262144,
    AEIO_MFlag_NO_PIXELS = 524288,
    AEIO_MFlag_SEQUENCE_OPTIONS_OK = 1048576,
    AEIO_MFlag_INPUT_OPTIONS = 2097152,
    AEIO_MFlag_HSF_AWARE = 4194304,
    AEIO_MFlag_HAS_LAYERS = 8388608,
    AEIO_MFlag_SCRAP = 16777216,
    AEIO_MFlag_NO_UI = 33554432,
    AEIO_MFlag_SEQ_OPTIONS_DLG = 67108864,
    AEIO_MFlag_HAS_AUX_DATA = 134217728,
    AEIO_MFlag_HAS_META_DATA = 268435456,
    AEIO_MFlag_CAN_DO_MARKERS = 536870912,
    AEIO_MFlag_CAN_DRAW_DEEP = 1073741824,
    AEIO_MFlag_RESERVED4 = 0x80000000u,
};
enum {
    AEIO_Qual_LOW = 0,
    AEIO_Qual_HIGH = 1,
};
// The values are the channel counts themselves, so they can be used directly in buffer sizes:
// stereo at 2 bytes per sample takes 2 * 2 = 4 bytes per sample frame.
enum {
    AEIO_SndChannels_MONO = 1,
    AEIO_SndChannels_STEREO = 2,
};

typedef struct {
    AEIO_FileType type;
    AEIO_Creator creator;
} PFILE_FileKind;

// A file kind is either a file type (type and creator) or an extension; both take eight bytes.
typedef union {
    PFILE_FileKind mac;
    AEIO_FileExt ext;
    // Covers just the first four of the union's eight bytes. Writing it leaves the rest unchanged,
    // and nothing in the union records which member is in use.
    A_long scrap;
} AEIO_FileKind;

typedef struct {
    // Room for three characters and a terminating zero. A four-character extension fills the array
    // and leaves no terminator, so limit reads to four bytes.
    A_char extension[4];
    A_long type;
    A_long creator;
} AEIO_AuxExt;

// The module fills this record for a host that was compiled separately. Field order, types and
// array sizes are therefore a binary contract: a change shifts every later field for one side.
typedef struct {
    AEIO_ModuleSignature sig;
    A_char name[AEIO_MAX_MODULE_NAME_LEN + 1];
    AEIO_ModuleFlags flags;
    AEIO_ModuleFlags2 flags2;
    A_long max_width;
    A_long max_height;
    A_short num_filetypes;
    A_short num_extensions;
    A_short num_clips;
    // The fourth short rounds the group up to 8 bytes, which keeps create_kind on a 4-byte
    // boundary.
    A_short pad;
    PFILE_FileKind create_kind;
    AEIO_FileExt create_ext;
    AEIO_FileKind read_kinds[AEIO_MAX_TYPES];
    // Counts the used entries of aux_ext, at most AEIO_MAX_AUX_EXT.
    A_short num_aux_extensionsS;
    AEIO_AuxExt aux_ext[AEIO_MAX_AUX_EXT];
} AEIO_ModuleInfo;

// The alpha interpretation of an in-spec's footage. The host packs it to 2 bytes: 10 bytes long.
#pragma pack(push, 2)
typedef struct {
    A_short version;
    AEIO_AlphaFlags flags;
    A_u_char red;
    A_u_char green;
    A_u_char blue;
    AEIO_AlphaType alpha;
} AEIO_AlphaLabel;
#pragma pack(pop)

// Shows a text with a number to the user.
typedef void (*AEIO_MessageFunc)(A_Err err_number, const A_char* msgZ);

// The record the host passes to every AEIO callback.
typedef struct {
    AEIO_MessageFunc msg_func;
    // The entry point to the host's suites. Balance each suite acquired through it with a release.
    const struct SPBasicSuite* pica_basicP;
    A_long aegp_plug_id;
    void* aegp_refconPV;
} AEIO_BasicData;

// Text buffers for AEIO_GetInSpecInfo and AEIO_GetOutputInfo. The sizes include the terminating
// zero, so name and type hold 31 characters and sub_type 127; cut longer text to fit.
typedef struct {
    A_char name[32];
    A_char type[32];
    A_char sub_type[128];
} AEIO_Verbiage;

// Horizontal and vertical scale as separate fractions: x = 1/2 turns a width of 1920 into 960.
// Denominators must not be zero.
typedef struct {
    A_Ratio x;
    A_Ratio y;
} AEIO_RationalScale;

typedef A_Err (*AEIO_AbortProc)(void* refcon);
typedef A_Err (*AEIO_ProgressProc)(void* refcon, A_long count, A_long total);

// Either function may be null, so test before calling, and pass the refcon from this same record.
// On a nonzero result, stop the work and return that code.
typedef struct {
    void* refcon;
    AEIO_AbortProc abort0;
    AEIO_ProgressProc progress0;
} AEIO_InterruptFuncs;

typedef struct {
    AEIO_Quality qual;
    AEIO_RationalScale rs;
    A_Time tr;
    A_Time duration;
    A_LRect required_region;
    AEIO_InterruptFuncs inter;
} AEIO_DrawSparseFramePB;

// Carries an alpha label, a field request and a time filter that the sparse record lacks. Fields
// after qual sit at different offsets, so the two records cannot be cast to one another.
typedef struct {
    AEIO_Quality qual;
    AEIO_AlphaLabel alpha_label;
    AEIO_Field field_request;
    AEIO_RationalScale rs;
    A_Time tr;
    A_Time duration;
    AEIO_FrameBlend time_filter;
    A_LRect required_region0;
    AEIO_InterruptFuncs inter;
} AEIO_DrawFramePB;

// Any of the four strings may be null. They are narrow characters, unlike the UTF-16 file paths in
// the function block.
typedef struct {
    const A_char* chapterZ0;
    const A_char* commentZ0;
    const A_char* urlZ0;
    const A_char* url_frame_targetZ0;
} AEIO_Marker;

// The module's function block: 49 slots in this order. A module fills the ones it handles
// and leaves the others null.
typedef struct {
    // The host finds a callback by its position in the block, so reordering, removing or inserting
    // a slot makes it call the wrong function.
    A_Err (*AEIO_InitInSpecFromFile)(AEIO_BasicData*, const A_UTF16Char*, AEIO_InSpecH);
    A_Err (*AEIO_InitInSpecInteractive)(AEIO_BasicData*, AEIO_InSpecH);
    A_Err (*AEIO_DisposeInSpec)(AEIO_BasicData*, AEIO_InSpecH);
    // Pairs with AEIO_InflateOptions, which rebuilds the options from this handle. The flat data
    // is saved with the project, so it must hold no pointers.
    A_Err (*AEIO_FlattenOptions)(AEIO_BasicData*, AEIO_InSpecH, AEIO_Handle*);
    A_Err (*AEIO_InflateOptions)(AEIO_BasicData*, AEIO_InSpecH, AEIO_Handle);
    A_Err (*AEIO_SynchInSpec)(AEIO_BasicData*, AEIO_InSpecH, A_Boolean*);
    A_Err (*AEIO_GetActiveExtent)(AEIO_BasicData*, AEIO_InSpecH, const A_Time*, A_LRect*);
    A_Err (*AEIO_GetInSpecInfo)(AEIO_BasicData*, AEIO_InSpecH, AEIO_Verbiage*);
    A_Err (*AEIO_DrawSparseFrame)(AEIO_BasicData*, AEIO_InSpecH, const AEIO_DrawSparseFramePB*,
                                  PF_EffectWorld*, AEIO_DrawingFlags*);
    // The two results are width, then height. Both are A_long pointers, so the compiler won't
    // catch a swap.
    A_Err (*AEIO_GetDimensions)(AEIO_BasicData*, AEIO_InSpecH, const AEIO_RationalScale*, A_long*,
                                A_long*);
    A_Err (*AEIO_GetDuration)(AEIO_BasicData*, AEIO_InSpecH, A_Time*);
    A_Err (*AEIO_GetTime)(AEIO_BasicData*, AEIO_InSpecH, A_Time*);
    // The times are start and duration; the two counts are first sample and number of samples, not
    // bytes.
    A_Err (*AEIO_GetSound)(AEIO_BasicData*, AEIO_InSpecH, AEIO_SndQuality,
                           const AEIO_InterruptFuncs*, const A_Time*, const A_Time*, A_u_long,
                           A_u_long, void*);
    A_Err (*AEIO_InqNextFrameTime)(AEIO_BasicData*, AEIO_InSpecH, const A_Time*, AEIO_TimeDir,
                                   A_Boolean*, A_Time*);
    A_Err (*AEIO_InitOutputSpec)(AEIO_BasicData*, AEIO_OutSpecH, A_Boolean*);
    A_Err (*AEIO_GetFlatOutputOptions)(AEIO_BasicData*, AEIO_OutSpecH, AEIO_Handle*);
    A_Err (*AEIO_DisposeOutputOptions)(AEIO_BasicData*, void*);
    A_Err (*AEIO_UserOptionsDialog)(AEIO_BasicData*, AEIO_OutSpecH, const PF_EffectWorld*,
                                    A_Boolean*);
    A_Err (*AEIO_GetOutputInfo)(AEIO_BasicData*, AEIO_OutSpecH, AEIO_Verbiage*);
    A_Err (*AEIO_OutputInfoChanged)(AEIO_BasicData*, AEIO_OutSpecH);
    A_Err (*AEIO_SetOutputFile)(AEIO_BasicData*, AEIO_OutSpecH, const A_UTF16Char*);
    // Output of a sequence runs from here through repeated AEIO_AddFrame calls to AEIO_EndAdding.
    // AEIO_OutputFrame writes a single still instead.
    A_Err (*AEIO_StartAdding)(AEIO_BasicData*, AEIO_OutSpecH, A_long);
    // The two numbers are the starting frame index and how many frames this image fills, so one
    // call can cover several frames.
    A_Err (*AEIO_AddFrame)(AEIO_BasicData*, AEIO_OutSpecH, A_long, A_long, const PF_EffectWorld*,
                           const A_LPoint*, A_Boolean, AEIO_InterruptFuncs*);
    A_Err (*AEIO_EndAdding)(AEIO_BasicData*, AEIO_OutSpecH, A_long);
    A_Err (*AEIO_OutputFrame)(AEIO_BasicData*, AEIO_OutSpecH, const PF_EffectWorld*);
    A_Err (*AEIO_WriteLabels)(AEIO_BasicData*, AEIO_OutSpecH, AEIO_LabelFlags*);
    // Returns free space, then file size, in 64 bits because either can pass 4 GB. With
    // AEIO_Err_USE_DFLT_GETSIZES_FREESPACE, the host works out the free space itself.
    A_Err (*AEIO_GetSizes)(AEIO_BasicData*, AEIO_OutSpecH, A_u_longlong*, A_u_longlong*);
    A_Err (*AEIO_Flush)(AEIO_BasicData*, AEIO_OutSpecH);
    A_Err (*AEIO_AddSoundChunk)(AEIO_BasicData*, AEIO_OutSpecH, const A_Time*, A_u_long,
                                const void*);
    A_Err (*AEIO_Idle)(AEIO_BasicData*, AEIO_ModuleSignature, AEIO_IdleFlags*);
    A_Err (*AEIO_GetDepths)(AEIO_BasicData*, AEIO_OutSpecH, AEIO_SupportedDepthFlags*);
    A_Err (*AEIO_GetOutputSuffix)(AEIO_BasicData*, AEIO_OutSpecH, A_char*);
    A_Err (*AEIO_SeqOptionsDlg)(AEIO_BasicData*, AEIO_InSpecH, A_Boolean*);
    A_Err (*AEIO_GetNumAuxChannels)(AEIO_BasicData*, AEIO_InSpecH, A_long*);
    A_Err (*AEIO_GetAuxChannelDesc)(AEIO_BasicData*, AEIO_InSpecH, A_long, PF_ChannelDesc*);
    A_Err (*AEIO_DrawAuxChannel)(AEIO_BasicData*, AEIO_InSpecH, A_long, const AEIO_DrawFramePB*,
                                 PF_ChannelChunk*);
    // Releases what AEIO_DrawAuxChannel allocated for the chunk, so both must use the same
    // allocator.
    A_Err (*AEIO_FreeAuxChannel)(AEIO_BasicData*, AEIO_InSpecH, PF_ChannelChunk*);
    A_Err (*AEIO_NumAuxFiles)(AEIO_BasicData*, AEIO_InSpecH, A_long*);
    A_Err (*AEIO_GetNthAuxFileSpec)(AEIO_BasicData*, AEIO_InSpecH, A_long, A_long, AEGP_MemHandle*);
    A_Err (*AEIO_CloseSourceFiles)(AEIO_BasicData*, AEIO_InSpecH);
    A_Err (*AEIO_CountUserData)(AEIO_BasicData*, AEIO_InSpecH, A_u_long, A_u_long, A_u_long*);
    A_Err (*AEIO_SetUserData)(AEIO_BasicData*, AEIO_OutSpecH, A_u_long, A_u_long,
                              const AEIO_Handle);
    // The three numbers are type, index and maximum size, in that order; AEIO_CountUserData takes
    // type and maximum size without an index.
    A_Err (*AEIO_GetUserData)(AEIO_BasicData*, AEIO_InSpecH, A_u_long, A_u_long, A_u_long,
                              AEIO_Handle*);
    // The oldest of three marker callbacks. CAN_DO_MARKERS in flags announces this one;
    // CAN_DO_MARKERS_2 and _3 in flags2 announce AEIO_AddMarker2 and AEIO_AddMarker3. Keep flag
    // and filled slot in step.
    A_Err (*AEIO_AddMarker)(AEIO_BasicData*, AEIO_OutSpecH, A_long, AEIO_MarkerType, void*,
                            AEIO_InterruptFuncs*);
    // Runs before any in-spec exists, so it gets the module signature in place of a spec handle.
    A_Err (*AEIO_VerifyFileImportable)(AEIO_BasicData*, AEIO_ModuleSignature, const A_UTF16Char*,
                                       A_Boolean*);
    A_Err (*AEIO_UserAudioOptionsDialog)(AEIO_BasicData*, AEIO_OutSpecH, A_Boolean*);
    A_Err (*AEIO_AddMarker2)(AEIO_BasicData*, AEIO_OutSpecH, A_long, const AEIO_Marker*,
                             AEIO_InterruptFuncs*);
    A_Err (*AEIO_AddMarker3)(AEIO_BasicData*, AEIO_OutSpecH, A_long, AEGP_ConstMarkerValP,
                             AEIO_RenderMarkerFlag, AEIO_InterruptFuncs*);
    // The number is the size of the buffer that follows; the text and its terminating zero must
    // fit in it.
    A_Err (*AEIO_GetMimeType)(AEIO_BasicData*, AEIO_OutSpecH, A_long, char*);
} AEIO_FunctionBlock4;

#ifdef __cplusplus
}
#endif
