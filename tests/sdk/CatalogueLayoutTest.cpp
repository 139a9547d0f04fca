// Holds sdk/Headers to the host's suite catalogue: every record the catalogue lists that sdk/
// declares (by hand or from the catalogue) has the catalogue's size, alignment and field
// offsets, sizes and types, and every suite version the simulated host offers has its slots
// in the catalogue's order with the catalogue's signatures. Measured at compile time into the
// tables below, compared when the test runs, so that one run names every mismatch.

// clang-format off
#include "AE_GeneralPlug.h"
#include "AE_IO.h"
#include "AE_EffectCBSuites.h"
#include "AE_AdvEffectSuites.h"
// clang-format on

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>

namespace {

struct RecordFact {
    const char* record;
    std::size_t size, align;  // the catalogue's
    std::size_t actual_size, actual_align;
};

struct FieldFact {
    const char* record;
    const char* field;
    std::size_t offset, size;  // the catalogue's
    std::size_t actual_offset, actual_size;
    bool same_type;  // as the catalogue spells it (true where it gives none)
};

struct SlotFact {
    const char* suite;
    const char* slot;
    std::size_t index;
    std::size_t actual_offset;
    bool same_type;
};

struct SuiteFact {
    const char* suite;
    std::size_t slots;
    std::size_t actual_size;
};

// Each table below defines its one row macro; the others expand to nothing.
#define CATALOGUE_RECORD(...)
#define CATALOGUE_FIELD(...)
#define CATALOGUE_UNNAMED_FIELD(...)
#define CATALOGUE_SUITE(...)
#define CATALOGUE_SLOT(...)

#undef CATALOGUE_RECORD
#define CATALOGUE_RECORD(R, size, align) {#R, size, align, sizeof(R), alignof(R)},
const RecordFact kRecords[] = {
#include "sdk/CatalogueFacts.inc"
};
#undef CATALOGUE_RECORD
#define CATALOGUE_RECORD(...)

#undef CATALOGUE_FIELD
#undef CATALOGUE_UNNAMED_FIELD
#define CATALOGUE_FIELD(R, f, offset, size, ...) \
    {#R,                                         \
     #f,                                         \
     offset,                                     \
     size,                                       \
     offsetof(R, f),                             \
     sizeof(R::f),                               \
     std::is_same_v<decltype(R::f), __VA_ARGS__>},
#define CATALOGUE_UNNAMED_FIELD(R, f, offset, size) \
    {#R, #f, offset, size, offsetof(R, f), sizeof(R::f), true},
const FieldFact kFields[] = {
#include "sdk/CatalogueFacts.inc"
};
#undef CATALOGUE_FIELD
#undef CATALOGUE_UNNAMED_FIELD
#define CATALOGUE_FIELD(...)
#define CATALOGUE_UNNAMED_FIELD(...)

#undef CATALOGUE_SUITE
#define CATALOGUE_SUITE(S, slots) {#S, slots, sizeof(S)},
const SuiteFact kSuites[] = {
#include "sdk/CatalogueFacts.inc"
};
#undef CATALOGUE_SUITE
#define CATALOGUE_SUITE(...)

#undef CATALOGUE_SLOT
#define CATALOGUE_SLOT(S, slot, index, ...) \
    {#S, #slot, index, offsetof(S, slot), std::is_same_v<decltype(S::slot), __VA_ARGS__>},
const SlotFact kSlots[] = {
#include "sdk/CatalogueFacts.inc"
};

TEST(CatalogueLayout, RecordsHaveTheCataloguesSizesAndFields) {
    for (const RecordFact& r : kRecords) {
        EXPECT_EQ(r.actual_size, r.size) << r.record;
        EXPECT_EQ(r.actual_align, r.align) << r.record;
    }
    for (const FieldFact& f : kFields) {
        EXPECT_EQ(f.actual_offset, f.offset) << f.record << "." << f.field;
        EXPECT_EQ(f.actual_size, f.size) << f.record << "." << f.field;
        EXPECT_TRUE(f.same_type) << f.record << "." << f.field << " is not of the catalogue's type";
    }
    EXPECT_GT(std::size(kRecords), 0u);
}

TEST(CatalogueLayout, EveryOfferedSuiteHasTheCataloguesSlots) {
    constexpr std::size_t kSlotSize = 8;
    for (const SuiteFact& s : kSuites) {
        EXPECT_EQ(s.actual_size, s.slots * kSlotSize) << s.suite;
    }
    for (const SlotFact& s : kSlots) {
        EXPECT_EQ(s.actual_offset, s.index * kSlotSize) << s.suite << "::" << s.slot;
        EXPECT_TRUE(s.same_type) << s.suite << "::" << s.slot
                                 << " has not the catalogue's signature";
    }
}

}  // namespace
