// Declarations of the suites a plug-in reads the project back through that sdk/ does not
// declare yet (Command 1, Camera 2, Dynamic Stream 5, Layer 14), and the constants their slots
// take, written from the host's interface facts. They stay apart from sdk/ on purpose: once
// sdk/ declares every suite version, this header goes and its users include sdk/ alone.
// Pure C declarations: the test plug-ins include it as they include sdk/.
#pragma once

#include "AE_GeneralPlug.h"

#ifdef __cplusplus
extern "C" {
#endif

// Declares as plain C the function tables and argument types with which a plug-in reads the
// project and runs menu commands. A suite reaches the plug-in as a pointer to one of these
// structs, and a slot is found by its position in it, so the order and signature of the slots are
// a binary contract: a slot moved, dropped or inserted makes callers reach the wrong function.
// Results come back through the trailing out-pointers, while the A_Err return value carries
// success or failure. The digit in a struct's name is not the suite version a plug-in asks for.
typedef A_long AEGP_MenuID;
// Unsigned, though AEGP_CameraType_NONE is -1: stored here it becomes the largest A_u_long.
// Comparing with the enumerator still matches, because -1 is converted the same way, but a test
// for a value below 0 never holds.
typedef A_u_long AEGP_CameraType;
typedef A_long AEGP_FilmSizeUnits;
typedef A_u_long AEGP_DynStreamFlags;
typedef A_long AEGP_StreamGroupingType;
// An A_short, so the getter writes through a pointer to that narrower type; a variable of type
// A_long cannot stand in for it.
typedef A_short AEGP_LayerSamplingQuality;

// Consecutive identifiers rather than bits, so they name one menu at a time and cannot be
// combined: FILE | LAYER would be 2 | 5 = 7, which is WINDOW.
enum {
    AEGP_Menu_NONE = 0,
    AEGP_Menu_APPLE = 1,
    AEGP_Menu_FILE = 2,
    AEGP_Menu_EDIT = 3,
    AEGP_Menu_COMPOSITION = 4,
    AEGP_Menu_LAYER = 5,
    AEGP_Menu_EFFECT = 6,
    AEGP_Menu_WINDOW = 7,
    AEGP_Menu_FLOATERS = 8,
    AEGP_Menu_KF_ASSIST = 9,
    AEGP_Menu_IMPORT = 10,
    AEGP_Menu_SAVE_FRAME_AS = 11,
    AEGP_Menu_PREFS = 12,
    AEGP_Menu_EXPORT = 13,
    AEGP_Menu_ANIMATION = 14,
    AEGP_Menu_PURGE = 15,
    AEGP_Menu_NEW = 16,
};
enum {
    AEGP_WindType_NONE = 0,
    AEGP_WindType_PROJECT = 1,
    AEGP_WindType_COMP = 2,
};
// Neither value is 0, so a zeroed field names no priority. BeforeAE hooks run ahead of the host's
// own handling of a command.
enum {
    AEGP_HP_BeforeAE = 1,
    AEGP_HP_AfterAE = 2,
};
// PERSPECTIVE is 0, so a zeroed variable already reads as a real camera type; having no type must
// be written out as NONE.
enum {
    AEGP_CameraType_NONE = -1,
    AEGP_CameraType_PERSPECTIVE = 0,
    AEGP_CameraType_ORTHOGRAPHIC = 1,
};
// As with the camera types, 0 is a real answer (AV) and NONE is -1, so clearing a variable to 0
// does not mark it as unknown.
enum {
    AEGP_ObjectType_NONE = -1,
    AEGP_ObjectType_AV = 0,
    AEGP_ObjectType_LIGHT = 1,
    AEGP_ObjectType_CAMERA = 2,
    AEGP_ObjectType_TEXT = 3,
    AEGP_ObjectType_VECTOR = 4,
};
// The values are labels and not component counts: ThreeD is 2, TwoD is 4 and OneD is 5. Code that
// needs the number of components has to map each type itself.
enum {
    AEGP_StreamType_NO_DATA = 0,
    AEGP_StreamType_ThreeD_SPATIAL = 1,
    AEGP_StreamType_ThreeD = 2,
    AEGP_StreamType_TwoD_SPATIAL = 3,
    AEGP_StreamType_TwoD = 4,
    AEGP_StreamType_OneD = 5,
    AEGP_StreamType_COLOR = 6,
    AEGP_StreamType_ARB = 7,
    AEGP_StreamType_MARKER = 8,
};
// Each value is one bit, so an item's flags are a sum: 16 + 32 = 48 is an item with both video and
// audio. Test them with &, since comparing 48 with HAS_VIDEO for equality fails.
enum {
    AEGP_ItemFlag_MISSING = 1,
    AEGP_ItemFlag_HAS_PROXY = 2,
    AEGP_ItemFlag_USING_PROXY = 4,
    AEGP_ItemFlag_MISSING_PROXY = 8,
    AEGP_ItemFlag_HAS_VIDEO = 16,
    AEGP_ItemFlag_HAS_AUDIO = 32,
    AEGP_ItemFlag_STILL = 64,
};
// A zeroed variable reads as LEAF, a stream without children, and not as NONE.
enum {
    AEGP_StreamGroupingType_NONE = -1,
    AEGP_StreamGroupingType_LEAF = 0,
};

// "AEGP Command Suite" version 1: 8 slots.
typedef struct {
    // Comes first in use: the number it hands out identifies the command in the other slots and in
    // the command hooks.
    A_Err (*AEGP_GetUniqueCommand)(AEGP_Command*);
    A_Err (*AEGP_InsertMenuCommand)(AEGP_Command, const A_char*, AEGP_MenuID, A_long);
    A_Err (*AEGP_RemoveMenuCommand)(AEGP_Command);
    A_Err (*AEGP_SetMenuCommandName)(AEGP_Command, const A_char*);
    // A command runs in the simulated host only if it is enabled once the update-menu hooks have
    // been called, so those hooks are the place to call this.
    A_Err (*AEGP_EnableCommand)(AEGP_Command);
    A_Err (*AEGP_DisableCommand)(AEGP_Command);
    A_Err (*AEGP_CheckMarkMenuCommand)(AEGP_Command, A_Boolean);
    // Asks for a command by number. When a hook calls it during Host::RunCommand, the requested
    // command runs after the hooks of the current one, not nested inside them.
    A_Err (*AEGP_DoCommand)(AEGP_Command);
} AEGP_CommandSuite1;

// "AEGP Camera Suite" version 2: 5 slots.
typedef struct {
    A_Err (*AEGP_GetCamera)(PR_RenderContextH, const A_Time*, AEGP_LayerH*);
    // The one slot kCameraSuite2 fills; the others are null in that table, so a caller has to test
    // them before use.
    A_Err (*AEGP_GetCameraType)(AEGP_LayerH, AEGP_CameraType*);
    A_Err (*AEGP_GetDefaultCameraDistanceToImagePlane)(AEGP_CompH, A_FpLong*);
    A_Err (*AEGP_GetCameraFilmSize)(AEGP_LayerH, AEGP_FilmSizeUnits*, A_FpLong*);
    A_Err (*AEGP_SetCameraFilmSize)(AEGP_LayerH, AEGP_FilmSizeUnits, A_FpLong*);
} AEGP_CameraSuite2;

// "AEGP Dynamic Stream Suite" version 5: 26 slots.
typedef struct {
    // The stream references handed out by this and the other GetNew slots belong to the caller,
    // who releases each with AEGP_DisposeStream.
    A_Err (*AEGP_GetNewStreamRefForLayer)(AEGP_PluginID, AEGP_LayerH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetNewStreamRefForMask)(AEGP_PluginID, AEGP_MaskRefH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetStreamDepth)(AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_GetStreamGroupingType)(AEGP_StreamRefH, AEGP_StreamGroupingType*);
    A_Err (*AEGP_GetNumStreamsInGroup)(AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_GetDynamicStreamFlags)(AEGP_StreamRefH, AEGP_DynStreamFlags*);
    // The first A_Boolean says whether the change can be undone, the second whether the flag is
    // set or cleared. Both have the same type, so the compiler does not notice when they are
    // swapped.
    A_Err (*AEGP_SetDynamicStreamFlag)(AEGP_StreamRefH, AEGP_DynStreamFlags, A_Boolean, A_Boolean);
    A_Err (*AEGP_GetNewStreamRefByIndex)(AEGP_PluginID, AEGP_StreamRefH, A_long, AEGP_StreamRefH*);
    A_Err (*AEGP_GetNewStreamRefByMatchname)(AEGP_PluginID, AEGP_StreamRefH, const A_char*,
                                             AEGP_StreamRefH*);
    A_Err (*AEGP_DeleteStream)(AEGP_StreamRefH);
    A_Err (*AEGP_ReorderStream)(AEGP_StreamRefH, A_long);
    // Hands back the index of the copy and not a reference; AEGP_GetNewStreamRefByIndex on the
    // parent group turns it into one.
    A_Err (*AEGP_DuplicateStream)(AEGP_PluginID, AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_SetStreamName)(AEGP_StreamRefH, const A_UTF16Char*);
    A_Err (*AEGP_CanAddStream)(AEGP_StreamRefH, const A_char*, A_Boolean*);
    A_Err (*AEGP_AddStream)(AEGP_PluginID, AEGP_StreamRefH, const A_char*, AEGP_StreamRefH*);
    // Writes into the caller's buffer without being told its size, so the buffer must hold
    // AEGP_MAX_STREAM_MATCH_NAME_SIZE characters.
    A_Err (*AEGP_GetMatchName)(AEGP_StreamRefH, A_char*);
    A_Err (*AEGP_GetNewParentStreamRef)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamRefH*);
    // The one slot kDynamicStreamSuite4 fills; its other 25 are null.
    A_Err (*AEGP_GetStreamIsModified)(AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_GetStreamIndexInParent)(AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_IsSeparationLeader)(AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_AreDimensionsSeparated)(AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_SetDimensionsSeparated)(AEGP_StreamRefH, A_Boolean);
    // The A_short picks the dimension, the same number AEGP_GetSeparationDimension reports for a
    // follower.
    A_Err (*AEGP_GetSeparationFollower)(AEGP_StreamRefH, A_short, AEGP_StreamRefH*);
    A_Err (*AEGP_IsSeparationFollower)(AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_GetSeparationLeader)(AEGP_StreamRefH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetSeparationDimension)(AEGP_StreamRefH, A_short*);
} AEGP_DynamicStreamSuite4;

// "AEGP Layer Suite" version 14: 50 slots.
typedef struct {
    A_Err (*AEGP_GetCompNumLayers)(AEGP_CompH, A_long*);
    // Indices start at 0 with the topmost layer, so a comp of 3 layers takes 0 to 2.
    A_Err (*AEGP_GetCompLayerByIndex)(AEGP_CompH, A_long, AEGP_LayerH*);
    A_Err (*AEGP_GetActiveLayer)(AEGP_LayerH*);
    A_Err (*AEGP_GetLayerIndex)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerSourceItem)(AEGP_LayerH, AEGP_ItemH*);
    A_Err (*AEGP_GetLayerSourceItemID)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerParentComp)(AEGP_LayerH, AEGP_CompH*);
    // Both names come back as memory handles of zero-terminated UTF-16, the layer's own name first
    // and its source's second. The plug-in frees each with AEGP_FreeMemHandle.
    A_Err (*AEGP_GetLayerName)(AEGP_PluginID, AEGP_LayerH, AEGP_MemHandle*, AEGP_MemHandle*);
    A_Err (*AEGP_GetLayerQuality)(AEGP_LayerH, AEGP_LayerQuality*);
    A_Err (*AEGP_SetLayerQuality)(AEGP_LayerH, AEGP_LayerQuality);
    A_Err (*AEGP_GetLayerFlags)(AEGP_LayerH, AEGP_LayerFlags*);
    A_Err (*AEGP_SetLayerFlag)(AEGP_LayerH, AEGP_LayerFlags, A_Boolean);
    A_Err (*AEGP_IsLayerVideoReallyOn)(AEGP_LayerH, A_Boolean*);
    A_Err (*AEGP_IsLayerAudioReallyOn)(AEGP_LayerH, A_Boolean*);
    A_Err (*AEGP_GetLayerCurrentTime)(AEGP_LayerH, AEGP_LTimeMode, A_Time*);
    // The time mode chooses between layer time and comp time for the result; AEGP_GetLayerOffset
    // below takes no mode, as an offset is in comp time.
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
    // The const applies to the handle parameter itself and is not part of the function's type, so
    // a function declared without it still fits the slot.
    A_Err (*AEGP_GetLayerParent)(const AEGP_LayerH, AEGP_LayerH*);
    A_Err (*AEGP_SetLayerParent)(AEGP_LayerH, const AEGP_LayerH);
    A_Err (*AEGP_DeleteLayer)(AEGP_LayerH);
    A_Err (*AEGP_DuplicateLayer)(AEGP_LayerH, AEGP_LayerH*);
    // Finds a layer by its ID, which stays the same when layers are reordered, unlike an index.
    // The comp is needed because the search is made within it.
    A_Err (*AEGP_GetLayerFromLayerID)(AEGP_CompH, AEGP_LayerIDVal, AEGP_LayerH*);
    A_Err (*AEGP_GetLayerLabel)(AEGP_LayerH, AEGP_LabelID*);
    A_Err (*AEGP_SetLayerLabel)(AEGP_LayerH, AEGP_LabelID);
    A_Err (*AEGP_GetLayerSamplingQuality)(AEGP_LayerH, AEGP_LayerSamplingQuality*);
    A_Err (*AEGP_SetLayerSamplingQuality)(AEGP_LayerH, AEGP_LayerSamplingQuality);
} AEGP_LayerSuite8;

#ifdef __cplusplus
}
#endif
