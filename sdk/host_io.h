// Records of the host's input/output module interface (AEIO): module description, function
// block, in-spec labels, frame requests and frame buffers.
#pragma once

#include "host_types.h"
#include "sp_basic_suite.h"

extern "C" {

// Gives the layouts that an input/output module shares with its host. The module describes itself
// and the files it handles in an AEIO_ModuleInfo and offers its callbacks in an
// AEIO_FunctionBlock4. The host then calls those slots with an AEIO_BasicData, through which the
// callback reaches the suites, and usually with the in-spec or out-spec concerned. A frame is
// asked for by an AEIO_DrawSparseFramePB and drawn into a PF_EffectWorld that comes with the
// request.
enum {
    AEIO_MAX_MODULE_NAME_LEN = 31,
    AEIO_MAX_TYPES = 16,
    AEIO_MAX_AUX_EXT = 16,
    AEIO_MAX_TYPE_NAME_LEN = 31,
    AEIO_MAX_SUB_TYPE_NAME_LEN = 31,
    AEGP_MAX_PATH_SIZE = 260,
};

// The idle and verify callbacks receive this value instead of an in-spec or out-spec, so there it
// is what tells the module which registration is meant.
typedef A_long AEIO_ModuleSignature;
typedef A_u_long AEIO_ModuleFlags;
typedef A_u_long AEIO_ModuleFlags2;
// Unsigned and 32 bits wide, so a size of 4 GiB or more does not fit: 4294967296 would be stored
// as 0.
typedef A_u_long AEIO_FileSize;
typedef A_u_long AEIO_AlphaFlags;
typedef A_char AEIO_AlphaType;

// A file kind is either a file type (four-character type and creator) or an extension
// (the byte '.', then up to three characters, zero-padded). Both are eight bytes.
struct AEIO_FileType {
    // Overlays the first half of an extension record. For '.', 'a', 'e', 'c' the bytes are 2E 61
    // 65 63, which read as 0x6365612E on a little-endian machine, while creator covers the zero
    // padding.
    A_long type;
    A_long creator;
};

// Eight bytes, to match AEIO_FileType in the union. AEIO_FileExt in the public headers is only
// four bytes long, so an array of one cannot stand in for an array of the other.
struct AEIO_FileExtension {
    A_char pad;           // '.'
    A_char extension[7];  // e.g. "aec", zero-padded
};

// The union has no tag. Whoever reads it must know from the list or count it came with whether mac
// or ext was filled.
union AEIO_FileKind {
    AEIO_FileType mac;
    AEIO_FileExtension ext;
};

struct AEIO_ModuleInfo {
    AEIO_ModuleSignature sig;
    // The length constant leaves out the terminator, so the + 1 makes 32 bytes: 31 characters and
    // a zero.
    A_char name[AEIO_MAX_MODULE_NAME_LEN + 1];
    AEIO_ModuleFlags flags;
    AEIO_ModuleFlags2 flags2;
    A_long max_width;
    A_long max_height;
    A_short num_filetypes;
    A_short num_extensions;
    A_short num_clips;
    // Rounds the four shorts up to eight bytes, which keeps the file kinds that follow on a 4-byte
    // boundary without hidden padding.
    A_short pad;
    AEIO_FileKind create_kind;
    AEIO_FileKind create_ext;
    // File types and extensions share these 16 slots, types first, so num_filetypes plus
    // num_extensions must not exceed 16. With one of each, slot 0 is read as mac and slot 1 as
    // ext.
    AEIO_FileKind read_kinds[AEIO_MAX_TYPES];
    // A 2-byte count before 4-byte-aligned kinds: under natural alignment the compiler puts two
    // padding bytes after it, so the record cannot be written out as a plain run of its fields.
    A_short num_aux_extensionsS;
    AEIO_FileKind aux_ext[AEIO_MAX_AUX_EXT];
};

// Alpha interpretation of an in-spec's footage.
struct AEIO_AlphaLabel {
    // Not interchangeable with AEGP_AlphaLabel, although the fields have the same names: alpha is
    // one byte here and an A_long there. Copy field by field rather than casting.
    A_short version;
    AEIO_AlphaFlags flags;
    A_u_char red;
    A_u_char green;
    A_u_char blue;
    AEIO_AlphaType alpha;
};

// The basic-data record the host passes to every AEIO callback. The message function comes
// first: it shows a text with a number (its result is ignored by the module).
struct AEIO_BasicData {
    // Lives in the record itself, so a callback can report a problem even when it could not
    // acquire a suite.
    A_Err (*msg_func)(A_long err_number, const A_char* messageZ);
    const SPBasicSuite* pica_basicP;
    // The id that suite operations with an aegp_plugin_id parameter expect; a callback can take it
    // from here instead of keeping a global copy.
    AEGP_PluginID aegp_plug_id;
    void* aegp_refconPV;
};
typedef AEIO_BasicData AEIO_InData;

struct AEIO_Verbiage {
    // Unlike the name lengths, this size is used without + 1, so the terminator counts: 259
    // characters at most. The text is A_char while file paths arrive as A_UTF16Char, so a path
    // must be converted, not copied.
    A_char name[AEGP_MAX_PATH_SIZE];
    A_char type[AEIO_MAX_TYPE_NAME_LEN + 1];
    A_char sub_type[AEIO_MAX_SUB_TYPE_NAME_LEN + 1];
};

// Each axis has its own fraction, so the two may differ. A width of 1920 at x = 1/2 gives 960.
struct AEIO_RationalScale {
    A_Ratio x;
    A_Ratio y;
};

// One frame request; the module draws at full size and does not consult it.
struct AEIO_DrawSparseFramePB {
    A_long quality;
    AEIO_RationalScale rs;
    // A time is a value over a scale, so 50 over 25 means 2 seconds. Compare or convert times
    // through both parts, never by value alone.
    A_Time tr;
    A_Time duration;
    A_LRect required_region0;
};

typedef A_long AEIO_DrawingFlags;

// A frame buffer of 8-bit ARGB pixels, rows rowbytes apart.
struct PF_LayerDef {
    A_long reserved0;
    A_long world_flags;
    // Pixel (x, y) starts y * rowbytes + x * sizeof(PF_Pixel) bytes after this address. Stepping
    // by y * width pixels goes wrong as soon as the rows carry padding.
    PF_Pixel* data;
    // Counted in bytes, not pixels. A row of 100 four-byte pixels uses 400 bytes; with a rowbytes
    // of 416 the last 16 are padding and hold no image.
    A_long rowbytes;
    A_long width;
    A_long height;
    A_LRect extent_hint;
    void* platform_ref;
};
typedef PF_LayerDef PF_EffectWorld;

struct AEIO_AuxChannelDesc {
    A_long typeL;
    A_char nameAC[32];
};

struct AEIO_SoundDataDesc {
    A_FpLong rateF;
    A_long encoding;
    A_long bytes_per_sample;
    A_long num_channels;
};

struct AEIO_MarkerRecord {
    A_Time time;
    A_char nameAC[64];
};

// The refcon is the callbacks' own context and goes back unchanged as their first argument. A
// non-zero result from abort0 means the work should stop, so long loops call it between steps and
// return early.
struct AEIO_InterruptFuncs {
    void* refcon;
    A_Err (*abort0)(void* refcon);
    A_Err (*progress0)(void* refcon, A_long count, A_long total);
};

// Pointers to structs that are only declared: they can be stored and passed but not dereferenced
// or sized, and the compiler rejects one given in place of the other.
typedef struct _AEIO_Handle* AEIO_Handle;
typedef struct _AEIO_OutputOptions* AEIO_OutputOptions;

// The module's function block: 49 slots in this order. A module fills the ones it handles
// and leaves the others null.
struct AEIO_FunctionBlock4 {
    // The host finds each callback by position, so no slot may be moved, dropped or inserted, even
    // one the module leaves null. Start from a zeroed block, or the slots that are not filled hold
    // garbage instead of null.
    A_Err (*AEIO_InitInSpecFromFile)(AEIO_BasicData* basic_dataP, const A_UTF16Char* file_pathZ,
                                     AEIO_InSpecH inH);
    A_Err (*AEIO_InitInSpecInteractive)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH);
    A_Err (*AEIO_DisposeInSpec)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH);
    // Flatten and inflate are a pair: flatten turns an in-spec's options into a handle that can be
    // stored, and inflate must rebuild the options from that same form.
    A_Err (*AEIO_FlattenOptions)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                                 AEIO_Handle* flat_optionsPH);
    A_Err (*AEIO_InflateOptions)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                                 AEIO_Handle flat_optionsH);
    A_Err (*AEIO_SynchInSpec)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                              A_Boolean* changed0);
    A_Err (*AEIO_GetActiveExtent)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                                  const A_Time* tr, A_LRect* extent);
    A_Err (*AEIO_GetInSpecInfo)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                                AEIO_Verbiage* verbiageP);
    A_Err (*AEIO_DrawSparseFrame)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                                  const AEIO_DrawSparseFramePB* sparse_framePPB,
                                  PF_EffectWorld* wP, AEIO_DrawingFlags* draw_flagsP);
    A_Err (*AEIO_GetDimensions)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                                const AEIO_RationalScale* rs0, A_long* width0,
                                A_long* height0);
    A_Err (*AEIO_GetDuration)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_Time* trP);
    A_Err (*AEIO_GetTime)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_Time* tr);
    // The sound is asked for twice over, as times and as a sample range. The range says how many
    // samples dataPV has to take.
    A_Err (*AEIO_GetSound)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_long quality,
                           const AEIO_InterruptFuncs* interrupt0, const A_Time* startPT,
                           const A_Time* durPT, A_u_long start_sampLu, A_u_long num_samplesLu,
                           void* dataPV);
    A_Err (*AEIO_InqNextFrameTime)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                                   const A_Time* base_time_tr, A_long time_dir,
                                   A_Boolean* found0, A_Time* key_time_tr0);
    A_Err (*AEIO_InitOutputSpec)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                                 A_Boolean* user_interacted);
    A_Err (*AEIO_GetFlatOutputOptions)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                                       AEIO_Handle* optionsH);
    // Gets the options pointer itself and no out-spec, so everything needed to free the options
    // must be reachable from optionsPV.
    A_Err (*AEIO_DisposeOutputOptions)(AEIO_BasicData* basic_dataP, void* optionsPV);
    A_Err (*AEIO_UserOptionsDialog)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                                    const PF_EffectWorld* sample0, A_Boolean* interacted0);
    A_Err (*AEIO_GetOutputInfo)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                                AEIO_Verbiage* verbiage);
    A_Err (*AEIO_OutputInfoChanged)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH);
    A_Err (*AEIO_SetOutputFile)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                                const A_UTF16Char* file_pathZ);
    // Opens the run that AEIO_AddFrame and AEIO_AddSoundChunk feed and AEIO_EndAdding closes;
    // state for writing belongs between these two calls.
    A_Err (*AEIO_StartAdding)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_long flags);
    A_Err (*AEIO_AddFrame)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_long frame_index,
                           A_long frames, const PF_EffectWorld* wP, const A_LRect* origin0,
                           A_Boolean was_compressedB, AEIO_InterruptFuncs* inter0);
    A_Err (*AEIO_EndAdding)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_long flags);
    A_Err (*AEIO_OutputFrame)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                              const PF_EffectWorld* wP);
    A_Err (*AEIO_WriteLabels)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                              AEIO_AlphaFlags* written);
    A_Err (*AEIO_GetSizes)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_u_long* free_space,
                           A_u_long* file_size);
    A_Err (*AEIO_Flush)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH);
    A_Err (*AEIO_AddSoundChunk)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                                const A_Time* start, A_u_long num_samplesLu, const void* dataPV);
    A_Err (*AEIO_Idle)(AEIO_BasicData* basic_dataP, AEIO_ModuleSignature sig, A_long* idle_flags0);
    A_Err (*AEIO_GetDepths)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_long* which);
    A_Err (*AEIO_GetOutputSuffix)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                                  A_char* suffix);
    A_Err (*AEIO_SeqOptionsDlg)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                                A_Boolean* user_interactedPB0);
    A_Err (*AEIO_GetNumAuxChannels)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                                    A_long* num_channelsPL);
    A_Err (*AEIO_GetAuxChannelDesc)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                                    A_long chan_indexL, AEIO_AuxChannelDesc* descP);
    A_Err (*AEIO_DrawAuxChannel)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH,
                                 A_long chan_indexL, const AEIO_DrawSparseFramePB* pbP,
                                 void* chunkP);
    // The counterpart of AEIO_DrawAuxChannel: what that call placed in the chunk is given back
    // here.
    A_Err (*AEIO_FreeAuxChannel)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, void* chunkP);
    A_Err (*AEIO_NumAuxFiles)(AEIO_BasicData* basic_dataP, AEIO_InSpecH seqH,
                              A_long* files_per_framePL);
    A_Err (*AEIO_GetNthAuxFileSpec)(AEIO_BasicData* basic_dataP, AEIO_InSpecH seqH,
                                    A_long frame_numL, A_long n, AEGP_MemHandle* pathPH);
    A_Err (*AEIO_CloseSourceFiles)(AEIO_BasicData* basic_dataP, AEIO_InSpecH seqH);
    A_Err (*AEIO_CountUserData)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_u_long typeLu,
                                A_u_long max_sizeLu, A_u_long* num_of_typePLu);
    A_Err (*AEIO_SetUserData)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_u_long typeLu,
                              A_u_long indexLu, const AEIO_Handle dataH);
    A_Err (*AEIO_GetUserData)(AEIO_BasicData* basic_dataP, AEIO_InSpecH inH, A_u_long typeLu,
                              A_u_long indexLu, A_u_long max_sizeLu, AEIO_Handle* dataPH);
    A_Err (*AEIO_AddMarker)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_long frame_index,
                            const AEIO_MarkerRecord* marker, AEIO_InterruptFuncs* inter0);
    A_Err (*AEIO_VerifyFileImportable)(AEIO_BasicData* basic_dataP, AEIO_ModuleSignature sig,
                                       const A_UTF16Char* file_pathZ, A_Boolean* importablePB);
    A_Err (*AEIO_UserAudioOptionsDialog)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                                         A_Boolean* interacted0);
    // A later form of AEIO_AddMarker with an extra argument. It has its own slot because changing
    // the old signature in place would break callers of that slot.
    A_Err (*AEIO_AddMarker2)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_long frame_index,
                             const AEIO_MarkerRecord* marker, A_Boolean chapterB,
                             AEIO_InterruptFuncs* inter0);
    A_Err (*AEIO_AddMarker3)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH, A_long frame_index,
                             const AEIO_MarkerRecord* marker, A_long marker_type,
                             AEIO_InterruptFuncs* inter0);
    // The size bounds what may be written to mime_typeZ, terminator included.
    A_Err (*AEIO_GetMimeType)(AEIO_BasicData* basic_dataP, AEIO_OutSpecH outH,
                              A_long mime_type_sizeL, char* mime_typeZ);
};

}  // extern "C"
