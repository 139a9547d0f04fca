#include "host/AEGP_SuiteHandler.h"

namespace {

struct SuiteName {
    const char* name;
    A_long version;
};

// Indexed by AEGP_SuiteHandler::Slot.
const SuiteName kSuiteNames[AEGP_SuiteHandler::kSlotCount] = {
    {kAEGPCompSuite, kAEGPCompSuiteVersion15},
    {kAEGPFIMSuite, kAEGPFIMSuiteVersion3},
    {kAEGPFootageSuite, kAEGPFootageSuiteVersion11},
    {kAEGPIOInSuite, kAEGPIOInSuiteVersion5},
    {kAEGPIOOutSuite, kAEGPIOOutSuiteVersion7},
    {kAEGPItemSuite, kAEGPItemSuiteVersion13},
    {kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion3},
    {kAEGPLayerSuite, kAEGPLayerSuiteVersion11},
    {kAEGPLightSuite, kAEGPLightSuiteVersion2},
    {kAEGPMemorySuite, kAEGPMemorySuiteVersion1},
    {kAEGPPersistentDataSuite, kAEGPPersistentDataSuiteVersion3},
    {kAEGPProjSuite, kAEGPProjSuiteVersion8},
    {kAEGPRegisterSuite, kAEGPRegisterSuiteVersion6},
    {kAEGPStreamSuite, kAEGPStreamSuiteVersion7},
    {kAEGPStreamSuite, kAEGPStreamSuiteVersion8},
    {kAEGPUtilitySuite, kAEGPUtilitySuiteVersion7},
    {kPFANSISuite, kPFANSISuiteVersion1},
    {kPFAdvAppSuite, kPFAdvAppSuiteVersion1},
};

}  // namespace

AEGP_SuiteHandler::AEGP_SuiteHandler(const SPBasicSuite* basic) : basic_(basic), suites_() {
    if (basic_ == nullptr) {
        MissingSuiteError();
    }
}

AEGP_SuiteHandler::~AEGP_SuiteHandler() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (suites_[slot] != nullptr) {
            basic_->ReleaseSuite(kSuiteNames[slot].name, kSuiteNames[slot].version);
            suites_[slot] = nullptr;
        }
    }
}

void AEGP_SuiteHandler::MissingSuiteError() const { throw int(A_Err_MISSING_SUITE); }

const void* AEGP_SuiteHandler::Acquire(Slot slot) const {
    if (suites_[slot] == nullptr) {
        const void* suite = nullptr;
        SPErr err = basic_->AcquireSuite(kSuiteNames[slot].name, kSuiteNames[slot].version, &suite);
        if (err != 0 || suite == nullptr) {
            MissingSuiteError();
        }
        suites_[slot] = suite;
    }
    return suites_[slot];
}

#define KARVOS_SUITE_ACCESSOR(Type, Name)                  \
    const Type* AEGP_SuiteHandler::Name() const {          \
        return static_cast<const Type*>(Acquire(k##Name)); \
    }

KARVOS_SUITE_ACCESSOR(AEGP_CompSuite15, CompSuite15)
KARVOS_SUITE_ACCESSOR(AEGP_FIMSuite3, FIMSuite3)
KARVOS_SUITE_ACCESSOR(AEGP_FootageSuite11, FootageSuite11)
KARVOS_SUITE_ACCESSOR(AEGP_IOInSuite5, IOInSuite5)
KARVOS_SUITE_ACCESSOR(AEGP_IOOutSuite7, IOOutSuite7)
KARVOS_SUITE_ACCESSOR(AEGP_ItemSuite13, ItemSuite13)
KARVOS_SUITE_ACCESSOR(AEGP_KeyframeSuite3, KeyframeSuite3)
KARVOS_SUITE_ACCESSOR(AEGP_LayerSuite11, LayerSuite11)
KARVOS_SUITE_ACCESSOR(AEGP_LightSuite2, LightSuite2)
KARVOS_SUITE_ACCESSOR(AEGP_MemorySuite1, MemorySuite1)
KARVOS_SUITE_ACCESSOR(AEGP_PersistentDataSuite3, PersistentDataSuite3)
KARVOS_SUITE_ACCESSOR(AEGP_ProjSuite8, ProjSuite8)
KARVOS_SUITE_ACCESSOR(AEGP_RegisterSuite6, RegisterSuite6)
KARVOS_SUITE_ACCESSOR(AEGP_StreamSuite7, StreamSuite7)
KARVOS_SUITE_ACCESSOR(AEGP_StreamSuite8, StreamSuite8)
KARVOS_SUITE_ACCESSOR(AEGP_UtilitySuite7, UtilitySuite7)
KARVOS_SUITE_ACCESSOR(PF_ANSICallbacksSuite1, ANSICallbacksSuite1)
KARVOS_SUITE_ACCESSOR(PF_AdvAppSuite1, AdvAppSuite1)

#undef KARVOS_SUITE_ACCESSOR
