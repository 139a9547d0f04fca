// The function tables the simulated host hands out, one per suite and version, each defined
// in the file of its suite.
#pragma once

#include <vector>

#include "host_io.h"
#include "host_suites.h"
#include "sp_basic_suite.h"

namespace simhost {

extern const SPBasicSuite kBasicSuite;
extern const AEGP_RegisterSuite6 kRegisterSuite6;
extern const AEGP_FIMSuite3 kFIMSuite3;
extern const AEGP_UtilitySuite7 kUtilitySuite7;
extern const AEGP_PersistentDataSuite3 kPersistentDataSuite3;
extern const AEGP_ProjSuite8 kProjSuite8;
extern const AEGP_ItemSuite13 kItemSuite13;
extern const AEGP_CompSuite15 kCompSuite15;
extern const AEGP_LayerSuite11 kLayerSuite11;
extern const AEGP_LightSuite2 kLightSuite2;
extern const AEGP_FootageSuite11 kFootageSuite11;
extern const AEGP_StreamSuite7 kStreamSuite7;
extern const AEGP_StreamSuite8 kStreamSuite8;
extern const AEGP_KeyframeSuite3 kKeyframeSuite3;
extern const AEGP_MemorySuite1 kMemorySuite1;
extern const AEGP_IOInSuite5 kIOInSuite5;
extern const AEGP_IOOutSuite7 kIOOutSuite7;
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
A_Err AeioMessageFunc(A_long err_number, const A_char* messageZ);

}  // namespace simhost
