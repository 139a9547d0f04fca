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

// ---- from the host's suite catalogue (simhost/catalogue/make_catalogue.py): do not edit
// "AEGP Camera Suite" version 1: 3 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_GetCamera)(PR_RenderContextH, const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_GetCameraType)(AEGP_LayerH, AEGP_CameraType*);
    A_Err (*AEGP_GetDefaultCameraDistanceToImagePlane)(AEGP_CompH, A_FpLong*);
} AEGP_CameraSuite1;

// "AEGP Canvas Suite" version 4: 19 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_GetCompToRender)(PR_RenderContextH, AEGP_CompH*);
    A_Err (*AEGP_GetNumLayersToRender)(const PR_RenderContextH, A_long*);
    A_Err (*AEGP_GetNthLayerContextToRender)(const PR_RenderContextH, A_long,
                                             AEGP_RenderLayerContextH*);
    A_Err (*AEGP_GetLayerFromLayerContext)(const PR_RenderContextH, AEGP_RenderLayerContextH,
                                           AEGP_LayerH*);
    A_Err (*AEGP_GetCompRenderTime)(PR_RenderContextH, A_Time*, A_Time*);
    A_Err (*AEGP_GetCompDestinationBuffer)(PR_RenderContextH, AEGP_CompH, PF_EffectWorld*);
    A_Err (*AEGP_GetROI)(PR_RenderContextH, A_LegacyRect*);
    A_Err (*AEGP_RenderLayer)(PR_RenderContextH, AEGP_LayerH, AEGP_RenderHints, PF_EffectWorld*);
    A_Err (*AEGP_RenderTexture)(PR_RenderContextH, AEGP_RenderLayerContextH, AEGP_RenderHints,
                                A_FloatPoint*, A_FloatRect*, A_Matrix3*, PF_EffectWorld*);
    A_Err (*AEGP_DisposeTexture)(PR_RenderContextH, AEGP_RenderLayerContextH, PF_EffectWorld*);
    A_Err (*AEGP_GetFieldRender)(PR_RenderContextH, PF_Field*);
    A_Err (*AEGP_ReportArtisanProgress)(PR_RenderContextH, A_long, A_long);
    A_Err (*AEGP_GetRenderDownsampleFactor)(PR_RenderContextH, AEGP_DownsampleFactor*);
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
} AEGP_CanvasSuite1;

// "AEGP Canvas Suite" version 6: 22 slots, frozen in AE 5.5.
typedef struct {
    A_Err (*AEGP_GetCompToRender)(PR_RenderContextH, AEGP_CompH*);
    A_Err (*AEGP_GetNumLayersToRender)(const PR_RenderContextH, A_long*);
    A_Err (*AEGP_GetNthLayerContextToRender)(const PR_RenderContextH, A_long,
                                             AEGP_RenderLayerContextH*);
    A_Err (*AEGP_GetLayerFromLayerContext)(const PR_RenderContextH, AEGP_RenderLayerContextH,
                                           AEGP_LayerH*);
    A_Err (*AEGP_GetTopLayerFromLayerContext)(const PR_RenderContextH, AEGP_RenderLayerContextH,
                                              AEGP_LayerH*);
    A_Err (*AEGP_GetCompRenderTime)(PR_RenderContextH, A_Time*, A_Time*);
    A_Err (*AEGP_GetCompDestinationBuffer)(PR_RenderContextH, AEGP_CompH, PF_EffectWorld*);
    A_Err (*AEGP_GetROI)(PR_RenderContextH, A_LegacyRect*);
    A_Err (*AEGP_RenderLayer)(PR_RenderContextH, AEGP_LayerH, AEGP_RenderHints, PF_EffectWorld*);
    A_Err (*AEGP_RenderTexture)(PR_RenderContextH, AEGP_RenderLayerContextH, AEGP_RenderHints,
                                A_FloatPoint*, A_FloatRect*, A_Matrix3*, PF_EffectWorld*);
    A_Err (*AEGP_DisposeTexture)(PR_RenderContextH, AEGP_RenderLayerContextH, PF_EffectWorld*);
    A_Err (*AEGP_GetFieldRender)(PR_RenderContextH, PF_Field*);
    A_Err (*AEGP_ReportArtisanProgress)(PR_RenderContextH, A_long, A_long);
    A_Err (*AEGP_GetRenderDownsampleFactor)(PR_RenderContextH, AEGP_DownsampleFactor*);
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
                                  AEGP_RenderHints, PF_EffectWorld*);
    A_Err (*AEGP_GetTrackMatteContext)(PR_RenderContextH, AEGP_RenderLayerContextH,
                                       AEGP_RenderLayerContextH*);
} AEGP_CanvasSuite2;

// "AEGP Canvas Suite" version 9: 41 slots, frozen in AE 6.0.
typedef struct {
    A_Err (*AEGP_GetCompToRender)(PR_RenderContextH, AEGP_CompH*);
    A_Err (*AEGP_GetNumLayersToRender)(const PR_RenderContextH, A_long*);
    A_Err (*AEGP_GetNthLayerContextToRender)(const PR_RenderContextH, A_long,
                                             AEGP_RenderLayerContextH*);
    A_Err (*AEGP_GetLayerFromLayerContext)(const PR_RenderContextH, AEGP_RenderLayerContextH,
                                           AEGP_LayerH*);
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
                                           AEGP_RenderHints, A_FloatPoint*, A_FloatRect*,
                                           A_Matrix3*, AEGP_RenderReceiptH*, AEGP_WorldH*);
    A_Err (*AEGP_RenderLayerPlusWithReceipt)(PR_RenderContextH, AEGP_LayerH,
                                             AEGP_RenderLayerContextH, AEGP_RenderHints,
                                             AEGP_RenderReceiptH*, AEGP_WorldH*);
    A_Err (*AEGP_DisposeRenderReceipt)(AEGP_RenderReceiptH);
    A_Err (*AEGP_CheckRenderReceipt)(PR_RenderContextH, AEGP_RenderLayerContextH,
                                     AEGP_RenderReceiptH, A_Boolean, AEGP_RenderReceiptStatus*);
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
} AEGP_CanvasSuite4;

// "AEGP Canvas Suite" version 10: 42 slots, frozen in AE 6.5.
typedef struct {
    A_Err (*AEGP_GetCompToRender)(PR_RenderContextH, AEGP_CompH*);
    A_Err (*AEGP_GetNumLayersToRender)(const PR_RenderContextH, A_long*);
    A_Err (*AEGP_GetNthLayerContextToRender)(const PR_RenderContextH, A_long,
                                             AEGP_RenderLayerContextH*);
    A_Err (*AEGP_GetLayerFromLayerContext)(const PR_RenderContextH, AEGP_RenderLayerContextH,
                                           AEGP_LayerH*);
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
                                           AEGP_RenderHints, A_FloatPoint*, A_FloatRect*,
                                           A_Matrix3*, AEGP_RenderReceiptH*, AEGP_WorldH*);
    A_Err (*AEGP_RenderLayerPlusWithReceipt)(PR_RenderContextH, AEGP_LayerH,
                                             AEGP_RenderLayerContextH, AEGP_RenderHints,
                                             AEGP_RenderReceiptH*, AEGP_WorldH*);
    A_Err (*AEGP_DisposeRenderReceipt)(AEGP_RenderReceiptH);
    A_Err (*AEGP_CheckRenderReceipt)(PR_RenderContextH, AEGP_RenderLayerContextH,
                                     AEGP_RenderReceiptH, A_Boolean, AEGP_RenderReceiptStatus*);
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
} AEGP_CanvasSuite5;

// "AEGP Canvas Suite" version 11: 44 slots, frozen in AE 7.0.
typedef struct {
    A_Err (*AEGP_GetCompToRender)(PR_RenderContextH, AEGP_CompH*);
    A_Err (*AEGP_GetNumLayersToRender)(const PR_RenderContextH, A_long*);
    A_Err (*AEGP_GetNthLayerContextToRender)(const PR_RenderContextH, A_long,
                                             AEGP_RenderLayerContextH*);
    A_Err (*AEGP_GetLayerFromLayerContext)(const PR_RenderContextH, AEGP_RenderLayerContextH,
                                           AEGP_LayerH*);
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
} AEGP_CanvasSuite6;

// "AEGP Canvas Suite" version 13: 48 slots, frozen in AE 8.0.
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
} AEGP_CanvasSuite7;

// "AEGP Collection Suite" version 1: 6 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_NewCollection)(AEGP_PluginID, AEGP_CollectionH*);
    A_Err (*AEGP_DisposeCollection)(AEGP_CollectionH);
    A_Err (*AEGP_GetCollectionNumItems)(AEGP_CollectionH, A_u_long*);
    A_Err (*AEGP_GetCollectionItemByIndex)(AEGP_CollectionH, A_u_long, AEGP_CollectionItem*);
    A_Err (*AEGP_CollectionPushBack)(AEGP_CollectionH, const AEGP_CollectionItem*);
    A_Err (*AEGP_CollectionErase)(AEGP_CollectionH, A_u_long, A_u_long);
} AEGP_CollectionSuite1;

// "AEGP Comp Suite" version 4: 17 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_GetCompFromItem)(AEGP_ItemH, AEGP_CompH*);
    A_Err (*AEGP_GetItemFromComp)(AEGP_CompH, AEGP_ItemH*);
    A_Err (*AEGP_GetCompDownsampleFactor)(AEGP_CompH, AEGP_DownsampleFactor*);
    A_Err (*AEGP_GetCompBGColor)(AEGP_CompH, AEGP_ColorVal*);
    A_Err (*AEGP_GetCompFlags)(AEGP_CompH, AEGP_CompFlags*);
    A_Err (*AEGP_GetCompFramerate)(AEGP_CompH, A_FpLong*);
    A_Err (*AEGP_GetCompShutterAnglePhase)(AEGP_CompH, A_Ratio*, A_Ratio*);
    A_Err (*AEGP_GetCompShutterFrameRange)(AEGP_CompH, const A_Time*, A_Time*, A_Time*);
    A_Err (*AEGP_GetCompWorkAreaStart)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_GetCompWorkAreaDuration)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_SetCompWorkAreaStartAndDuration)(AEGP_CompH, A_Time*, A_Time*);
    A_Err (*AEGP_CreateSolidInComp)(const A_char*, A_long, A_long, const AEGP_ColorVal*, AEGP_ItemH,
                                    AEGP_LayerH*);
    A_Err (*AEGP_CreateComp)(AEGP_ItemH, const A_char*, A_long, A_long, const A_Ratio*,
                             const A_Time*, const A_Ratio*, AEGP_ItemH*);
    A_Err (*AEGP_GetNewCollectionFromCompSelection)(AEGP_PluginID, AEGP_CompH, AEGP_CollectionH*);
    A_Err (*AEGP_SetSelection)(AEGP_CompH, AEGP_CollectionH);
    A_Err (*AEGP_SetCompDisplayStartTime)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_SetCompDuration)(AEGP_CompH, const A_Time*);
} AEGP_CompSuite1;

// "AEGP Comp Suite" version 6: 21 slots, frozen in AE 5.5.
typedef struct {
    A_Err (*AEGP_GetCompFromItem)(AEGP_ItemH, AEGP_CompH*);
    A_Err (*AEGP_GetItemFromComp)(AEGP_CompH, AEGP_ItemH*);
    A_Err (*AEGP_GetCompDownsampleFactor)(AEGP_CompH, AEGP_DownsampleFactor*);
    A_Err (*AEGP_SetCompDownsampleFactor)(AEGP_CompH, const AEGP_DownsampleFactor*);
    A_Err (*AEGP_GetCompBGColor)(AEGP_CompH, AEGP_ColorVal*);
    A_Err (*AEGP_GetCompFlags)(AEGP_CompH, AEGP_CompFlags*);
    A_Err (*AEGP_GetCompFramerate)(AEGP_CompH, A_FpLong*);
    A_Err (*AEGP_GetCompShutterAnglePhase)(AEGP_CompH, A_Ratio*, A_Ratio*);
    A_Err (*AEGP_GetCompShutterFrameRange)(AEGP_CompH, const A_Time*, A_Time*, A_Time*);
    A_Err (*AEGP_GetCompWorkAreaStart)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_GetCompWorkAreaDuration)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_SetCompWorkAreaStartAndDuration)(AEGP_CompH, A_Time*, A_Time*);
    A_Err (*AEGP_CreateSolidInComp)(const A_char*, A_long, A_long, const AEGP_ColorVal*, AEGP_ItemH,
                                    const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_CreateCameraInComp)(const A_char*, A_FloatPoint, AEGP_ItemH, AEGP_LayerH*);
    A_Err (*AEGP_CreateLightInComp)(const A_char*, A_FloatPoint, AEGP_ItemH, AEGP_LayerH*);
    A_Err (*AEGP_CreateComp)(AEGP_ItemH, const A_char*, A_long, A_long, const A_Ratio*,
                             const A_Time*, const A_Ratio*, AEGP_CompH*);
    A_Err (*AEGP_GetNewCollectionFromCompSelection)(AEGP_PluginID, AEGP_CompH, AEGP_CollectionH*);
    A_Err (*AEGP_SetSelection)(AEGP_CompH, AEGP_CollectionH);
    A_Err (*AEGP_SetCompDisplayStartTime)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_SetCompDuration)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_CreateNullInComp)(const A_char*, AEGP_CompH, const A_Time*, AEGP_LayerH*);
} AEGP_CompSuite2;

// "AEGP Comp Suite" version 7: 25 slots, frozen in AE 6.0.
typedef struct {
    A_Err (*AEGP_GetCompFromItem)(AEGP_ItemH, AEGP_CompH*);
    A_Err (*AEGP_GetItemFromComp)(AEGP_CompH, AEGP_ItemH*);
    A_Err (*AEGP_GetCompDownsampleFactor)(AEGP_CompH, AEGP_DownsampleFactor*);
    A_Err (*AEGP_SetCompDownsampleFactor)(AEGP_CompH, const AEGP_DownsampleFactor*);
    A_Err (*AEGP_GetCompBGColor)(AEGP_CompH, AEGP_ColorVal*);
    A_Err (*AEGP_GetCompFlags)(AEGP_CompH, AEGP_CompFlags*);
    A_Err (*AEGP_GetCompFramerate)(AEGP_CompH, A_FpLong*);
    A_Err (*AEGP_SetCompFrameRate)(AEGP_CompH, const A_FpLong*);
    A_Err (*AEGP_GetCompShutterAnglePhase)(AEGP_CompH, A_Ratio*, A_Ratio*);
    A_Err (*AEGP_GetCompShutterFrameRange)(AEGP_CompH, const A_Time*, A_Time*, A_Time*);
    A_Err (*AEGP_GetCompWorkAreaStart)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_GetCompWorkAreaDuration)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_SetCompWorkAreaStartAndDuration)(AEGP_CompH, A_Time*, A_Time*);
    A_Err (*AEGP_CreateSolidInComp)(const A_char*, A_long, A_long, const AEGP_ColorVal*, AEGP_CompH,
                                    const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_CreateCameraInComp)(const A_char*, A_FloatPoint, AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_CreateLightInComp)(const A_char*, A_FloatPoint, AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_CreateComp)(AEGP_ItemH, const A_char*, A_long, A_long, const A_Ratio*,
                             const A_Time*, const A_Ratio*, AEGP_CompH*);
    A_Err (*AEGP_GetNewCollectionFromCompSelection)(AEGP_PluginID, AEGP_CompH, AEGP_CollectionH*);
    A_Err (*AEGP_SetSelection)(AEGP_CompH, AEGP_CollectionH);
    A_Err (*AEGP_GetCompDisplayStartTime)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_SetCompDisplayStartTime)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_SetCompDuration)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_CreateNullInComp)(const A_char*, AEGP_CompH, const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_SetCompPixelAspectRatio)(AEGP_CompH, const A_Ratio*);
    A_Err (*AEGP_CreateTextLayerInComp)(AEGP_CompH, AEGP_LayerH*);
} AEGP_CompSuite3;

// "AEGP Comp Suite" version 9: 28 slots, frozen in AE 6.5.
typedef struct {
    A_Err (*AEGP_GetCompFromItem)(AEGP_ItemH, AEGP_CompH*);
    A_Err (*AEGP_GetItemFromComp)(AEGP_CompH, AEGP_ItemH*);
    A_Err (*AEGP_GetCompDownsampleFactor)(AEGP_CompH, AEGP_DownsampleFactor*);
    A_Err (*AEGP_SetCompDownsampleFactor)(AEGP_CompH, const AEGP_DownsampleFactor*);
    A_Err (*AEGP_GetCompBGColor)(AEGP_CompH, AEGP_ColorVal*);
    A_Err (*AEGP_GetCompFlags)(AEGP_CompH, AEGP_CompFlags*);
    A_Err (*AEGP_GetCompFramerate)(AEGP_CompH, A_FpLong*);
    A_Err (*AEGP_SetCompFrameRate)(AEGP_CompH, const A_FpLong*);
    A_Err (*AEGP_GetCompShutterAnglePhase)(AEGP_CompH, A_Ratio*, A_Ratio*);
    A_Err (*AEGP_GetCompShutterFrameRange)(AEGP_CompH, const A_Time*, A_Time*, A_Time*);
    A_Err (*AEGP_GetCompWorkAreaStart)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_GetCompWorkAreaDuration)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_SetCompWorkAreaStartAndDuration)(AEGP_CompH, A_Time*, A_Time*);
    A_Err (*AEGP_CreateSolidInComp)(const A_char*, A_long, A_long, const AEGP_ColorVal*, AEGP_CompH,
                                    const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_CreateCameraInComp)(const A_char*, A_FloatPoint, AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_CreateLightInComp)(const A_char*, A_FloatPoint, AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_CreateComp)(AEGP_ItemH, const A_char*, A_long, A_long, const A_Ratio*,
                             const A_Time*, const A_Ratio*, AEGP_CompH*);
    A_Err (*AEGP_GetNewCollectionFromCompSelection)(AEGP_PluginID, AEGP_CompH, AEGP_Collection2H*);
    A_Err (*AEGP_SetSelection)(AEGP_CompH, AEGP_Collection2H);
    A_Err (*AEGP_GetCompDisplayStartTime)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_SetCompDisplayStartTime)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_SetCompDuration)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_CreateNullInComp)(const A_char*, AEGP_CompH, const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_SetCompPixelAspectRatio)(AEGP_CompH, const A_Ratio*);
    A_Err (*AEGP_CreateTextLayerInComp)(AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_SetCompDimensions)(AEGP_CompH, A_long, A_long);
    A_Err (*AEGP_DuplicateComp)(AEGP_CompH, AEGP_CompH*);
    A_Err (*AEGP_GetCompFrameDuration)(AEGP_CompH, A_Time*);
} AEGP_CompSuite4;

// "AEGP Comp Suite" version 11: 30 slots, frozen in AE 7.0.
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
    A_Err (*AEGP_GetCompWorkAreaStart)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_GetCompWorkAreaDuration)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_SetCompWorkAreaStartAndDuration)(AEGP_CompH, A_Time*, A_Time*);
    A_Err (*AEGP_CreateSolidInComp)(const A_char*, A_long, A_long, const AEGP_ColorVal*, AEGP_CompH,
                                    const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_CreateCameraInComp)(const A_char*, A_FloatPoint, AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_CreateLightInComp)(const A_char*, A_FloatPoint, AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_CreateComp)(AEGP_ItemH, const A_char*, A_long, A_long, const A_Ratio*,
                             const A_Time*, const A_Ratio*, AEGP_CompH*);
    A_Err (*AEGP_GetNewCollectionFromCompSelection)(AEGP_PluginID, AEGP_CompH, AEGP_Collection2H*);
    A_Err (*AEGP_SetSelection)(AEGP_CompH, AEGP_Collection2H);
    A_Err (*AEGP_GetCompDisplayStartTime)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_SetCompDisplayStartTime)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_SetCompDuration)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_CreateNullInComp)(const A_char*, AEGP_CompH, const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_SetCompPixelAspectRatio)(AEGP_CompH, const A_Ratio*);
    A_Err (*AEGP_CreateTextLayerInComp)(AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_SetCompDimensions)(AEGP_CompH, A_long, A_long);
    A_Err (*AEGP_DuplicateComp)(AEGP_CompH, AEGP_CompH*);
    A_Err (*AEGP_GetCompFrameDuration)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_GetMostRecentlyUsedComp)(AEGP_CompH*);
} AEGP_CompSuite5;

// "AEGP Comp Suite" version 14: 34 slots, frozen in AE 8.0.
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
    A_Err (*AEGP_CreateSolidInComp)(const A_char*, A_long, A_long, const AEGP_ColorVal*, AEGP_CompH,
                                    const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_CreateCameraInComp)(const A_char*, A_FloatPoint, AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_CreateLightInComp)(const A_char*, A_FloatPoint, AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_CreateComp)(AEGP_ItemH, const A_char*, A_long, A_long, const A_Ratio*,
                             const A_Time*, const A_Ratio*, AEGP_CompH*);
    A_Err (*AEGP_GetNewCollectionFromCompSelection)(AEGP_PluginID, AEGP_CompH, AEGP_Collection2H*);
    A_Err (*AEGP_SetSelection)(AEGP_CompH, AEGP_Collection2H);
    A_Err (*AEGP_GetCompDisplayStartTime)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_SetCompDisplayStartTime)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_SetCompDuration)(AEGP_CompH, const A_Time*);
    A_Err (*AEGP_CreateNullInComp)(const A_char*, AEGP_CompH, const A_Time*, AEGP_LayerH*);
    A_Err (*AEGP_SetCompPixelAspectRatio)(AEGP_CompH, const A_Ratio*);
    A_Err (*AEGP_CreateTextLayerInComp)(AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_SetCompDimensions)(AEGP_CompH, A_long, A_long);
    A_Err (*AEGP_DuplicateComp)(AEGP_CompH, AEGP_CompH*);
    A_Err (*AEGP_GetCompFrameDuration)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_GetMostRecentlyUsedComp)(AEGP_CompH*);
    A_Err (*AEGP_CreateVectorLayerInComp)(AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_GetNewCompMarkerStream)(AEGP_PluginID, AEGP_CompH, AEGP_StreamRefH*);
} AEGP_CompSuite6;

// "AEGP Comp Suite" version 18: 37 slots, frozen in AE 10.5.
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
    A_Err (*AEGP_CreateBoxTextLayerInComp)(AEGP_CompH, A_FloatPoint, AEGP_LayerH*);
    A_Err (*AEGP_SetCompDimensions)(AEGP_CompH, A_long, A_long);
    A_Err (*AEGP_DuplicateComp)(AEGP_CompH, AEGP_CompH*);
    A_Err (*AEGP_GetCompFrameDuration)(AEGP_CompH, A_Time*);
    A_Err (*AEGP_GetMostRecentlyUsedComp)(AEGP_CompH*);
    A_Err (*AEGP_CreateVectorLayerInComp)(AEGP_CompH, AEGP_LayerH*);
    A_Err (*AEGP_GetNewCompMarkerStream)(AEGP_PluginID, AEGP_CompH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetCompDisplayDropFrame)(AEGP_CompH, A_Boolean*);
    A_Err (*AEGP_SetCompDisplayDropFrame)(AEGP_CompH, A_Boolean);
} AEGP_CompSuite8;

// "AEGP Comp Suite" version 19: 37 slots, frozen in AE 11.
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
} AEGP_CompSuite9;

// "AEGP Comp Suite" version 21: 43 slots, frozen in AE 12.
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
} AEGP_CompSuite10;

// "AEGP Dynamic Stream Suite" version 1: 17 slots, frozen in AE 6.0.
typedef struct {
    A_Err (*AEGP_GetNewStreamRefForLayer)(AEGP_PluginID, AEGP_LayerH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetStreamDepth)(AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_GetStreamGroupingType)(AEGP_StreamRefH, AEGP_StreamGroupingType*);
    A_Err (*AEGP_GetNumStreamsInGroup)(AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_GetDynamicStreamFlags)(AEGP_StreamRefH, AEGP_DynStreamFlags*);
    A_Err (*AEGP_SetDynamicStreamFlag)(AEGP_StreamRefH, AEGP_DynStreamFlags, A_Boolean);
    A_Err (*AEGP_GetNewStreamRefByIndex)(AEGP_PluginID, AEGP_StreamRefH, A_long, AEGP_StreamRefH*);
    A_Err (*AEGP_GetNewStreamRefByMatchname)(AEGP_PluginID, AEGP_StreamRefH, const A_char*,
                                             AEGP_StreamRefH*);
    A_Err (*AEGP_DeleteStream)(AEGP_StreamRefH);
    A_Err (*AEGP_ReorderStream)(AEGP_StreamRefH, A_long);
    A_Err (*AEGP_DuplicateStream)(AEGP_PluginID, AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_SetStreamName)(AEGP_StreamRefH, const A_char*);
    A_Err (*AEGP_CanAddStream)(AEGP_StreamRefH, const A_char*, A_Boolean*);
    A_Err (*AEGP_AddStream)(AEGP_PluginID, AEGP_StreamRefH, const A_char*, AEGP_StreamRefH*);
    A_Err (*AEGP_GetMatchName)(AEGP_StreamRefH, A_char*);
    A_Err (*AEGP_GetNewParentStreamRef)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetStreamIsModified)(AEGP_StreamRefH, A_Boolean*);
} AEGP_DynamicStreamSuite1;

// "AEGP Dynamic Stream Suite" version 2: 17 slots, frozen in AE 6.5.
typedef struct {
    A_Err (*AEGP_GetNewStreamRefForLayer)(AEGP_PluginID, AEGP_LayerH, AEGP_StreamRefH*);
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
    A_Err (*AEGP_SetStreamName)(AEGP_StreamRefH, const A_char*);
    A_Err (*AEGP_CanAddStream)(AEGP_StreamRefH, const A_char*, A_Boolean*);
    A_Err (*AEGP_AddStream)(AEGP_PluginID, AEGP_StreamRefH, const A_char*, AEGP_StreamRefH*);
    A_Err (*AEGP_GetMatchName)(AEGP_StreamRefH, A_char*);
    A_Err (*AEGP_GetNewParentStreamRef)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetStreamIsModified)(AEGP_StreamRefH, A_Boolean*);
} AEGP_DynamicStreamSuite2;

// "AEGP Dynamic Stream Suite" version 3: 18 slots, frozen in AE 7.0.
typedef struct {
    A_Err (*AEGP_GetNewStreamRefForLayer)(AEGP_PluginID, AEGP_LayerH, AEGP_StreamRefH*);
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
    A_Err (*AEGP_SetStreamName)(AEGP_StreamRefH, const A_char*);
    A_Err (*AEGP_CanAddStream)(AEGP_StreamRefH, const A_char*, A_Boolean*);
    A_Err (*AEGP_AddStream)(AEGP_PluginID, AEGP_StreamRefH, const A_char*, AEGP_StreamRefH*);
    A_Err (*AEGP_GetMatchName)(AEGP_StreamRefH, A_char*);
    A_Err (*AEGP_GetNewParentStreamRef)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamRefH*);
    A_Err (*AEGP_GetStreamIsModified)(AEGP_StreamRefH, A_Boolean*);
    A_Err (*AEGP_GetStreamIndexInParent)(AEGP_StreamRefH, A_long*);
} AEGP_DynamicStreamSuite3;

// "AEGP Effect Suite" version 1: 16 slots, frozen in AE 5.5.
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
    A_Err (*AEGP_EffectCallGeneric)(AEGP_PluginID, AEGP_EffectRefH, const A_Time*, void*);
    A_Err (*AEGP_DisposeEffect)(AEGP_EffectRefH);
    A_Err (*AEGP_ApplyEffect)(AEGP_PluginID, AEGP_LayerH, AEGP_InstalledEffectKey,
                              AEGP_EffectRefH*);
    A_Err (*AEGP_DeleteLayerEffect)(AEGP_EffectRefH);
    A_Err (*AEGP_GetNumInstalledEffects)(A_long*);
    A_Err (*AEGP_GetNextInstalledEffect)(AEGP_InstalledEffectKey, AEGP_InstalledEffectKey*);
    A_Err (*AEGP_GetEffectName)(AEGP_InstalledEffectKey, A_char*);
    A_Err (*AEGP_GetEffectMatchName)(AEGP_InstalledEffectKey, A_char*);
    A_Err (*AEGP_GetEffectCategory)(AEGP_InstalledEffectKey, A_char*);
} AEGP_EffectSuite1;

// "AEGP Effect Suite" version 2: 17 slots, frozen in AE 6.5.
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
    A_Err (*AEGP_EffectCallGeneric)(AEGP_PluginID, AEGP_EffectRefH, const A_Time*, void*);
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
} AEGP_EffectSuite2;

// "AEGP Effect Suite" version 3: 17 slots, frozen in AE 7.0.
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
} AEGP_EffectSuite3;

// "AEGP Item Suite" version 3: 20 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_GetNextItem)(AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_GetActiveItem)(AEGP_ItemH*);
    A_Err (*AEGP_IsItemSelected)(AEGP_ItemH, A_Boolean*);
    A_Err (*AEGP_SelectItem)(AEGP_ItemH, A_Boolean, A_Boolean);
    A_Err (*AEGP_GetItemType)(AEGP_ItemH, AEGP_ItemType*);
    A_Err (*AEGP_GetTypeName)(AEGP_ItemType, A_char*);
    A_Err (*AEGP_GetItemName)(AEGP_ItemH, A_char*);
    A_Err (*AEGP_GetItemID)(AEGP_ItemH, A_long*);
    A_Err (*AEGP_GetItemFlags)(AEGP_ItemH, AEGP_ItemFlags*);
    A_Err (*AEGP_SetItemUseProxy)(AEGP_ItemH, A_Boolean);
    A_Err (*AEGP_GetItemParentFolder)(AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_GetItemDuration)(AEGP_ItemH, A_Time*);
    A_Err (*AEGP_GetItemCurrentTime)(AEGP_ItemH, A_Time*);
    A_Err (*AEGP_GetItemDimensions)(AEGP_ItemH, A_long*, A_long*);
    A_Err (*AEGP_GetItemPixelAspectRatio)(AEGP_ItemH, A_Ratio*);
    A_Err (*AEGP_DeleteItem)(AEGP_ItemH);
    A_Err (*AEGP_GetItemSolidColor)(AEGP_ItemH, AEGP_ColorVal*);
    A_Err (*AEGP_CreateNewFolder)(const A_char*, AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_SetItemCurrentTime)(AEGP_ItemH, const A_Time*);
    A_Err (*AEGP_RenderNewItemSoundData)(AEGP_ItemH, const A_Time*, const A_Time*,
                                         const AEGP_SoundDataFormat*, AEGP_SoundDataH*);
} AEGP_ItemSuite1;

// "AEGP Item Suite" version 4: 22 slots.
typedef struct {
    A_Err (*AEGP_GetNextItem)(AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_GetActiveItem)(AEGP_ItemH*);
    A_Err (*AEGP_IsItemSelected)(AEGP_ItemH, A_Boolean*);
    A_Err (*AEGP_SelectItem)(AEGP_ItemH, A_Boolean, A_Boolean);
    A_Err (*AEGP_GetItemType)(AEGP_ItemH, AEGP_ItemType*);
    A_Err (*AEGP_GetTypeName)(AEGP_ItemType, A_char*);
    A_Err (*AEGP_GetItemName)(AEGP_ItemH, A_char*);
    A_Err (*AEGP_GetItemID)(AEGP_ItemH, A_long*);
    A_Err (*AEGP_GetItemFlags)(AEGP_ItemH, AEGP_ItemFlags*);
    A_Err (*AEGP_SetItemUseProxy)(AEGP_ItemH, A_Boolean);
    A_Err (*AEGP_GetItemParentFolder)(AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_GetItemDuration)(AEGP_ItemH, A_Time*);
    A_Err (*AEGP_GetItemCurrentTime)(AEGP_ItemH, A_Time*);
    A_Err (*AEGP_GetItemDimensions)(AEGP_ItemH, A_long*, A_long*);
    A_Err (*AEGP_GetItemPixelAspectRatio)(AEGP_ItemH, A_Ratio*);
    A_Err (*AEGP_DeleteItem)(AEGP_ItemH);
    A_Err (*AEGP_GetItemSolidColor)(AEGP_ItemH, AEGP_ColorVal*);
    A_Err (*AEGP_SetSolidColor)(AEGP_ItemH, AEGP_ColorVal);
    A_Err (*AEGP_SetSolidDimensions)(AEGP_ItemH, A_short, A_short);
    A_Err (*AEGP_CreateNewFolder)(const A_char*, AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_SetItemCurrentTime)(AEGP_ItemH, const A_Time*);
    A_Err (*AEGP_RenderNewItemSoundData)(AEGP_ItemH, const A_Time*, const A_Time*,
                                         const AEGP_SoundDataFormat*, AEGP_SoundDataH*);
} AEGP_ItemSuite2;

// "AEGP Item Suite" version 5: 21 slots.
typedef struct {
    A_Err (*AEGP_GetNextItem)(AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_GetActiveItem)(AEGP_ItemH*);
    A_Err (*AEGP_IsItemSelected)(AEGP_ItemH, A_Boolean*);
    A_Err (*AEGP_SelectItem)(AEGP_ItemH, A_Boolean, A_Boolean);
    A_Err (*AEGP_GetItemType)(AEGP_ItemH, AEGP_ItemType*);
    A_Err (*AEGP_GetTypeName)(AEGP_ItemType, A_char*);
    A_Err (*AEGP_GetItemName)(AEGP_ItemH, A_char*);
    A_Err (*AEGP_GetItemID)(AEGP_ItemH, A_long*);
    A_Err (*AEGP_GetItemFlags)(AEGP_ItemH, AEGP_ItemFlags*);
    A_Err (*AEGP_SetItemUseProxy)(AEGP_ItemH, A_Boolean);
    A_Err (*AEGP_GetItemParentFolder)(AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_GetItemDuration)(AEGP_ItemH, A_Time*);
    A_Err (*AEGP_GetItemCurrentTime)(AEGP_ItemH, A_Time*);
    A_Err (*AEGP_GetItemDimensions)(AEGP_ItemH, A_long*, A_long*);
    A_Err (*AEGP_GetItemPixelAspectRatio)(AEGP_ItemH, A_Ratio*);
    A_Err (*AEGP_DeleteItem)(AEGP_ItemH);
    A_Err (*AEGP_GetItemSolidColor)(AEGP_ItemH, AEGP_ColorVal*);
    A_Err (*AEGP_SetSolidColor)(AEGP_ItemH, AEGP_ColorVal);
    A_Err (*AEGP_SetSolidDimensions)(AEGP_ItemH, A_short, A_short);
    A_Err (*AEGP_CreateNewFolder)(const A_char*, AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_SetItemCurrentTime)(AEGP_ItemH, const A_Time*);
} AEGP_ItemSuite3;

// "AEGP Item Suite" version 6: 21 slots, frozen in AE 6.0.
typedef struct {
    A_Err (*AEGP_GetNextItem)(AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_GetActiveItem)(AEGP_ItemH*);
    A_Err (*AEGP_IsItemSelected)(AEGP_ItemH, A_Boolean*);
    A_Err (*AEGP_SelectItem)(AEGP_ItemH, A_Boolean, A_Boolean);
    A_Err (*AEGP_GetItemType)(AEGP_ItemH, AEGP_ItemType*);
    A_Err (*AEGP_GetTypeName)(AEGP_ItemType, A_char*);
    A_Err (*AEGP_GetItemName)(AEGP_ItemH, A_char*);
    A_Err (*AEGP_GetItemID)(AEGP_ItemH, A_long*);
    A_Err (*AEGP_GetItemFlags)(AEGP_ItemH, AEGP_ItemFlags*);
    A_Err (*AEGP_SetItemUseProxy)(AEGP_ItemH, A_Boolean);
    A_Err (*AEGP_GetItemParentFolder)(AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_GetItemDuration)(AEGP_ItemH, A_Time*);
    A_Err (*AEGP_GetItemCurrentTime)(AEGP_ItemH, A_Time*);
    A_Err (*AEGP_GetItemDimensions)(AEGP_ItemH, A_long*, A_long*);
    A_Err (*AEGP_GetItemPixelAspectRatio)(AEGP_ItemH, A_Ratio*);
    A_Err (*AEGP_DeleteItem)(AEGP_ItemH);
    A_Err (*AEGP_CreateNewFolder)(const A_char*, AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_SetItemCurrentTime)(AEGP_ItemH, const A_Time*);
    A_Err (*AEGP_GetItemCommentLength)(AEGP_ItemH, A_u_long*);
    A_Err (*AEGP_GetItemComment)(AEGP_ItemH, A_u_long, char*);
    A_Err (*AEGP_SetItemComment)(AEGP_ItemH, const char*);
} AEGP_ItemSuite4;

// "AEGP Item Suite" version 7: 22 slots, frozen in AE 6.5.
typedef struct {
    A_Err (*AEGP_GetNextItem)(AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_GetActiveItem)(AEGP_ItemH*);
    A_Err (*AEGP_IsItemSelected)(AEGP_ItemH, A_Boolean*);
    A_Err (*AEGP_SelectItem)(AEGP_ItemH, A_Boolean, A_Boolean);
    A_Err (*AEGP_GetItemType)(AEGP_ItemH, AEGP_ItemType*);
    A_Err (*AEGP_GetTypeName)(AEGP_ItemType, A_char*);
    A_Err (*AEGP_GetItemName)(AEGP_ItemH, A_char*);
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
    A_Err (*AEGP_CreateNewFolder)(const A_char*, AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_SetItemCurrentTime)(AEGP_ItemH, const A_Time*);
    A_Err (*AEGP_GetItemCommentLength)(AEGP_ItemH, A_u_long*);
    A_Err (*AEGP_GetItemComment)(AEGP_ItemH, A_u_long, char*);
    A_Err (*AEGP_SetItemComment)(AEGP_ItemH, const char*);
} AEGP_ItemSuite5;

// "AEGP Item Suite" version 10: 26 slots, frozen in AE 7.0.
typedef struct {
    A_Err (*AEGP_GetFirstProjItem)(AEGP_ProjectH, AEGP_ItemH*);
    A_Err (*AEGP_GetNextProjItem)(AEGP_ProjectH, AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_GetActiveItem)(AEGP_ItemH*);
    A_Err (*AEGP_IsItemSelected)(AEGP_ItemH, A_Boolean*);
    A_Err (*AEGP_SelectItem)(AEGP_ItemH, A_Boolean, A_Boolean);
    A_Err (*AEGP_GetItemType)(AEGP_ItemH, AEGP_ItemType*);
    A_Err (*AEGP_GetTypeName)(AEGP_ItemType, A_char*);
    A_Err (*AEGP_GetItemName)(AEGP_ItemH, A_char*);
    A_Err (*AEGP_SetItemName)(AEGP_ItemH, const A_char*);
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
    A_Err (*AEGP_CreateNewFolder)(const A_char*, AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_SetItemCurrentTime)(AEGP_ItemH, const A_Time*);
    A_Err (*AEGP_GetItemCommentLength)(AEGP_ItemH, A_u_long*);
    A_Err (*AEGP_GetItemComment)(AEGP_ItemH, A_u_long, A_char*);
    A_Err (*AEGP_SetItemComment)(AEGP_ItemH, const A_char*);
    A_Err (*AEGP_GetItemLabel)(AEGP_ItemH, AEGP_LabelID*);
    A_Err (*AEGP_SetItemLabel)(AEGP_ItemH, AEGP_LabelID);
} AEGP_ItemSuite6;

// "AEGP Item Suite" version 11: 27 slots, frozen in AE 8.0.
typedef struct {
    A_Err (*AEGP_GetFirstProjItem)(AEGP_ProjectH, AEGP_ItemH*);
    A_Err (*AEGP_GetNextProjItem)(AEGP_ProjectH, AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_GetActiveItem)(AEGP_ItemH*);
    A_Err (*AEGP_IsItemSelected)(AEGP_ItemH, A_Boolean*);
    A_Err (*AEGP_SelectItem)(AEGP_ItemH, A_Boolean, A_Boolean);
    A_Err (*AEGP_GetItemType)(AEGP_ItemH, AEGP_ItemType*);
    A_Err (*AEGP_GetTypeName)(AEGP_ItemType, A_char*);
    A_Err (*AEGP_GetItemName)(AEGP_ItemH, A_char*);
    A_Err (*AEGP_SetItemName)(AEGP_ItemH, const A_char*);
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
    A_Err (*AEGP_CreateNewFolder)(const A_char*, AEGP_ItemH, AEGP_ItemH*);
    A_Err (*AEGP_SetItemCurrentTime)(AEGP_ItemH, const A_Time*);
    A_Err (*AEGP_GetItemCommentLength)(AEGP_ItemH, A_u_long*);
    A_Err (*AEGP_GetItemComment)(AEGP_ItemH, A_u_long, A_char*);
    A_Err (*AEGP_SetItemComment)(AEGP_ItemH, const A_char*);
    A_Err (*AEGP_GetItemLabel)(AEGP_ItemH, AEGP_LabelID*);
    A_Err (*AEGP_SetItemLabel)(AEGP_ItemH, AEGP_LabelID);
    A_Err (*AEGP_GetItemMRUView)(AEGP_ItemH, AEGP_ItemViewP*);
} AEGP_ItemSuite7;

// "AEGP Keyframe Suite" version 1: 16 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_GetStreamNumKFs)(AEGP_StreamRefH, A_long*);
    A_Err (*AEGP_GetKeyframeTime)(AEGP_StreamRefH, AEGP_KeyframeIndex, AEGP_LTimeMode, A_Time*);
    A_Err (*AEGP_InsertKeyframe)(AEGP_StreamRefH, AEGP_LTimeMode, const A_Time*,
                                 AEGP_KeyframeIndex*);
    A_Err (*AEGP_DeleteKeyframe)(AEGP_StreamRefH, AEGP_KeyframeIndex);
    A_Err (*AEGP_GetNewKeyframeValue)(AEGP_PluginID, AEGP_StreamRefH, AEGP_KeyframeIndex,
                                      AEGP_StreamValue*);
    A_Err (*AEGP_SetKeyframeValue)(AEGP_StreamRefH, AEGP_KeyframeIndex, const AEGP_StreamValue*);
    A_Err (*AEGP_GetStreamValueDimensionality)(AEGP_StreamRefH, short*);
    A_Err (*AEGP_GetStreamTemporalDimensionality)(AEGP_StreamRefH, short*);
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
} AEGP_KeyframeSuite1;

// "AEGP Keyframe Suite" version 2: 20 slots.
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
} AEGP_KeyframeSuite2;

// "AEGP Layer Mask Suite" version 2: 9 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_GetLayerNumMasks)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerMaskByIndex)(AEGP_LayerH, AEGP_MaskIndex, AEGP_MaskRefH*);
    A_Err (*AEGP_DisposeMask)(AEGP_MaskRefH);
    A_Err (*AEGP_GetMaskInvert)(AEGP_MaskRefH, A_Boolean*);
    A_Err (*AEGP_GetMaskMode)(AEGP_MaskRefH, PF_MaskMode*);
    A_Err (*AEGP_GetMaskName)(AEGP_MaskRefH, A_char*);
    A_Err (*AEGP_GetMaskID)(AEGP_MaskRefH, AEGP_MaskIDVal*);
    A_Err (*AEGP_CreateNewMask)(AEGP_LayerH, AEGP_MaskRefH*, A_long*);
    A_Err (*AEGP_DeleteMaskFromLayer)(AEGP_MaskRefH);
} AEGP_MaskSuite1;

// "AEGP Layer Mask Suite" version 3: 13 slots, frozen in AE 5.5.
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
    A_Err (*AEGP_GetMaskName)(AEGP_MaskRefH, A_char*);
    A_Err (*AEGP_GetMaskID)(AEGP_MaskRefH, AEGP_MaskIDVal*);
    A_Err (*AEGP_CreateNewMask)(AEGP_LayerH, AEGP_MaskRefH*, A_long*);
    A_Err (*AEGP_DeleteMaskFromLayer)(AEGP_MaskRefH);
} AEGP_MaskSuite2;

// "AEGP Layer Mask Suite" version 4: 20 slots, frozen in AE 6.0.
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
    A_Err (*AEGP_GetMaskName)(AEGP_MaskRefH, A_char*);
    A_Err (*AEGP_SetMaskName)(AEGP_MaskRefH, A_char*);
    A_Err (*AEGP_GetMaskID)(AEGP_MaskRefH, AEGP_MaskIDVal*);
    A_Err (*AEGP_CreateNewMask)(AEGP_LayerH, AEGP_MaskRefH*, A_long*);
    A_Err (*AEGP_DeleteMaskFromLayer)(AEGP_MaskRefH);
    A_Err (*AEGP_GetMaskColor)(AEGP_MaskRefH, AEGP_ColorVal*);
    A_Err (*AEGP_SetMaskColor)(AEGP_MaskRefH, const AEGP_ColorVal*);
    A_Err (*AEGP_GetMaskLockState)(AEGP_MaskRefH, A_Boolean*);
    A_Err (*AEGP_SetMaskLockState)(AEGP_MaskRefH, A_Boolean);
    A_Err (*AEGP_GetMaskIsRotoBezier)(AEGP_MaskRefH, A_Boolean*);
    A_Err (*AEGP_SetMaskIsRotoBezier)(AEGP_MaskRefH, A_Boolean);
} AEGP_MaskSuite3;

// "AEGP Layer Mask Suite" version 5: 21 slots, frozen in AE 6.5.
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
    A_Err (*AEGP_GetMaskName)(AEGP_MaskRefH, A_char*);
    A_Err (*AEGP_SetMaskName)(AEGP_MaskRefH, A_char*);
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
} AEGP_MaskSuite4;

// "AEGP Layer Mask Suite" version 6: 19 slots, frozen in AE 10.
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
} AEGP_MaskSuite5;

// "AEGP Layer Render Options Suite" version 1: 14 slots.
typedef struct {
    A_Err (*AEGP_NewFromLayer)(AEGP_PluginID, AEGP_LayerH, AEGP_LayerRenderOptionsH*);
    A_Err (*AEGP_NewFromUpstreamOfEffect)(AEGP_PluginID, AEGP_EffectRefH,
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
} AEGP_LayerRenderOptionsSuite1;

// "AEGP Layer Suite" version 5: 39 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_GetCompNumLayers)(AEGP_CompH, A_long*);
    A_Err (*AEGP_GetCompLayerByIndex)(AEGP_CompH, A_long, AEGP_LayerH*);
    A_Err (*AEGP_GetActiveLayer)(AEGP_LayerH*);
    A_Err (*AEGP_GetLayerIndex)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerSourceItem)(AEGP_LayerH, AEGP_ItemH*);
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
    A_Err (*AEGP_GetLayerDancingRandValue)(AEGP_LayerH, const A_Time*, A_long*);
    A_Err (*AEGP_GetLayerID)(AEGP_LayerH, AEGP_LayerIDVal*);
    A_Err (*AEGP_GetLayerToWorldXform)(AEGP_LayerH, const A_Time*, A_Matrix4*);
    A_Err (*AEGP_GetLayerToWorldXformFromView)(AEGP_LayerH, const A_Time*, const A_Time*,
                                               A_Matrix4*);
    A_Err (*AEGP_SetLayerName)(AEGP_LayerH, const A_char*);
} AEGP_LayerSuite1;

// "AEGP Layer Suite" version 7: 42 slots, frozen in AE 5.5.
typedef struct {
    A_Err (*AEGP_GetCompNumLayers)(AEGP_CompH, A_long*);
    A_Err (*AEGP_GetCompLayerByIndex)(AEGP_CompH, A_long, AEGP_LayerH*);
    A_Err (*AEGP_GetActiveLayer)(AEGP_LayerH*);
    A_Err (*AEGP_GetLayerIndex)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerSourceItem)(AEGP_LayerH, AEGP_ItemH*);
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
} AEGP_LayerSuite2;

// "AEGP Layer Suite" version 8: 43 slots, frozen in AE 6.0.
typedef struct {
    A_Err (*AEGP_GetCompNumLayers)(AEGP_CompH, A_long*);
    A_Err (*AEGP_GetCompLayerByIndex)(AEGP_CompH, A_long, AEGP_LayerH*);
    A_Err (*AEGP_GetActiveLayer)(AEGP_LayerH*);
    A_Err (*AEGP_GetLayerIndex)(AEGP_LayerH, A_long*);
    A_Err (*AEGP_GetLayerSourceItem)(AEGP_LayerH, AEGP_ItemH*);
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
} AEGP_LayerSuite3;

// "AEGP Layer Suite" version 10: 45 slots, frozen in AE 6.5.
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
} AEGP_LayerSuite4;

// "AEGP Layer Suite" version 12: 46 slots, frozen in AE 9.0.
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
} AEGP_LayerSuite6;

// "AEGP Light Suite" version 1: 1 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_GetLightType)(AEGP_LayerH, AEGP_LightType*);
} AEGP_LightSuite1;

// "AEGP Marker Suite" version 1: 12 slots, frozen in AE 8.0.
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
} AEGP_MarkerSuite1;

// "AEGP Marker Suite" version 2: 14 slots, frozen in AE 9.0.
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
} AEGP_MarkerSuite2;

// "AEGP Mask Outline Suite" version 2: 6 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_IsMaskOutlineOpen)(AEGP_MaskOutlineValH, A_Boolean*);
    A_Err (*AEGP_GetMaskOutlineNumSegments)(AEGP_MaskOutlineValH, A_long*);
    A_Err (*AEGP_GetMaskOutlineVertexInfo)(AEGP_MaskOutlineValH, AEGP_VertexIndex,
                                           AEGP_MaskVertex*);
    A_Err (*AEGP_SetMaskOutlineVertexInfo)(AEGP_MaskOutlineValH, AEGP_VertexIndex,
                                           const AEGP_MaskVertex*);
    A_Err (*AEGP_CreateVertex)(AEGP_MaskOutlineValH, AEGP_VertexIndex);
    A_Err (*AEGP_DeleteVertex)(AEGP_MaskOutlineValH, AEGP_VertexIndex);
} AEGP_MaskOutlineSuite1;

// "AEGP Mask Outline Suite" version 3: 7 slots, frozen in AE 5.5.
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
} AEGP_MaskOutlineSuite2;

// "AEGP QueryXform Suite" version 1: 9 slots, frozen in AE 5.0.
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
} AEGP_QueryXformSuite1;

// "AEGP Render Options Suite" version 1: 17 slots, frozen in AE 5.5.1.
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
} AEGP_RenderOptionsSuite1;

// "AEGP Render Options Suite" version 2: 19 slots, frozen in AE 7.0.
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
} AEGP_RenderOptionsSuite2;

// "AEGP Render Options Suite" version 3: 21 slots, frozen in AE 7.01.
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
} AEGP_RenderOptionsSuite3;

// "AEGP Render Queue Item Suite" version 1: 13 slots, frozen in AE 6.0.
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
    A_Err (*AEGP_GetComment)(AEGP_RQItemRefH, A_char*);
    A_Err (*AEGP_SetComment)(AEGP_RQItemRefH, const A_char*);
} AEGP_RQItemSuite1;

// "AEGP Render Queue Item Suite" version 3: 14 slots, frozen in AE 6.5.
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
    A_Err (*AEGP_GetComment)(AEGP_RQItemRefH, A_char*);
    A_Err (*AEGP_SetComment)(AEGP_RQItemRefH, const A_char*);
    A_Err (*AEGP_GetCompFromRQItem)(AEGP_RQItemRefH, AEGP_CompH*);
} AEGP_RQItemSuite2;

// "AEGP Render Queue Item Suite" version 4: 15 slots, frozen in AE 7.0.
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
    A_Err (*AEGP_GetComment)(AEGP_RQItemRefH, A_char*);
    A_Err (*AEGP_SetComment)(AEGP_RQItemRefH, const A_char*);
    A_Err (*AEGP_GetCompFromRQItem)(AEGP_RQItemRefH, AEGP_CompH*);
    A_Err (*AEGP_DeleteRQItem)(AEGP_RQItemRefH);
} AEGP_RQItemSuite3;

// "AEGP Render Suite" version 1: 6 slots, frozen in AE 5.5.1.
typedef struct {
    A_Err (*AEGP_RenderAndCheckoutFrame)(AEGP_RenderOptionsH, AEGP_RenderSuiteCheckForCancel,
                                         AEGP_CancelRefcon, AEGP_FrameReceiptH*);
    A_Err (*AEGP_CheckinFrame)(AEGP_FrameReceiptH);
    A_Err (*AEGP_GetReceiptWorld)(AEGP_FrameReceiptH, AEGP_WorldH*);
    A_Err (*AEGP_GetRenderedRegion)(AEGP_FrameReceiptH, A_LRect*);
    A_Err (*AEGP_IsRenderedFrameSufficient)(AEGP_RenderOptionsH, AEGP_RenderOptionsH, A_Boolean*);
    A_Err (*AEGP_RenderNewItemSoundData)(AEGP_ItemH, const A_Time*, const A_Time*,
                                         const AEGP_SoundDataFormat*,
                                         AEGP_RenderSuiteCheckForCancel, AEGP_CancelRefcon,
                                         AEGP_SoundDataH*);
} AEGP_RenderSuite1;

// "AEGP Render Suite" version 2: 10 slots.
typedef struct {
    A_Err (*AEGP_RenderAndCheckoutFrame)(AEGP_RenderOptionsH, AEGP_RenderSuiteCheckForCancelv1,
                                         AEGP_CancelRefcon, AEGP_FrameReceiptH*);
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
} AEGP_RenderSuite2;

// "AEGP Render Suite" version 3: 11 slots.
typedef struct {
    A_Err (*AEGP_RenderAndCheckoutFrame)(AEGP_RenderOptionsH, AEGP_RenderSuiteCheckForCancel,
                                         AEGP_CancelRefcon, AEGP_FrameReceiptH*);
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
} AEGP_RenderSuite3;

// "AEGP Render Suite" version 5: 12 slots.
typedef struct {
    A_Err (*AEGP_RenderAndCheckoutFrame)(AEGP_RenderOptionsH, AEGP_RenderSuiteCheckForCancel,
                                         AEGP_CancelRefcon, AEGP_FrameReceiptH*);
    A_Err (*AEGP_RenderAndCheckoutLayerFrame)(AEGP_LayerRenderOptionsH, A_Boolean,
                                              AEGP_RenderSuiteCheckForCancel, AEGP_CancelRefcon,
                                              AEGP_FrameReceiptH*);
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
} AEGP_RenderSuite4;

// "AEGP Stream Suite" version 4: 20 slots, frozen in AE 5.0.
typedef struct {
    A_Err (*AEGP_IsStreamLegal)(AEGP_LayerH, AEGP_LayerStream, A_Boolean*);
    A_Err (*AEGP_CanVaryOverTime)(AEGP_StreamRefH, A_Boolean*);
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
} AEGP_StreamSuite1;

// "AEGP Stream Suite" version 9: 22 slots, frozen in AE 9.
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
    A_Err (*AEGP_SetExpression)(AEGP_PluginID, AEGP_StreamRefH, const A_char*);
    A_Err (*AEGP_DuplicateStreamRef)(AEGP_PluginID, AEGP_StreamRefH, AEGP_StreamRefH*);
} AEGP_StreamSuite4;

// "AEGP Utility Suite" version 3: 9 slots, frozen in AE 5.0.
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
} AEGP_UtilitySuite1;

// "AEGP Utility Suite" version 5: 19 slots, frozen in AE 6.0.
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
} AEGP_UtilitySuite2;

// "AEGP Utility Suite" version 10: 30 slots, frozen in AE 7.0.
typedef struct {
    A_Err (*AEGP_ReportInfo)(AEGP_PluginID, const A_char*);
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
} AEGP_UtilitySuite4;

// "AEGP Utility Suite" version 11: 31 slots, frozen in AE 8.0.
typedef struct {
    A_Err (*AEGP_ReportInfo)(AEGP_PluginID, const A_char*);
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
} AEGP_UtilitySuite5;

// "AEGP World Suite" version 1: 9 slots, frozen in AE 6.0.
typedef struct {
    A_Err (*AEGP_New)(AEGP_PluginID, AEGP_WorldType, A_long, A_long, AEGP_WorldH*);
    A_Err (*AEGP_Dispose)(AEGP_WorldH);
    A_Err (*AEGP_GetType)(AEGP_WorldH, AEGP_WorldType*);
    A_Err (*AEGP_GetSize)(AEGP_WorldH, A_long*, A_long*);
    A_Err (*AEGP_GetRowBytes)(AEGP_WorldH, A_u_long*);
    A_Err (*AEGP_GetBaseAddr8)(AEGP_WorldH, PF_Pixel8**);
    A_Err (*AEGP_GetBaseAddr16)(AEGP_WorldH, PF_Pixel16**);
    A_Err (*AEGP_FillOutPFEffectWorld)(AEGP_WorldH, PF_EffectWorld*);
    A_Err (*AEGP_FastBlur)(A_FpLong, PF_ModeFlags, PF_Quality, AEGP_WorldH);
} AEGP_WorldSuite1;

// "AEGP World Suite" version 2: 12 slots, frozen in AE 6.5.
typedef struct {
    A_Err (*AEGP_New)(AEGP_PluginID, AEGP_WorldType, A_long, A_long, AEGP_WorldH*);
    A_Err (*AEGP_Dispose)(AEGP_WorldH);
    A_Err (*AEGP_GetType)(AEGP_WorldH, AEGP_WorldType*);
    A_Err (*AEGP_GetSize)(AEGP_WorldH, A_long*, A_long*);
    A_Err (*AEGP_GetRowBytes)(AEGP_WorldH, A_u_long*);
    A_Err (*AEGP_GetBaseAddr8)(AEGP_WorldH, PF_Pixel8**);
    A_Err (*AEGP_GetBaseAddr16)(AEGP_WorldH, PF_Pixel16**);
    A_Err (*AEGP_FillOutPFEffectWorld)(AEGP_WorldH, PF_EffectWorld*);
    A_Err (*AEGP_FastBlur)(A_FpLong, PF_ModeFlags, PF_Quality, AEGP_WorldH);
    A_Err (*AEGP_NewPlatformWorld)(AEGP_PluginID, AEGP_WorldType, A_long, A_long,
                                   AEGP_PlatformWorldH*);
    A_Err (*AEGP_DisposePlatformWorld)(AEGP_PlatformWorldH);
    A_Err (*AEGP_NewReferenceFromPlatformWorld)(AEGP_PluginID, AEGP_PlatformWorldH, AEGP_WorldH*);
} AEGP_WorldSuite2;

// "PF Color Settings Suite" version 1: 1 slots, frozen in AE 7.0.
typedef struct {
    A_Err (*AEGP_GetBlendingTables)(PR_RenderContextH, PF_EffectBlendingTables*);
} AEGP_ColorSettingsSuite1;

// "PF Color Settings Suite" version 3: 10 slots, frozen in AE 8.0.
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
} AEGP_ColorSettingsSuite2;
// ---- end of the declarations from the host's suite catalogue

#ifdef __cplusplus
}
#endif
