// The tables of the suite versions that only the getters fill so far: Layer suite 14 (names
// in memory handles), Camera suite 2 and Dynamic Stream suite 5. The operations they share
// with other versions are the same functions as there.
#include "simhost/ReadOperations.h"
#include "simhost/SuiteTables.h"

namespace simhost {

const AEGP_LayerSuite8 kLayerSuite8 = [] {
    AEGP_LayerSuite8 suite{};
    suite.AEGP_GetCompNumLayers = readback::GetCompNumLayers;
    suite.AEGP_GetCompLayerByIndex = readback::GetCompLayerByIndex;
    suite.AEGP_GetLayerIndex = readback::GetLayerIndex;
    suite.AEGP_GetLayerSourceItem = readback::GetLayerSourceItem;
    suite.AEGP_GetLayerSourceItemID = readback::GetLayerSourceItemID;
    suite.AEGP_GetLayerParentComp = readback::GetLayerParentComp;
    suite.AEGP_GetLayerName = readback::GetLayerName;
    suite.AEGP_GetLayerFlags = readback::GetLayerFlags;
    suite.AEGP_GetLayerInPoint = readback::GetLayerInPoint;
    suite.AEGP_GetLayerDuration = readback::GetLayerDuration;
    suite.AEGP_GetLayerOffset = readback::GetLayerOffset;
    suite.AEGP_GetLayerObjectType = readback::GetLayerObjectType;
    suite.AEGP_IsLayer3D = readback::IsLayer3D;
    suite.AEGP_IsLayer2D = readback::IsLayer2D;
    suite.AEGP_GetLayerID = readback::GetLayerID;
    suite.AEGP_GetLayerParent = readback::GetLayerParent;
    suite.AEGP_GetLayerFromLayerID = readback::GetLayerFromLayerID;
    return suite;
}();

const AEGP_CameraSuite2 kCameraSuite2 = [] {
    AEGP_CameraSuite2 suite{};
    suite.AEGP_GetCameraType = readback::GetCameraType;
    return suite;
}();

const AEGP_DynamicStreamSuite4 kDynamicStreamSuite4 = [] {
    AEGP_DynamicStreamSuite4 suite{};
    suite.AEGP_GetStreamIsModified = readback::GetStreamIsModified;
    return suite;
}();

}  // namespace simhost
