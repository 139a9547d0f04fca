// The host's AEGP and PF suites, one struct of function pointers per suite and version, with
// the records and constants their operations take. Each suite lists the operations the
// plug-in calls; a host offers exactly these names and versions.
#pragma once

#include "host_entry.h"
#include "host_import_flavor.h"
#include "host_io.h"
#include "host_types.h"

extern "C" {

// ---- names and versions ---------------------------------------------------------------------

#define kAEGPCompSuite "AEGP Comp Suite"
// Name and version go to AcquireSuite together, and the pointer that comes back must be cast to
// the struct with the same number: version 15 goes with AEGP_CompSuite15. Changing a number
// without its struct would make calls go through the wrong layout.
#define kAEGPCompSuiteVersion15 15
#define kAEGPFIMSuite "AEGP File Import Manager Suite"
#define kAEGPFIMSuiteVersion3 3
#define kAEGPFootageSuite "AEGP Footage Suite"
#define kAEGPFootageSuiteVersion11 11
#define kAEGPIOInSuite "AEGP IO In Suite"
#define kAEGPIOInSuiteVersion5 5
#define kAEGPIOOutSuite "AEGP IO Out Suite"
#define kAEGPIOOutSuiteVersion7 7
#define kAEGPItemSuite "AEGP Item Suite"
#define kAEGPItemSuiteVersion13 13
#define kAEGPKeyframeSuite "AEGP Keyframe Suite"
#define kAEGPKeyframeSuiteVersion3 3
#define kAEGPLayerSuite "AEGP Layer Suite"
#define kAEGPLayerSuiteVersion11 11
#define kAEGPLightSuite "AEGP Light Suite"
#define kAEGPLightSuiteVersion2 2
#define kAEGPMemorySuite "AEGP Memory Suite"
#define kAEGPMemorySuiteVersion1 1
#define kAEGPPersistentDataSuite "AEGP Persistent Data Suite"
#define kAEGPPersistentDataSuiteVersion3 3
#define kAEGPProjSuite "AEGP Proj Suite"
#define kAEGPProjSuiteVersion8 8
#define kAEGPRegisterSuite "AEGP Register Suite"
#define kAEGPRegisterSuiteVersion6 6
#define kAEGPStreamSuite "AEGP Stream Suite"
// Two versions share one suite name, so the number alone decides which is acquired. Release with
// the number that was used to acquire.
#define kAEGPStreamSuiteVersion7 7
#define kAEGPStreamSuiteVersion8 8
#define kAEGPUtilitySuite "AEGP Utility Suite"
#define kAEGPUtilitySuiteVersion7 7
#define kPFANSISuite "PF ANSI Suite"
#define kPFANSISuiteVersion1 1
#define kPFAdvAppSuite "PF AE Adv App Suite"
#define kPFAdvAppSuiteVersion1 1

// ---- records and constants ------------------------------------------------------------------

typedef A_long AEGP_LTimeMode;
// Tells which clock a time is measured on. For an unstretched layer with an offset of 2 seconds,
// composition time 5 s is layer time 3 s, so the wrong mode shifts a key or an in point by the
// offset.
enum { AEGP_LTimeMode_LayerTime = 0, AEGP_LTimeMode_CompTime = 1 };

typedef A_long AEGP_LayerStream;
// The numbers are given one by one and have gaps, so they cannot be looped over as a range or used
// as a dense array index.
enum {
    AEGP_LayerStream_NONE = -1,
    AEGP_LayerStream_ANCHORPOINT = 0,
    AEGP_LayerStream_POSITION = 1,
    AEGP_LayerStream_SCALE = 2,
    AEGP_LayerStream_ROTATION = 3,  // rotation about z
    // Another name for the same stream, not a second one. A switch with a case for both names does
    // not compile.
    AEGP_LayerStream_ROTATE_Z = AEGP_LayerStream_ROTATION,
    AEGP_LayerStream_OPACITY = 4,
    AEGP_LayerStream_ROTATE_X = 8,
    AEGP_LayerStream_ROTATE_Y = 9,
    AEGP_LayerStream_ORIENTATION = 10,
    AEGP_LayerStream_ZOOM = 11,
    AEGP_LayerStream_INTENSITY = 16,
    AEGP_LayerStream_COLOR = 17,
    AEGP_LayerStream_CONE_ANGLE = 18,
    AEGP_LayerStream_SHADOW_DARKNESS = 20,
    AEGP_LayerStream_CASTS_SHADOWS = 28,
};

typedef A_long AEGP_LightType;
enum {
    AEGP_LightType_NONE = -1,
    AEGP_LightType_PARALLEL = 0,
    AEGP_LightType_SPOT = 1,
    AEGP_LightType_POINT = 2,
    AEGP_LightType_AMBIENT = 3,
};

typedef A_long AEGP_LayerFlags;
enum {
    AEGP_LayerFlag_NONE = 0,
    AEGP_LayerFlag_VIDEO_ACTIVE = 0x1,
    AEGP_LayerFlag_LAYER_IS_3D = 0x200,
};

typedef A_long PF_TransferMode;
enum {
    PF_Xfer_NONE = 0,
    PF_Xfer_COPY = 1,
    PF_Xfer_IN_FRONT = 2,  // normal
    PF_Xfer_BEHIND = 3,
    PF_Xfer_ADD = 4,
    PF_Xfer_MULTIPLY = 5,
};

typedef A_long AEGP_TransferFlags;
typedef A_long AEGP_TrackMatte;
enum { AEGP_TrackMatte_NO_TRACK_MATTE = 0 };

// The setter takes the whole record, so to change only the mode, read the current record first,
// alter that field and write it back. Otherwise flags and track_matte are overwritten too.
struct AEGP_LayerTransferMode {
    PF_TransferMode mode;
    AEGP_TransferFlags flags;
    AEGP_TrackMatte track_matte;
};

struct AEGP_TwoDVal {
    A_FpLong x;
    A_FpLong y;
};

struct AEGP_ThreeDVal {
    A_FpLong x;
    A_FpLong y;
    A_FpLong z;
};

// Alpha comes first, as in an ARGB pixel, but the parts are fractions from 0 to 1 instead of
// bytes: a byte of 51 becomes 51 / 255 = 0.2.
struct AEGP_ColorVal {
    A_FpLong alphaF;
    A_FpLong redF;
    A_FpLong greenF;
    A_FpLong blueF;
};

// A composition marker; its first field is the 64-byte text the host shows as its comment.
struct AEGP_MarkerVal {
    // Fixed size including the terminator, so longer text must be cut to 63 bytes; with multi-byte
    // text the cut must not split a character.
    A_char nameAC[64];
    A_char chapterAC[64];
    A_char urlAC[64];
};
typedef AEGP_MarkerVal* AEGP_MarkerValP;

// Nothing in the union says which member is set; the stream decides it. Position uses three_d,
// opacity one_d and light colour color. The members overlap, so one_d is the same storage as
// three_d.x, and writing one_d leaves y and z as they were.
union AEGP_StreamVal {
    AEGP_ThreeDVal three_d;
    AEGP_TwoDVal two_d;
    A_FpLong one_d;
    AEGP_ColorVal color;
    // For a marker stream the value is only a pointer. The text sits in a separate record, so
    // copying the stream value does not copy the marker.
    AEGP_MarkerValP markerP;
};

// A stream value as the stream and keyframe operations exchange it. A value the host hands out
// (a keyframe value) refers to its stream and is given back with AEGP_DisposeStreamValue.
struct AEGP_StreamValue {
    AEGP_StreamRefH streamH;
    AEGP_StreamVal val;
};
// An alias, so one variable serves both the stream operations, which name this type, and the
// keyframe operations, which name AEGP_StreamValue.
typedef AEGP_StreamValue AEGP_StreamValue2;

typedef A_long AEGP_KeyframeIndex;

typedef A_long AEGP_AlphaFlags;
// Separate bits that are tested with & and joined with |. Premultiplied and inverted together are
// 0x1 | 0x2 = 0x3.
enum {
    AEGP_AlphaPremul = 0x1,
    AEGP_AlphaInverted = 0x2,
    AEGP_AlphaIgnore = 0x4,
};

struct AEGP_AlphaLabel {
    A_short version;
    AEGP_AlphaFlags flags;
    A_u_char red;
    A_u_char green;
    A_u_char blue;
    A_long alpha;
};

typedef A_long FIEL_Type;
enum { FIEL_Type_FRAME_RENDERED = 0, FIEL_Type_INTERLACED = 1 };
typedef A_long FIEL_Order;
enum { FIEL_Order_UPPER_FIRST = 0, FIEL_Order_LOWER_FIRST = 1 };

struct AEGP_InterlaceLabel {
    A_u_long signature;
    A_short version;
    FIEL_Type type;
    FIEL_Order order;
    A_u_long reserved;
};

// Read and written as a whole. Fill it with AEGP_GetFootageInterpretation, change the wanted
// fields and pass it back, so that the settings left alone keep their values.
struct AEGP_FootageInterp {
    AEGP_InterlaceLabel il;
    AEGP_AlphaLabel al;
    A_long pulldown_phase;
    A_long loop_count;
    A_Ratio pix_aspect_ratio;
    // A double in frames per second, while the in-spec operation AEGP_SetInSpecNativeFPS takes a
    // fixed-point number under the same parameter name.
    A_FpLong native_fpsF;
    A_FpLong conform_fpsF;
    A_long depthL;
    A_Boolean motion_dB;
};

// Counts the terminator, unlike the AEIO name lengths: a layer name has room for 63 bytes.
enum { AEGP_MAX_LAYER_NAME_SIZE = 64 };

typedef A_long AEGP_LayerDrawStyle;
enum { AEGP_LayerDrawStyle_LAYER_BOUNDS = 0, AEGP_LayerDrawStyle_DOCUMENT_BOUNDS = 1 };

// Picks one layer out of a layered file, by id, index or name, for AEGP_NewFootage.
struct AEGP_FootageLayerKey {
    A_long layer_idL;
    A_long layer_indexL;
    A_char nameAC[AEGP_MAX_LAYER_NAME_SIZE];
    AEGP_LayerDrawStyle layer_draw_style;
};

struct AEGP_FileSequenceImportOptions {
    A_Boolean all_in_folderB;
    A_Boolean force_alphabeticalB;
    A_long start_frameL;
    A_long end_frameL;
};

typedef A_long AEGP_InterpretationStyle;
enum { AEGP_InterpretationStyle_NO_DIALOG_GUESS = 0 };

typedef A_u_long AEGP_MemSize;
typedef A_long AEGP_MemFlag;
// Without the clear flag the contents of a new block are undefined and must be written before they
// are read.
enum { AEGP_MemFlag_NONE = 0, AEGP_MemFlag_CLEAR = 1 };

// ---- suites ---------------------------------------------------------------------------------

struct AEGP_RegisterSuite6 {
    // The hook is called at quit with the refcon given here as its second argument, so what
    // refconP points to must live until then.
    A_Err (*AEGP_RegisterDeathHook)(AEGP_PluginID aegp_plugin_id, AEGP_DeathHook death_hook_func,
                                    AEGP_DeathRefcon refconP);
    // Ties the module description to its callbacks. Both records must be completely filled before
    // this call.
    A_Err (*AEGP_RegisterIO)(AEGP_PluginID aegp_plugin_id, AEGP_IORefcon aegp_refconP,
                             const AEIO_ModuleInfo* io_infoP,
                             const AEIO_FunctionBlock4* aeio_fcn_blockP);
};

struct AEGP_FIMSuite3 {
    // Comes first: it yields the reference that the file-type and callback registrations below
    // need. Start the variable at AE_FIM_ImportFlavorRef_NONE so that a failed registration can be
    // told apart.
    A_Err (*AEGP_RegisterImportFlavor)(const char* nameZ, AE_FIM_ImportFlavorRef* imp_refP);
    // Two lists, each with its own count, unlike the single read_kinds array of AEIO_ModuleInfo.
    // Entries of the first are read as mac and those of the second as ext.
    A_Err (*AEGP_RegisterImportFlavorFileTypes)(AE_FIM_ImportFlavorRef imp_ref,
                                                A_long num_filekindsL,
                                                const AEIO_FileKind* filekindsAP,
                                                A_long num_fileextsL,
                                                const AEIO_FileKind* fileextsAP);
    A_Err (*AEGP_RegisterImportFlavorImportCallbacks)(AE_FIM_ImportFlavorRef ref,
                                                      AE_FIM_ImportFlags single_flag,
                                                      const AE_FIM_ImportCallbacks* imp_cbsP);
};

struct AEGP_UtilitySuite7 {
    A_Err (*AEGP_ReportInfo)(AEGP_PluginID aegp_plugin_id, const A_char* info_stringZ);
    // Each start needs one AEGP_EndUndoGroup, on error paths as well; the changes made in between
    // become one undo step for the user.
    A_Err (*AEGP_StartUndoGroup)(const A_char* undo_nameZ);
    A_Err (*AEGP_EndUndoGroup)(void);
};

struct AEGP_PersistentDataSuite3 {
    A_Err (*AEGP_GetApplicationBlob)(AEGP_PersistentBlobH* blobPH);
    // The answer comes in *existsPB; the returned A_Err only tells whether the question could be
    // asked.
    A_Err (*AEGP_DoesKeyExist)(AEGP_PersistentBlobH blobH, const A_char* section_keyZ,
                               const A_char* value_keyZ, A_Boolean* existsPB);
    // One size covers both the buffer and the default, so both must be at least data_sizeLu bytes
    // long. It must fit the size the value was stored with.
    A_Err (*AEGP_GetData)(AEGP_PersistentBlobH blobH, const A_char* section_keyZ,
                          const A_char* value_keyZ, A_u_long data_sizeLu,
                          const void* defaultPV0, void* bufPV);
    A_Err (*AEGP_SetData)(AEGP_PersistentBlobH blobH, const A_char* section_keyZ,
                          const A_char* value_keyZ, A_u_long data_sizeLu, const void* dataPV);
};

struct AEGP_ProjSuite8 {
    A_Err (*AEGP_GetProjectByIndex)(A_long proj_indexL, AEGP_ProjectH* projPH);
    // Gives the item handle that can serve as the parent folder when folders, compositions or
    // footage are created.
    A_Err (*AEGP_GetProjectRootFolder)(AEGP_ProjectH projH, AEGP_ItemH* root_folderPH);
};

struct AEGP_ItemSuite13 {
    A_Err (*AEGP_CreateNewFolder)(const A_UTF16Char* nameZ, AEGP_ItemH parent_folderH0,
                                  AEGP_ItemH* new_folderPH);
};

struct AEGP_CompSuite15 {
    // Rates and aspect are fractions so that they stay exact: 29.97 frames per second is 30000
    // over 1001, and square pixels are 1 over 1. No denominator or time scale may be zero.
    A_Err (*AEGP_CreateComp)(AEGP_ItemH parent_folderH0, const A_UTF16Char* nameZ, A_long widthL,
                             A_long heightL, const A_Ratio* pixel_aspect_ratioPRt,
                             const A_Time* durationPT, const A_Ratio* frameratePRt,
                             AEGP_CompH* new_compPH);
    // A composition has two handles. Nesting it in another composition needs the item handle, so
    // the path is AEGP_CreateComp, this call, then AEGP_AddLayer.
    A_Err (*AEGP_GetItemFromComp)(AEGP_CompH compH, AEGP_ItemH* itemPH);
    A_Err (*AEGP_GetCompFromItem)(AEGP_ItemH itemH, AEGP_CompH* compPH);
    // The centre has only x and y. Depth has to be set afterwards through the layer's position
    // stream.
    A_Err (*AEGP_CreateCameraInComp)(const A_UTF16Char* nameZ, AEGP_CompH compH,
                                     A_FloatPoint center_point, AEGP_LayerH* new_cameraPH);
    // Takes no light type; that is set on the returned layer with AEGP_SetLightType.
    A_Err (*AEGP_CreateLightInComp)(const A_UTF16Char* nameZ, AEGP_CompH compH,
                                    A_FloatPoint center_point, AEGP_LayerH* new_lightPH);
    A_Err (*AEGP_CreateNullInComp)(const A_UTF16Char* nameZ, AEGP_CompH compH,
                                   const A_Time* durationPT0, AEGP_LayerH* new_null_solidPH);
    // The colour is an 8-bit pixel, so fractions from an AEGP_ColorVal must be scaled first: 0.2
    // becomes 51.
    A_Err (*AEGP_CreateSolidInComp)(const A_UTF16Char* nameZ, A_long widthL, A_long heightL,
                                    const PF_Pixel* color, AEGP_CompH compH,
                                    const A_Time* durationPT0, AEGP_LayerH* new_solidPH);
    // Markers belong to the composition, so this takes the place of AEGP_GetNewLayerStream. The
    // stream is disposed of in the same way.
    A_Err (*AEGP_GetNewCompMarkerStream)(AEGP_PluginID aegp_plugin_id, AEGP_CompH parent_compH,
                                         AEGP_StreamRefH* streamPH);
};

struct AEGP_LayerSuite11 {
    // Check *validPB as well as the error: the call can succeed and still answer no, for instance
    // when a composition would end up inside itself.
    A_Err (*AEGP_IsAddLayerValid)(AEGP_ItemH item_to_addH, AEGP_CompH into_compH,
                                  A_Boolean* validPB);
    A_Err (*AEGP_AddLayer)(AEGP_ItemH item_to_addH, AEGP_CompH into_compH,
                           AEGP_LayerH* added_layerPH0);
    A_Err (*AEGP_GetLayerTransferMode)(AEGP_LayerH layerH, AEGP_LayerTransferMode* transfer_modeP);
    A_Err (*AEGP_SetLayerTransferMode)(AEGP_LayerH layerH,
                                       const AEGP_LayerTransferMode* transfer_modeP);
    A_Err (*AEGP_SetLayerOffset)(AEGP_LayerH layerH, const A_Time* offsetPT);
    // The in point and the duration are both read on the clock that time_mode names, so convert
    // them together.
    A_Err (*AEGP_SetLayerInPointAndDuration)(AEGP_LayerH layerH, AEGP_LTimeMode time_mode,
                                             const A_Time* in_pointPT, const A_Time* durationPT);
    // Takes one flag per call and switches it on or off; the other flags keep their state, so
    // there is no need to read them first.
    A_Err (*AEGP_SetLayerFlag)(AEGP_LayerH layerH, AEGP_LayerFlags single_flag, A_Boolean valueB);
};

struct AEGP_FootageSuite11 {
    // Makes footage that is not yet part of the project. AEGP_AddFootageToProject turns it into an
    // item, and only that item can be interpreted or added as a layer.
    A_Err (*AEGP_NewFootage)(AEGP_PluginID aegp_plugin_id, const A_UTF16Char* pathZ,
                             const AEGP_FootageLayerKey* layer_infoP0,
                             const AEGP_FileSequenceImportOptions* sequence_optionsP0,
                             AEGP_InterpretationStyle interp_style, void* reserved,
                             AEGP_FootageH* footagePH);
    // Stands in for a file that cannot be loaded. The name is A_char here, not A_UTF16Char as for
    // AEGP_NewFootage, so the same string cannot go to both.
    A_Err (*AEGP_NewPlaceholderFootage)(AEGP_PluginID plugin_id, const A_char* nameZ,
                                        A_long width, A_long height, const A_Time* durationPT,
                                        AEGP_FootageH* footagePH);
    A_Err (*AEGP_AddFootageToProject)(AEGP_FootageH footageH, AEGP_ItemH folderH,
                                      AEGP_ItemH* added_itemPH0);
    A_Err (*AEGP_GetFootageInterpretation)(AEGP_ItemH itemH, A_Boolean proxyB,
                                           AEGP_FootageInterp* interpP);
    A_Err (*AEGP_SetFootageInterpretation)(AEGP_ItemH itemH, A_Boolean proxyB,
                                           const AEGP_FootageInterp* interpP);
};

struct AEGP_StreamSuite7 {
    // Hands out a new stream reference on each successful call, which must go back through
    // AEGP_DisposeStream, also when a later step fails.
    A_Err (*AEGP_GetNewLayerStream)(AEGP_PluginID aegp_plugin_id, AEGP_LayerH layerH,
                                    AEGP_LayerStream which_stream, AEGP_StreamRefH* streamPH);
    // Sets a constant value, for a stream without keyframes. An animated stream gets its values
    // through the keyframe suite.
    A_Err (*AEGP_SetStreamValue)(AEGP_PluginID aegp_plugin_id, AEGP_StreamRefH streamH,
                                 AEGP_StreamValue2* valueP);
    A_Err (*AEGP_DisposeStream)(AEGP_StreamRefH streamH);
    A_Err (*AEGP_DisposeStreamValue)(AEGP_StreamValue2* valueP);
};

// Has the same members as AEGP_StreamSuite7, but the two are unrelated types to the compiler. Code
// that is to work with either needs a template or a branch.
struct AEGP_StreamSuite8 {
    A_Err (*AEGP_GetNewLayerStream)(AEGP_PluginID aegp_plugin_id, AEGP_LayerH layerH,
                                    AEGP_LayerStream which_stream, AEGP_StreamRefH* streamPH);
    A_Err (*AEGP_SetStreamValue)(AEGP_PluginID aegp_plugin_id, AEGP_StreamRefH streamH,
                                 AEGP_StreamValue2* valueP);
    A_Err (*AEGP_DisposeStream)(AEGP_StreamRefH streamH);
    A_Err (*AEGP_DisposeStreamValue)(AEGP_StreamValue2* valueP);
};

struct AEGP_KeyframeSuite3 {
    // Opens a batch: AEGP_AddKeyframes gives an index for each time, AEGP_SetAddKeyframe stores a
    // value at that index, and AEGP_EndAddKeyframes closes it. The batch handle must not be used
    // after the end call.
    A_Err (*AEGP_StartAddKeyframes)(AEGP_StreamRefH streamH, AEGP_AddKeyframesInfoH* akPH);
    A_Err (*AEGP_AddKeyframes)(AEGP_AddKeyframesInfoH akH, AEGP_LTimeMode time_mode,
                               const A_Time* timePT, A_long* key_indexPL);
    A_Err (*AEGP_SetAddKeyframe)(AEGP_AddKeyframesInfoH akH, A_long key_indexL,
                                 const AEGP_StreamValue* valueP);
    // A true addB puts the collected keys on the stream and false drops them. Call it in both
    // cases, since it also releases the batch.
    A_Err (*AEGP_EndAddKeyframes)(A_Boolean addB, AEGP_AddKeyframesInfoH akH);
    // Keys are ordered by time, so an insertion moves later ones. With keys at 1 s and 3 s, adding
    // 2 s returns index 1 and the key at 3 s goes from 1 to 2; indices kept from before are then
    // stale.
    A_Err (*AEGP_InsertKeyframe)(AEGP_StreamRefH streamH, AEGP_LTimeMode time_mode,
                                 const A_Time* timePT, AEGP_KeyframeIndex* key_indexP);
    // For a marker, get the value, edit the record behind markerP, store it with
    // AEGP_SetKeyframeValue, then dispose of the value. Disposing earlier would leave markerP
    // dangling.
    A_Err (*AEGP_GetNewKeyframeValue)(AEGP_PluginID aegp_plugin_id, AEGP_StreamRefH streamH,
                                      AEGP_KeyframeIndex key_index, AEGP_StreamValue* valueP);
    A_Err (*AEGP_SetKeyframeValue)(AEGP_StreamRefH streamH, AEGP_KeyframeIndex key_index,
                                   const AEGP_StreamValue* valueP);
};

struct AEGP_LightSuite2 {
    A_Err (*AEGP_GetLightType)(AEGP_LayerH layerH, AEGP_LightType* light_type);
    // Set the type before streams that only some lights have, such as the cone angle of a spot
    // light.
    A_Err (*AEGP_SetLightType)(AEGP_LayerH layerH, AEGP_LightType light_type);
};

struct AEGP_MemorySuite1 {
    // The result is a handle, not an address. Lock it to get a pointer, unlock it when done, and
    // free it once; the pointer is good only while the lock is held.
    A_Err (*AEGP_NewMemHandle)(AEGP_PluginID plugin_id, const A_char* whatZ, AEGP_MemSize size,
                               AEGP_MemFlag flags, AEGP_MemHandle* memPH);
    A_Err (*AEGP_FreeMemHandle)(AEGP_MemHandle memH);
    A_Err (*AEGP_LockMemHandle)(AEGP_MemHandle memH, void** ptr_to_ptr);
    A_Err (*AEGP_UnlockMemHandle)(AEGP_MemHandle memH);
    A_Err (*AEGP_GetMemHandleSize)(AEGP_MemHandle memH, AEGP_MemSize* sizeP);
};

struct AEGP_IOInSuite5 {
    A_Err (*AEGP_GetInSpecOptionsHandle)(AEIO_InSpecH inH, void** optionsPPV);
    // Hands the previous pointer back so that the caller can free it. Storing null on disposal
    // keeps a later AEGP_GetInSpecOptionsHandle from returning freed memory.
    A_Err (*AEGP_SetInSpecOptionsHandle)(AEIO_InSpecH inH, void* optionsPV,
                                         void** old_optionsPPV);
    A_Err (*AEGP_SetInSpecDepth)(AEIO_InSpecH inH, A_short depthS);
    A_Err (*AEGP_SetInSpecDuration)(AEIO_InSpecH inH, const A_Time* durationP);
    A_Err (*AEGP_SetInSpecDimensions)(AEIO_InSpecH inH, A_long widthL, A_long heightL);
    A_Err (*AEGP_SetInSpecSize)(AEIO_InSpecH inH, AEIO_FileSize sizeL);
    // 16.16 fixed point: multiply the rate by 65536, so 25 frames per second is 1638400. Passing a
    // plain 25 would mean about 0.0004.
    A_Err (*AEGP_SetInSpecNativeFPS)(AEIO_InSpecH inH, A_Fixed native_fpsF);
    A_Err (*AEGP_SetInSpecAlphaLabel)(AEIO_InSpecH inH, const AEIO_AlphaLabel* alphaP);
};

struct AEGP_IOOutSuite7 {
    // The path arrives in a memory handle, so it is locked to be read, then unlocked and freed
    // through the memory suite.
    A_Err (*AEGP_GetOutSpecFilePath)(AEIO_OutSpecH outH, AEGP_MemHandle* file_pathPH,
                                     A_Boolean* file_reservedPB);
};

struct PF_ANSICallbacksSuite1 {
    A_FpLong (*atan)(A_FpLong);
    // Takes y first and uses both signs to find the quadrant: atan2(1, -1) is about 2.356, while
    // atan(1 / -1) gives -0.785. Angles are in radians throughout this suite.
    A_FpLong (*atan2)(A_FpLong y, A_FpLong x);
    A_FpLong (*ceil)(A_FpLong);
    A_FpLong (*cos)(A_FpLong);
    A_FpLong (*exp)(A_FpLong);
    A_FpLong (*fabs)(A_FpLong);
    A_FpLong (*floor)(A_FpLong);
    A_FpLong (*fmod)(A_FpLong x, A_FpLong y);
    A_FpLong (*hypot)(A_FpLong x, A_FpLong y);
    A_FpLong (*log)(A_FpLong);
    A_FpLong (*log10)(A_FpLong);
    A_FpLong (*pow)(A_FpLong x, A_FpLong y);
    A_FpLong (*sin)(A_FpLong);
    A_FpLong (*sqrt)(A_FpLong);
    A_FpLong (*tan)(A_FpLong);
    // Takes no buffer size, so the caller must make the buffer large enough for the longest result
    // and its terminator.
    int (*sprintf)(A_char*, const A_char*, ...);
    A_char* (*strcpy)(A_char*, const A_char*);
    // This and acos accept only -1 to 1. A cosine computed from normalised vectors can come out
    // slightly above 1 by rounding, so clamp it first or the result is not a number.
    A_FpLong (*asin)(A_FpLong);
    A_FpLong (*acos)(A_FpLong);
};

// Offered by the host; the plug-in only checks that it is there.
struct PF_AdvAppSuite1 {
    A_Err (*PF_SetProjectDirty)(void);
    A_Err (*PF_SaveProject)(void);
};

}  // extern "C"
