#include "host/AEGP_SuiteHandler.h"

namespace {

struct SuiteName {
    const char* name;
    A_long version;
};

// Indexed by AEGP_SuiteHandler::Slot.
const SuiteName kSuiteNames[AEGP_SuiteHandler::kSlotCount] = {
    {kAEGPCompSuite, kAEGPCompSuiteVersion7},
    {kAEGPFIMSuite, kAEGPFIMSuiteVersion3},
    {kAEGPFootageSuite, kAEGPFootageSuiteVersion5},
    {kAEGPIOInSuite, kAEGPIOInSuiteVersion4},
    {kAEGPIOOutSuite, kAEGPIOOutSuiteVersion4},
    {kAEGPItemSuite, kAEGPItemSuiteVersion8},
    {kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion3},
    {kAEGPLayerSuite, kAEGPLayerSuiteVersion5},
    {kAEGPLightSuite, kAEGPLightSuiteVersion2},
    {kAEGPMemorySuite, kAEGPMemorySuiteVersion1},
    {kAEGPPersistentDataSuite, kAEGPPersistentDataSuiteVersion3},
    {kAEGPProjSuite, kAEGPProjSuiteVersion5},
    {kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5},
    {kAEGPStreamSuite, kAEGPStreamSuiteVersion2},
    {kAEGPStreamSuite, kAEGPStreamSuiteVersion3},
    {kAEGPUtilitySuite, kAEGPUtilitySuiteVersion3},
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

void AEGP_SuiteHandler::MissingSuiteError() const { throw int(PF_Err_BAD_CALLBACK_PARAM); }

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

KARVOS_SUITE_ACCESSOR(AEGP_CompSuite7, CompSuite7)
KARVOS_SUITE_ACCESSOR(AEGP_FIMSuite3, FIMSuite3)
KARVOS_SUITE_ACCESSOR(AEGP_FootageSuite5, FootageSuite5)
KARVOS_SUITE_ACCESSOR(AEGP_IOInSuite4, IOInSuite4)
KARVOS_SUITE_ACCESSOR(AEGP_IOOutSuite4, IOOutSuite4)
KARVOS_SUITE_ACCESSOR(AEGP_ItemSuite8, ItemSuite8)
KARVOS_SUITE_ACCESSOR(AEGP_KeyframeSuite3, KeyframeSuite3)
KARVOS_SUITE_ACCESSOR(AEGP_LayerSuite5, LayerSuite5)
KARVOS_SUITE_ACCESSOR(AEGP_LightSuite2, LightSuite2)
KARVOS_SUITE_ACCESSOR(AEGP_MemorySuite1, MemorySuite1)
KARVOS_SUITE_ACCESSOR(AEGP_PersistentDataSuite3, PersistentDataSuite3)
KARVOS_SUITE_ACCESSOR(AEGP_ProjSuite5, ProjSuite5)
KARVOS_SUITE_ACCESSOR(AEGP_RegisterSuite5, RegisterSuite5)
KARVOS_SUITE_ACCESSOR(AEGP_StreamSuite2, StreamSuite2)
KARVOS_SUITE_ACCESSOR(AEGP_StreamSuite3, StreamSuite3)
KARVOS_SUITE_ACCESSOR(AEGP_UtilitySuite3, UtilitySuite3)
KARVOS_SUITE_ACCESSOR(PF_ANSICallbacksSuite1, ANSICallbacksSuite1)
KARVOS_SUITE_ACCESSOR(PF_AdvAppSuite1, AdvAppSuite1)

#undef KARVOS_SUITE_ACCESSOR
