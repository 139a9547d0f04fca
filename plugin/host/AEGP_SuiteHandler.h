// Access to the host's suites. A handler lives on the stack of one host callback: it acquires
// each suite on first use, keeps the pointer for its own life and releases every suite it
// acquired when it is destroyed. A suite the host does not offer ends the operation with the
// int 516 thrown by MissingSuiteError; the outermost level of the callback catches it.
#pragma once

#include "host_suites.h"
#include "sp_basic_suite.h"

class AEGP_SuiteHandler {
  public:
    // Throws 516 when basic is null.
    explicit AEGP_SuiteHandler(const SPBasicSuite* basic);
    ~AEGP_SuiteHandler();

    AEGP_SuiteHandler(const AEGP_SuiteHandler&) = delete;
    AEGP_SuiteHandler& operator=(const AEGP_SuiteHandler&) = delete;

    const SPBasicSuite* BasicSuite() const { return basic_; }

    const AEGP_CompSuite15* CompSuite15() const;
    const AEGP_FIMSuite3* FIMSuite3() const;
    const AEGP_FootageSuite11* FootageSuite11() const;
    const AEGP_IOInSuite5* IOInSuite5() const;
    const AEGP_IOOutSuite7* IOOutSuite7() const;
    const AEGP_ItemSuite13* ItemSuite13() const;
    const AEGP_KeyframeSuite3* KeyframeSuite3() const;
    const AEGP_LayerSuite11* LayerSuite11() const;
    const AEGP_LightSuite2* LightSuite2() const;
    const AEGP_MemorySuite1* MemorySuite1() const;
    const AEGP_PersistentDataSuite3* PersistentDataSuite3() const;
    const AEGP_ProjSuite8* ProjSuite8() const;
    const AEGP_RegisterSuite6* RegisterSuite6() const;
    const AEGP_StreamSuite7* StreamSuite7() const;
    const AEGP_StreamSuite8* StreamSuite8() const;
    const AEGP_UtilitySuite7* UtilitySuite7() const;
    const PF_ANSICallbacksSuite1* ANSICallbacksSuite1() const;
    const PF_AdvAppSuite1* AdvAppSuite1() const;

    // Throws the int 516.
    [[noreturn]] void MissingSuiteError() const;

    enum Slot {
        kCompSuite15,
        kFIMSuite3,
        kFootageSuite11,
        kIOInSuite5,
        kIOOutSuite7,
        kItemSuite13,
        kKeyframeSuite3,
        kLayerSuite11,
        kLightSuite2,
        kMemorySuite1,
        kPersistentDataSuite3,
        kProjSuite8,
        kRegisterSuite6,
        kStreamSuite7,
        kStreamSuite8,
        kUtilitySuite7,
        kANSICallbacksSuite1,
        kAdvAppSuite1,
        kSlotCount
    };

  private:
    const void* Acquire(Slot slot) const;

    const SPBasicSuite* basic_;
    mutable const void* suites_[kSlotCount];
};
