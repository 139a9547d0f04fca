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

// ---- from the host's suite catalogue (simhost/catalogue/make_catalogue.py): do not edit
typedef A_u_long AEGP_CameraType;

typedef A_long AEGP_FilmSizeUnits;

typedef struct _AEGP_LayerContext** AEGP_RenderLayerContextH;

typedef A_u_long AEGP_RenderHints;

typedef struct _AEGP_World** AEGP_WorldH;

typedef struct _AEGP_RenderReceipt** AEGP_RenderReceiptH;

typedef A_u_long AEGP_RenderReceiptStatus;

typedef A_long AEGP_BinType;

typedef void* AEGP_PlatformWindowRef;

typedef A_long AEGP_DisplayChannelType;

typedef A_short AEGP_NumEffectsToRenderType;

typedef A_long AEGP_SubLayerIndex;

typedef struct _AEGP_Collection** AEGP_CollectionH;

typedef A_LegacyEnumType AEGP_CollectionItemType;

// 48 bytes, alignment 8.
typedef struct AEGP_CollectionItem {
    AEGP_CollectionItemType type;
    union {
        int64_t opaque[5];
    } u;
} AEGP_CollectionItem;

// 56 bytes, alignment 8.
typedef struct AEGP_CollectionItemV2 {
    AEGP_CollectionItemType type;
    union {
        int64_t opaque[5];
    } u;
    AEGP_StreamRefH stream_refH;
} AEGP_CollectionItemV2;

typedef A_LegacyEnumType AEGP_MenuID;

// 12 bytes, alignment 4.
typedef struct PF_CompositeMode {
    PF_TransferMode xfer;
    A_long rand_seed;
    A_u_char opacity;
    PF_Boolean rgb_only;
    A_u_short opacitySu;
} PF_CompositeMode;

typedef struct _PF_OpaqueBlendingTables* PF_EffectBlendingTables;

typedef A_long AEGP_StreamGroupingType;

typedef A_u_long AEGP_DynStreamFlags;

typedef A_long AEGP_EffectIndex;

typedef A_long AEGP_InstalledEffectKey;

typedef A_long AEGP_EffectFlags;

typedef struct _AEGP_SoundData** AEGP_SoundDataH;

typedef A_long AEGP_MaskIndex;

typedef A_u_char AEGP_MaskMBlur;

typedef A_u_char AEGP_MaskFeatherFalloff;

typedef struct _AEGP_LayerRenderOptions** AEGP_LayerRenderOptionsH;

typedef A_long AEGP_WorldType;

typedef A_long AEGP_MatteMode;

typedef A_short AEGP_LayerSamplingQuality;

typedef A_long AEGP_MarkerFlagType;

typedef A_long AEGP_MarkerStringType;

typedef A_long AEGP_VertexIndex;

typedef A_long AEGP_FeatherIndex;

typedef A_u_char AEGP_MaskFeatherInterp;

typedef A_u_char AEGP_MaskFeatherType;

// 40 bytes, alignment 8.
typedef struct AEGP_MaskFeather {
    A_long segment;
    PF_FpLong segment_sF;
    PF_FpLong radiusF;
    PF_FpShort ui_corner_angleF;
    PF_FpShort tensionF;
    AEGP_MaskFeatherInterp interp;
    AEGP_MaskFeatherType type;
} AEGP_MaskFeather;

typedef A_long AEGP_EmbeddingType;

typedef A_long AEGP_PostRenderAction;

typedef A_long AEGP_OutputTypes;

typedef A_long AEGP_VideoChannels;

typedef A_long AEGP_StretchQuality;

typedef A_long AEGP_PersistentType;

typedef char AEGP_TimeDisplayMode;

typedef char AEGP_SourceTimecodeDisplayMode;

typedef char AEGP_FramesDisplayMode;

// 7 bytes, alignment 1.
typedef struct AEGP_TimeDisplay3 {
    AEGP_TimeDisplayMode display_mode;
    AEGP_SourceTimecodeDisplayMode footage_display_mode;
    A_Boolean display_dropframeB;
    A_Boolean use_feet_framesB;
    A_char timebaseC;
    A_char frames_per_footC;
    AEGP_FramesDisplayMode frames_display_mode;
} AEGP_TimeDisplay3;

typedef A_u_long AEGP_QueryXformType;

typedef void (*PR_Draw_MoveToFunc)(A_FpLong, A_FpLong);

typedef void (*PR_Draw_LineToFunc)(A_FpLong, A_FpLong);

typedef void (*PR_Draw_LineRelFunc)(A_FpLong, A_FpLong);

typedef void (*PR_Draw_ForeColorFunc)(const A_Color*);

typedef void (*PR_Draw_BackColorFunc)(const A_Color*);

typedef void (*PR_Draw_FrameRectFunc)(const A_FloatRect*);

typedef void (*PR_Draw_PaintRectFunc)(const A_FloatRect*);

typedef void (*PR_Draw_FrameOvalFunc)(const A_FloatRect*);

typedef void (*PR_Draw_PaintOvalFunc)(const A_FloatRect*);

typedef void (*PR_Draw_InvertRectFunc)(const A_FloatRect*);

typedef void (*PR_Draw_SetClipFunc)(const A_FloatRect*, A_Boolean);

typedef void (*PR_Draw_PenNormal)();

typedef void (*PR_Draw_PenSize)(A_FpLong, A_FpLong);

typedef void (*PR_Draw_PenPat)(A_u_char);

typedef void (*PR_Draw_Invert)(A_Boolean);

typedef void (*PR_CacheIconFunc)(PF_EffectWorldPtr);

typedef void (*PR_DrawCachedIconFunc)(A_long, A_long);

typedef void (*PR_DrawStringFunc)(const A_UTF16Char*, PF_FontStyleSheet, const A_Color*,
                                  const A_Color*, const A_FloatPoint*, const A_FloatPoint*);

typedef void (*PR_StrokePolyFunc)(A_long, A_FloatPoint*);

typedef void (*PR_PaintPolyFunc)(A_long, A_FloatPoint*);

// 160 bytes, alignment 4.
#pragma pack(push, 4)
typedef struct PR_InteractiveDrawProcs {
    PR_Draw_MoveToFunc move_to_func;
    PR_Draw_LineToFunc line_to_func;
    PR_Draw_LineRelFunc line_rel_func;
    PR_Draw_ForeColorFunc fore_color_func;
    PR_Draw_BackColorFunc back_color_func;
    PR_Draw_FrameRectFunc frame_rect_func;
    PR_Draw_PaintRectFunc paint_rect_func;
    PR_Draw_FrameOvalFunc frame_oval_func;
    PR_Draw_PaintOvalFunc paint_oval_func;
    PR_Draw_InvertRectFunc invert_rect_func;
    PR_Draw_SetClipFunc set_clip_func;
    PR_Draw_PenNormal pen_normal_func;
    PR_Draw_PenSize pen_size_func;
    PR_Draw_PenPat pen_pat_func;
    PR_Draw_Invert invert_func;
    PR_CacheIconFunc cache_icon_func;
    PR_DrawCachedIconFunc draw_cached_icon_func;
    PR_DrawStringFunc draw_string_func;
    PR_StrokePolyFunc stroke_poly_func;
    PR_PaintPolyFunc paint_poly_func;
} PR_InteractiveDrawProcs;
#pragma pack(pop)

typedef struct _AEGP_RenderOptions** AEGP_RenderOptionsH;

typedef struct _AEGP_FrameReceipt** AEGP_FrameReceiptH;

typedef A_char AEGP_ChannelOrder;

typedef A_char AEGP_ItemQuality;

typedef A_long AEGP_RenderItemStatusType;

typedef A_long AEGP_LogType;

typedef A_u_long AEGP_RenderQueueState;

typedef A_Err (*AEGP_RenderSuiteCheckForCancel)(void*, A_Boolean*);

typedef struct _AEGP_CancelRefcon* AEGP_CancelRefcon;

typedef A_Err (*AEGP_RenderSuiteCheckForCancelv1)(void*, A_Boolean*);

// 4 bytes, alignment 1.
typedef struct AEGP_TimeStamp {
    A_char a[4];
} AEGP_TimeStamp;

typedef struct _AEGP_PlatformWorld** AEGP_PlatformWorldH;

typedef A_u_longlong AEGP_AsyncRequestId;

typedef struct _AEGP_AsyncFrameRequestRefcon* AEGP_AsyncFrameRequestRefcon;

typedef A_Err (*AEGP_AsyncFrameReadyCallback)(AEGP_AsyncRequestId, A_Boolean, A_Err,
                                              AEGP_FrameReceiptH, AEGP_AsyncFrameRequestRefcon);

typedef struct _AEGP_RQM_Refcon* AEGP_RQM_Refcon;

// 24 bytes, alignment 8.
typedef struct AEGP_RQM_BasicData {
    const struct SPBasicSuite* pica_basicP;
    A_long aegp_plug_id;
    AEGP_RQM_Refcon aegp_refconPV;
} AEGP_RQM_BasicData;

typedef A_u_longlong AEGP_RQM_SessionId;

typedef A_u_longlong AEGP_RQM_ItemId;

typedef A_u_longlong AEGP_RQM_FrameId;

enum AEGP_RQM_FinishedStatus {
    AEGP_RQM_FinishedStatus_ABORTED = 2,
    AEGP_RQM_FinishedStatus_ERRED = 3,
    AEGP_RQM_FinishedStatus_SUCCEEDED = 1,
    AEGP_RQM_FinishedStatus_UNKNOWN = 0,
};
typedef enum AEGP_RQM_FinishedStatus AEGP_RQM_FinishedStatus;

// 48 bytes, alignment 8.
typedef struct AEGP_RQM_FunctionBlock1 {
    A_Err (*AEGP_RQM_RenderJobStarted)(AEGP_RQM_BasicData*, AEGP_RQM_SessionId);
    A_Err (*AEGP_RQM_RenderJobEnded)(AEGP_RQM_BasicData*, AEGP_RQM_SessionId);
    A_Err (*AEGP_RQM_RenderJobItemStarted)(AEGP_RQM_BasicData*, AEGP_RQM_SessionId,
                                           AEGP_RQM_ItemId);
    A_Err (*AEGP_RQM_RenderJobItemUpdated)(AEGP_RQM_BasicData*, AEGP_RQM_SessionId, AEGP_RQM_ItemId,
                                           AEGP_RQM_FrameId);
    A_Err (*AEGP_RQM_RenderJobItemEnded)(AEGP_RQM_BasicData*, AEGP_RQM_SessionId, AEGP_RQM_ItemId,
                                         AEGP_RQM_FinishedStatus);
    A_Err (*AEGP_RQM_RenderJobItemReportLog)(AEGP_RQM_BasicData*, AEGP_RQM_SessionId,
                                             AEGP_RQM_ItemId, A_Boolean, AEGP_MemHandle);
} AEGP_RQM_FunctionBlock1;

typedef struct _AEGP_TextOutlines** AEGP_TextOutlinesH;

typedef A_long PT_Index;

typedef A_u_long AEGP_GetPathTypes;

// "AEGP Artisan Util Suite" version 1: 6 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_GetGlobalContextFromInstanceContext)(const PR_InstanceContextH,
                                                      PR_GlobalContextH*);
    A_Err (*AEGP_GetInstanceContextFromRenderContext)(const PR_RenderContextH,
                                                      PR_InstanceContextH*);
    A_Err (*AEGP_GetInstanceContextFromQueryContext)(const PR_QueryContextH, PR_InstanceContextH*);
    A_Err (*AEGP_GetGlobalData)(const PR_GlobalContextH, PR_GlobalDataH*);
    A_Err (*AEGP_GetInstanceData)(const PR_InstanceContextH, PR_InstanceDataH*);
    A_Err (*AEGP_GetRenderData)(const PR_RenderContextH, PR_RenderDataH*);
} AEGP_ArtisanUtilSuite1;

// "AEGP Camera Suite" version 2: 5 slots, frozen in AE 5.5.
typedef struct {
    A_Err (*AEGP_GetCamera)(PR_RenderContextH, const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_GetCameraType)(AEGP_LayerH, AEGP_CameraType*);
    A_Err (*AEGP_GetDefaultCameraDistanceToImagePlane)(AEGP_CompH, A_FpLong*);
    A_Err (*AEGP_GetCameraFilmSize)(AEGP_LayerH, AEGP_FilmSizeUnits*, A_FpLong*);
    A_Err (*AEGP_SetCameraFilmSize)(AEGP_LayerH, AEGP_FilmSizeUnits, A_FpLong*);
} AEGP_CameraSuite2;

// "AEGP Canvas Suite" version 14: 49 slots, frozen in AE 12.0.
typedef struct {
    A_Err (*AEGP_GetCompToRender)(PR_RenderContextH, AEGP_CompH*);
    A_Err (*AEGP_GetNumLayersToRender)(const PR_RenderContextH, A_long*);
    A_Err (*AEGP_GetNthLayerContextToRender)(const PR_RenderContextH, A_long,
                                             AEGP_RenderLayerContextH*);
    A_Err (*AEGP_GetLayerFromLayerContext)(const PR_RenderContextH, AEGP_RenderLayerContextH,
                                           AEGP_LayerH*);
    A_Err (*AEGP_GetLayerAndSubLayerFromLayerContext)(const PR_RenderContextH,
                                                      AEGP_RenderLayerContextH, AEGP_LayerH*,
                                                      AEGP_SubLayerIndex*);
    A_Err (*AEGP_GetTopLayerFromLayerContext)(const PR_RenderContextH, AEGP_RenderLayerContextH,
                                              AEGP_LayerH*);
    A_Err (*AEGP_GetCompRenderTime)(PR_RenderContextH, A_Time*, A_Time*);
    A_Err (*AEGP_GetCompDestinationBuffer)(PR_RenderContextH, AEGP_CompH, AEGP_WorldH*);
    A_Err (*AEGP_GetROI)(PR_RenderContextH, A_LegacyRect*);
    A_Err (*AEGP_RenderTexture)(PR_RenderContextH, AEGP_RenderLayerContextH, AEGP_RenderHints,
                                A_FloatPoint*, A_FloatRect*, A_Matrix3*, AEGP_WorldH*);
    A_Err (*AEGP_DisposeTexture)(PR_RenderContextH, AEGP_RenderLayerContextH, AEGP_WorldH);
    A_Err (*AEGP_GetFieldRender)(PR_RenderContextH, PF_Field*);
    A_Err (*AEGP_ReportArtisanProgress)(PR_RenderContextH, A_long, A_long);
    A_Err (*AEGP_GetRenderDownsampleFactor)(PR_RenderContextH, AEGP_DownsampleFactor*);
    A_Err (*AEGP_SetRenderDownsampleFactor)(PR_RenderContextH, AEGP_DownsampleFactor*);
    A_Err (*AEGP_IsBlankCanvas)(PR_RenderContextH, A_Boolean*);
    A_Err (*AEGP_GetRenderLayerToWorldXform)(PR_RenderContextH, AEGP_RenderLayerContextH,
                                             const A_Time*, A_Matrix4*);
    A_Err (*AEGP_GetRenderLayerBounds)(PR_RenderContextH, AEGP_RenderLayerContextH, const A_Time*,
                                       A_LegacyRect*);
    A_Err (*AEGP_GetRenderOpacity)(PR_RenderContextH, AEGP_RenderLayerContextH, const A_Time*,
                                   A_FpLong*);
    A_Err (*AEGP_IsRenderLayerActive)(PR_RenderContextH, AEGP_RenderLayerContextH, const A_Time*,
                                      A_Boolean*);
    A_Err (*AEGP_SetArtisanLayerProgress)(PR_RenderContextH, A_long, A_long);
    A_Err (*AEGP_RenderLayerPlus)(PR_RenderContextH, AEGP_LayerH, AEGP_RenderLayerContextH,
                                  AEGP_RenderHints, AEGP_WorldH*);
    A_Err (*AEGP_GetTrackMatteContext)(PR_RenderContextH, AEGP_RenderLayerContextH,
                                       AEGP_RenderLayerContextH*);
    A_Err (*AEGP_RenderTextureWithReceipt)(PR_RenderContextH, AEGP_RenderLayerContextH,
                                           AEGP_RenderHints, AEGP_NumEffectsToRenderType,
                                           A_FloatPoint*, A_FloatRect*, A_Matrix3*,
                                           AEGP_RenderReceiptH*, AEGP_WorldH*);
    A_Err (*AEGP_GetNumberOfSoftwareEffects)(PR_RenderContextH, AEGP_RenderLayerContextH, A_short*);
    A_Err (*AEGP_RenderLayerPlusWithReceipt)(PR_RenderContextH, AEGP_LayerH,
                                             AEGP_RenderLayerContextH, AEGP_RenderHints,
                                             AEGP_RenderReceiptH*, AEGP_WorldH*);
    A_Err (*AEGP_DisposeRenderReceipt)(AEGP_RenderReceiptH);
    A_Err (*AEGP_CheckRenderReceipt)(PR_RenderContextH, AEGP_RenderLayerContextH,
                                     AEGP_RenderReceiptH, A_Boolean, AEGP_NumEffectsToRenderType,
                                     AEGP_RenderReceiptStatus*);
    A_Err (*AEGP_GenerateRenderReceipt)(PR_RenderContextH, AEGP_RenderLayerContextH,
                                        AEGP_NumEffectsToRenderType, AEGP_RenderReceiptH*);
    A_Err (*AEGP_GetNumBinsToRender)(const PR_RenderContextH, A_long*);
    A_Err (*AEGP_SetNthBin)(const PR_RenderContextH, A_long);
    A_Err (*AEGP_GetBinType)(const PR_RenderContextH, AEGP_BinType*);
    A_Err (*AEGP_GetRenderLayerToWorldXform2D3D)(PR_RenderContextH, AEGP_RenderLayerContextH,
                                                 const A_Time*, A_Boolean, A_Matrix4*);
    A_Err (*AEGP_GetPlatformWindowRef)(const PR_RenderContextH, AEGP_PlatformWindowRef*);
    A_Err (*AEGP_GetViewportScale)(const PR_RenderContextH, A_FpLong*, A_FpLong*);
    A_Err (*AEGP_GetViewportOrigin)(const PR_RenderContextH, A_long*, A_long*);
    A_Err (*AEGP_GetViewportRect)(const PR_RenderContextH, A_LegacyRect*);
    A_Err (*AEGP_GetFallowColor)(const PR_RenderContextH, PF_Pixel8*);
    A_Err (*AEGP_GetInteractiveBuffer)(const PR_RenderContextH, AEGP_WorldH*);
    A_Err (*AEGP_GetInteractiveCheckerboard)(const PR_RenderContextH, A_Boolean*);
    A_Err (*AEGP_GetInteractiveCheckerboardColors)(const PR_RenderContextH, PF_Pixel*, PF_Pixel*);
    A_Err (*AEGP_GetInteractiveCheckerboardSize)(const PR_RenderContextH, A_u_long*, A_u_long*);
    A_Err (*AEGP_GetInteractiveCachedBuffer)(const PR_RenderContextH, AEGP_WorldH*);
    A_Err (*AEGP_ArtisanMustRenderAsLayer)(const PR_RenderContextH, AEGP_RenderLayerContextH,
                                           A_Boolean*);
    A_Err (*AEGP_GetInteractiveDisplayChannel)(const PR_RenderContextH, AEGP_DisplayChannelType*);
    A_Err (*AEGP_GetInteractiveExposure)(const PR_RenderContextH, A_FpLong*);
    A_Err (*AEGP_GetColorTransform)(const PR_RenderContextH, A_Boolean*, A_u_long*, void*);
    A_Err (*AEGP_GetCompShutterTime)(PR_RenderContextH, A_Time*, A_Time*);
    A_Err (*AEGP_MapCompToLayerTime)(PR_RenderContextH, AEGP_RenderLayerContextH, const A_Time*,
                                     A_Time*);
} AEGP_CanvasSuite8;

// "AEGP Collection Suite" version 2: 6 slots, frozen in AE 6.5.
typedef struct {
    A_Err (*AEGP_NewCollection)(AEGP_PluginID, AEGP_Collection2H*);
    A_Err (*AEGP_DisposeCollection)(AEGP_Collection2H);
    A_Err (*AEGP_GetCollectionNumItems)(AEGP_Collection2H, A_u_long*);
    A_Err (*AEGP_GetCollectionItemByIndex)(AEGP_Collection2H, A_u_long, AEGP_CollectionItemV2*);
    A_Err (*AEGP_CollectionPushBack)(AEGP_Collection2H, const AEGP_CollectionItemV2*);
    A_Err (*AEGP_CollectionErase)(AEGP_Collection2H, A_u_long, A_u_long);
} AEGP_CollectionSuite2;

// "AEGP Command Suite" version 1: 8 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_GetUniqueCommand)(AEGP_Command*);
    A_Err (*AEGP_InsertMenuCommand)(AEGP_Command, const A_char*, AEGP_MenuID, A_long);
    A_Err (*AEGP_RemoveMenuCommand)(AEGP_Command);
    A_Err (*AEGP_SetMenuCommandName)(AEGP_Command, const A_char*);
    A_Err (*AEGP_EnableCommand)(AEGP_Command);
    A_Err (*AEGP_DisableCommand)(AEGP_Command);
    A_Err (*AEGP_CheckMarkMenuCommand)(AEGP_Command, A_Boolean);
    A_Err (*AEGP_DoCommand)(AEGP_Command);
} AEGP_CommandSuite1;

// "AEGP Comp Suite" version 25: 44 slots, frozen in AE 14.2.
typedef struct {
    A_Err (*AEGP_GetCompFromItem)(AEGP_ItemH, AEGP_CompH*);
    A_Err (*AEGP_GetItemFromComp)(AEGP_CompH, AEGP_ItemH*);
    A_Err (*AEGP_GetCompDownsampleFactor)(AEGP_CompH, AEGP_DownsampleFactor*);
    A_Err (*AEGP_SetCompDownsampleFactor)(AEGP_CompH, const AEGP_DownsampleFactor*);
    A_Err (*AEGP_GetCompBGColor)(AEGP_CompH, AEGP_ColorVal*);
    A_Err (*AEGP_SetCompBGColor)(AEGP_CompH, const AEGP_ColorVal*);
    A_Err (*AEGP_GetCompFlags)(AEGP_CompH, AEGP_CompFlags*);
    A_Err (*AEGP_GetShowLayerNameOrSourceName)(AEGP_CompH, A_Boolean*);
    A_Err (*AEGP_SetShowLayerNameOrSourceName)(AEGP_CompH, A_Boolean);
    A_Err (*AEGP_GetShowBlendModes)(AEGP_CompH, A_Boolean*);
    A_Err (*AEGP_SetShowBlendModes)(AEGP_CompH, A_Boolean);
    A_Err (*AEGP_GetCompFramerate)(AEGP_CompH, A_FpLong*);
    A_Err (*AEGP_SetCompFrameRate)(AEGP_CompH, const A_FpLong*);
    A_Err (*AEGP_GetCompShutterAnglePhase)(AEGP_CompH, A_Ratio*, A_Ratio*);
    A_Err (*AEGP_GetCompShutterFrameRange)(AEGP_CompH, const A_Time*, A_Time*, A_Time*);
    A_Err (*AEGP_GetCompSuggestedMotionBlurSamples)(AEGP_CompH, A_long*);
    A_Err (*AEGP_SetCompSuggestedMotionBlurSamples)(AEGP_CompH, A_long);
    A_Err (*AEGP_GetCompMotionBlurAdaptiveSampleLimit)(AEGP_CompH, A_long*);
    A_Err (*AEGP_SetCompMotionBlurAdaptiveSampleLimit)(AEGP_CompH, A_long);
    A_Err (*AEGP_GetCompWorkAreaStart)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_GetCompWorkAreaDuration)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_SetCompWorkAreaStartAndDuration)(AEGP_CompH, const A_Time*, const A_Time*);
    A_Err (*AEGP_CreateSolidInComp)(const A_UTF16Char*, A_long, A_long, const AEGP_ColorVal*,
                                    AEGP_CompH, const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_CreateCameraInComp)(const A_UTF16Char*, A_FloatPoint, AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_CreateLightInComp)(const A_UTF16Char*, A_FloatPoint, AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_CreateComp)(AEGP_ItemH, const A_UTF16Char*, A_long, A_long, const A_Ratio*,
                             const A_Time*, const A_Ratio*, AEGP_CompH*);
    A_Err (*AEGP_GetNewCollectionFromCompSelection)(AEGP_PluginID, AEGP_CompH, AEGP_Collection2H*);
    A_Err (*AEGP_SetSelection)(AEGP_CompH, AEGP_Collection2H);
    A_Err (*AEGP_GetCompDisplayStartTime)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_SetCompDisplayStartTime)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_SetCompDuration)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_CreateNullInComp)(const A_UTF16Char*, AEGP_CompH, const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_SetCompPixelAspectRatio)(AEGP_CompH, const A_Ratio*);
    A_Err (*AEGP_CreateTextLayerInComp)(AEGP_CompH, A_Boolean, AEGP_LayerH*);
    A_Err (*AEGP_CreateBoxTextLayerInComp)(AEGP_CompH, A_Boolean, A_FloatPoint, AEGP_LayerH*);
    A_Err (*AEGP_SetCompDimensions)(AEGP_CompH, A_long, A_long);
    A_Err (*AEGP_DuplicateComp)(AEGP_CompH, AEGP_CompH*);
    A_Err (*AEGP_GetCompFrameDuration)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_GetMostRecentlyUsedComp)(AEGP_CompH*);
    A_Err (*AEGP_CreateVectorLayerInComp)(AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_GetNewCompMarkerStream)(AEGP_PluginID, AEGP_CompH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetCompDisplayDropFrame)(AEGP_CompH, A_Boolean*);
    A_Err (*AEGP_SetCompDisplayDropFrame)(AEGP_CompH, A_Boolean);
    A_Err (*AEGP_ReorderCompSelection)(AEGP_CompH, A_long);
} AEGP_CompSuite11;

// "AEGP Composite Suite" version 4: 6 slots, frozen in AE 10.0.
typedef struct {
    A_Err (*AEGP_ClearAlphaExceptRect)(A_Rect*, PF_EffectWorld*);
    A_Err (*AEGP_PrepTrackMatte)(A_long, A_Boolean, const PF_Pixel*, PF_MaskFlags, PF_Pixel*);
    A_Err (*AEGP_TransferRect)(PF_Quality, PF_ModeFlags, PF_Field, const A_Rect*,
                               const PF_EffectWorld*, const PF_CompositeMode*,
                               PF_EffectBlendingTables, const PF_MaskWorld*, A_long, A_long,
                               PF_EffectWorld*);
    A_Err (*AEGP_CopyBits_LQ)(PF_EffectWorld*, A_Rect*, A_Rect*, PF_EffectWorld*);
    A_Err (*AEGP_CopyBits_HQ_Straight)(PF_EffectWorld*, A_Rect*, A_Rect*, PF_EffectWorld*);
    A_Err (*AEGP_CopyBits_HQ_Premul)(PF_EffectWorld*, A_Rect*, A_Rect*, PF_EffectWorld*);
} AEGP_CompositeSuite2;

// "AEGP Dynamic Stream Suite" version 5: 26 slots, frozen in AE 9.0.
typedef struct {
    A_Err (*AEGP_GetNewStreamRefForLayer)(AEGP_PluginID, AEGP_LayerH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetNewStreamRefForMask)(AEGP_PluginID, AEGP_MaskRefH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetStreamDepth)(AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_GetStreamGroupingType)(AEGP_StreamRefH, AEGP_StreamGroupingType*);
    A_Err (*AEGP_GetNumStreamsInGroup)(AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_GetDynamicStreamFlags)(AEGP_StreamRefH, AEGP_DynStreamFlags*);
    A_Err (*AEGP_SetDynamicStreamFlag)(AEGP_StreamRefH, AEGP_DynStreamFlags, A_Boolean, A_Boolean);
    A_Err (*AEGP_GetNewStreamRefByIndex)(AEGP_PluginID, AEGP_StreamRefH, A_long, AEGP_StreamRefH*);
    A_Err (*AEGP_GetNewStreamRefByMatchname)(AEGP_PluginID, AEGP_StreamRefH, const A_char*,
                                             AEGP_StreamRefH*);
    A_Err (*AEGP_DeleteStream)(AEGP_StreamRefH);
    A_Err (*AEGP_ReorderStream)(AEGP_StreamRefH, A_long);
    A_Err (*AEGP_DuplicateStream)(AEGP_PluginID, AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_SetStreamName)(AEGP_StreamRefH, const A_UTF16Char*);
    A_Err (*AEGP_CanAddStream)(AEGP_StreamRefH, const A_char*, A_Boolean*);
    A_Err (*AEGP_AddStream)(AEGP_PluginID, AEGP_StreamRefH, const A_char*, AEGP_StreamRefH*);
    A_Err (*AEGP_GetMatchName)(AEGP_StreamRefH, A_char*);
    A_Err (*AEGP_GetNewParentStreamRef)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetStreamIsModified)(AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_GetStreamIndexInParent)(AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_IsSeparationLeader)(AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_AreDimensionsSeparated)(AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_SetDimensionsSeparated)(AEGP_StreamRefH, A_Boolean);
    A_Err (*AEGP_GetSeparationFollower)(AEGP_StreamRefH, A_short, AEGP_StreamRefH*);
    A_Err (*AEGP_IsSeparationFollower)(AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_GetSeparationLeader)(AEGP_StreamRefH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetSeparationDimension)(AEGP_StreamRefH, A_short*);
} AEGP_DynamicStreamSuite4;

// "AEGP Effect Suite" version 4: 22 slots, frozen in AE 13.0.
typedef struct {
    A_Err (*AEGP_GetLayerNumEffects)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerEffectByIndex)(AEGP_PluginID, AEGP_LayerH, AEGP_EffectIndex,
                                        AEGP_EffectRefH*);
    A_Err (*AEGP_GetInstalledKeyFromLayerEffect)(AEGP_EffectRefH, AEGP_InstalledEffectKey*);
    A_Err (*AEGP_GetEffectParamUnionByIndex)(AEGP_PluginID, AEGP_EffectRefH, PF_ParamIndex,
                                             PF_ParamType*, PF_ParamDefUnion*);
    A_Err (*AEGP_GetEffectFlags)(AEGP_EffectRefH, AEGP_EffectFlags*);
    A_Err (*AEGP_SetEffectFlags)(AEGP_EffectRefH, AEGP_EffectFlags, AEGP_EffectFlags);
    A_Err (*AEGP_ReorderEffect)(AEGP_EffectRefH, A_long);
    A_Err (*AEGP_EffectCallGeneric)(AEGP_PluginID, AEGP_EffectRefH, const A_Time*, PF_Cmd, void*);
    A_Err (*AEGP_DisposeEffect)(AEGP_EffectRefH);
    A_Err (*AEGP_ApplyEffect)(AEGP_PluginID, AEGP_LayerH, AEGP_InstalledEffectKey,
                              AEGP_EffectRefH*);
    A_Err (*AEGP_DeleteLayerEffect)(AEGP_EffectRefH);
    A_Err (*AEGP_GetNumInstalledEffects)(A_long*);
    A_Err (*AEGP_GetNextInstalledEffect)(AEGP_InstalledEffectKey, AEGP_InstalledEffectKey*);
    A_Err (*AEGP_GetEffectName)(AEGP_InstalledEffectKey, A_char*);
    A_Err (*AEGP_GetEffectMatchName)(AEGP_InstalledEffectKey, A_char*);
    A_Err (*AEGP_GetEffectCategory)(AEGP_InstalledEffectKey, A_char*);
    A_Err (*AEGP_DuplicateEffect)(AEGP_EffectRefH, AEGP_EffectRefH*);
    A_Err (*AEGP_NumEffectMask)(AEGP_EffectRefH, A_u_long*);
    A_Err (*AEGP_GetEffectMaskID)(AEGP_EffectRefH, A_u_long, AEGP_MaskIDVal*);
    A_Err (*AEGP_AddEffectMask)(AEGP_EffectRefH, AEGP_MaskIDVal, AEGP_StreamRefH*);
    A_Err (*AEGP_RemoveEffectMask)(AEGP_EffectRefH, AEGP_MaskIDVal);
    A_Err (*AEGP_SetEffectMask)(AEGP_EffectRefH, A_u_long, AEGP_MaskIDVal, AEGP_StreamRefH*);
} AEGP_EffectSuite4;

// "AEGP File Import Manager Suite" version 4: 5 slots, frozen in AE 17.0.
typedef struct {
    A_Err (*AEGP_RegisterImportFlavor)(const A_char*, AE_FIM_ImportFlavorRef*);
    A_Err (*AEGP_RegisterImportFlavorFileTypes)(AE_FIM_ImportFlavorRef, A_long,
                                                const AEIO_FileKind*, A_long, const AEIO_FileKind*);
    A_Err (*AEGP_RegisterImportFlavorImportCallbacks)(AE_FIM_ImportFlavorRef, AE_FIM_ImportFlags,
                                                      const AE_FIM_ImportCallbacks*);
    A_Err (*AEGP_SetImportedItem)(AE_FIM_ImportOptions, AEGP_ItemH);
    A_Err (*AEGP_FileSequenceImportOptionsFromFIMImportOptions)(const AE_FIM_ImportOptions,
                                                                AEGP_FileSequenceImportOptions*);
} AEGP_FIMSuite4;

// "AEGP IO In Suite" version 6: 37 slots, frozen in AE 12.
typedef struct {
    A_Err (*AEGP_GetInSpecOptionsHandle)(AEIO_InSpecH, void**);
    A_Err (*AEGP_SetInSpecOptionsHandle)(AEIO_InSpecH, void*, void**);
    A_Err (*AEGP_GetInSpecFilePath)(AEIO_InSpecH, AEGP_MemHandle*);
    A_Err (*AEGP_GetInSpecNativeFPS)(AEIO_InSpecH, A_Fixed*);
    A_Err (*AEGP_SetInSpecNativeFPS)(AEIO_InSpecH, A_Fixed);
    A_Err (*AEGP_GetInSpecDepth)(AEIO_InSpecH, A_short*);
    A_Err (*AEGP_SetInSpecDepth)(AEIO_InSpecH, A_short);
    A_Err (*AEGP_GetInSpecSize)(AEIO_InSpecH, AEIO_FileSize*);
    A_Err (*AEGP_SetInSpecSize)(AEIO_InSpecH, AEIO_FileSize);
    A_Err (*AEGP_GetInSpecInterlaceLabel)(AEIO_InSpecH, FIEL_Label*);
    A_Err (*AEGP_SetInSpecInterlaceLabel)(AEIO_InSpecH, const FIEL_Label*);
    A_Err (*AEGP_GetInSpecAlphaLabel)(AEIO_InSpecH, AEIO_AlphaLabel*);
    A_Err (*AEGP_SetInSpecAlphaLabel)(AEIO_InSpecH, const AEIO_AlphaLabel*);
    A_Err (*AEGP_GetInSpecDuration)(AEIO_InSpecH, A_Time*);
    A_Err (*AEGP_SetInSpecDuration)(AEIO_InSpecH, const A_Time*);
    A_Err (*AEGP_GetInSpecDimensions)(AEIO_InSpecH, A_long*, A_long*);
    A_Err (*AEGP_SetInSpecDimensions)(AEIO_InSpecH, A_long, A_long);
    A_Err (*AEGP_InSpecGetRationalDimensions)(AEIO_InSpecH, const AEIO_RationalScale*, A_long*,
                                              A_long*, A_Rect*);
    A_Err (*AEGP_GetInSpecHSF)(AEIO_InSpecH, A_Ratio*);
    A_Err (*AEGP_SetInSpecHSF)(AEIO_InSpecH, const A_Ratio*);
    A_Err (*AEGP_GetInSpecSoundRate)(AEIO_InSpecH, A_FpLong*);
    A_Err (*AEGP_SetInSpecSoundRate)(AEIO_InSpecH, A_FpLong);
    A_Err (*AEGP_GetInSpecSoundEncoding)(AEIO_InSpecH, AEIO_SndEncoding*);
    A_Err (*AEGP_SetInSpecSoundEncoding)(AEIO_InSpecH, AEIO_SndEncoding);
    A_Err (*AEGP_GetInSpecSoundSampleSize)(AEIO_InSpecH, AEIO_SndSampleSize*);
    A_Err (*AEGP_SetInSpecSoundSampleSize)(AEIO_InSpecH, AEIO_SndSampleSize);
    A_Err (*AEGP_GetInSpecSoundChannels)(AEIO_InSpecH, AEIO_SndChannels*);
    A_Err (*AEGP_SetInSpecSoundChannels)(AEIO_InSpecH, AEIO_SndChannels);
    A_Err (*AEGP_AddAuxExtMap)(const A_char*, A_long, A_long);
    A_Err (*AEGP_SetInSpecEmbeddedColorProfile)(AEIO_InSpecH, AEGP_ConstColorProfileP,
                                                const A_UTF16Char*);
    A_Err (*AEGP_SetInSpecAssignedColorProfile)(AEIO_InSpecH, AEGP_ConstColorProfileP);
    A_Err (*AEGP_GetInSpecNativeStartTime)(AEIO_InSpecH, A_Time*);
    A_Err (*AEGP_SetInSpecNativeStartTime)(AEIO_InSpecH, const A_Time*);
    A_Err (*AEGP_ClearInSpecNativeStartTime)(AEIO_InSpecH);
    A_Err (*AEGP_GetInSpecNativeDisplayDropFrame)(AEIO_InSpecH, A_Boolean*);
    A_Err (*AEGP_SetInSpecNativeDisplayDropFrame)(AEIO_InSpecH, A_Boolean);
    A_Err (*AEGP_SetInSpecStillSequenceNativeFPS)(AEIO_InSpecH, A_Fixed);
} AEGP_IOInSuite5;

// "AEGP IO Out Suite" version 8: 35 slots, frozen in AE 17.0.
typedef struct {
    A_Err (*AEGP_GetOutSpecOptionsHandle)(AEIO_OutSpecH, void**);
    A_Err (*AEGP_SetOutSpecOptionsHandle)(AEIO_OutSpecH, void*, void**);
    A_Err (*AEGP_GetOutSpecFilePath)(AEIO_OutSpecH, AEGP_MemHandle*, A_Boolean*);
    A_Err (*AEGP_GetOutSpecFPS)(AEIO_OutSpecH, A_Fixed*);
    A_Err (*AEGP_SetOutSpecNativeFPS)(AEIO_OutSpecH, A_Fixed);
    A_Err (*AEGP_GetOutSpecDepth)(AEIO_OutSpecH, A_short*);
    A_Err (*AEGP_SetOutSpecDepth)(AEIO_OutSpecH, A_short);
    A_Err (*AEGP_GetOutSpecInterlaceLabel)(AEIO_OutSpecH, FIEL_Label*);
    A_Err (*AEGP_SetOutSpecInterlaceLabel)(AEIO_OutSpecH, const FIEL_Label*);
    A_Err (*AEGP_GetOutSpecAlphaLabel)(AEIO_OutSpecH, AEIO_AlphaLabel*);
    A_Err (*AEGP_SetOutSpecAlphaLabel)(AEIO_OutSpecH, const AEIO_AlphaLabel*);
    A_Err (*AEGP_GetOutSpecDuration)(AEIO_OutSpecH, A_Time*);
    A_Err (*AEGP_SetOutSpecDuration)(AEIO_OutSpecH, const A_Time*);
    A_Err (*AEGP_GetOutSpecDimensions)(AEIO_OutSpecH, A_long*, A_long*);
    A_Err (*AEGP_GetOutSpecHSF)(AEIO_OutSpecH, A_Ratio*);
    A_Err (*AEGP_SetOutSpecHSF)(AEIO_OutSpecH, const A_Ratio*);
    A_Err (*AEGP_GetOutSpecSoundRate)(AEIO_OutSpecH, A_FpLong*);
    A_Err (*AEGP_SetOutSpecSoundRate)(AEIO_OutSpecH, A_FpLong);
    A_Err (*AEGP_GetOutSpecSoundEncoding)(AEIO_OutSpecH, AEIO_SndEncoding*);
    A_Err (*AEGP_SetOutSpecSoundEncoding)(AEIO_OutSpecH, AEIO_SndEncoding);
    A_Err (*AEGP_GetOutSpecSoundSampleSize)(AEIO_OutSpecH, AEIO_SndSampleSize*);
    A_Err (*AEGP_SetOutSpecSoundSampleSize)(AEIO_OutSpecH, AEIO_SndSampleSize);
    A_Err (*AEGP_GetOutSpecSoundChannels)(AEIO_OutSpecH, AEIO_SndChannels*);
    A_Err (*AEGP_SetOutSpecSoundChannels)(AEIO_OutSpecH, AEIO_SndChannels);
    A_Err (*AEGP_GetOutSpecIsStill)(AEIO_OutSpecH, A_Boolean*);
    A_Err (*AEGP_GetOutSpecPosterTime)(AEIO_OutSpecH, A_Time*);
    A_Err (*AEGP_GetOutSpecStartFrame)(AEIO_OutSpecH, A_long*);
    A_Err (*AEGP_GetOutSpecPullDown)(AEIO_OutSpecH, AEIO_Pulldown*);
    A_Err (*AEGP_GetOutSpecIsMissing)(AEIO_OutSpecH, A_Boolean*);
    A_Err (*AEGP_GetOutSpecShouldEmbedICCProfile)(AEIO_OutSpecH, A_Boolean*);
    A_Err (*AEGP_GetNewOutSpecColorProfile)(AEGP_PluginID, AEIO_OutSpecH, AEGP_ColorProfileP*);
    A_Err (*AEGP_GetOutSpecOutputModule)(AEIO_OutSpecH, AEGP_RQItemRefH*, AEGP_OutputModuleRefH*);
    A_Err (*AEGP_GetOutSpecStartTime)(AEIO_OutSpecH, A_Time*);
    A_Err (*AEGP_GetOutSpecFrameTime)(AEIO_OutSpecH, A_Time*);
    A_Err (*AEGP_GetOutSpecIsDropFrame)(AEIO_OutSpecH, A_Boolean*);
} AEGP_IOOutSuite5;

// "AEGP Item Suite" version 14: 26 slots, frozen in AE 14.1.
typedef struct {
    A_Err (*AEGP_GetFirstProjItem)(AEGP_ProjectH, AEGP_ItemH*);
    A_Err (*AEGP_GetNextProjItem)(AEGP_ProjectH, AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_GetActiveItem)(AEGP_ItemH*);
    A_Err (*AEGP_IsItemSelected)(AEGP_ItemH, A_Boolean*);
    A_Err (*AEGP_SelectItem)(AEGP_ItemH, A_Boolean, A_Boolean);
    A_Err (*AEGP_GetItemType)(AEGP_ItemH, AEGP_ItemType*);
    A_Err (*AEGP_GetTypeName)(AEGP_ItemType, A_char*);
    A_Err (*AEGP_GetItemName)(AEGP_PluginID, AEGP_ItemH, AEGP_MemHandle*);
    A_Err (*AEGP_SetItemName)(AEGP_ItemH, const A_UTF16Char*);
    A_Err (*AEGP_GetItemID)(AEGP_ItemH, A_long*);
    A_Err (*AEGP_GetItemFlags)(AEGP_ItemH, AEGP_ItemFlags*);
    A_Err (*AEGP_SetItemUseProxy)(AEGP_ItemH, A_Boolean);
    A_Err (*AEGP_GetItemParentFolder)(AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_SetItemParentFolder)(AEGP_ItemH, AEGP_ItemH);
    A_Err (*AEGP_GetItemDuration)(AEGP_ItemH, A_Time*);
    A_Err (*AEGP_GetItemCurrentTime)(AEGP_ItemH, A_Time*);
    A_Err (*AEGP_GetItemDimensions)(AEGP_ItemH, A_long*, A_long*);
    A_Err (*AEGP_GetItemPixelAspectRatio)(AEGP_ItemH, A_Ratio*);
    A_Err (*AEGP_DeleteItem)(AEGP_ItemH);
    A_Err (*AEGP_CreateNewFolder)(const A_UTF16Char*, AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_SetItemCurrentTime)(AEGP_ItemH, const A_Time*);
    A_Err (*AEGP_GetItemComment)(AEGP_ItemH, AEGP_MemHandle*);
    A_Err (*AEGP_SetItemComment)(AEGP_ItemH, const A_UTF16Char*);
    A_Err (*AEGP_GetItemLabel)(AEGP_ItemH, AEGP_LabelID*);
    A_Err (*AEGP_SetItemLabel)(AEGP_ItemH, AEGP_LabelID);
    A_Err (*AEGP_GetItemMRUView)(AEGP_ItemH, AEGP_ItemViewP*);
} AEGP_ItemSuite9;

// "AEGP Item View Suite" version 1: 1 slots, frozen in AE 13.6.
typedef struct {
    A_Err (*AEGP_GetItemViewPlaybackTime)(AEGP_ItemViewP, A_Boolean*, A_Time*);
} AEGP_ItemViewSuite1;

// "AEGP Iterate Suite" version 1: 2 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_GetNumThreads)(A_long*);
    A_Err (*AEGP_IterateGeneric)(A_long, void*, A_Err (*)(void*, A_long, A_long, A_long));
} AEGP_IterateSuite1;

// "AEGP Keyframe Suite" version 4: 20 slots.
typedef struct {
    A_Err (*AEGP_GetStreamNumKFs)(AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_GetKeyframeTime)(AEGP_StreamRefH, AEGP_KeyframeIndex, AEGP_LTimeMode, A_Time*);
    A_Err (*AEGP_InsertKeyframe)(AEGP_StreamRefH, AEGP_LTimeMode, const A_Time*,
                                 AEGP_KeyframeIndex*);
    A_Err (*AEGP_DeleteKeyframe)(AEGP_StreamRefH, AEGP_KeyframeIndex);
    A_Err (*AEGP_GetNewKeyframeValue)(AEGP_PluginID, AEGP_StreamRefH, AEGP_KeyframeIndex,
                                      AEGP_StreamValue2*);
    A_Err (*AEGP_SetKeyframeValue)(AEGP_StreamRefH, AEGP_KeyframeIndex, const AEGP_StreamValue2*);
    A_Err (*AEGP_GetStreamValueDimensionality)(AEGP_StreamRefH, A_short*);
    A_Err (*AEGP_GetStreamTemporalDimensionality)(AEGP_StreamRefH, A_short*);
    A_Err (*AEGP_GetNewKeyframeSpatialTangents)(AEGP_PluginID, AEGP_StreamRefH, AEGP_KeyframeIndex,
                                                AEGP_StreamValue2*, AEGP_StreamValue2*);
    A_Err (*AEGP_SetKeyframeSpatialTangents)(AEGP_StreamRefH, AEGP_KeyframeIndex,
                                             const AEGP_StreamValue2*, const AEGP_StreamValue2*);
    A_Err (*AEGP_GetKeyframeTemporalEase)(AEGP_StreamRefH, AEGP_KeyframeIndex, A_long,
                                          AEGP_KeyframeEase*, AEGP_KeyframeEase*);
    A_Err (*AEGP_SetKeyframeTemporalEase)(AEGP_StreamRefH, AEGP_KeyframeIndex, A_long,
                                          const AEGP_KeyframeEase*, const AEGP_KeyframeEase*);
    A_Err (*AEGP_GetKeyframeFlags)(AEGP_StreamRefH, AEGP_KeyframeIndex, AEGP_KeyframeFlags*);
    A_Err (*AEGP_SetKeyframeFlag)(AEGP_StreamRefH, AEGP_KeyframeIndex, AEGP_KeyframeFlags,
                                  A_Boolean);
    A_Err (*AEGP_GetKeyframeInterpolation)(AEGP_StreamRefH, AEGP_KeyframeIndex,
                                           AEGP_KeyframeInterpolationType*,
                                           AEGP_KeyframeInterpolationType*);
    A_Err (*AEGP_SetKeyframeInterpolation)(AEGP_StreamRefH, AEGP_KeyframeIndex,
                                           AEGP_KeyframeInterpolationType,
                                           AEGP_KeyframeInterpolationType);
    A_Err (*AEGP_StartAddKeyframes)(AEGP_StreamRefH, AEGP_AddKeyframesInfoH*);
    A_Err (*AEGP_AddKeyframes)(AEGP_AddKeyframesInfoH, AEGP_LTimeMode, const A_Time*, A_long*);
    A_Err (*AEGP_SetAddKeyframe)(AEGP_AddKeyframesInfoH, A_long, const AEGP_StreamValue2*);
    A_Err (*AEGP_EndAddKeyframes)(A_Boolean, AEGP_AddKeyframesInfoH);
} AEGP_KeyframeSuite4;

// "AEGP Layer Mask Suite" version 7: 21 slots, frozen in AE 11.
typedef struct {
    A_Err (*AEGP_GetLayerNumMasks)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerMaskByIndex)(AEGP_LayerH, AEGP_MaskIndex, AEGP_MaskRefH*);
    A_Err (*AEGP_DisposeMask)(AEGP_MaskRefH);
    A_Err (*AEGP_GetMaskInvert)(AEGP_MaskRefH, A_Boolean*);
    A_Err (*AEGP_SetMaskInvert)(AEGP_MaskRefH, A_Boolean);
    A_Err (*AEGP_GetMaskMode)(AEGP_MaskRefH, PF_MaskMode*);
    A_Err (*AEGP_SetMaskMode)(AEGP_MaskRefH, PF_MaskMode);
    A_Err (*AEGP_GetMaskMotionBlurState)(AEGP_MaskRefH, AEGP_MaskMBlur*);
    A_Err (*AEGP_SetMaskMotionBlurState)(AEGP_MaskRefH, AEGP_MaskMBlur);
    A_Err (*AEGP_GetMaskFeatherFalloff)(AEGP_MaskRefH, AEGP_MaskFeatherFalloff*);
    A_Err (*AEGP_SetMaskFeatherFalloff)(AEGP_MaskRefH, AEGP_MaskFeatherFalloff);
    A_Err (*AEGP_GetMaskID)(AEGP_MaskRefH, AEGP_MaskIDVal*);
    A_Err (*AEGP_CreateNewMask)(AEGP_LayerH, AEGP_MaskRefH*, A_long*);
    A_Err (*AEGP_DeleteMaskFromLayer)(AEGP_MaskRefH);
    A_Err (*AEGP_GetMaskColor)(AEGP_MaskRefH, AEGP_ColorVal*);
    A_Err (*AEGP_SetMaskColor)(AEGP_MaskRefH, const AEGP_ColorVal*);
    A_Err (*AEGP_GetMaskLockState)(AEGP_MaskRefH, A_Boolean*);
    A_Err (*AEGP_SetMaskLockState)(AEGP_MaskRefH, A_Boolean);
    A_Err (*AEGP_GetMaskIsRotoBezier)(AEGP_MaskRefH, A_Boolean*);
    A_Err (*AEGP_SetMaskIsRotoBezier)(AEGP_MaskRefH, A_Boolean);
    A_Err (*AEGP_DuplicateMask)(AEGP_MaskRefH, AEGP_MaskRefH*);
} AEGP_MaskSuite6;

// "AEGP Layer Render Options Suite" version 2: 15 slots.
typedef struct {
    A_Err (*AEGP_NewFromLayer)(AEGP_PluginID, AEGP_LayerH, AEGP_LayerRenderOptionsH*);
    A_Err (*AEGP_NewFromUpstreamOfEffect)(AEGP_PluginID, AEGP_EffectRefH,
                                          AEGP_LayerRenderOptionsH*);
    A_Err (*AEGP_NewFromDownstreamOfEffect)(AEGP_PluginID, AEGP_EffectRefH,
                                            AEGP_LayerRenderOptionsH*);
    A_Err (*AEGP_Duplicate)(AEGP_PluginID, AEGP_LayerRenderOptionsH, AEGP_LayerRenderOptionsH*);
    A_Err (*AEGP_Dispose)(AEGP_LayerRenderOptionsH);
    A_Err (*AEGP_SetTime)(AEGP_LayerRenderOptionsH, A_Time);
    A_Err (*AEGP_GetTime)(AEGP_LayerRenderOptionsH, A_Time*);
    A_Err (*AEGP_SetTimeStep)(AEGP_LayerRenderOptionsH, A_Time);
    A_Err (*AEGP_GetTimeStep)(AEGP_LayerRenderOptionsH, A_Time*);
    A_Err (*AEGP_SetWorldType)(AEGP_LayerRenderOptionsH, AEGP_WorldType);
    A_Err (*AEGP_GetWorldType)(AEGP_LayerRenderOptionsH, AEGP_WorldType*);
    A_Err (*AEGP_SetDownsampleFactor)(AEGP_LayerRenderOptionsH, A_short, A_short);
    A_Err (*AEGP_GetDownsampleFactor)(AEGP_LayerRenderOptionsH, A_short*, A_short*);
    A_Err (*AEGP_SetMatteMode)(AEGP_LayerRenderOptionsH, AEGP_MatteMode);
    A_Err (*AEGP_GetMatteMode)(AEGP_LayerRenderOptionsH, AEGP_MatteMode*);
} AEGP_LayerRenderOptionsSuite2;

// "AEGP Layer Suite" version 13: 48 slots, frozen in AE 10.0.
typedef struct {
    A_Err (*AEGP_GetCompNumLayers)(AEGP_CompH, A_long*);
    A_Err (*AEGP_GetCompLayerByIndex)(AEGP_CompH, A_long, AEGP_LayerH*);
    A_Err (*AEGP_GetActiveLayer)(AEGP_LayerH*);
    A_Err (*AEGP_GetLayerIndex)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerSourceItem)(AEGP_LayerH, AEGP_ItemH*);
    A_Err (*AEGP_GetLayerSourceItemID)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerParentComp)(AEGP_LayerH, AEGP_CompH*);
    A_Err (*AEGP_GetLayerName)(AEGP_PluginID, AEGP_LayerH, AEGP_MemHandle*, AEGP_MemHandle*);
    A_Err (*AEGP_GetLayerQuality)(AEGP_LayerH, AEGP_LayerQuality*);
    A_Err (*AEGP_SetLayerQuality)(AEGP_LayerH, AEGP_LayerQuality);
    A_Err (*AEGP_GetLayerFlags)(AEGP_LayerH, AEGP_LayerFlags*);
    A_Err (*AEGP_SetLayerFlag)(AEGP_LayerH, AEGP_LayerFlags, A_Boolean);
    A_Err (*AEGP_IsLayerVideoReallyOn)(AEGP_LayerH, A_Boolean*);
    A_Err (*AEGP_IsLayerAudioReallyOn)(AEGP_LayerH, A_Boolean*);
    A_Err (*AEGP_GetLayerCurrentTime)(AEGP_LayerH, AEGP_LTimeMode, A_Time*);
    A_Err (*AEGP_GetLayerInPoint)(AEGP_LayerH, AEGP_LTimeMode, A_Time*);
    A_Err (*AEGP_GetLayerDuration)(AEGP_LayerH, AEGP_LTimeMode, A_Time*);
    A_Err (*AEGP_SetLayerInPointAndDuration)(AEGP_LayerH, AEGP_LTimeMode, const A_Time*,
                                             const A_Time*);
    A_Err (*AEGP_GetLayerOffset)(AEGP_LayerH, A_Time*);
    A_Err (*AEGP_SetLayerOffset)(AEGP_LayerH, const A_Time*);
    A_Err (*AEGP_GetLayerStretch)(AEGP_LayerH, A_Ratio*);
    A_Err (*AEGP_SetLayerStretch)(AEGP_LayerH, const A_Ratio*);
    A_Err (*AEGP_GetLayerTransferMode)(AEGP_LayerH, AEGP_LayerTransferMode*);
    A_Err (*AEGP_SetLayerTransferMode)(AEGP_LayerH, const AEGP_LayerTransferMode*);
    A_Err (*AEGP_IsAddLayerValid)(AEGP_ItemH, AEGP_CompH, A_Boolean*);
    A_Err (*AEGP_AddLayer)(AEGP_ItemH, AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_ReorderLayer)(AEGP_LayerH, A_long);
    A_Err (*AEGP_GetLayerMaskedBounds)(AEGP_LayerH, AEGP_LTimeMode, const A_Time*, A_FloatRect*);
    A_Err (*AEGP_GetLayerObjectType)(AEGP_LayerH, AEGP_ObjectType*);
    A_Err (*AEGP_IsLayer3D)(AEGP_LayerH, A_Boolean*);
    A_Err (*AEGP_IsLayer2D)(AEGP_LayerH, A_Boolean*);
    A_Err (*AEGP_IsVideoActive)(AEGP_LayerH, AEGP_LTimeMode, const A_Time*, A_Boolean*);
    A_Err (*AEGP_IsLayerUsedAsTrackMatte)(AEGP_LayerH, A_Boolean, A_Boolean*);
    A_Err (*AEGP_DoesLayerHaveTrackMatte)(AEGP_LayerH, A_Boolean*);
    A_Err (*AEGP_ConvertCompToLayerTime)(AEGP_LayerH, const A_Time*, A_Time*);
    A_Err (*AEGP_ConvertLayerToCompTime)(AEGP_LayerH, const A_Time*, A_Time*);
    A_Err (*AEGP_GetLayerDancingRandValue)(AEGP_LayerH, const A_Time*, A_long*);
    A_Err (*AEGP_GetLayerID)(AEGP_LayerH, AEGP_LayerIDVal*);
    A_Err (*AEGP_GetLayerToWorldXform)(AEGP_LayerH, const A_Time*, A_Matrix4*);
    A_Err (*AEGP_GetLayerToWorldXformFromView)(AEGP_LayerH, const A_Time*, const A_Time*,
                                               A_Matrix4*);
    A_Err (*AEGP_SetLayerName)(AEGP_LayerH, const A_UTF16Char*);
    A_Err (*AEGP_GetLayerParent)(const AEGP_LayerH, AEGP_LayerH*);
    A_Err (*AEGP_SetLayerParent)(AEGP_LayerH, const AEGP_LayerH);
    A_Err (*AEGP_DeleteLayer)(AEGP_LayerH);
    A_Err (*AEGP_DuplicateLayer)(AEGP_LayerH, AEGP_LayerH*);
    A_Err (*AEGP_GetLayerFromLayerID)(AEGP_CompH, AEGP_LayerIDVal, AEGP_LayerH*);
    A_Err (*AEGP_GetLayerLabel)(AEGP_LayerH, AEGP_LabelID*);
    A_Err (*AEGP_SetLayerLabel)(AEGP_LayerH, AEGP_LabelID);
} AEGP_LayerSuite7;

// "AEGP Layer Suite" version 14: 50 slots, frozen in AE 12.0.
typedef struct {
    A_Err (*AEGP_GetCompNumLayers)(AEGP_CompH, A_long*);
    A_Err (*AEGP_GetCompLayerByIndex)(AEGP_CompH, A_long, AEGP_LayerH*);
    A_Err (*AEGP_GetActiveLayer)(AEGP_LayerH*);
    A_Err (*AEGP_GetLayerIndex)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerSourceItem)(AEGP_LayerH, AEGP_ItemH*);
    A_Err (*AEGP_GetLayerSourceItemID)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerParentComp)(AEGP_LayerH, AEGP_CompH*);
    A_Err (*AEGP_GetLayerName)(AEGP_PluginID, AEGP_LayerH, AEGP_MemHandle*, AEGP_MemHandle*);
    A_Err (*AEGP_GetLayerQuality)(AEGP_LayerH, AEGP_LayerQuality*);
    A_Err (*AEGP_SetLayerQuality)(AEGP_LayerH, AEGP_LayerQuality);
    A_Err (*AEGP_GetLayerFlags)(AEGP_LayerH, AEGP_LayerFlags*);
    A_Err (*AEGP_SetLayerFlag)(AEGP_LayerH, AEGP_LayerFlags, A_Boolean);
    A_Err (*AEGP_IsLayerVideoReallyOn)(AEGP_LayerH, A_Boolean*);
    A_Err (*AEGP_IsLayerAudioReallyOn)(AEGP_LayerH, A_Boolean*);
    A_Err (*AEGP_GetLayerCurrentTime)(AEGP_LayerH, AEGP_LTimeMode, A_Time*);
    A_Err (*AEGP_GetLayerInPoint)(AEGP_LayerH, AEGP_LTimeMode, A_Time*);
    A_Err (*AEGP_GetLayerDuration)(AEGP_LayerH, AEGP_LTimeMode, A_Time*);
    A_Err (*AEGP_SetLayerInPointAndDuration)(AEGP_LayerH, AEGP_LTimeMode, const A_Time*,
                                             const A_Time*);
    A_Err (*AEGP_GetLayerOffset)(AEGP_LayerH, A_Time*);
    A_Err (*AEGP_SetLayerOffset)(AEGP_LayerH, const A_Time*);
    A_Err (*AEGP_GetLayerStretch)(AEGP_LayerH, A_Ratio*);
    A_Err (*AEGP_SetLayerStretch)(AEGP_LayerH, const A_Ratio*);
    A_Err (*AEGP_GetLayerTransferMode)(AEGP_LayerH, AEGP_LayerTransferMode*);
    A_Err (*AEGP_SetLayerTransferMode)(AEGP_LayerH, const AEGP_LayerTransferMode*);
    A_Err (*AEGP_IsAddLayerValid)(AEGP_ItemH, AEGP_CompH, A_Boolean*);
    A_Err (*AEGP_AddLayer)(AEGP_ItemH, AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_ReorderLayer)(AEGP_LayerH, A_long);
    A_Err (*AEGP_GetLayerMaskedBounds)(AEGP_LayerH, AEGP_LTimeMode, const A_Time*, A_FloatRect*);
    A_Err (*AEGP_GetLayerObjectType)(AEGP_LayerH, AEGP_ObjectType*);
    A_Err (*AEGP_IsLayer3D)(AEGP_LayerH, A_Boolean*);
    A_Err (*AEGP_IsLayer2D)(AEGP_LayerH, A_Boolean*);
    A_Err (*AEGP_IsVideoActive)(AEGP_LayerH, AEGP_LTimeMode, const A_Time*, A_Boolean*);
    A_Err (*AEGP_IsLayerUsedAsTrackMatte)(AEGP_LayerH, A_Boolean, A_Boolean*);
    A_Err (*AEGP_DoesLayerHaveTrackMatte)(AEGP_LayerH, A_Boolean*);
    A_Err (*AEGP_ConvertCompToLayerTime)(AEGP_LayerH, const A_Time*, A_Time*);
    A_Err (*AEGP_ConvertLayerToCompTime)(AEGP_LayerH, const A_Time*, A_Time*);
    A_Err (*AEGP_GetLayerDancingRandValue)(AEGP_LayerH, const A_Time*, A_long*);
    A_Err (*AEGP_GetLayerID)(AEGP_LayerH, AEGP_LayerIDVal*);
    A_Err (*AEGP_GetLayerToWorldXform)(AEGP_LayerH, const A_Time*, A_Matrix4*);
    A_Err (*AEGP_GetLayerToWorldXformFromView)(AEGP_LayerH, const A_Time*, const A_Time*,
                                               A_Matrix4*);
    A_Err (*AEGP_SetLayerName)(AEGP_LayerH, const A_UTF16Char*);
    A_Err (*AEGP_GetLayerParent)(const AEGP_LayerH, AEGP_LayerH*);
    A_Err (*AEGP_SetLayerParent)(AEGP_LayerH, const AEGP_LayerH);
    A_Err (*AEGP_DeleteLayer)(AEGP_LayerH);
    A_Err (*AEGP_DuplicateLayer)(AEGP_LayerH, AEGP_LayerH*);
    A_Err (*AEGP_GetLayerFromLayerID)(AEGP_CompH, AEGP_LayerIDVal, AEGP_LayerH*);
    A_Err (*AEGP_GetLayerLabel)(AEGP_LayerH, AEGP_LabelID*);
    A_Err (*AEGP_SetLayerLabel)(AEGP_LayerH, AEGP_LabelID);
    A_Err (*AEGP_GetLayerSamplingQuality)(AEGP_LayerH, AEGP_LayerSamplingQuality*);
    A_Err (*AEGP_SetLayerSamplingQuality)(AEGP_LayerH, AEGP_LayerSamplingQuality);
} AEGP_LayerSuite8;

// "AEGP Marker Suite" version 3: 16 slots, frozen in AE 16.0.
typedef struct {
    A_Err (*AEGP_NewMarker)(AEGP_MarkerValP*);
    A_Err (*AEGP_DisposeMarker)(AEGP_MarkerValP);
    A_Err (*AEGP_DuplicateMarker)(AEGP_MarkerValP, AEGP_MarkerValP*);
    A_Err (*AEGP_SetMarkerFlag)(AEGP_MarkerValP, AEGP_MarkerFlagType, A_Boolean);
    A_Err (*AEGP_GetMarkerFlag)(AEGP_ConstMarkerValP, AEGP_MarkerFlagType, A_Boolean*);
    A_Err (*AEGP_GetMarkerString)(AEGP_PluginID, AEGP_ConstMarkerValP, AEGP_MarkerStringType,
                                  AEGP_MemHandle*);
    A_Err (*AEGP_SetMarkerString)(AEGP_MarkerValP, AEGP_MarkerStringType, const A_u_short*, A_long);
    A_Err (*AEGP_CountCuePointParams)(AEGP_ConstMarkerValP, A_long*);
    A_Err (*AEGP_GetIndCuePointParam)(AEGP_PluginID, AEGP_ConstMarkerValP, A_long, AEGP_MemHandle*,
                                      AEGP_MemHandle*);
    A_Err (*AEGP_SetIndCuePointParam)(AEGP_MarkerValP, A_long, const A_u_short*, A_long,
                                      const A_u_short*, A_long);
    A_Err (*AEGP_InsertCuePointParam)(AEGP_MarkerValP, A_long);
    A_Err (*AEGP_DeleteIndCuePointParam)(AEGP_MarkerValP, A_long);
    A_Err (*AEGP_SetMarkerDuration)(AEGP_MarkerValP, const A_Time*);
    A_Err (*AEGP_GetMarkerDuration)(AEGP_ConstMarkerValP, A_Time*);
    A_Err (*AEGP_SetMarkerLabel)(AEGP_MarkerValP, A_long);
    A_Err (*AEGP_GetMarkerLabel)(AEGP_ConstMarkerValP, A_long*);
} AEGP_MarkerSuite3;

// "AEGP Mask Outline Suite" version 5: 12 slots, frozen in AE 11.
typedef struct {
    A_Err (*AEGP_IsMaskOutlineOpen)(AEGP_MaskOutlineValH, A_Boolean*);
    A_Err (*AEGP_SetMaskOutlineOpen)(AEGP_MaskOutlineValH, A_Boolean);
    A_Err (*AEGP_GetMaskOutlineNumSegments)(AEGP_MaskOutlineValH, A_long*);
    A_Err (*AEGP_GetMaskOutlineVertexInfo)(AEGP_MaskOutlineValH, AEGP_VertexIndex,
                                           AEGP_MaskVertex*);
    A_Err (*AEGP_SetMaskOutlineVertexInfo)(AEGP_MaskOutlineValH, AEGP_VertexIndex,
                                           const AEGP_MaskVertex*);
    A_Err (*AEGP_CreateVertex)(AEGP_MaskOutlineValH, AEGP_VertexIndex);
    A_Err (*AEGP_DeleteVertex)(AEGP_MaskOutlineValH, AEGP_VertexIndex);
    A_Err (*AEGP_GetMaskOutlineNumFeathers)(AEGP_MaskOutlineValH, A_long*);
    A_Err (*AEGP_GetMaskOutlineFeatherInfo)(AEGP_MaskOutlineValH, AEGP_FeatherIndex,
                                            AEGP_MaskFeather*);
    A_Err (*AEGP_SetMaskOutlineFeatherInfo)(AEGP_MaskOutlineValH, AEGP_VertexIndex,
                                            const AEGP_MaskFeather*);
    A_Err (*AEGP_CreateMaskOutlineFeather)(AEGP_MaskOutlineValH, const AEGP_MaskFeather*,
                                           AEGP_FeatherIndex*);
    A_Err (*AEGP_DeleteMaskOutlineFeather)(AEGP_MaskOutlineValH, AEGP_FeatherIndex);
} AEGP_MaskOutlineSuite3;

// "AEGP Math Suite" version 1: 5 slots, frozen in AE 15.0.
typedef struct {
    A_Err (*AEGP_IdentityMatrix4)(A_Matrix4*);
    A_Err (*AEGP_MultiplyMatrix4)(const A_Matrix4*, const A_Matrix4*, A_Matrix4*);
    A_Err (*AEGP_Matrix3ToMatrix4)(const A_Matrix3*, A_Matrix4*);
    A_Err (*AEGP_MultiplyMatrix4by3)(const A_Matrix4*, const A_Matrix3*, A_Matrix4*);
    A_Err (*AEGP_MatrixDecompose4)(const A_Matrix4*, A_FloatPoint3*, A_FloatPoint3*, A_FloatPoint3*,
                                   A_FloatPoint3*);
} AEGP_MathSuite1;

// "AEGP Output Module Suite" version 4: 19 slots, frozen in AE 10.0.
typedef struct {
    A_Err (*AEGP_GetOutputModuleByIndex)(AEGP_RQItemRefH, A_long, AEGP_OutputModuleRefH*);
    A_Err (*AEGP_GetEmbedOptions)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, AEGP_EmbeddingType*);
    A_Err (*AEGP_SetEmbedOptions)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, AEGP_EmbeddingType);
    A_Err (*AEGP_GetPostRenderAction)(AEGP_RQItemRefH, AEGP_OutputModuleRefH,
                                      AEGP_PostRenderAction*);
    A_Err (*AEGP_SetPostRenderAction)(AEGP_RQItemRefH, AEGP_OutputModuleRefH,
                                      AEGP_PostRenderAction);
    A_Err (*AEGP_GetEnabledOutputs)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, AEGP_OutputTypes*);
    A_Err (*AEGP_SetEnabledOutputs)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, AEGP_OutputTypes);
    A_Err (*AEGP_GetOutputChannels)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, AEGP_VideoChannels*);
    A_Err (*AEGP_SetOutputChannels)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, AEGP_VideoChannels);
    A_Err (*AEGP_GetStretchInfo)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, A_Boolean*,
                                 AEGP_StretchQuality*, A_Boolean*);
    A_Err (*AEGP_SetStretchInfo)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, A_Boolean,
                                 AEGP_StretchQuality);
    A_Err (*AEGP_GetCropInfo)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, A_Boolean*, A_Rect*);
    A_Err (*AEGP_SetCropInfo)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, A_Boolean, A_Rect);
    A_Err (*AEGP_GetSoundFormatInfo)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, AEGP_SoundDataFormat*,
                                     A_Boolean*);
    A_Err (*AEGP_SetSoundFormatInfo)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, AEGP_SoundDataFormat,
                                     A_Boolean);
    A_Err (*AEGP_GetOutputFilePath)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, AEGP_MemHandle*);
    A_Err (*AEGP_SetOutputFilePath)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, const A_UTF16Char*);
    A_Err (*AEGP_AddDefaultOutputModule)(AEGP_RQItemRefH, AEGP_OutputModuleRefH*);
    A_Err (*AEGP_GetExtraOutputModuleInfo)(AEGP_RQItemRefH, AEGP_OutputModuleRefH, AEGP_MemHandle*,
                                           AEGP_MemHandle*, A_Boolean*, A_Boolean*);
} AEGP_OutputModuleSuite4;

// "AEGP PF Interface Suite" version 1: 5 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_GetEffectLayer)(PF_ProgPtr, AEGP_LayerH*);
    A_Err (*AEGP_GetNewEffectForEffect)(AEGP_PluginID, PF_ProgPtr, AEGP_EffectRefH*);
    A_Err (*AEGP_ConvertEffectToCompTime)(PF_ProgPtr, A_long, A_u_long, A_Time*);
    A_Err (*AEGP_GetEffectCamera)(PF_ProgPtr, const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_GetEffectCameraMatrix)(PF_ProgPtr, const A_Time*, A_Matrix4*, A_FpLong*, A_short*,
                                        A_short*);
} AEGP_PFInterfaceSuite1;

// "AEGP Persistent Data Suite" version 4: 22 slots, frozen in AE 12.0.
typedef struct {
    A_Err (*AEGP_GetApplicationBlob)(AEGP_PersistentType, AEGP_PersistentBlobH*);
    A_Err (*AEGP_GetNumSections)(AEGP_PersistentBlobH, A_long*);
    A_Err (*AEGP_GetSectionKeyByIndex)(AEGP_PersistentBlobH, A_long, A_long, A_char*);
    A_Err (*AEGP_DoesKeyExist)(AEGP_PersistentBlobH, const A_char*, const A_char*, A_Boolean*);
    A_Err (*AEGP_GetNumKeys)(AEGP_PersistentBlobH, const A_char*, A_long*);
    A_Err (*AEGP_GetValueKeyByIndex)(AEGP_PersistentBlobH, const A_char*, A_long, A_long, A_char*);
    A_Err (*AEGP_GetDataHandle)(AEGP_PluginID, AEGP_PersistentBlobH, const A_char*, const A_char*,
                                AEGP_MemHandle, AEGP_MemHandle*);
    A_Err (*AEGP_GetData)(AEGP_PersistentBlobH, const A_char*, const A_char*, A_u_long, const void*,
                          void*);
    A_Err (*AEGP_GetString)(AEGP_PersistentBlobH, const A_char*, const A_char*, const A_char*,
                            A_u_long, A_char*, A_u_long*);
    A_Err (*AEGP_GetLong)(AEGP_PersistentBlobH, const A_char*, const A_char*, A_long, A_long*);
    A_Err (*AEGP_GetFpLong)(AEGP_PersistentBlobH, const A_char*, const A_char*, A_FpLong,
                            A_FpLong*);
    A_Err (*AEGP_GetTime)(AEGP_PersistentBlobH, const A_char*, const A_char*, const A_Time*,
                          A_Time*);
    A_Err (*AEGP_GetARGB)(AEGP_PersistentBlobH, const A_char*, const A_char*, const PF_PixelFloat*,
                          PF_PixelFloat*);
    A_Err (*AEGP_SetDataHandle)(AEGP_PersistentBlobH, const A_char*, const A_char*,
                                const AEGP_MemHandle);
    A_Err (*AEGP_SetData)(AEGP_PersistentBlobH, const A_char*, const A_char*, A_u_long,
                          const void*);
    A_Err (*AEGP_SetString)(AEGP_PersistentBlobH, const A_char*, const A_char*, const A_char*);
    A_Err (*AEGP_SetLong)(AEGP_PersistentBlobH, const A_char*, const A_char*, A_long);
    A_Err (*AEGP_SetFpLong)(AEGP_PersistentBlobH, const A_char*, const A_char*, A_FpLong);
    A_Err (*AEGP_SetTime)(AEGP_PersistentBlobH, const A_char*, const A_char*, const A_Time*);
    A_Err (*AEGP_SetARGB)(AEGP_PersistentBlobH, const A_char*, const A_char*, const PF_PixelFloat*);
    A_Err (*AEGP_DeleteEntry)(AEGP_PersistentBlobH, const A_char*, const A_char*);
    A_Err (*AEGP_GetPrefsDirectory)(AEGP_MemHandle*);
} AEGP_PersistentDataSuite4;

// "AEGP Proj Suite" version 9: 14 slots, frozen in AE 10.5.
typedef struct {
    A_Err (*AEGP_GetNumProjects)(A_long*);
    A_Err (*AEGP_GetProjectByIndex)(A_long, AEGP_ProjectH*);
    A_Err (*AEGP_GetProjectName)(AEGP_ProjectH, A_char*);
    A_Err (*AEGP_GetProjectPath)(AEGP_ProjectH, AEGP_MemHandle*);
    A_Err (*AEGP_GetProjectRootFolder)(AEGP_ProjectH, AEGP_ItemH*);
    A_Err (*AEGP_SaveProjectToPath)(AEGP_ProjectH, const A_UTF16Char*);
    A_Err (*AEGP_GetProjectTimeDisplay)(AEGP_ProjectH, AEGP_TimeDisplay3*);
    A_Err (*AEGP_SetProjectTimeDisplay)(AEGP_ProjectH, const AEGP_TimeDisplay3*);
    A_Err (*AEGP_ProjectIsDirty)(AEGP_ProjectH, A_Boolean*);
    A_Err (*AEGP_SaveProjectAs)(AEGP_ProjectH, const A_UTF16Char*);
    A_Err (*AEGP_NewProject)(AEGP_ProjectH*);
    A_Err (*AEGP_OpenProjectFromPath)(const A_UTF16Char*, AEGP_ProjectH*);
    A_Err (*AEGP_GetProjectBitDepth)(AEGP_ProjectH, AEGP_ProjBitDepth*);
    A_Err (*AEGP_SetProjectBitDepth)(AEGP_ProjectH, AEGP_ProjBitDepth);
} AEGP_ProjSuite6;

// "AEGP QueryXform Suite" version 4: 18 slots, frozen in AE 6.0.
typedef struct {
    A_Err (*AEGP_QueryXformGetSrcType)(PR_QueryContextH, AEGP_QueryXformType*);
    A_Err (*AEGP_QueryXformGetDstType)(PR_QueryContextH, AEGP_QueryXformType*);
    A_Err (*AEGP_QueryXformGetLayer)(PR_QueryContextH, AEGP_LayerH*);
    A_Err (*AEGP_QueryXformGetComp)(PR_QueryContextH, AEGP_CompH*);
    A_Err (*AEGP_QueryXformGetTransformTime)(PR_QueryContextH, A_Time*);
    A_Err (*AEGP_QueryXformGetViewTime)(PR_QueryContextH, A_Time*);
    A_Err (*AEGP_QueryXformGetCamera)(PR_QueryContextH, AEGP_LayerH*);
    A_Err (*AEGP_QueryXformGetXform)(PR_QueryContextH, A_Matrix4*);
    A_Err (*AEGP_QueryXformSetXform)(PR_QueryContextH, A_Matrix4*);
    A_Err (*AEGP_QueryWindowRef)(PR_QueryContextH, AEGP_PlatformWindowRef*);
    A_Err (*AEGP_QueryWindowClear)(PR_QueryContextH, AEGP_PlatformWindowRef*, A_LegacyRect*);
    A_Err (*AEGP_QueryFrozenProxy)(PR_QueryContextH, A_Boolean*);
    A_Err (*AEGP_QuerySwapBuffer)(PR_QueryContextH, AEGP_PlatformWindowRef*, AEGP_WorldH*);
    A_Err (*AEGP_QueryDrawProcs)(PR_QueryContextH, PR_InteractiveDrawProcs*);
    A_Err (*AEGP_QueryPrepareForLineDrawing)(PR_QueryContextH, AEGP_PlatformWindowRef*,
                                             A_LegacyRect*, A_LPoint*, A_FloatPoint*);
    A_Err (*AEGP_QueryUnprepareForLineDrawing)(PR_QueryContextH, AEGP_PlatformWindowRef*);
    A_Err (*AEGP_QueryGetData)(PR_QueryContextH, A_long, void**);
    A_Err (*AEGP_QuerySetData)(PR_QueryContextH, A_long, void*);
} AEGP_QueryXformSuite2;

// "AEGP Render Asyc Manager Suite" version 1: 2 slots.
typedef struct {
    A_Err (*AEGP_CheckoutOrRender_ItemFrame_AsyncManager)(PF_AsyncManagerP, A_u_long,
                                                          AEGP_RenderOptionsH, AEGP_FrameReceiptH*);
    A_Err (*AEGP_CheckoutOrRender_LayerFrame_AsyncManager)(PF_AsyncManagerP, A_u_long,
                                                           AEGP_LayerRenderOptionsH,
                                                           AEGP_FrameReceiptH*);
} AEGP_RenderAsyncManagerSuite1;

// "AEGP Render Options Suite" version 4: 23 slots, frozen in AE 10.5.
typedef struct {
    A_Err (*AEGP_NewFromItem)(AEGP_PluginID, AEGP_ItemH, AEGP_RenderOptionsH*);
    A_Err (*AEGP_Duplicate)(AEGP_PluginID, AEGP_RenderOptionsH, AEGP_RenderOptionsH*);
    A_Err (*AEGP_Dispose)(AEGP_RenderOptionsH);
    A_Err (*AEGP_SetTime)(AEGP_RenderOptionsH, A_Time);
    A_Err (*AEGP_GetTime)(AEGP_RenderOptionsH, A_Time*);
    A_Err (*AEGP_SetTimeStep)(AEGP_RenderOptionsH, A_Time);
    A_Err (*AEGP_GetTimeStep)(AEGP_RenderOptionsH, A_Time*);
    A_Err (*AEGP_SetFieldRender)(AEGP_RenderOptionsH, PF_Field);
    A_Err (*AEGP_GetFieldRender)(AEGP_RenderOptionsH, PF_Field*);
    A_Err (*AEGP_SetWorldType)(AEGP_RenderOptionsH, AEGP_WorldType);
    A_Err (*AEGP_GetWorldType)(AEGP_RenderOptionsH, AEGP_WorldType*);
    A_Err (*AEGP_SetDownsampleFactor)(AEGP_RenderOptionsH, A_short, A_short);
    A_Err (*AEGP_GetDownsampleFactor)(AEGP_RenderOptionsH, A_short*, A_short*);
    A_Err (*AEGP_SetRegionOfInterest)(AEGP_RenderOptionsH, const A_LRect*);
    A_Err (*AEGP_GetRegionOfInterest)(AEGP_RenderOptionsH, A_LRect*);
    A_Err (*AEGP_SetMatteMode)(AEGP_RenderOptionsH, AEGP_MatteMode);
    A_Err (*AEGP_GetMatteMode)(AEGP_RenderOptionsH, AEGP_MatteMode*);
    A_Err (*AEGP_SetChannelOrder)(AEGP_RenderOptionsH, AEGP_ChannelOrder);
    A_Err (*AEGP_GetChannelOrder)(AEGP_RenderOptionsH, AEGP_ChannelOrder*);
    A_Err (*AEGP_GetRenderGuideLayers)(AEGP_RenderOptionsH, A_Boolean*);
    A_Err (*AEGP_SetRenderGuideLayers)(AEGP_RenderOptionsH, A_Boolean);
    A_Err (*AEGP_GetRenderQuality)(AEGP_RenderOptionsH, AEGP_ItemQuality*);
    A_Err (*AEGP_SetRenderQuality)(AEGP_RenderOptionsH, AEGP_ItemQuality);
} AEGP_RenderOptionsSuite4;

// "AEGP Render Queue Item Suite" version 5: 15 slots, frozen in AE 14.1.
typedef struct {
    A_Err (*AEGP_GetNumRQItems)(A_long*);
    A_Err (*AEGP_GetRQItemByIndex)(A_long, AEGP_RQItemRefH*);
    A_Err (*AEGP_GetNextRQItem)(AEGP_RQItemRefH, AEGP_RQItemRefH*);
    A_Err (*AEGP_GetNumOutputModulesForRQItem)(AEGP_RQItemRefH, A_long*);
    A_Err (*AEGP_GetRenderState)(AEGP_RQItemRefH, AEGP_RenderItemStatusType*);
    A_Err (*AEGP_SetRenderState)(AEGP_RQItemRefH, AEGP_RenderItemStatusType);
    A_Err (*AEGP_GetStartedTime)(AEGP_RQItemRefH, A_Time*);
    A_Err (*AEGP_GetElapsedTime)(AEGP_RQItemRefH, A_Time*);
    A_Err (*AEGP_GetLogType)(AEGP_RQItemRefH, AEGP_LogType*);
    A_Err (*AEGP_SetLogType)(AEGP_RQItemRefH, AEGP_LogType);
    A_Err (*AEGP_RemoveOutputModule)(AEGP_RQItemRefH, AEGP_OutputModuleRefH);
    A_Err (*AEGP_GetComment)(AEGP_RQItemRefH, AEGP_MemHandle*);
    A_Err (*AEGP_SetComment)(AEGP_RQItemRefH, const A_UTF16Char*);
    A_Err (*AEGP_GetCompFromRQItem)(AEGP_RQItemRefH, AEGP_CompH*);
    A_Err (*AEGP_DeleteRQItem)(AEGP_RQItemRefH);
} AEGP_RQItemSuite4;

// "AEGP Render Queue Suite" version 1: 3 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_AddCompToRenderQueue)(AEGP_CompH, const A_char*);
    A_Err (*AEGP_SetRenderQueueState)(AEGP_RenderQueueState);
    A_Err (*AEGP_GetRenderQueueState)(AEGP_RenderQueueState*);
} AEGP_RenderQueueSuite1;

// "AEGP Render Suite" version 8: 14 slots.
typedef struct {
    A_Err (*AEGP_RenderAndCheckoutFrame)(AEGP_RenderOptionsH, AEGP_RenderSuiteCheckForCancel,
                                         AEGP_CancelRefcon, AEGP_FrameReceiptH*);
    A_Err (*AEGP_RenderAndCheckoutLayerFrame)(AEGP_LayerRenderOptionsH,
                                              AEGP_RenderSuiteCheckForCancel, AEGP_CancelRefcon,
                                              AEGP_FrameReceiptH*);
    A_Err (*AEGP_RenderAndCheckoutLayerFrame_Async)(AEGP_LayerRenderOptionsH,
                                                    AEGP_AsyncFrameReadyCallback,
                                                    AEGP_AsyncFrameRequestRefcon,
                                                    AEGP_AsyncRequestId*);
    A_Err (*AEGP_CancelAsyncRequest)(AEGP_AsyncRequestId);
    A_Err (*AEGP_CheckinFrame)(AEGP_FrameReceiptH);
    A_Err (*AEGP_GetReceiptWorld)(AEGP_FrameReceiptH, AEGP_WorldH*);
    A_Err (*AEGP_GetRenderedRegion)(AEGP_FrameReceiptH, A_LRect*);
    A_Err (*AEGP_IsRenderedFrameSufficient)(AEGP_RenderOptionsH, AEGP_RenderOptionsH, A_Boolean*);
    A_Err (*AEGP_RenderNewItemSoundData)(AEGP_ItemH, const A_Time*, const A_Time*,
                                         const AEGP_SoundDataFormat*,
                                         AEGP_RenderSuiteCheckForCancel, AEGP_CancelRefcon,
                                         AEGP_SoundDataH*);
    A_Err (*AEGP_GetCurrentTimestamp)(AEGP_TimeStamp*);
    A_Err (*AEGP_HasItemChangedSinceTimestamp)(AEGP_ItemH, const A_Time*, const A_Time*,
                                               const AEGP_TimeStamp*, A_Boolean*);
    A_Err (*AEGP_IsItemWorthwhileToRender)(AEGP_RenderOptionsH, const AEGP_TimeStamp*, A_Boolean*);
    A_Err (*AEGP_CheckinRenderedFrame)(AEGP_RenderOptionsH, const AEGP_TimeStamp*, A_u_long,
                                       AEGP_PlatformWorldH);
    A_Err (*AEGP_GetReceiptGuid)(AEGP_FrameReceiptH, AEGP_MemHandle*);
} AEGP_RenderSuite5;

// "AEGP RenderQueue Monitor Suite" version 1: 18 slots, frozen in AE 11.0.
typedef struct {
    A_Err (*AEGP_RegisterListener)(AEGP_PluginID, AEGP_RQM_Refcon, const AEGP_RQM_FunctionBlock1*);
    A_Err (*AEGP_DeregisterListener)(AEGP_PluginID, AEGP_RQM_Refcon);
    A_Err (*AEGP_GetProjectName)(AEGP_RQM_SessionId, AEGP_MemHandle*);
    A_Err (*AEGP_GetAppVersion)(AEGP_RQM_SessionId, AEGP_MemHandle*);
    A_Err (*AEGP_GetNumJobItems)(AEGP_RQM_SessionId, A_long*);
    A_Err (*AEGP_GetJobItemID)(AEGP_RQM_SessionId, A_long, AEGP_RQM_ItemId*);
    A_Err (*AEGP_GetNumJobItemRenderSettings)(AEGP_RQM_SessionId, AEGP_RQM_ItemId, A_long*);
    A_Err (*AEGP_GetJobItemRenderSetting)(AEGP_RQM_SessionId, AEGP_RQM_ItemId, A_long,
                                          AEGP_MemHandle*, AEGP_MemHandle*);
    A_Err (*AEGP_GetNumJobItemOutputModules)(AEGP_RQM_SessionId, AEGP_RQM_ItemId, A_long*);
    A_Err (*AEGP_GetNumJobItemOutputModuleSettings)(AEGP_RQM_SessionId, AEGP_RQM_ItemId, A_long,
                                                    A_long*);
    A_Err (*AEGP_GetJobItemOutputModuleSetting)(AEGP_RQM_SessionId, AEGP_RQM_ItemId, A_long, A_long,
                                                AEGP_MemHandle*, AEGP_MemHandle*);
    A_Err (*AEGP_GetNumJobItemOutputModuleWarnings)(AEGP_RQM_SessionId, AEGP_RQM_ItemId, A_long,
                                                    A_long*);
    A_Err (*AEGP_GetJobItemOutputModuleWarning)(AEGP_RQM_SessionId, AEGP_RQM_ItemId, A_long, A_long,
                                                AEGP_MemHandle*);
    A_Err (*AEGP_GetNumJobItemFrameProperties)(AEGP_RQM_SessionId, AEGP_RQM_ItemId,
                                               AEGP_RQM_FrameId, A_long*);
    A_Err (*AEGP_GetJobItemFrameProperty)(AEGP_RQM_SessionId, AEGP_RQM_ItemId, AEGP_RQM_FrameId,
                                          A_long, AEGP_MemHandle*, AEGP_MemHandle*);
    A_Err (*AEGP_GetNumJobItemOutputModuleProperties)(AEGP_RQM_SessionId, AEGP_RQM_ItemId, A_long,
                                                      A_long*);
    A_Err (*AEGP_GetJobItemOutputModuleProperty)(AEGP_RQM_SessionId, AEGP_RQM_ItemId, A_long,
                                                 A_long, AEGP_MemHandle*, AEGP_MemHandle*);
    A_Err (*AEGP_GetJobItemFrameThumbnail)(AEGP_RQM_SessionId, AEGP_RQM_ItemId, AEGP_RQM_FrameId,
                                           A_long*, A_long*, AEGP_MemHandle*);
} AEGP_RenderQueueMonitorSuite1;

// "AEGP Stream Suite" version 10: 22 slots, frozen in AE 15.
typedef struct {
    A_Err (*AEGP_IsStreamLegal)(AEGP_LayerH, AEGP_LayerStream, A_Boolean*);
    A_Err (*AEGP_CanVaryOverTime)(AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_GetValidInterpolations)(AEGP_StreamRefH, AEGP_KeyInterpolationMask*);
    A_Err (*AEGP_GetNewLayerStream)(AEGP_PluginID, AEGP_LayerH, AEGP_LayerStream, AEGP_StreamRefH*);
    A_Err (*AEGP_GetEffectNumParamStreams)(AEGP_EffectRefH, A_long*);
    A_Err (*AEGP_GetNewEffectStreamByIndex)(AEGP_PluginID, AEGP_EffectRefH, PF_ParamIndex,
                                            AEGP_StreamRefH*);
    A_Err (*AEGP_GetNewMaskStream)(AEGP_PluginID, AEGP_MaskRefH, AEGP_MaskStream, AEGP_StreamRefH*);
    A_Err (*AEGP_DisposeStream)(AEGP_StreamRefH);
    A_Err (*AEGP_GetStreamName)(AEGP_PluginID, AEGP_StreamRefH, A_Boolean, AEGP_MemHandle*);
    A_Err (*AEGP_GetStreamUnitsText)(AEGP_StreamRefH, A_Boolean, A_char*);
    A_Err (*AEGP_GetStreamProperties)(AEGP_StreamRefH, AEGP_StreamFlags*, A_FpLong*, A_FpLong*);
    A_Err (*AEGP_IsStreamTimevarying)(AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_GetStreamType)(AEGP_StreamRefH, AEGP_StreamType*);
    A_Err (*AEGP_GetNewStreamValue)(AEGP_PluginID, AEGP_StreamRefH, AEGP_LTimeMode, const A_Time*,
                                    A_Boolean, AEGP_StreamValue2*);
    A_Err (*AEGP_DisposeStreamValue)(AEGP_StreamValue2*);
    A_Err (*AEGP_SetStreamValue)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamValue2*);
    A_Err (*AEGP_GetLayerStreamValue)(AEGP_LayerH, AEGP_LayerStream, AEGP_LTimeMode, const A_Time*,
                                      A_Boolean, AEGP_StreamVal2*, AEGP_StreamType*);
    A_Err (*AEGP_GetExpressionState)(AEGP_PluginID, AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_SetExpressionState)(AEGP_PluginID, AEGP_StreamRefH, A_Boolean);
    A_Err (*AEGP_GetExpression)(AEGP_PluginID, AEGP_StreamRefH, AEGP_MemHandle*);
    A_Err (*AEGP_SetExpression)(AEGP_PluginID, AEGP_StreamRefH, const A_UTF16Char*);
    A_Err (*AEGP_DuplicateStreamRef)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamRefH*);
} AEGP_StreamSuite5;

// "AEGP Text Document Suite" version 1: 2 slots, frozen in AE 6.0.
typedef struct {
    A_Err (*AEGP_GetNewText)(AEGP_PluginID, AEGP_TextDocumentH, AEGP_MemHandle*);
    A_Err (*AEGP_SetText)(AEGP_TextDocumentH, const A_u_short*, A_long);
} AEGP_TextDocumentSuite1;

// "AEGP Text Layer Suite" version 1: 4 slots, frozen in AE 6.0.
typedef struct {
    A_Err (*AEGP_GetNewTextOutlines)(AEGP_LayerH, const A_Time*, AEGP_TextOutlinesH*);
    A_Err (*AEGP_DisposeTextOutlines)(AEGP_TextOutlinesH);
    A_Err (*AEGP_GetNumTextOutlines)(AEGP_TextOutlinesH, A_long*);
    A_Err (*AEGP_GetIndexedTextOutline)(AEGP_TextOutlinesH, A_long, PF_PathOutlinePtr*);
} AEGP_TextLayerSuite1;

// "AEGP Tracker Suite" version 1: 9 slots, frozen in AE 6.0.
typedef struct {
    A_Err (*AEGP_GetNumFeatures)(const PT_TrackingContextPtr, A_long*);
    A_Err (*AEGP_GetFeatureRegionByIndex)(const PT_TrackingContextPtr, PT_Index, A_FloatRect*);
    A_Err (*AEGP_GetSearchRegionByIndex)(const PT_TrackingContextPtr, PT_Index, A_FloatRect*);
    A_Err (*AEGP_GetFeatureWorldByIndex)(const PT_TrackingContextPtr, PT_Index, AEGP_WorldH*);
    A_Err (*AEGP_GetFrameWorld)(const PT_TrackingContextPtr, AEGP_WorldH*);
    A_Err (*AEGP_GetTrackerSourceDimensions)(const PT_TrackingContextPtr, A_long*, A_long*);
    A_Err (*AEGP_SetFeatureRegionByIndex)(const PT_TrackingContextPtr, PT_Index,
                                          const A_FloatRect*);
    A_Err (*AEGP_SetAccuracyByIndex)(const PT_TrackingContextPtr, PT_Index, A_FpLong);
    A_Err (*AEGP_ShouldTrackFeature)(const PT_TrackingContextPtr, PT_Index, A_Boolean*);
} AEGP_TrackerSuite1;

// "AEGP Tracker Utility Suite" version 1: 6 slots, frozen in AE 6.0.
typedef struct {
    A_Err (*AEGP_HasUserCancelled)(const PT_TrackingContextPtr, A_Boolean*);
    A_Err (*AEGP_GetTrackerFromTrackerInstance)(const PT_TrackerInstancePtr, PT_TrackerPtr*);
    A_Err (*AEGP_GetTrackerInstanceFromTrackingContext)(const PT_TrackingContextPtr,
                                                        PT_TrackerInstancePtr*);
    A_Err (*AEGP_GetGlobalData)(const PT_TrackerPtr, AEGP_MemHandle*);
    A_Err (*AEGP_GetInstanceData)(const PT_TrackerInstancePtr, AEGP_MemHandle*);
    A_Err (*AEGP_GetTrackData)(const PT_TrackingContextPtr, AEGP_MemHandle*);
} AEGP_TrackerUtilitySuite1;

// "AEGP Utility Suite" version 13: 33 slots, frozen in AE 12.0.
typedef struct {
    A_Err (*AEGP_ReportInfo)(AEGP_PluginID, const A_char*);
    A_Err (*AEGP_ReportInfoUnicode)(AEGP_PluginID, const A_UTF16Char*);
    A_Err (*AEGP_GetDriverPluginInitFuncVersion)(A_short*, A_short*);
    A_Err (*AEGP_GetDriverImplementationVersion)(A_short*, A_short*);
    A_Err (*AEGP_StartQuietErrors)(AEGP_ErrReportState*);
    A_Err (*AEGP_EndQuietErrors)(A_Boolean, AEGP_ErrReportState*);
    A_Err (*AEGP_GetLastErrorMessage)(A_long, A_char*, A_Err*);
    A_Err (*AEGP_StartUndoGroup)(const A_char*);
    A_Err (*AEGP_EndUndoGroup)();
    A_Err (*AEGP_RegisterWithAEGP)(AEGP_GlobalRefcon, const A_char*, AEGP_PluginID*);
    A_Err (*AEGP_GetMainHWND)(void*);
    A_Err (*AEGP_ShowHideAllFloaters)(A_Boolean);
    A_Err (*AEGP_PaintPalGetForeColor)(AEGP_ColorVal*);
    A_Err (*AEGP_PaintPalGetBackColor)(AEGP_ColorVal*);
    A_Err (*AEGP_PaintPalSetForeColor)(const AEGP_ColorVal*);
    A_Err (*AEGP_PaintPalSetBackColor)(const AEGP_ColorVal*);
    A_Err (*AEGP_CharPalGetFillColor)(A_Boolean*, AEGP_ColorVal*);
    A_Err (*AEGP_CharPalGetStrokeColor)(A_Boolean*, AEGP_ColorVal*);
    A_Err (*AEGP_CharPalSetFillColor)(const AEGP_ColorVal*);
    A_Err (*AEGP_CharPalSetStrokeColor)(const AEGP_ColorVal*);
    A_Err (*AEGP_CharPalIsFillColorUIFrontmost)(A_Boolean*);
    A_Err (*AEGP_ConvertFpLongToHSFRatio)(A_FpLong, A_Ratio*);
    A_Err (*AEGP_ConvertHSFRatioToFpLong)(A_Ratio, A_FpLong*);
    A_Err (*AEGP_CauseIdleRoutinesToBeCalled)();
    A_Err (*AEGP_GetSuppressInteractiveUI)(A_Boolean*);
    A_Err (*AEGP_WriteToOSConsole)(const A_char*);
    A_Err (*AEGP_WriteToDebugLog)(const A_char*, const A_char*, const A_char*);
    A_Err (*AEGP_IsScriptingAvailable)(A_Boolean*);
    A_Err (*AEGP_ExecuteScript)(AEGP_PluginID, const A_char*, const A_Boolean, AEGP_MemHandle*,
                                AEGP_MemHandle*);
    A_Err (*AEGP_HostIsActivated)(A_Boolean*);
    A_Err (*AEGP_GetPluginPlatformRef)(AEGP_PluginID, void**);
    A_Err (*AEGP_UpdateFontList)();
    A_Err (*AEGP_GetPluginPaths)(AEGP_PluginID, AEGP_GetPathTypes, AEGP_MemHandle*);
} AEGP_UtilitySuite6;

// "AEGP World Suite" version 3: 13 slots, frozen in AE 7.0.
typedef struct {
    A_Err (*AEGP_New)(AEGP_PluginID, AEGP_WorldType, A_long, A_long, AEGP_WorldH*);
    A_Err (*AEGP_Dispose)(AEGP_WorldH);
    A_Err (*AEGP_GetType)(AEGP_WorldH, AEGP_WorldType*);
    A_Err (*AEGP_GetSize)(AEGP_WorldH, A_long*, A_long*);
    A_Err (*AEGP_GetRowBytes)(AEGP_WorldH, A_u_long*);
    A_Err (*AEGP_GetBaseAddr8)(AEGP_WorldH, PF_Pixel8**);
    A_Err (*AEGP_GetBaseAddr16)(AEGP_WorldH, PF_Pixel16**);
    A_Err (*AEGP_GetBaseAddr32)(AEGP_WorldH, PF_PixelFloat**);
    A_Err (*AEGP_FillOutPFEffectWorld)(AEGP_WorldH, PF_EffectWorld*);
    A_Err (*AEGP_FastBlur)(A_FpLong, PF_ModeFlags, PF_Quality, AEGP_WorldH);
    A_Err (*AEGP_NewPlatformWorld)(AEGP_PluginID, AEGP_WorldType, A_long, A_long,
                                   AEGP_PlatformWorldH*);
    A_Err (*AEGP_DisposePlatformWorld)(AEGP_PlatformWorldH);
    A_Err (*AEGP_NewReferenceFromPlatformWorld)(AEGP_PluginID, AEGP_PlatformWorldH, AEGP_WorldH*);
} AEGP_WorldSuite3;

// "PF Color Settings Suite" version 4: 11 slots, frozen in AE 16.1.
typedef struct {
    A_Err (*AEGP_GetBlendingTables)(PR_RenderContextH, PF_EffectBlendingTables*);
    A_Err (*AEGP_DoesViewHaveColorSpaceXform)(AEGP_ItemViewP, A_Boolean*);
    A_Err (*AEGP_XformWorkingToViewColorSpace)(AEGP_ItemViewP, AEGP_WorldH, AEGP_WorldH);
    A_Err (*AEGP_GetNewWorkingSpaceColorProfile)(AEGP_PluginID, AEGP_CompH, AEGP_ColorProfileP*);
    A_Err (*AEGP_GetNewColorProfileFromICCProfile)(AEGP_PluginID, A_long, const void*,
                                                   AEGP_ColorProfileP*);
    A_Err (*AEGP_GetNewICCProfileFromColorProfile)(AEGP_PluginID, AEGP_ConstColorProfileP,
                                                   AEGP_MemHandle*);
    A_Err (*AEGP_GetNewColorProfileDescription)(AEGP_PluginID, AEGP_ConstColorProfileP,
                                                AEGP_MemHandle*);
    A_Err (*AEGP_DisposeColorProfile)(AEGP_ColorProfileP);
    A_Err (*AEGP_GetColorProfileApproximateGamma)(AEGP_ConstColorProfileP, A_FpShort*);
    A_Err (*AEGP_IsRGBColorProfile)(AEGP_ConstColorProfileP, A_Boolean*);
    A_Err (*AEGP_SetWorkingColorSpace)(AEGP_PluginID, AEGP_CompH, AEGP_ConstColorProfileP);
} AEGP_ColorSettingsSuite3;
// ---- end of the declarations from the host's suite catalogue

#ifdef __cplusplus
}
#endif

#include "AE_GeneralPlugOld.h"
