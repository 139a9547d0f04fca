/*
 * Expands one suite list into names, slots and accessors. An accessor passes its slot to Acquire,
 * which returns the cached pointer or asks the host, and the destructor walks the same slots to
 * release them.
 */
#include "host/AEGP_SuiteHandler.h"

namespace {

struct SuiteName {
    const char* name;
    A_long version;
};

// Indexed by AEGP_SuiteHandler::Slot.
#define KARVOS_SUITE_NAME(Type, Accessor, name, version) {name, version},
// The list also generates the Slot enum, so both orders agree.
const SuiteName kSuiteNames[AEGP_SuiteHandler::kSlotCount] = {
    KARVOS_HOST_SUITES(KARVOS_SUITE_NAME)};
#undef KARVOS_SUITE_NAME

}  // namespace

// suites_() nulls each slot, and null means not acquired.
AEGP_SuiteHandler::AEGP_SuiteHandler(const SPBasicSuite* basic) : basic_(basic), suites_() {
    if (basic_ == nullptr) {
        MissingSuiteError();
    }
}

AEGP_SuiteHandler::~AEGP_SuiteHandler() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (suites_[slot] != nullptr) {
            // StreamSuite2 and StreamSuite3 share a name, so the version tells them apart.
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
        // Stored only after both checks: a failed request leaves the slot null, so nothing is
        // released for it.
        suites_[slot] = suite;
    }
    return suites_[slot];
}

#define KARVOS_SUITE_ACCESSOR(Type, Accessor, name, version)   \
    const Type* AEGP_SuiteHandler::Accessor() const {          \
        return static_cast<const Type*>(Acquire(k##Accessor)); \
    }
// CompSuite7(), for example, casts the result of Acquire(kCompSuite7).
KARVOS_HOST_SUITES(KARVOS_SUITE_ACCESSOR)
#undef KARVOS_SUITE_ACCESSOR
