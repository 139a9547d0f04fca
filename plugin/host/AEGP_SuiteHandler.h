// Access to the host's suites. A handler lives on the stack of one host callback: it acquires
// each suite on first use, keeps the pointer for its own life and releases every suite it
// acquired when it is destroyed. A suite the host does not offer ends the operation with the
// int 516 thrown by MissingSuiteError; HostBoundary (host/HostBoundary.h), around every host
// callback, answers it with 516.
#pragma once

#include "HostSDK.h"

// Every suite a handler can give: X(struct, accessor, name, version). The accessor names the
// suite's slot in the handler, and the name and version are what the host is asked for and
// given back under.
#define KARVOS_HOST_SUITES(X)                                                              \
    X(AEGP_CompSuite7, CompSuite7, kAEGPCompSuite, kAEGPCompSuiteVersion7)                 \
    X(AEGP_FIMSuite3, FIMSuite3, kAEGPFIMSuite, kAEGPFIMSuiteVersion3)                     \
    X(AEGP_FootageSuite5, FootageSuite5, kAEGPFootageSuite, kAEGPFootageSuiteVersion5)     \
    X(AEGP_IOInSuite4, IOInSuite4, kAEGPIOInSuite, kAEGPIOInSuiteVersion4)                 \
    X(AEGP_IOOutSuite4, IOOutSuite4, kAEGPIOOutSuite, kAEGPIOOutSuiteVersion4)             \
    X(AEGP_ItemSuite8, ItemSuite8, kAEGPItemSuite, kAEGPItemSuiteVersion8)                 \
    X(AEGP_KeyframeSuite3, KeyframeSuite3, kAEGPKeyframeSuite, kAEGPKeyframeSuiteVersion3) \
    X(AEGP_LayerSuite5, LayerSuite5, kAEGPLayerSuite, kAEGPLayerSuiteVersion5)             \
    X(AEGP_LightSuite2, LightSuite2, kAEGPLightSuite, kAEGPLightSuiteVersion2)             \
    X(AEGP_MemorySuite1, MemorySuite1, kAEGPMemorySuite, kAEGPMemorySuiteVersion1)         \
    X(AEGP_PersistentDataSuite3, PersistentDataSuite3, kAEGPPersistentDataSuite,           \
      kAEGPPersistentDataSuiteVersion3)                                                    \
    X(AEGP_ProjSuite5, ProjSuite5, kAEGPProjSuite, kAEGPProjSuiteVersion5)                 \
    X(AEGP_RegisterSuite5, RegisterSuite5, kAEGPRegisterSuite, kAEGPRegisterSuiteVersion5) \
    X(AEGP_StreamSuite2, StreamSuite2, kAEGPStreamSuite, kAEGPStreamSuiteVersion2)         \
    X(AEGP_StreamSuite3, StreamSuite3, kAEGPStreamSuite, kAEGPStreamSuiteVersion3)         \
    X(AEGP_UtilitySuite3, UtilitySuite3, kAEGPUtilitySuite, kAEGPUtilitySuiteVersion3)     \
    X(PF_ANSICallbacksSuite1, ANSICallbacksSuite1, kPFANSISuite, kPFANSISuiteVersion1)     \
    X(PF_AdvAppSuite1, AdvAppSuite1, kPFAdvAppSuite, kPFAdvAppSuiteVersion1)

class AEGP_SuiteHandler {
  public:
    // Throws 516 when basic is null.
    explicit AEGP_SuiteHandler(const SPBasicSuite* basic);
    ~AEGP_SuiteHandler();

    AEGP_SuiteHandler(const AEGP_SuiteHandler&) = delete;
    AEGP_SuiteHandler& operator=(const AEGP_SuiteHandler&) = delete;

    const SPBasicSuite* BasicSuite() const { return basic_; }

#define KARVOS_SUITE_ACCESSOR_DECLARATION(Type, Accessor, name, version) \
    const Type* Accessor() const;
    KARVOS_HOST_SUITES(KARVOS_SUITE_ACCESSOR_DECLARATION)
#undef KARVOS_SUITE_ACCESSOR_DECLARATION

    // Throws the int 516.
    [[noreturn]] void MissingSuiteError() const;

#define KARVOS_SUITE_SLOT(Type, Accessor, name, version) k##Accessor,
    enum Slot { KARVOS_HOST_SUITES(KARVOS_SUITE_SLOT) kSlotCount };
#undef KARVOS_SUITE_SLOT

  private:
    const void* Acquire(Slot slot) const;

    const SPBasicSuite* basic_;
    mutable const void* suites_[kSlotCount];
};
