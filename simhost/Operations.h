// Every host operation the simulated host offers, by the function name the plug-in calls. The
// names are what the call log shows and what fault injection is keyed on.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace simhost {

// X(name, hands_back_handle): hands_back_handle marks operations whose result is a handle (or
// a pointer) written to an out-argument; only those can be told to hand back null.
#define SIMHOST_OPERATIONS(X)                          \
    X(AcquireSuite, true)                              \
    X(ReleaseSuite, false)                             \
    X(AEGP_RegisterDeathHook, false)                   \
    X(AEGP_RegisterIO, false)                          \
    X(AEGP_RegisterImportFlavor, true)                 \
    X(AEGP_RegisterImportFlavorFileTypes, false)       \
    X(AEGP_RegisterImportFlavorImportCallbacks, false) \
    X(AEGP_SetImportedItem, false)                     \
    X(AEGP_ReportInfo, false)                          \
    X(AEGP_WriteToDebugLog, false)                     \
    X(AEGP_GetSuppressInteractiveUI, false)            \
    X(AEGP_StartUndoGroup, false)                      \
    X(AEGP_EndUndoGroup, false)                        \
    X(AEGP_GetApplicationBlob, true)                   \
    X(AEGP_DoesKeyExist, false)                        \
    X(AEGP_GetData, false)                             \
    X(AEGP_SetData, false)                             \
    X(AEGP_GetProjectByIndex, true)                    \
    X(AEGP_GetProjectRootFolder, true)                 \
    X(AEGP_CreateNewFolder, true)                      \
    X(AEGP_CreateComp, true)                           \
    X(AEGP_GetItemFromComp, true)                      \
    X(AEGP_GetCompFromItem, true)                      \
    X(AEGP_CreateCameraInComp, true)                   \
    X(AEGP_CreateLightInComp, true)                    \
    X(AEGP_CreateNullInComp, true)                     \
    X(AEGP_CreateSolidInComp, true)                    \
    X(AEGP_GetNewCompMarkerStream, true)               \
    X(AEGP_IsAddLayerValid, false)                     \
    X(AEGP_AddLayer, true)                             \
    X(AEGP_GetLayerTransferMode, false)                \
    X(AEGP_SetLayerTransferMode, false)                \
    X(AEGP_SetLayerOffset, false)                      \
    X(AEGP_SetLayerInPointAndDuration, false)          \
    X(AEGP_SetLayerFlag, false)                        \
    X(AEGP_NewFootage, true)                           \
    X(AEGP_NewPlaceholderFootage, true)                \
    X(AEGP_AddFootageToProject, true)                  \
    X(AEGP_GetFootageInterpretation, false)            \
    X(AEGP_SetFootageInterpretation, false)            \
    X(AEGP_GetNewLayerStream, true)                    \
    X(AEGP_SetStreamValue, false)                      \
    X(AEGP_DisposeStream, false)                       \
    X(AEGP_DisposeStreamValue, false)                  \
    X(AEGP_StartAddKeyframes, true)                    \
    X(AEGP_AddKeyframes, false)                        \
    X(AEGP_SetAddKeyframe, false)                      \
    X(AEGP_EndAddKeyframes, false)                     \
    X(AEGP_InsertKeyframe, false)                      \
    X(AEGP_GetNewKeyframeValue, false)                 \
    X(AEGP_SetKeyframeValue, false)                    \
    X(AEGP_GetLightType, false)                        \
    X(AEGP_SetLightType, false)                        \
    X(AEGP_NewMemHandle, true)                         \
    X(AEGP_FreeMemHandle, false)                       \
    X(AEGP_LockMemHandle, true)                        \
    X(AEGP_UnlockMemHandle, false)                     \
    X(AEGP_GetMemHandleSize, false)                    \
    X(AEGP_GetInSpecOptionsHandle, true)               \
    X(AEGP_SetInSpecOptionsHandle, false)              \
    X(AEGP_GetInSpecFilePath, true)                    \
    X(AEGP_SetInSpecDepth, false)                      \
    X(AEGP_SetInSpecDuration, false)                   \
    X(AEGP_SetInSpecDimensions, false)                 \
    X(AEGP_SetInSpecSize, false)                       \
    X(AEGP_SetInSpecNativeFPS, false)                  \
    X(AEGP_SetInSpecAlphaLabel, false)                 \
    X(AEGP_GetInSpecHSF, false)                        \
    X(AEGP_SetInSpecHSF, false)                        \
    X(AEGP_GetOutSpecFilePath, true)                   \
    X(PF_SetProjectDirty, false)                       \
    X(PF_SaveProject, false)                           \
    X(msg_func, false)

// Enumerators are numbered from 0 in list order: AcquireSuite is 0, ReleaseSuite 1,
// AEGP_RegisterDeathHook 2. The values have no gaps, which lets them serve as array indexes.
// Moving a line of the list changes the numbers but keeps enum, table and count in step, since all
// three expand from it. The enum is scoped, so an enumerator can bear the name of a function
// without clashing with it.
enum class Op {
// The list passes two arguments to whatever macro it is given, so this one has to accept the
// handle mark although it drops it. The comma left after the last enumerator is allowed in an
// enum.
#define SIMHOST_OP_ENUM(name, handle) name,
    SIMHOST_OPERATIONS(SIMHOST_OP_ENUM)
#undef SIMHOST_OP_ENUM
};

// Turns each entry into a "+1", so a list of three entries would expand to 0 +1 +1 +1, which is 3.
// The leading 0 in the definition below keeps the expression valid even for an empty list.
#define SIMHOST_OP_COUNT(name, handle) +1
// Counted at compile time, so adding an operation to the list needs no edit here. It bounds the
// search in OpByName, and a static_assert holds the table to the same length.
inline constexpr std::size_t kOpCount = 0 SIMHOST_OPERATIONS(SIMHOST_OP_COUNT);
#undef SIMHOST_OP_COUNT

// Reads the table without a range check, so op must be a listed enumerator; a number cast to Op
// has to be below kOpCount. The view refers to a string literal and stays valid for the whole run.
// Op::AEGP_AddLayer gives "AEGP_AddLayer", the exact spelling that OpByName turns back into the
// same Op.
std::string_view OpName(Op op);
// Gives the second argument of the operation's list entry: true for AEGP_CreateComp, false for
// AEGP_SetLayerFlag. It has the same precondition on op as OpName.
bool OpHandsBackHandle(Op op);
// The operation of that function name, or none for a name the host does not offer.
std::optional<Op> OpByName(std::string_view name);

}  // namespace simhost
