// Access to the host's suites. A handler lives on the stack of one host callback: it acquires
// each suite on first use, keeps the pointer for its own life and releases every suite it
// acquired when it is destroyed. A suite the host does not offer ends the operation with the
// int 516 thrown by MissingSuiteError; the outermost level of the callback catches it.
#pragma once

#include "HostSDK.h"

class AEGP_SuiteHandler {
  public:
    // Throws 516 when basic is null.
    explicit AEGP_SuiteHandler(const SPBasicSuite* basic);
    ~AEGP_SuiteHandler();

    AEGP_SuiteHandler(const AEGP_SuiteHandler&) = delete;
    AEGP_SuiteHandler& operator=(const AEGP_SuiteHandler&) = delete;

    const SPBasicSuite* BasicSuite() const { return basic_; }

    const AEGP_CompSuite7* CompSuite7() const;
    const AEGP_FIMSuite3* FIMSuite3() const;
    const AEGP_FootageSuite5* FootageSuite5() const;
    const AEGP_IOInSuite4* IOInSuite4() const;
    const AEGP_IOOutSuite4* IOOutSuite4() const;
    const AEGP_ItemSuite8* ItemSuite8() const;
    const AEGP_KeyframeSuite3* KeyframeSuite3() const;
    const AEGP_LayerSuite5* LayerSuite5() const;
    const AEGP_LightSuite2* LightSuite2() const;
    const AEGP_MemorySuite1* MemorySuite1() const;
    const AEGP_PersistentDataSuite3* PersistentDataSuite3() const;
    const AEGP_ProjSuite5* ProjSuite5() const;
    const AEGP_RegisterSuite5* RegisterSuite5() const;
    const AEGP_StreamSuite2* StreamSuite2() const;
    const AEGP_StreamSuite3* StreamSuite3() const;
    const AEGP_UtilitySuite3* UtilitySuite3() const;
    const PF_ANSICallbacksSuite1* ANSICallbacksSuite1() const;
    const PF_AdvAppSuite1* AdvAppSuite1() const;

    // Throws the int 516.
    [[noreturn]] void MissingSuiteError() const;

    enum Slot {
        kCompSuite7,
        kFIMSuite3,
        kFootageSuite5,
        kIOInSuite4,
        kIOOutSuite4,
        kItemSuite8,
        kKeyframeSuite3,
        kLayerSuite5,
        kLightSuite2,
        kMemorySuite1,
        kPersistentDataSuite3,
        kProjSuite5,
        kRegisterSuite5,
        kStreamSuite2,
        kStreamSuite3,
        kUtilitySuite3,
        kANSICallbacksSuite1,
        kAdvAppSuite1,
        kSlotCount
    };

  private:
    const void* Acquire(Slot slot) const;

    const SPBasicSuite* basic_;
    mutable const void* suites_[kSlotCount];
};
