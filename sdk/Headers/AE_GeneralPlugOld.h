// The older versions of the host's AEGP suites, the ones the plug-in asks for, with the records
// only they use: the marker record and the stream value that holds a marker through a handle.
// Included at the end of AE_GeneralPlug.h.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// A composition or layer marker as these suite versions hand it out: through a handle.
typedef struct {
    A_char nameAC[AEGP_MAX_MARKER_NAME_SIZE];  // the comment the host shows
    A_char urlAC[AEGP_MAX_MARKER_URL_SIZE];
    A_char targetAC[AEGP_MAX_MARKER_TARGET_SIZE];
    A_char chapterAC[AEGP_MAX_MARKER_CHAPTER_SIZE];
} AEGP_MarkerVal;
typedef AEGP_MarkerVal** AEGP_MarkerValH;

typedef union {
    AEGP_FourDVal four_d;
    AEGP_ThreeDVal three_d;
    AEGP_TwoDVal two_d;
    AEGP_OneDVal one_d;
    AEGP_ColorVal color;
    AEGP_ArbBlockVal arbH;
    AEGP_MarkerValH markerH;
    AEGP_LayerIDVal layer_id;
    AEGP_MaskIDVal mask_id;
    AEGP_MaskOutlineValH mask;
    AEGP_TextDocumentH text_documentH;
} AEGP_StreamVal;

// A stream value as the Keyframe suite 3 and the Stream suite 7 exchange it. A value the host
// hands out refers to its stream and is given back with AEGP_DisposeStreamValue.
typedef struct {
    AEGP_StreamRefH streamH;
    AEGP_StreamVal val;
} AEGP_StreamValue;

// "AEGP File Import Manager Suite" version 3: 4 slots.
typedef struct {
    A_Err (*AEGP_RegisterImportFlavor)(const A_char*, AE_FIM_ImportFlavorRef*);
    A_Err (*AEGP_RegisterImportFlavorFileTypes)(AE_FIM_ImportFlavorRef, A_long,
                                                const AEIO_FileKind*, A_long, const AEIO_FileKind*);
    A_Err (*AEGP_RegisterImportFlavorImportCallbacks)(AE_FIM_ImportFlavorRef, AE_FIM_ImportFlags,
                                                      const AE_FIM_ImportCallbacks*);
    A_Err (*AEGP_SetImportedItem)(AE_FIM_ImportOptions, AEGP_ItemH);
} AEGP_FIMSuite3;

// "AEGP Utility Suite" version 7: 25 slots.
typedef struct {
    A_Err (*AEGP_ReportInfo)(AEGP_PluginID, const A_char*);
    A_Err (*AEGP_GetDriverPluginInitFuncVersion)(A_short*, A_short*);
    A_Err (*AEGP_GetDriverImplementationVersion)(A_short*, A_short*);
    A_Err (*AEGP_StartQuietErrors)(AEGP_ErrReportState*);
    A_Err (*AEGP_EndQuietErrors)(A_Boolean, AEGP_ErrReportState*);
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
} AEGP_UtilitySuite3;

// "AEGP Persistent Data Suite" version 3: 18 slots.
typedef struct {
    A_Err (*AEGP_GetApplicationBlob)(AEGP_PersistentBlobH*);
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
    A_Err (*AEGP_SetDataHandle)(AEGP_PersistentBlobH, const A_char*, const A_char*,
                                const AEGP_MemHandle);
    A_Err (*AEGP_SetData)(AEGP_PersistentBlobH, const A_char*, const A_char*, A_u_long,
                          const void*);
    A_Err (*AEGP_SetString)(AEGP_PersistentBlobH, const A_char*, const A_char*, const A_char*);
    A_Err (*AEGP_SetLong)(AEGP_PersistentBlobH, const A_char*, const A_char*, A_long);
    A_Err (*AEGP_SetFpLong)(AEGP_PersistentBlobH, const A_char*, const A_char*, A_FpLong);
    A_Err (*AEGP_DeleteEntry)(AEGP_PersistentBlobH, const A_char*, const A_char*);
    A_Err (*AEGP_GetPrefsDirectory)(AEGP_MemHandle*);
} AEGP_PersistentDataSuite3;

// "AEGP Proj Suite" version 8: 14 slots.
typedef struct {
    A_Err (*AEGP_GetNumProjects)(A_long*);
    A_Err (*AEGP_GetProjectByIndex)(A_long, AEGP_ProjectH*);
    A_Err (*AEGP_GetProjectName)(AEGP_ProjectH, A_char*);
    A_Err (*AEGP_GetProjectPath)(AEGP_ProjectH, AEGP_MemHandle*);
    A_Err (*AEGP_GetProjectRootFolder)(AEGP_ProjectH, AEGP_ItemH*);
    A_Err (*AEGP_SaveProjectToPath)(AEGP_ProjectH, const A_UTF16Char*);
    A_Err (*AEGP_GetProjectTimeDisplay)(AEGP_ProjectH, AEGP_TimeDisplay2*);
    A_Err (*AEGP_SetProjectTimeDisplay)(AEGP_ProjectH, const AEGP_TimeDisplay2*);
    A_Err (*AEGP_ProjectIsDirty)(AEGP_ProjectH, A_Boolean*);
    A_Err (*AEGP_SaveProjectAs)(AEGP_ProjectH, const A_UTF16Char*);
    A_Err (*AEGP_NewProject)(AEGP_ProjectH*);
    A_Err (*AEGP_OpenProjectFromPath)(const A_UTF16Char*, AEGP_ProjectH*);
    A_Err (*AEGP_GetProjectBitDepth)(AEGP_ProjectH, AEGP_ProjBitDepth*);
    A_Err (*AEGP_SetProjectBitDepth)(AEGP_ProjectH, AEGP_ProjBitDepth);
} AEGP_ProjSuite5;

// "AEGP Item Suite" version 13: 27 slots.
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
    A_Err (*AEGP_GetItemCommentLength)(AEGP_ItemH, A_u_long*);
    A_Err (*AEGP_GetItemComment)(AEGP_ItemH, A_u_long, A_char*);
    A_Err (*AEGP_SetItemComment)(AEGP_ItemH, const A_char*);
    A_Err (*AEGP_GetItemLabel)(AEGP_ItemH, AEGP_LabelID*);
    A_Err (*AEGP_SetItemLabel)(AEGP_ItemH, AEGP_LabelID);
    A_Err (*AEGP_GetItemMRUView)(AEGP_ItemH, AEGP_ItemViewP*);
} AEGP_ItemSuite8;

// "AEGP Comp Suite" version 15: 34 slots.
typedef struct {
    A_Err (*AEGP_GetCompFromItem)(AEGP_ItemH, AEGP_CompH*);
    A_Err (*AEGP_GetItemFromComp)(AEGP_CompH, AEGP_ItemH*);
    A_Err (*AEGP_GetCompDownsampleFactor)(AEGP_CompH, AEGP_DownsampleFactor*);
    A_Err (*AEGP_SetCompDownsampleFactor)(AEGP_CompH, const AEGP_DownsampleFactor*);
    A_Err (*AEGP_GetCompBGColor)(AEGP_CompH, AEGP_ColorVal*);
    A_Err (*AEGP_SetCompBGColor)(AEGP_CompH, const AEGP_ColorVal*);
    A_Err (*AEGP_GetCompFlags)(AEGP_CompH, AEGP_CompFlags*);
    A_Err (*AEGP_GetCompFramerate)(AEGP_CompH, A_FpLong*);
    A_Err (*AEGP_SetCompFrameRate)(AEGP_CompH, const A_FpLong*);
    A_Err (*AEGP_GetCompShutterAnglePhase)(AEGP_CompH, A_Ratio*, A_Ratio*);
    A_Err (*AEGP_GetCompShutterFrameRange)(AEGP_CompH, const A_Time*, A_Time*, A_Time*);
    A_Err (*AEGP_GetCompSuggestedMotionBlurSamples)(AEGP_CompH, A_long*);
    A_Err (*AEGP_SetCompSuggestedMotionBlurSamples)(AEGP_CompH, A_long);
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
    A_Err (*AEGP_CreateTextLayerInComp)(AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_SetCompDimensions)(AEGP_CompH, A_long, A_long);
    A_Err (*AEGP_DuplicateComp)(AEGP_CompH, AEGP_CompH*);
    A_Err (*AEGP_GetCompFrameDuration)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_GetMostRecentlyUsedComp)(AEGP_CompH*);
    A_Err (*AEGP_CreateVectorLayerInComp)(AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_GetNewCompMarkerStream)(AEGP_PluginID, AEGP_CompH, AEGP_StreamRefH*);
} AEGP_CompSuite7;

// "AEGP Layer Suite" version 11: 46 slots.
typedef struct {
    A_Err (*AEGP_GetCompNumLayers)(AEGP_CompH, A_long*);
    A_Err (*AEGP_GetCompLayerByIndex)(AEGP_CompH, A_long, AEGP_LayerH*);
    A_Err (*AEGP_GetActiveLayer)(AEGP_LayerH*);
    A_Err (*AEGP_GetLayerIndex)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerSourceItem)(AEGP_LayerH, AEGP_ItemH*);
    A_Err (*AEGP_GetLayerSourceItemID)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerParentComp)(AEGP_LayerH, AEGP_CompH*);
    A_Err (*AEGP_GetLayerName)(AEGP_LayerH, A_char*, A_char*);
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
    A_Err (*AEGP_SetLayerName)(AEGP_LayerH, const A_char*);
    A_Err (*AEGP_GetLayerParent)(const AEGP_LayerH, AEGP_LayerH*);
    A_Err (*AEGP_SetLayerParent)(AEGP_LayerH, const AEGP_LayerH);
    A_Err (*AEGP_DeleteLayer)(AEGP_LayerH);
    A_Err (*AEGP_DuplicateLayer)(AEGP_LayerH, AEGP_LayerH*);
    A_Err (*AEGP_GetLayerFromLayerID)(AEGP_CompH, AEGP_LayerIDVal, AEGP_LayerH*);
} AEGP_LayerSuite5;

// "AEGP Stream Suite" version 7: 22 slots.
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
    A_Err (*AEGP_GetStreamName)(AEGP_StreamRefH, A_Boolean, A_char*);
    A_Err (*AEGP_GetStreamUnitsText)(AEGP_StreamRefH, A_Boolean, A_char*);
    A_Err (*AEGP_GetStreamProperties)(AEGP_StreamRefH, AEGP_StreamFlags*, A_FpLong*, A_FpLong*);
    A_Err (*AEGP_IsStreamTimevarying)(AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_GetStreamType)(AEGP_StreamRefH, AEGP_StreamType*);
    A_Err (*AEGP_GetNewStreamValue)(AEGP_PluginID, AEGP_StreamRefH, AEGP_LTimeMode, const A_Time*,
                                    A_Boolean, AEGP_StreamValue*);
    A_Err (*AEGP_DisposeStreamValue)(AEGP_StreamValue*);
    A_Err (*AEGP_SetStreamValue)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamValue*);
    A_Err (*AEGP_GetLayerStreamValue)(AEGP_LayerH, AEGP_LayerStream, AEGP_LTimeMode, const A_Time*,
                                      A_Boolean, AEGP_StreamVal*, AEGP_StreamType*);
    A_Err (*AEGP_GetExpressionState)(AEGP_PluginID, AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_SetExpressionState)(AEGP_PluginID, AEGP_StreamRefH, A_Boolean);
    A_Err (*AEGP_GetExpression)(AEGP_PluginID, AEGP_StreamRefH, AEGP_MemHandle*);
    A_Err (*AEGP_SetExpression)(AEGP_PluginID, AEGP_StreamRefH, const A_char*);
    A_Err (*AEGP_DuplicateStreamRef)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamRefH*);
} AEGP_StreamSuite2;

// "AEGP Stream Suite" version 8: 22 slots.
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
    A_Err (*AEGP_GetStreamName)(AEGP_StreamRefH, A_Boolean, A_char*);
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
    A_Err (*AEGP_SetExpression)(AEGP_PluginID, AEGP_StreamRefH, const A_char*);
    A_Err (*AEGP_DuplicateStreamRef)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamRefH*);
} AEGP_StreamSuite3;

// "AEGP Keyframe Suite" version 3: 20 slots.
typedef struct {
    A_Err (*AEGP_GetStreamNumKFs)(AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_GetKeyframeTime)(AEGP_StreamRefH, AEGP_KeyframeIndex, AEGP_LTimeMode, A_Time*);
    A_Err (*AEGP_InsertKeyframe)(AEGP_StreamRefH, AEGP_LTimeMode, const A_Time*,
                                 AEGP_KeyframeIndex*);
    A_Err (*AEGP_DeleteKeyframe)(AEGP_StreamRefH, AEGP_KeyframeIndex);
    A_Err (*AEGP_GetNewKeyframeValue)(AEGP_PluginID, AEGP_StreamRefH, AEGP_KeyframeIndex,
                                      AEGP_StreamValue*);
    A_Err (*AEGP_SetKeyframeValue)(AEGP_StreamRefH, AEGP_KeyframeIndex, const AEGP_StreamValue*);
    A_Err (*AEGP_GetStreamValueDimensionality)(AEGP_StreamRefH, A_short*);
    A_Err (*AEGP_GetStreamTemporalDimensionality)(AEGP_StreamRefH, A_short*);
    A_Err (*AEGP_GetNewKeyframeSpatialTangents)(AEGP_PluginID, AEGP_StreamRefH, AEGP_KeyframeIndex,
                                                AEGP_StreamValue*, AEGP_StreamValue*);
    A_Err (*AEGP_SetKeyframeSpatialTangents)(AEGP_StreamRefH, AEGP_KeyframeIndex,
                                             const AEGP_StreamValue*, const AEGP_StreamValue*);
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
    A_Err (*AEGP_SetAddKeyframe)(AEGP_AddKeyframesInfoH, A_long, const AEGP_StreamValue*);
    A_Err (*AEGP_EndAddKeyframes)(A_Boolean, AEGP_AddKeyframesInfoH);
} AEGP_KeyframeSuite3;

// "AEGP IO In Suite" version 5: 31 slots.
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
} AEGP_IOInSuite4;

// "AEGP IO Out Suite" version 7: 32 slots.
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
} AEGP_IOOutSuite4;

#ifdef __cplusplus
}
#endif
