// The function tables the simulated host hands out, one per suite and version, each defined
// in the file of its suite. Each is the host's own struct for that version with every slot in
// the host's order; the operations the simulated host does not offer stay null, so that a call
// through a wrong slot stops at once instead of running another operation.
#pragma once

#include <vector>

#include "simhost/HostApi.h"
#include "simhost/ReadbackSuites.h"

namespace simhost {

extern const SPBasicSuite kBasicSuite;
extern const AEGP_RegisterSuite5 kRegisterSuite5;
extern const AEGP_FIMSuite3 kFIMSuite3;
extern const AEGP_UtilitySuite3 kUtilitySuite3;
extern const AEGP_PersistentDataSuite3 kPersistentDataSuite3;
extern const AEGP_ProjSuite5 kProjSuite5;
extern const AEGP_ItemSuite8 kItemSuite8;
extern const AEGP_CompSuite7 kCompSuite7;
extern const AEGP_LayerSuite5 kLayerSuite5;
extern const AEGP_LayerSuite8 kLayerSuite8;
extern const AEGP_CameraSuite2 kCameraSuite2;
extern const AEGP_DynamicStreamSuite4 kDynamicStreamSuite4;
extern const AEGP_CommandSuite1 kCommandSuite1;
extern const AEGP_LightSuite2 kLightSuite2;
extern const AEGP_FootageSuite5 kFootageSuite5;
extern const AEGP_StreamSuite2 kStreamSuite2;
extern const AEGP_StreamSuite3 kStreamSuite3;
extern const AEGP_KeyframeSuite3 kKeyframeSuite3;
extern const AEGP_MemorySuite1 kMemorySuite1;
extern const AEGP_IOInSuite4 kIOInSuite4;
extern const AEGP_IOOutSuite4 kIOOutSuite4;
extern const PF_ANSICallbacksSuite1 kANSICallbacksSuite1;
extern const PF_AdvAppSuite1 kAdvAppSuite1;

// The suite of that name and version, or null: the host offers exactly these.
const void* FindSuite(const char* name, A_long version);

struct OfferedSuite {
    const char* name;
    A_long version;
};
// Every offered suite, in the host's order.
std::vector<OfferedSuite> OfferedSuites();

// The message function of the AEIO basic-data record: shows a text with a number.
void AeioMessageFunc(A_Err err_number, const A_char* messageZ);

}  // namespace simhost
