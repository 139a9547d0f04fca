// Holds our declarations of the host's binary interface (sdk/Headers) to the host's own layout:
// every suite slot by slot, every record field by field, what each type name stands for, and
// the value of every constant, as HostAbiFacts.inc lists them (made by make_host_abi_facts.py
// from the host SDK facts). Everything is measured at compile time into the tables below and
// compared when the test runs, so that one run names every mismatch.

// clang-format off
// The four headers, in the order a plug-in includes them; first, so that they stand on their own.
#include "AE_GeneralPlug.h"
#include "AE_IO.h"
#include "AE_EffectCBSuites.h"
#include "AE_AdvEffectSuites.h"
// clang-format on

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

static_assert(sizeof(void*) == 8, "the host's layout facts are those of x86-64");

namespace {

constexpr std::size_t kSlotSize = 8;

// What a type is, as far as passing it to and from the host goes.
enum class Kind {
    Signed,
    Unsigned,
    Char,
    Float,
    Pointer,
    Callback,
    Function,
    Array,
    Other,
    Unresolved
};

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Signed:
            return "a signed integer";
        case Kind::Unsigned:
            return "an unsigned integer";
        case Kind::Char:
            return "char";
        case Kind::Float:
            return "a floating-point number";
        case Kind::Pointer:
            return "a data pointer";
        case Kind::Callback:
            return "a function pointer";
        case Kind::Function:
            return "a function type";
        case Kind::Array:
            return "an array";
        case Kind::Other:
            return "a record or enumeration";
        case Kind::Unresolved:
            return "unresolved";
    }
    return "?";
}

template <class T>
constexpr Kind KindOf() {
    if constexpr (std::is_function_v<T>) {
        return Kind::Function;
    } else if constexpr (std::is_pointer_v<T>) {
        return std::is_function_v<std::remove_pointer_t<T>> ? Kind::Callback : Kind::Pointer;
    } else if constexpr (std::is_array_v<T>) {
        return Kind::Array;
    } else if constexpr (std::is_floating_point_v<T>) {
        return Kind::Float;
    } else if constexpr (std::is_same_v<T, char>) {
        return Kind::Char;  // signed or not as the compiler likes, as in the host
    } else if constexpr (std::is_integral_v<T>) {
        return std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned;
    } else {
        return Kind::Other;
    }
}

// 0 for a function type, which has no size.
template <class T>
constexpr std::size_t SizeOf() {
    if constexpr (std::is_function_v<T>) {
        return 0;
    } else {
        return sizeof(T);
    }
}

// A type as the compiler spells it, every typedef resolved: the two sides of a type mismatch.
template <class T>
std::string Spelled() {
    const char* name = typeid(T).name();
#if __has_include(<cxxabi.h>)
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled) {
        return demangled.get();
    }
#endif
    return name;
}
using Spelling = std::string (*)();

// A type the host gives (`type`, the facts' text) and the one we declare, for a mismatch message.
struct TypeCheck {
    bool same;
    const char* type;
    Spelling expected;
    Spelling found;
};

std::string Mismatch(const TypeCheck& check) {
    return "is " + check.found() + ", the host's is " + check.type + " (" + check.expected() + ")";
}

// ---- the tables ---------------------------------------------------------------------------------
// One row per fact: what the host has (host_*) beside what our declarations make of it
// (declared_*).

struct SuiteRow {
    const char* suite;
    std::size_t host_slots;
    std::size_t declared_size;
    const char* host_name;
    const char* name_macro;
    const char* declared_name;
    const char* version_macro;
    long long host_version;
    long long declared_version;
};

struct SlotRow {
    const char* suite;
    std::size_t host_index;
    const char* slot;
    std::size_t declared_offset;
    TypeCheck type;
};

struct RecordRow {
    const char* record;
    bool host_union;
    bool declared_union;
    std::size_t host_size;
    std::size_t declared_size;
    std::size_t host_align;
    std::size_t declared_align;
};

struct FieldRow {
    const char* record;
    const char* field;
    std::size_t host_offset;
    std::size_t declared_offset;
    std::size_t host_size;
    std::size_t declared_size;
    TypeCheck type;
};

struct TypeRow {
    const char* name;
    Kind host_kind;
    Kind declared_kind;
    std::size_t host_size;  // 0: the facts give none
    std::size_t declared_size;
    TypeCheck type;
};

struct NumberRow {
    const char* name;
    long long host_value;
    long long declared_value;
};

struct StringRow {
    const char* name;
    const char* host_value;
    const char* declared_value;
};

// clang-format off
#define HOST_ABI_TYPE_CHECK(Declared, ...) \
    TypeCheck{std::is_same_v<Declared, __VA_ARGS__>, #__VA_ARGS__, \
              &Spelled<__VA_ARGS__>, &Spelled<Declared>}

#define HOST_ABI_SUITE(Struct, name, NameMacro, VersionMacro, version, slots) \
    {#Struct, slots, sizeof(Struct), \
     name, #NameMacro, NameMacro, \
     #VersionMacro, version, VersionMacro},
const SuiteRow kSuites[] = {
#include "HostAbiFacts.inc"
};

#define HOST_ABI_SLOT(Struct, index, slot, ...) \
    {#Struct, index, #slot, offsetof(Struct, slot), \
     HOST_ABI_TYPE_CHECK(decltype(Struct::slot), __VA_ARGS__)},
const SlotRow kSlots[] = {
#include "HostAbiFacts.inc"
};

#define HOST_ABI_RECORD(kind, Record, size, align) \
    {#Record, std::string_view(#kind) == "union", std::is_union_v<Record>, \
     size, sizeof(Record), \
     align, alignof(Record)},
const RecordRow kRecords[] = {
#include "HostAbiFacts.inc"
};

#define HOST_ABI_FIELD(Record, offset, size, field, ...) \
    {#Record, #field, \
     offset, offsetof(Record, field), \
     size, sizeof(Record::field), \
     HOST_ABI_TYPE_CHECK(decltype(Record::field), __VA_ARGS__)},
const FieldRow kFields[] = {
#include "HostAbiFacts.inc"
};

#define HOST_ABI_TYPE(Name, kind, size, ...) \
    {#Name, Kind::kind, KindOf<Name>(), \
     size, SizeOf<Name>(), \
     HOST_ABI_TYPE_CHECK(Name, __VA_ARGS__)},
const TypeRow kTypes[] = {
#include "HostAbiFacts.inc"
};

#define HOST_ABI_ENUM(Name, value) {#Name, value, static_cast<long long>(Name)},
const NumberRow kEnumerations[] = {
#include "HostAbiFacts.inc"
};

#define HOST_ABI_MACRO_INT(Name, value) {#Name, value, static_cast<long long>(Name)},
const NumberRow kNumberMacros[] = {
#include "HostAbiFacts.inc"
};

#define HOST_ABI_MACRO_STRING(Name, value) {#Name, value, Name},
const StringRow kStringMacros[] = {
#include "HostAbiFacts.inc"
};

#undef HOST_ABI_TYPE_CHECK
// clang-format on

// A value the host gives as 2147483648 and up is a 32-bit pattern (a flag in the top bit), which
// we may declare as a negative 32-bit number as well.
void ExpectSameNumber(const NumberRow& row) {
    if (row.host_value >= INT32_MIN && row.host_value <= INT32_MAX) {
        EXPECT_EQ(row.host_value, row.declared_value) << row.name;
    } else {
        EXPECT_EQ(static_cast<std::uint32_t>(row.host_value),
                  static_cast<std::uint32_t>(row.declared_value))
            << row.name << " (as a 32-bit pattern)";
    }
}

// ---- suites -------------------------------------------------------------------------------------

TEST(HostSuites, NameAndVersionMacrosAreWhatThePlugInAcquiresTheSuiteBy) {
    for (const SuiteRow& row : kSuites) {
        EXPECT_EQ(std::string_view(row.host_name), std::string_view(row.declared_name))
            << row.suite << ": " << row.name_macro;
        EXPECT_EQ(row.host_version, row.declared_version) << row.suite << ": " << row.version_macro;
    }
}

TEST(HostSuites, HoldExactlyTheHostsSlots) {
    for (const SuiteRow& row : kSuites) {
        EXPECT_EQ(row.host_slots * kSlotSize, row.declared_size)
            << row.suite << ": " << row.host_slots << " slots of " << kSlotSize << " bytes";
    }
}

TEST(HostSuites, EverySlotSitsAtItsIndexWithTheHostsSignature) {
    for (const SlotRow& row : kSlots) {
        EXPECT_EQ(0u, row.declared_offset % kSlotSize)
            << row.suite << "::" << row.slot << " at offset " << row.declared_offset;
        EXPECT_EQ(row.host_index, row.declared_offset / kSlotSize)
            << row.suite << "::" << row.slot << " slot index";
        EXPECT_TRUE(row.type.same) << row.suite << "::" << row.slot << " " << Mismatch(row.type);
    }
}

// ---- records ------------------------------------------------------------------------------------

TEST(HostRecords, SizeAlignmentAndKindAreTheHosts) {
    for (const RecordRow& row : kRecords) {
        EXPECT_EQ(row.host_size, row.declared_size) << row.record << " size";
        EXPECT_EQ(row.host_align, row.declared_align) << row.record << " alignment";
        EXPECT_EQ(row.host_union, row.declared_union)
            << row.record << (row.host_union ? " is a union" : " is a struct") << " in the host";
    }
}

TEST(HostRecords, EveryFieldHasTheHostsOffsetSizeAndType) {
    for (const FieldRow& row : kFields) {
        EXPECT_EQ(row.host_offset, row.declared_offset)
            << row.record << "." << row.field << " offset";
        EXPECT_EQ(row.host_size, row.declared_size) << row.record << "." << row.field << " size";
        EXPECT_TRUE(row.type.same) << row.record << "." << row.field << " " << Mismatch(row.type);
    }
}

// ---- types --------------------------------------------------------------------------------------

TEST(HostTypes, EachNameStandsForTheHostsType) {
    for (const TypeRow& row : kTypes) {
        EXPECT_TRUE(row.type.same) << row.name << " " << Mismatch(row.type);
        if (row.host_kind == Kind::Unresolved) {
            continue;  // the facts name its meaning only, and that is checked above
        }
        EXPECT_EQ(std::string_view(KindName(row.host_kind)),
                  std::string_view(KindName(row.declared_kind)))
            << row.name << " kind";
        EXPECT_EQ(row.host_size, row.declared_size) << row.name << " size";
    }
}

// ---- constants ----------------------------------------------------------------------------------

TEST(HostConstants, EnumerationConstantsHaveTheHostsValues) {
    for (const NumberRow& row : kEnumerations) {
        ExpectSameNumber(row);
    }
}

TEST(HostConstants, MacrosHaveTheHostsValues) {
    for (const NumberRow& row : kNumberMacros) {
        ExpectSameNumber(row);
    }
    for (const StringRow& row : kStringMacros) {
        EXPECT_EQ(std::string_view(row.host_value), std::string_view(row.declared_value))
            << row.name;
    }
}

}  // namespace
