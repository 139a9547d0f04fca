// The operations through which a plug-in reads the project back (the getters of the Proj,
// Item, Comp, Layer, Camera, Footage, Stream, Dynamic Stream and Keyframe suites) and runs
// menu commands (the Command suite, the Register suite's command and update-menu hooks). Each
// is written once per signature and read from the same model the JSON is written from; the
// suite tables of every version that has the operation point at it.
#pragma once

#include <string>

#include "simhost/HostApi.h"
#include "simhost/ReadbackSuites.h"

namespace simhost {

class HostState;

namespace readback {

// A text the host hands out as a memory handle of zero-terminated UTF-16, which the plug-in
// frees with AEGP_FreeMemHandle.
AEGP_MemHandle NewTextHandle(HostState& state, const char* what, const std::string& utf8);

// ---- Proj suite ----
A_Err GetNumProjects(A_long* num_projPL);
A_Err GetProjectName(AEGP_ProjectH projH, A_char* nameZ);
A_Err GetProjectPath(AEGP_ProjectH projH, AEGP_MemHandle* unicode_pathPH);
A_Err GetProjectBitDepth(AEGP_ProjectH projH, AEGP_ProjBitDepth* bit_depthP);

// ---- Item suite ----
A_Err GetFirstProjItem(AEGP_ProjectH projH, AEGP_ItemH* itemPH);
A_Err GetNextProjItem(AEGP_ProjectH projH, AEGP_ItemH itemH, AEGP_ItemH* next_itemPH);
A_Err GetItemType(AEGP_ItemH itemH, AEGP_ItemType* item_typeP);
A_Err GetTypeName(AEGP_ItemType item_type, A_char* nameZ);
A_Err GetItemName(AEGP_PluginID pluginID, AEGP_ItemH itemH, AEGP_MemHandle* unicode_namePH);
A_Err GetItemID(AEGP_ItemH itemH, A_long* item_idPL);
A_Err GetItemFlags(AEGP_ItemH itemH, AEGP_ItemFlags* item_flagsP);
A_Err GetItemParentFolder(AEGP_ItemH itemH, AEGP_ItemH* parent_folder_itemPH);
A_Err GetItemDuration(AEGP_ItemH itemH, A_Time* durationPT);
A_Err GetItemDimensions(AEGP_ItemH itemH, A_long* widthPL, A_long* heightPL);
A_Err GetItemPixelAspectRatio(AEGP_ItemH itemH, A_Ratio* pix_aspect_ratioPRt);

// ---- Comp suite ----
A_Err GetCompFramerate(AEGP_CompH compH, A_FpLong* fpsPF);
A_Err GetCompFrameDuration(AEGP_CompH compH, A_Time* timeP);
A_Err GetCompWorkAreaStart(AEGP_CompH compH, A_Time* work_area_startPT);
A_Err GetCompWorkAreaDuration(AEGP_CompH compH, A_Time* work_area_durationPT);

// ---- Layer suite ----
A_Err GetCompNumLayers(AEGP_CompH compH, A_long* num_layersPL);
A_Err GetCompLayerByIndex(AEGP_CompH compH, A_long layer_indexL, AEGP_LayerH* layerPH);
A_Err GetLayerIndex(AEGP_LayerH layerH, A_long* layer_indexPL);
A_Err GetLayerSourceItem(AEGP_LayerH layerH, AEGP_ItemH* source_itemPH);
A_Err GetLayerSourceItemID(AEGP_LayerH layerH, A_long* source_item_idPL);
A_Err GetLayerParentComp(AEGP_LayerH layerH, AEGP_CompH* compPH);
// Layer suites 5 to 12: 8-bit names in buffers of AEGP_MAX_LAYER_NAME_SIZE + 1 bytes.
A_Err GetLayerName8(AEGP_LayerH layerH, A_char* layer_nameZ0, A_char* source_nameZ0);
// Layer suites 13 and 14: UTF-16 names in memory handles.
A_Err GetLayerName(AEGP_PluginID pluginID, AEGP_LayerH layerH, AEGP_MemHandle* layer_namePH0,
                   AEGP_MemHandle* source_namePH0);
A_Err GetLayerFlags(AEGP_LayerH layerH, AEGP_LayerFlags* layer_flagsP);
A_Err GetLayerInPoint(AEGP_LayerH layerH, AEGP_LTimeMode time_mode, A_Time* in_pointPT);
A_Err GetLayerDuration(AEGP_LayerH layerH, AEGP_LTimeMode time_mode, A_Time* durationPT);
A_Err GetLayerOffset(AEGP_LayerH layerH, A_Time* offsetPT);
A_Err GetLayerObjectType(AEGP_LayerH layerH, AEGP_ObjectType* object_type);
A_Err IsLayer3D(AEGP_LayerH layerH, A_Boolean* is_3DPB);
A_Err IsLayer2D(AEGP_LayerH layerH, A_Boolean* is_2DPB);
A_Err GetLayerID(AEGP_LayerH layerH, AEGP_LayerIDVal* id_valP);
A_Err GetLayerParent(const AEGP_LayerH layerH, AEGP_LayerH* parent_layerPH);
A_Err GetLayerFromLayerID(AEGP_CompH parent_compH, AEGP_LayerIDVal id, AEGP_LayerH* layerPH);

// ---- Camera suite ----
A_Err GetCameraType(AEGP_LayerH cameraH, AEGP_CameraType* camera_typeP);

// ---- Footage suite ----
A_Err GetMainFootageFromItem(AEGP_ItemH itemH, AEGP_FootageH* footagePH);
A_Err GetFootageNumFiles(AEGP_FootageH footageH, A_long* num_main_filesPL0,
                         A_long* files_per_framePL0);
A_Err GetFootagePath(AEGP_FootageH footageH, A_long frame_numL, A_long file_indexL,
                     AEGP_MemHandle* unicode_pathPH);
A_Err GetFootageLayerKey(AEGP_FootageH footageH, AEGP_FootageLayerKey* layerKeyP);
A_Err GetFootageSequenceImportOptions(AEGP_FootageH footageH,
                                      AEGP_FileSequenceImportOptions* optionsP);

// ---- Stream suite ----
A_Err IsStreamLegal(AEGP_LayerH layerH, AEGP_LayerStream which_stream, A_Boolean* is_legalP);
A_Err CanVaryOverTime(AEGP_StreamRefH streamH, A_Boolean* can_varyPB);
// Stream suites 4 to 9: the name in a buffer of AEGP_MAX_STREAM_MATCH_NAME_SIZE + 1 bytes.
A_Err GetStreamName8(AEGP_StreamRefH streamH, A_Boolean force_englishB, A_char* nameZ);
A_Err IsStreamTimevarying(AEGP_StreamRefH streamH, A_Boolean* is_timevaryPB);
A_Err GetStreamType(AEGP_StreamRefH streamH, AEGP_StreamType* stream_typeP);
// Stream suites 4 to 7: the value record that holds a marker through a handle.
A_Err GetNewStreamValue(AEGP_PluginID aegp_plugin_id, AEGP_StreamRefH streamH,
                        AEGP_LTimeMode time_mode, const A_Time* timePT, A_Boolean pre_expressionB,
                        AEGP_StreamValue* valueP);

// ---- Keyframe suite ----
A_Err GetStreamNumKFs(AEGP_StreamRefH streamH, A_long* num_kfsPL);
A_Err GetKeyframeTime(AEGP_StreamRefH streamH, AEGP_KeyframeIndex key_index,
                      AEGP_LTimeMode time_mode, A_Time* timePT);

// ---- Dynamic Stream suite ----
A_Err GetStreamIsModified(AEGP_StreamRefH streamH, A_Boolean* modifiedPB);

// ---- Utility suite ----
A_Err GetDriverPluginInitFuncVersion(A_short* major_versionPS, A_short* minor_versionPS);
A_Err GetDriverImplementationVersion(A_short* major_versionPS, A_short* minor_versionPS);

// ---- Command suite ----
A_Err GetUniqueCommand(AEGP_Command* unique_commandP);
A_Err InsertMenuCommand(AEGP_Command command, const A_char* nameZ, AEGP_MenuID menu_id,
                        A_long after_itemL);
A_Err RemoveMenuCommand(AEGP_Command command);
A_Err SetMenuCommandName(AEGP_Command command, const A_char* nameZ);
A_Err EnableCommand(AEGP_Command command);
A_Err DisableCommand(AEGP_Command command);
A_Err CheckMarkMenuCommand(AEGP_Command command, A_Boolean checkB);
A_Err DoCommand(AEGP_Command command);

// ---- Register suite ----
A_Err RegisterCommandHook(AEGP_PluginID aegp_plugin_id, AEGP_HookPriority hook_priority,
                          AEGP_Command command, AEGP_CommandHook command_hook_func,
                          AEGP_CommandRefcon refconP);
A_Err RegisterUpdateMenuHook(AEGP_PluginID aegp_plugin_id,
                             AEGP_UpdateMenuHook update_menu_hook_func,
                             AEGP_UpdateMenuRefcon refconP);

}  // namespace readback
}  // namespace simhost
