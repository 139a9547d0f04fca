// The host's general-plug-in (AEGP) interface: handles, records, constants, the hooks and
// callbacks a plug-in registers, and the current suites; the older suite versions the plug-in
// asks for follow from AE_GeneralPlugOld.h. Includes the AEIO interface.
#pragma once

#include "A.h"
#include "AE_Effect.h"
#include "AE_EffectCB.h"
#include "AE_IO.h"
#include "FIEL_Public.h"
#include "PR_Public.h"
#include "PT_Public.h"
#include "SPBasic.h"

#ifdef __cplusplus
extern "C" {
#endif

#define AEGP_INITFUNC_MAJOR_VERSION 1
#define AEGP_INITFUNC_MINOR_VERSION 9
#define AEGP_MAX_ABOUT_STRING_SIZE 256
#define AEGP_MAX_ITEM_NAME_SIZE 32
#define AEGP_MAX_LAYER_NAME_SIZE 32
#define AEGP_MAX_MARKER_CHAPTER_SIZE 128
#define AEGP_MAX_MARKER_NAME_SIZE 64
#define AEGP_MAX_MARKER_TARGET_SIZE 128
#define AEGP_MAX_MARKER_URL_SIZE 1024
#define AEGP_MAX_MASK_NAME_SIZE 32
#define AEGP_MAX_PATH_SIZE 260
#define AEGP_MAX_PLUGIN_NAME_SIZE 32
#define AEGP_MAX_PROJ_NAME_SIZE 48
#define AEGP_MAX_RQITEM_COMMENT_SIZE 256
#define AEGP_MAX_STREAM_MATCH_NAME_SIZE 40
#define AEGP_MAX_TYPE_NAME_SIZE 32
#define AEGP_PLUGIN_TYPE 0x41456778L  // 'AEgx'
#define AE_FIM_MAX_FLAVOR_NAME_LEN 63
#define kAEGPArtisanUtilSuite "AEGP Artisan Util Suite"
#define kAEGPArtisanUtilSuiteVersion1 1
#define kAEGPCameraSuite "AEGP Camera Suite"
#define kAEGPCameraSuiteVersion1 1
#define kAEGPCameraSuiteVersion2 2
#define kAEGPCanvasSuite "AEGP Canvas Suite"
#define kAEGPCanvasSuiteVersion1 4
#define kAEGPCanvasSuiteVersion2 6
#define kAEGPCanvasSuiteVersion4 9
#define kAEGPCanvasSuiteVersion5 10
#define kAEGPCanvasSuiteVersion6 11
#define kAEGPCanvasSuiteVersion7 13
#define kAEGPCanvasSuiteVersion8 14
#define kAEGPCollectionSuite "AEGP Collection Suite"
#define kAEGPCollectionSuiteVersion1 1
#define kAEGPCollectionSuiteVersion2 2
#define kAEGPColorSettingsSuite "PF Color Settings Suite"
#define kAEGPColorSettingsSuiteVersion1 1
#define kAEGPColorSettingsSuiteVersion2 3
#define kAEGPColorSettingsSuiteVersion3 4
#define kAEGPCommandSuite "AEGP Command Suite"
#define kAEGPCommandSuiteVersion1 1
#define kAEGPCompSuite "AEGP Comp Suite"
#define kAEGPCompSuiteVersion1 4
#define kAEGPCompSuiteVersion10 21
#define kAEGPCompSuiteVersion11 25
#define kAEGPCompSuiteVersion2 6
#define kAEGPCompSuiteVersion3 7
#define kAEGPCompSuiteVersion4 9
#define kAEGPCompSuiteVersion5 11
#define kAEGPCompSuiteVersion6 14
#define kAEGPCompSuiteVersion7 15
#define kAEGPCompSuiteVersion8 18
#define kAEGPCompSuiteVersion9 19
#define kAEGPCompositeSuite "AEGP Composite Suite"
#define kAEGPCompositeSuiteVersion2 4
#define kAEGPDynamicStreamSuite "AEGP Dynamic Stream Suite"
#define kAEGPDynamicStreamSuiteVersion1 1
#define kAEGPDynamicStreamSuiteVersion2 2
#define kAEGPDynamicStreamSuiteVersion3 3
#define kAEGPDynamicStreamSuiteVersion4 5
#define kAEGPEffectSuite "AEGP Effect Suite"
#define kAEGPEffectSuiteVersion1 1
#define kAEGPEffectSuiteVersion2 2
#define kAEGPEffectSuiteVersion3 3
#define kAEGPEffectSuiteVersion4 4
#define kAEGPFIMSuite "AEGP File Import Manager Suite"
#define kAEGPFIMSuiteVersion3 3
#define kAEGPFIMSuiteVersion4 4
#define kAEGPFootageSuite "AEGP Footage Suite"
#define kAEGPFootageSuiteVersion5 11
#define kAEGPIOInSuite "AEGP IO In Suite"
#define kAEGPIOInSuiteVersion4 5
#define kAEGPIOInSuiteVersion5 6
#define kAEGPIOOutSuite "AEGP IO Out Suite"
#define kAEGPIOOutSuiteVersion4 7
#define kAEGPIOOutSuiteVersion5 8
#define kAEGPItemSuite "AEGP Item Suite"
#define kAEGPItemSuiteVersion1 3
#define kAEGPItemSuiteVersion2 4
#define kAEGPItemSuiteVersion3 5
#define kAEGPItemSuiteVersion4 6
#define kAEGPItemSuiteVersion5 7
#define kAEGPItemSuiteVersion6 10
#define kAEGPItemSuiteVersion7 11
#define kAEGPItemSuiteVersion8 13
#define kAEGPItemSuiteVersion9 14
#define kAEGPItemViewSuite "AEGP Item View Suite"
#define kAEGPItemViewSuiteVersion1 1
#define kAEGPIterateSuite "AEGP Iterate Suite"
#define kAEGPIterateSuiteVersion1 1
#define kAEGPKeyframeSuite "AEGP Keyframe Suite"
#define kAEGPKeyframeSuiteVersion1 1
#define kAEGPKeyframeSuiteVersion2 2
#define kAEGPKeyframeSuiteVersion3 3
#define kAEGPKeyframeSuiteVersion4 4
#define kAEGPLayerRenderOptionsSuite "AEGP Layer Render Options Suite"
#define kAEGPLayerRenderOptionsSuiteVersion1 1
#define kAEGPLayerRenderOptionsSuiteVersion2 2
#define kAEGPLayerSuite "AEGP Layer Suite"
#define kAEGPLayerSuiteVersion1 5
#define kAEGPLayerSuiteVersion2 7
#define kAEGPLayerSuiteVersion3 8
#define kAEGPLayerSuiteVersion4 10
#define kAEGPLayerSuiteVersion5 11
#define kAEGPLayerSuiteVersion6 12
#define kAEGPLayerSuiteVersion7 13
#define kAEGPLayerSuiteVersion8 14
#define kAEGPLightSuite "AEGP Light Suite"
#define kAEGPLightSuiteVersion1 1
#define kAEGPLightSuiteVersion2 2
#define kAEGPMarkerSuite "AEGP Marker Suite"
#define kAEGPMarkerSuiteVersion1 1
#define kAEGPMarkerSuiteVersion2 2
#define kAEGPMarkerSuiteVersion3 3
#define kAEGPMaskOutlineSuite "AEGP Mask Outline Suite"
#define kAEGPMaskOutlineSuiteVersion1 2
#define kAEGPMaskOutlineSuiteVersion2 3
#define kAEGPMaskOutlineSuiteVersion3 5
#define kAEGPMaskSuite "AEGP Layer Mask Suite"
#define kAEGPMaskSuiteVersion1 2
#define kAEGPMaskSuiteVersion2 3
#define kAEGPMaskSuiteVersion3 4
#define kAEGPMaskSuiteVersion4 5
#define kAEGPMaskSuiteVersion5 6
#define kAEGPMaskSuiteVersion6 7
#define kAEGPMathSuite "AEGP Math Suite"
#define kAEGPMathSuiteVersion1 1
#define kAEGPMemorySuite "AEGP Memory Suite"
#define kAEGPMemorySuiteVersion1 1
#define kAEGPOutputModuleSuite "AEGP Output Module Suite"
#define kAEGPOutputModuleSuiteVersion4 4
#define kAEGPPFInterfaceSuite "AEGP PF Interface Suite"
#define kAEGPPFInterfaceSuiteVersion1 1
#define kAEGPPersistentDataSuite "AEGP Persistent Data Suite"
#define kAEGPPersistentDataSuiteVersion3 3
#define kAEGPPersistentDataSuiteVersion4 4
#define kAEGPProjSuite "AEGP Proj Suite"
#define kAEGPProjSuiteVersion5 8
#define kAEGPProjSuiteVersion6 9
#define kAEGPQueryXformSuite "AEGP QueryXform Suite"
#define kAEGPQueryXformSuiteVersion1 1
#define kAEGPQueryXformSuiteVersion2 4
#define kAEGPRQItemSuite "AEGP Render Queue Item Suite"
#define kAEGPRQItemSuiteVersion1 1
#define kAEGPRQItemSuiteVersion2 3
#define kAEGPRQItemSuiteVersion3 4
#define kAEGPRQItemSuiteVersion4 5
#define kAEGPRegisterSuite "AEGP Register Suite"
#define kAEGPRegisterSuiteVersion5 6
#define kAEGPRenderAsyncManagerSuite "AEGP Render Asyc Manager Suite"
#define kAEGPRenderAsyncManagerSuiteVersion1 1
#define kAEGPRenderOptionsSuite "AEGP Render Options Suite"
#define kAEGPRenderOptionsSuiteVersion1 1
#define kAEGPRenderOptionsSuiteVersion2 2
#define kAEGPRenderOptionsSuiteVersion3 3
#define kAEGPRenderOptionsSuiteVersion4 4
#define kAEGPRenderQueueMonitorSuite "AEGP RenderQueue Monitor Suite"
#define kAEGPRenderQueueMonitorSuiteVersion1 1
#define kAEGPRenderQueueSuite "AEGP Render Queue Suite"
#define kAEGPRenderQueueSuiteVersion1 1
#define kAEGPRenderSuite "AEGP Render Suite"
#define kAEGPRenderSuiteVersion1 1
#define kAEGPRenderSuiteVersion2 2
#define kAEGPRenderSuiteVersion3 3
#define kAEGPRenderSuiteVersion4 5
#define kAEGPRenderSuiteVersion5 8
#define kAEGPSoundDataSuite "AEGP Sound Data Suite"
#define kAEGPStreamSuite "AEGP Stream Suite"
#define kAEGPStreamSuiteVersion1 4
#define kAEGPStreamSuiteVersion2 7
#define kAEGPStreamSuiteVersion3 8
#define kAEGPStreamSuiteVersion4 9
#define kAEGPStreamSuiteVersion5 10
#define kAEGPTextDocumentSuite "AEGP Text Document Suite"
#define kAEGPTextDocumentSuiteVersion1 1
#define kAEGPTextLayerSuite "AEGP Text Layer Suite"
#define kAEGPTextLayerSuiteVersion1 1
#define kAEGPTrackerSuite "AEGP Tracker Suite"
#define kAEGPTrackerSuiteVersion1 1
#define kAEGPTrackerUtilitySuite "AEGP Tracker Utility Suite"
#define kAEGPTrackerUtilitySuiteVersion1 1
#define kAEGPUtilitySuite "AEGP Utility Suite"
#define kAEGPUtilitySuiteVersion1 3
#define kAEGPUtilitySuiteVersion2 5
#define kAEGPUtilitySuiteVersion3 7
#define kAEGPUtilitySuiteVersion4 10
#define kAEGPUtilitySuiteVersion5 11
#define kAEGPUtilitySuiteVersion6 13
#define kAEGPWorldSuite "AEGP World Suite"
#define kAEGPWorldSuiteVersion1 1
#define kAEGPWorldSuiteVersion2 2
#define kAEGPWorldSuiteVersion3 3

// ---- handles and refcons: opaque, only passed back to the host ------------------------------

typedef struct _AEGP_AboutRefcon* AEGP_AboutRefcon;
typedef struct _AEGP_AboutStringRefcon* AEGP_AboutStringRefcon;
typedef struct _AEGP_AddKeyframesInfo** AEGP_AddKeyframesInfoH;
typedef struct _AEGP_Collection2** AEGP_Collection2H;
typedef struct _AEGP_ColorProfile* AEGP_ColorProfileP;
typedef struct _AEGP_CommandRefcon* AEGP_CommandRefcon;
typedef struct _AEGP_Comp** AEGP_CompH;
typedef const struct _AEGP_ColorProfile* AEGP_ConstColorProfileP;
typedef struct _AEGP_DeathRefcon* AEGP_DeathRefcon;
typedef struct _AEGP_Effect** AEGP_EffectRefH;
typedef struct _AEGP_Footage** AEGP_FootageH;
typedef struct _AEGP_GlobalRefcon* AEGP_GlobalRefcon;
typedef struct _AEGP_IORefcon* AEGP_IORefcon;
typedef struct _AEGP_IdleRefcon* AEGP_IdleRefcon;
typedef struct _AEGP_Item** AEGP_ItemH;
typedef struct _AEGP_ItemView* AEGP_ItemViewP;
typedef struct _AEGP_Layer** AEGP_LayerH;
typedef struct _AEGP_MarkerVal* AEGP_MarkerValP;
typedef struct _AEGP_MaskOutline** AEGP_MaskOutlineValH;
typedef struct _AEGP_Mask** AEGP_MaskRefH;
typedef struct _AEGP_OutputModule** AEGP_OutputModuleRefH;
typedef struct _AEGP_PersistentBlob** AEGP_PersistentBlobH;
typedef struct _AEGP_Project** AEGP_ProjectH;
typedef struct _AEGP_RenderQueueItem** AEGP_RQItemRefH;
typedef struct _AEGPp_Stream** AEGP_StreamRefH;
typedef struct _AEGP_TextDocument** AEGP_TextDocumentH;
typedef struct _AEGP_UpdateMenuRefcon* AEGP_UpdateMenuRefcon;
typedef struct _AEGP_VersionRefcon* AEGP_VersionRefcon;
typedef struct AE_FIM_ImportOptionsTag* AE_FIM_ImportOptions;
typedef struct AE_FIM_RefconTag* AE_FIM_Refcon;

// ---- scalar types ---------------------------------------------------------------------------

typedef A_u_long AEGP_AlphaFlags;
typedef A_Handle AEGP_ArbBlockVal;
typedef A_long AEGP_Command;
typedef A_long AEGP_CompFlags;
typedef A_long AEGP_FootageSignature;
typedef A_FpLong AEGP_FourDVal[4];
typedef A_u_long AEGP_HookPriority;
typedef A_u_char AEGP_InterpretationStyle;
typedef A_long AEGP_ItemFlags;
typedef A_short AEGP_ItemType;
typedef A_long AEGP_KeyInterpolationMask;
typedef A_long AEGP_KeyframeFlags;
typedef A_long AEGP_KeyframeIndex;
typedef A_long AEGP_KeyframeInterpolationType;
typedef A_short AEGP_LTimeMode;
typedef A_char AEGP_LabelID;
typedef A_long AEGP_LayerDrawStyle;
typedef A_long AEGP_LayerFlags;
typedef A_long AEGP_LayerIDVal;
typedef A_short AEGP_LayerQuality;
typedef A_long AEGP_LayerStream;
typedef A_u_long AEGP_LightType;
typedef A_long AEGP_MaskIDVal;
typedef A_long AEGP_MaskStream;
typedef A_long AEGP_MemFlag;
typedef A_u_long AEGP_MemSize;
typedef A_long AEGP_ObjectType;
typedef A_FpLong AEGP_OneDVal;
typedef A_long AEGP_Platform;
typedef A_long AEGP_PluginID;
typedef A_char AEGP_ProjBitDepth;
typedef A_long AEGP_PulldownPhase;
typedef A_long AEGP_SoundEncoding;
typedef A_long AEGP_StreamFlags;
typedef A_long AEGP_StreamType;
typedef A_char AEGP_TimeDisplayType;
typedef A_long AEGP_TrackMatte;
typedef A_long AEGP_TransferFlags;
typedef A_u_longlong AEIO_FileSize;
typedef A_long AE_FIM_ImportFlags;
typedef A_long AE_FIM_ImportFlavorRef;
typedef A_long AEGP_WindowType;
typedef A_long AE_FIM_SpecialAction;

// ---- constants ------------------------------------------------------------------------------

enum {
    AEGP_AlphaPremul = 1,
    AEGP_AlphaInverted = 2,
    AEGP_AlphaIgnore = 4,
};
enum {
    AEGP_FootageDepth_GRAY_16 = -16,
    AEGP_FootageDepth_1 = 1,
    AEGP_FootageDepth_2 = 2,
    AEGP_FootageDepth_4 = 4,
    AEGP_FootageDepth_8 = 8,
    AEGP_FootageDepth_16 = 16,
    AEGP_FootageDepth_24 = 24,
    AEGP_FootageDepth_30 = 30,
    AEGP_FootageDepth_32 = 32,
    AEGP_FootageDepth_GRAY_2 = 34,
    AEGP_FootageDepth_GRAY_4 = 36,
    AEGP_FootageDepth_GRAY_8 = 40,
    AEGP_FootageDepth_48 = 48,
    AEGP_FootageDepth_64 = 64,
};
enum {
    AEGP_InterpretationStyle_NO_DIALOG_GUESS = 0,
    AEGP_InterpretationStyle_DIALOG_OK = 1,
    AEGP_InterpretationStyle_NO_DIALOG_NO_GUESS = 2,
};
enum {
    AEGP_ItemType_NONE = 0,
    AEGP_ItemType_FOLDER = 1,
    AEGP_ItemType_COMP = 2,
    AEGP_ItemType_SOLID_defunct = 3,
    AEGP_ItemType_FOOTAGE = 4,
    AEGP_ItemType_NUM_TYPES1 = 5,
};
enum {
    AEGP_LTimeMode_LayerTime = 0,
    AEGP_LTimeMode_CompTime = 1,
};
enum {
    AEGP_LayerDrawStyle_LAYER_BOUNDS = 0,
    AEGP_LayerDrawStyle_DOCUMENT_BOUNDS = 1,
};
enum {
    AEGP_LayerFlag_NONE = 0,
    AEGP_LayerFlag_VIDEO_ACTIVE = 1,
    AEGP_LayerFlag_AUDIO_ACTIVE = 2,
    AEGP_LayerFlag_EFFECTS_ACTIVE = 4,
    AEGP_LayerFlag_MOTION_BLUR = 8,
    AEGP_LayerFlag_FRAME_BLENDING = 16,
    AEGP_LayerFlag_LOCKED = 32,
    AEGP_LayerFlag_SHY = 64,
    AEGP_LayerFlag_COLLAPSE = 128,
    AEGP_LayerFlag_AUTO_ORIENT_ROTATION = 256,
    AEGP_LayerFlag_ADJUSTMENT_LAYER = 512,
    AEGP_LayerFlag_TIME_REMAPPING = 1024,
    AEGP_LayerFlag_LAYER_IS_3D = 2048,
    AEGP_LayerFlag_LOOK_AT_CAMERA = 4096,
    AEGP_LayerFlag_LOOK_AT_POI = 8192,
    AEGP_LayerFlag_SOLO = 16384,
    AEGP_LayerFlag_MARKERS_LOCKED = 32768,
    AEGP_LayerFlag_NULL_LAYER = 65536,
    AEGP_LayerFlag_HIDE_LOCKED_MASKS = 131072,
    AEGP_LayerFlag_GUIDE_LAYER = 262144,
    AEGP_LayerFlag_ADVANCED_FRAME_BLENDING = 524288,
    AEGP_LayerFlag_SUBLAYERS_RENDER_SEPARATELY = 1048576,
    AEGP_LayerFlag_ENVIRONMENT_LAYER = 2097152,
};
enum {
    AEGP_LayerStream_NONE = -1,
    AEGP_LayerStream_ANCHORPOINT = 0,
    AEGP_LayerStream_BEGIN = 0,
    AEGP_LayerStream_POSITION = 1,
    AEGP_LayerStream_SCALE = 2,
    AEGP_LayerStream_ROTATE_Z = 3,
    AEGP_LayerStream_ROTATION = 3,
    AEGP_LayerStream_OPACITY = 4,
    AEGP_LayerStream_AUDIO = 5,
    AEGP_LayerStream_MARKER = 6,
    AEGP_LayerStream_TIME_REMAP = 7,
    AEGP_LayerStream_ROTATE_X = 8,
    AEGP_LayerStream_ROTATE_Y = 9,
    AEGP_LayerStream_ORIENTATION = 10,
    AEGP_LayerStream_ZOOM = 11,
    AEGP_LayerStream_DEPTH_OF_FIELD = 12,
    AEGP_LayerStream_FOCUS_DISTANCE = 13,
    AEGP_LayerStream_APERTURE = 14,
    AEGP_LayerStream_BLUR_LEVEL = 15,
    AEGP_LayerStream_INTENSITY = 16,
    AEGP_LayerStream_COLOR = 17,
    AEGP_LayerStream_CONE_ANGLE = 18,
    AEGP_LayerStream_CONE_FEATHER = 19,
    AEGP_LayerStream_SHADOW_DARKNESS = 20,
    AEGP_LayerStream_SHADOW_DIFFUSION = 21,
    AEGP_LayerStream_ACCEPTS_SHADOWS = 22,
    AEGP_LayerStream_ACCEPTS_LIGHTS = 23,
    AEGP_LayerStream_AMBIENT_COEFF = 24,
    AEGP_LayerStream_DIFFUSE_COEFF = 25,
    AEGP_LayerStream_SPECULAR_INTENSITY = 26,
    AEGP_LayerStream_SPECULAR_SHININESS = 27,
    AEGP_LayerStream_CASTS_SHADOWS = 28,
    AEGP_LayerStream_LIGHT_TRANSMISSION = 29,
    AEGP_LayerStream_METAL = 30,
    AEGP_LayerStream_SOURCE_TEXT = 31,
    AEGP_LayerStream_IRIS_SHAPE = 32,
    AEGP_LayerStream_IRIS_ROTATION = 33,
    AEGP_LayerStream_IRIS_ROUNDNESS = 34,
    AEGP_LayerStream_IRIS_ASPECT_RATIO = 35,
    AEGP_LayerStream_IRIS_DIFFRACTION_FRINGE = 36,
    AEGP_LayerStream_IRIS_HIGHLIGHT_GAIN = 37,
    AEGP_LayerStream_IRIS_HIGHLIGHT_THRESHOLD = 38,
    AEGP_LayerStream_IRIS_HIGHLIGHT_SATURATION = 39,
    AEGP_LayerStream_LIGHT_FALLOFF_TYPE = 40,
    AEGP_LayerStream_LIGHT_FALLOFF_START = 41,
    AEGP_LayerStream_LIGHT_FALLOFF_DISTANCE = 42,
    AEGP_LayerStream_REFLECTION_INTENSITY = 43,
    AEGP_LayerStream_REFLECTION_SHARPNESS = 44,
    AEGP_LayerStream_REFLECTION_ROLLOFF = 45,
    AEGP_LayerStream_TRANSPARENCY_COEFF = 46,
    AEGP_LayerStream_TRANSPARENCY_ROLLOFF = 47,
    AEGP_LayerStream_INDEX_OF_REFRACTION = 48,
    AEGP_LayerStream_EXTRUSION_BEVEL_STYLE = 49,
    AEGP_LayerStream_EXTRUSION_BEVEL_DIRECTION = 50,
    AEGP_LayerStream_EXTRUSION_BEVEL_DEPTH = 51,
    AEGP_LayerStream_EXTRUSION_HOLE_BEVEL_DEPTH = 52,
    AEGP_LayerStream_EXTRUSION_DEPTH = 53,
    AEGP_LayerStream_PLANE_CURVATURE = 54,
    AEGP_LayerStream_PLANE_SUBDIVISION = 55,
    AEGP_LayerStream_END = 56,
    AEGP_LayerStream_NUMTYPES = 56,
};
enum {
    AEGP_LightType_NONE = -1,
    AEGP_LightType_PARALLEL = 0,
    AEGP_LightType_SPOT = 1,
    AEGP_LightType_POINT = 2,
    AEGP_LightType_AMBIENT = 3,
    AEGP_LightType_NUM_TYPES = 4,
};
enum {
    AEGP_MemFlag_NONE = 0,
    AEGP_MemFlag_CLEAR = 1,
    AEGP_MemFlag_QUIET = 2,
};
enum {
    AEGP_PulldownPhase_NO_PULLDOWN = 0,
    AEGP_PulldownPhase_WSSWW = 1,
    AEGP_PulldownPhase_SSWWW = 2,
    AEGP_PulldownPhase_SWWWS = 3,
    AEGP_PulldownPhase_WWWSS = 4,
    AEGP_PulldownPhase_WWSSW = 5,
    AEGP_PulldownPhase_WWWSW = 6,
    AEGP_PulldownPhase_WWSWW = 7,
    AEGP_PulldownPhase_WSWWW = 8,
    AEGP_PulldownPhase_SWWWW = 9,
    AEGP_PulldownPhase_WWWWS = 10,
};
enum {
    AEGP_TrackMatte_NO_TRACK_MATTE = 0,
    AEGP_TrackMatte_ALPHA = 1,
    AEGP_TrackMatte_NOT_ALPHA = 2,
    AEGP_TrackMatte_LUMA = 3,
    AEGP_TrackMatte_NOT_LUMA = 4,
};
enum {
    AEGP_TransferFlag_PRESERVE_ALPHA = 1,
    AEGP_TransferFlag_RANDOMIZE_DISSOLVE = 2,
};
enum {
    AE_FIM_SpecialAction_NONE = -1,
    AE_FIM_ImportFlag_NONE = 0,
    AE_FIM_ImportFlag_COMP = 2,
    AE_FIM_SpecialAction_DRAG_N_DROP_FILE = 2,
};

// ---- records --------------------------------------------------------------------------------

typedef FIEL_Label AEGP_InterlaceLabel;

typedef struct {
    AEGP_AlphaFlags flags;
    A_u_char redCu;
    A_u_char greenCu;
    A_u_char blueCu;
} AEGP_AlphaLabel;

typedef struct {
    A_long loops;
    A_long reserved;
} AEGP_LoopBehavior;

// How the host interprets a footage item.
typedef struct {
    AEGP_InterlaceLabel il;
    AEGP_AlphaLabel al;
    AEGP_PulldownPhase pd;
    AEGP_LoopBehavior loop;
    A_Ratio pix_aspect_ratio;
    A_FpLong native_fpsF;
    A_FpLong conform_fpsF;
    A_long depthL;
    A_Boolean motion_dB;
} AEGP_FootageInterp;

typedef struct {
    A_long layer_idL;
    A_long layer_indexL;
    A_char nameAC[64];
    AEGP_LayerDrawStyle layer_draw_style;
} AEGP_FootageLayerKey;

typedef struct {
    A_Boolean all_in_folderB;
    A_Boolean force_alphabeticalB;
    A_long start_frameL;
    A_long end_frameL;
} AEGP_FileSequenceImportOptions;

typedef struct {
    PF_TransferMode mode;
    AEGP_TransferFlags flags;
    AEGP_TrackMatte track_matte;
} AEGP_LayerTransferMode;

// A colour, each channel 0 to 1.
typedef struct {
    A_FpLong alphaF;
    A_FpLong redF;
    A_FpLong greenF;
    A_FpLong blueF;
} AEGP_ColorVal;

typedef struct {
    A_FpLong x;
    A_FpLong y;
} AEGP_TwoDVal;

typedef struct {
    A_FpLong x;
    A_FpLong y;
    A_FpLong z;
} AEGP_ThreeDVal;

// A stream value of the current stream suites; a marker is an opaque record here.
typedef union {
    AEGP_FourDVal four_d;
    AEGP_ThreeDVal three_d;
    AEGP_TwoDVal two_d;
    AEGP_OneDVal one_d;
    AEGP_ColorVal color;
    AEGP_ArbBlockVal arbH;
    AEGP_MarkerValP markerP;
    AEGP_LayerIDVal layer_id;
    AEGP_MaskIDVal mask_id;
    AEGP_MaskOutlineValH mask;
    AEGP_TextDocumentH text_documentH;
} AEGP_StreamVal2;

typedef struct {
    AEGP_StreamRefH streamH;
    AEGP_StreamVal2 val;
} AEGP_StreamValue2;

typedef struct {
    A_FpLong speedF;
    A_FpLong influenceF;
} AEGP_KeyframeEase;

typedef struct {
    A_long reservedAL[12];
} AEGP_ErrReportState;

typedef struct {
    AEGP_TimeDisplayType time_display_type;
    A_char timebaseC;
    A_Boolean non_drop_30B;
    A_char frames_per_footC;
    A_long starting_frameL;
    A_Boolean auto_timecode_baseB;
} AEGP_TimeDisplay2;

typedef struct {
    A_short xS;
    A_short yS;
} AEGP_DownsampleFactor;

typedef struct {
    A_FpLong sample_rateF;
    AEGP_SoundEncoding encoding;
    A_long bytes_per_sampleL;
    A_long num_channelsL;
} AEGP_SoundDataFormat;

// ---- the entry point, hooks and import callbacks --------------------------------------------

typedef A_Err (*AEGP_AboutHook)(AEGP_GlobalRefcon, AEGP_AboutRefcon);
typedef A_Err (*AEGP_AboutStringHook)(AEGP_GlobalRefcon, AEGP_AboutStringRefcon, A_char*);
typedef A_Err (*AEGP_CommandHook)(AEGP_GlobalRefcon, AEGP_CommandRefcon, AEGP_Command,
                                  AEGP_HookPriority, A_Boolean, A_Boolean*);
typedef A_Err (*AEGP_DeathHook)(AEGP_GlobalRefcon, AEGP_DeathRefcon);
typedef A_Err (*AEGP_IdleHook)(AEGP_GlobalRefcon, AEGP_IdleRefcon, A_long*);
typedef A_Err(AEGP_PluginInitFuncPrototype)(struct SPBasicSuite*, A_long, A_long, AEGP_PluginID,
                                            AEGP_GlobalRefcon*);
typedef A_Err (*AEGP_UpdateMenuHook)(AEGP_GlobalRefcon, AEGP_UpdateMenuRefcon, AEGP_WindowType);
typedef A_Err (*AEGP_VersionHook)(AEGP_GlobalRefcon, AEGP_VersionRefcon, A_u_long*);
typedef A_Err (*AE_FIM_ImportFileCB)(const A_UTF16Char*, AE_FIM_ImportOptions, AE_FIM_SpecialAction,
                                     AEGP_ItemH, AE_FIM_Refcon);
typedef A_Err (*AE_FIM_VerifyImportableCB)(const A_UTF16Char*, AE_FIM_Refcon, A_Boolean*);

typedef struct {
    AE_FIM_Refcon refcon;
    AE_FIM_ImportFileCB import_cb;
    AE_FIM_VerifyImportableCB verify_cb;
} AE_FIM_ImportCallbacks;

// ---- suites ---------------------------------------------------------------------------------

// "AEGP Register Suite" version 6: 12 slots.
typedef struct {
    A_Err (*AEGP_RegisterCommandHook)(AEGP_PluginID, AEGP_HookPriority, AEGP_Command,
                                      AEGP_CommandHook, AEGP_CommandRefcon);
    A_Err (*AEGP_RegisterUpdateMenuHook)(AEGP_PluginID, AEGP_UpdateMenuHook, AEGP_UpdateMenuRefcon);
    A_Err (*AEGP_RegisterDeathHook)(AEGP_PluginID, AEGP_DeathHook, AEGP_DeathRefcon);
    A_Err (*AEGP_RegisterVersionHook)(AEGP_PluginID, AEGP_VersionHook, AEGP_VersionRefcon);
    A_Err (*AEGP_RegisterAboutStringHook)(AEGP_PluginID, AEGP_AboutStringHook,
                                          AEGP_AboutStringRefcon);
    A_Err (*AEGP_RegisterAboutHook)(AEGP_PluginID, AEGP_AboutHook, AEGP_AboutRefcon);
    A_Err (*AEGP_RegisterArtisan)(A_Version, A_Version, AEGP_PluginID, void*, const A_char*,
                                  const A_char*, PR_ArtisanEntryPoints*);
    A_Err (*AEGP_RegisterIO)(AEGP_PluginID, AEGP_IORefcon, const AEIO_ModuleInfo*,
                             const AEIO_FunctionBlock4*);
    A_Err (*AEGP_RegisterIdleHook)(AEGP_PluginID, AEGP_IdleHook, AEGP_IdleRefcon);
    A_Err (*AEGP_RegisterTracker)(A_Version, A_Version, AEGP_PluginID, const AEGP_GlobalRefcon,
                                  const A_char*, const A_char*, const PT_TrackerEntryPoints*);
    A_Err (*AEGP_RegisterInteractiveArtisan)(A_Version, A_Version, AEGP_PluginID, void*,
                                             const A_char*, const A_char*, PR_ArtisanEntryPoints*);
    A_Err (*AEGP_RegisterPresetLocalizationString)(const A_char*, const A_char*);
} AEGP_RegisterSuite5;

// "AEGP Footage Suite" version 11: 21 slots.
typedef struct {
    A_Err (*AEGP_GetMainFootageFromItem)(AEGP_ItemH, AEGP_FootageH*);
    A_Err (*AEGP_GetProxyFootageFromItem)(AEGP_ItemH, AEGP_FootageH*);
    A_Err (*AEGP_GetFootageNumFiles)(AEGP_FootageH, A_long*, A_long*);
    A_Err (*AEGP_GetFootagePath)(AEGP_FootageH, A_long, A_long, AEGP_MemHandle*);
    A_Err (*AEGP_GetFootageSignature)(AEGP_FootageH, AEGP_FootageSignature*);
    A_Err (*AEGP_NewFootage)(AEGP_PluginID, const A_UTF16Char*, const AEGP_FootageLayerKey*,
                             const AEGP_FileSequenceImportOptions*, AEGP_InterpretationStyle, void*,
                             AEGP_FootageH*);
    A_Err (*AEGP_AddFootageToProject)(AEGP_FootageH, AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_SetItemProxyFootage)(AEGP_FootageH, AEGP_ItemH);
    A_Err (*AEGP_ReplaceItemMainFootage)(AEGP_FootageH, AEGP_ItemH);
    A_Err (*AEGP_DisposeFootage)(AEGP_FootageH);
    A_Err (*AEGP_GetFootageInterpretation)(AEGP_ItemH, A_Boolean, AEGP_FootageInterp*);
    A_Err (*AEGP_SetFootageInterpretation)(AEGP_ItemH, A_Boolean, const AEGP_FootageInterp*);
    A_Err (*AEGP_GetFootageLayerKey)(AEGP_FootageH, AEGP_FootageLayerKey*);
    A_Err (*AEGP_NewPlaceholderFootage)(AEGP_PluginID, const A_char*, A_long, A_long, const A_Time*,
                                        AEGP_FootageH*);
    A_Err (*AEGP_NewPlaceholderFootageWithPath)(AEGP_PluginID, const A_UTF16Char*, AEGP_Platform,
                                                AEIO_FileType, A_long, A_long, const A_Time*,
                                                AEGP_FootageH*);
    A_Err (*AEGP_NewSolidFootage)(const A_char*, A_long, A_long, const AEGP_ColorVal*,
                                  AEGP_FootageH*);
    A_Err (*AEGP_GetSolidFootageColor)(AEGP_ItemH, A_Boolean, AEGP_ColorVal*);
    A_Err (*AEGP_SetSolidFootageColor)(AEGP_ItemH, A_Boolean, const AEGP_ColorVal*);
    A_Err (*AEGP_SetSolidFootageDimensions)(AEGP_ItemH, A_Boolean, A_long, A_long);
    A_Err (*AEGP_GetFootageSoundDataFormat)(AEGP_FootageH, AEGP_SoundDataFormat*);
    A_Err (*AEGP_GetFootageSequenceImportOptions)(AEGP_FootageH, AEGP_FileSequenceImportOptions*);
} AEGP_FootageSuite5;

// "AEGP Light Suite" version 2: 2 slots.
typedef struct {
    A_Err (*AEGP_GetLightType)(AEGP_LayerH, AEGP_LightType*);
    A_Err (*AEGP_SetLightType)(AEGP_LayerH, AEGP_LightType);
} AEGP_LightSuite2;

// "AEGP Memory Suite" version 1: 8 slots.
typedef struct {
    A_Err (*AEGP_NewMemHandle)(AEGP_PluginID, const A_char*, AEGP_MemSize, AEGP_MemFlag,
                               AEGP_MemHandle*);
    A_Err (*AEGP_FreeMemHandle)(AEGP_MemHandle);
    A_Err (*AEGP_LockMemHandle)(AEGP_MemHandle, void**);
    A_Err (*AEGP_UnlockMemHandle)(AEGP_MemHandle);
    A_Err (*AEGP_GetMemHandleSize)(AEGP_MemHandle, AEGP_MemSize*);
    A_Err (*AEGP_ResizeMemHandle)(const A_char*, AEGP_MemSize, AEGP_MemHandle);
    A_Err (*AEGP_SetMemReportingOn)(A_Boolean);
    A_Err (*AEGP_GetMemStats)(AEGP_PluginID, A_long*, A_long*);
} AEGP_MemorySuite1;

#ifdef __cplusplus
}
#endif

#include "AE_GeneralPlugOld.h"
