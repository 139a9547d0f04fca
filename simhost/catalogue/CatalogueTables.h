// The suite tables made from the host's catalogue (SuiteTables.cpp, written by
// make_catalogue.py): every offered suite version, and for each of its slots the operation it
// stands for. A slot the simulated host does not model answers through NotModelledAnswer.
#pragma once

#include <cstddef>
#include <type_traits>

#include "simhost/HostApi.h"
#include "simhost/Operations.h"

namespace simhost {

struct CatalogueSuite {
    const char* name;         // as a plug-in passes it to AcquireSuite
    A_long version;           // likewise
    const char* struct_name;  // the SDK's struct for that version
    const void* table;
    std::size_t slots;
    std::size_t first_slot;  // its first slot in kCatalogueSlots
};

struct CatalogueSlot {
    Op op;
    std::size_t suite;  // index in kCatalogueSuites
    bool modelled;      // the slot is the operation itself, not the "not modelled" answer
};

extern const CatalogueSuite kCatalogueSuites[];
extern const std::size_t kCatalogueSuiteCount;
extern const CatalogueSlot kCatalogueSlots[];
extern const std::size_t kCatalogueSlotCount;

// Answers a call through a slot whose operation the simulated host does not model: the call is
// logged like any other and leaves a host report "simhost does not model NAME" naming the
// suite and version; the answer is A_Err_GENERIC.
A_Err AnswerNotModelled(const CatalogueSlot& slot) noexcept;

// The same in the slot's own return type: the error code, or a zero value (a null handle, a
// size of 0) from the few PF slots that return no error code.
template <class R>
R NotModelledAnswer(const CatalogueSlot& slot) noexcept {
    const A_Err err = AnswerNotModelled(slot);
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_same_v<R, A_Err>) {
        return err;
    } else {
        return R{};
    }
}

}  // namespace simhost
