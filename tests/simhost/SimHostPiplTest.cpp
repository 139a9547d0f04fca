// The plug-in property list as the host reads it from a Windows plug-in: the PiPLs the resource
// generator makes (the plug-in's own and copies with a field changed), damaged copies that must
// be refused without a byte read past their end, and what decides whether a module is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "simhost/PiPL.h"

namespace {

using simhost::FourCharCodeOf;
using simhost::GeneralPluginEntryPointX64;
using simhost::ParseWindowsPipl;
using simhost::Pipl;
using Bytes = std::vector<std::uint8_t>;

// Binary mode keeps Windows from translating line ends and from stopping at a 0x1A byte. A file
// that cannot be opened fails the EXPECT and gives an empty result, as a function with a result
// cannot use ASSERT.
Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes PluginPipl() { return ReadBytes(KARVOS_PIPL_WINDOWS); }
Bytes GeneratedPipl(const std::string& name) {
    return ReadBytes(std::string(SIMHOST_PIPL_DIR) + "/" + name + ".bin");
}

// Parses a copy of exactly the given bytes on the heap, so that reading past them is caught
// by the address sanitizer.
std::optional<Pipl> Parse(const Bytes& bytes, std::string* error) {
    // An empty list goes in as a null pointer with size 0, so the parser must check the size
    // before it reads.
    if (bytes.empty()) {
        return ParseWindowsPipl(nullptr, 0, error);
    }
    const std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    // The copy is freed on return, so the Pipl must own its data; pointers into these bytes would
    // dangle in the callers.
    return ParseWindowsPipl(copy.get(), bytes.size(), error);
}

// Writes the lowest byte first, so 150 becomes 96 00 00 00 in hexadecimal. A position past the end
// throws from at() instead of writing outside the vector.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A PiPL put together here, for layouts the generator does not make.
class PiplBuilder {
  public:
    PiplBuilder& Add(std::uint32_t vendor, std::uint32_t key, const Bytes& data) {
        properties_.push_back({vendor, key, data});
        return *this;
    }
    PiplBuilder& Add(std::uint32_t key, const Bytes& data) {
        return Add(simhost::kPiplVendor, key, data);
    }
    Bytes Build() const {
        // The 10-byte header: the bytes 1 and 0, a 32-bit version of 0 from offset 2, and the
        // number of properties from offset 6, which is filled in below.
        Bytes out = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        Put32(out, 6, static_cast<std::uint32_t>(properties_.size()));
        for (const Property& p : properties_) {
            const std::size_t at = out.size();
            // Each property has a 16-byte header with the vendor at 0, the key at 4 and the length
            // of the data at 12. The resize fills with zeros, so the bytes from 8 to 11 stay 0.
            out.resize(at + 16);
            Put32(out, at, p.vendor);
            Put32(out, at + 4, p.key);
            Put32(out, at + 12, static_cast<std::uint32_t>(p.data.size()));
            // Data is appended without padding. After a kind of 3 bytes at offset 10, the next
            // property starts at 29, so a parser has to step by the stated length and not round it
            // up.
            out.insert(out.end(), p.data.begin(), p.data.end());
        }
        return out;
    }

  private:
    struct Property {
        std::uint32_t vendor;
        std::uint32_t key;
        Bytes data;
    };
    std::vector<Property> properties_;
};

const Bytes kGeneralKind = {'x', 'g', 'E', 'A'};  // 'AEgx' as a little-endian number
const Bytes kEntry = {'M', 'a', 'i', 'n', 0, 0, 0, 0};

TEST(SimHostPiPL, ThePluginsOwnListNamesItsKindAndItsEntryPoint) {
    std::string error;
    const std::optional<Pipl> pipl = Parse(PluginPipl(), &error);
    ASSERT_TRUE(pipl) << error;
    // The keys are collected in the order of the list, so the comparison checks the order as well
    // as the presence.
    std::vector<std::string> keys;
    for (const simhost::PiplProperty& p : pipl->properties) {
        keys.push_back(simhost::QuotedFourCharCode(p.key));
        EXPECT_EQ(p.vendor, simhost::kPiplVendor);
        EXPECT_EQ(p.id, 0u);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"'kind'", "'name'", "'catg'", "'vers'", "'8664'"}));
    const simhost::PiplProperty* name = pipl->Find(FourCharCodeOf("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->data.size() % 4, 0u) << "strings are padded to 4 bytes";
    // The first byte is the length and the text follows from the second. For these 16 characters
    // the data takes 17 bytes, padded to 20, and the padding stays out of the comparison.
    EXPECT_EQ(std::string(name->data.begin() + 1, name->data.begin() + 1 + name->data[0]),
              "KARVOS 9X Import");
    EXPECT_EQ(GeneralPluginEntryPointX64(*pipl, &error), "EntryPointFunc") << error;
}

TEST(SimHostPiPL, WhatTheGeneratorWritesDecidesWhetherAModuleIsLoaded) {
    const struct {
        const char* name;
        std::optional<std::string> entry;
        const char* refusal;
    } cases[] = {
        {"named_entry", std::string("FakeNamedEntry"), ""},
        {"other_kind", std::nullopt, "its PiPL kind is 'XXXX', not 'AEgx'"},
        {"no_entry", std::nullopt, "names no Windows x64 entry point"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<Pipl> pipl = Parse(GeneratedPipl(c.name), &error);
        // All three lists are well formed and must parse; the refusal comes from the step that
        // looks for the entry point.
        ASSERT_TRUE(pipl) << error;
        EXPECT_EQ(GeneralPluginEntryPointX64(*pipl, &error), c.entry);
        if (!c.entry) {
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        }
    }
}

TEST(SimHostPiPL, EveryCutOfTheListIsRefused) {
    const Bytes whole = PluginPipl();
    // The sizes run from 0, which is the null pointer case of Parse, to one byte short of the
    // whole. A cut right after a complete property must fail too, because the header still claims
    // all five.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        std::string error;
        EXPECT_FALSE(Parse(Bytes(whole.begin(), whole.begin() + size), &error)) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
}

TEST(SimHostPiPL, DamagedListsAreRefusedWithTheReason) {
    // The plug-in's list: header (10 bytes), then 'kind' at 10 (length at 22), 'name' at 30
    // (length at 42), 'catg', 'vers', '8664'; 150 bytes in all.
    const Bytes whole = PluginPipl();
    // The offsets used below hold only for this layout, so a list of another size stops the test
    // here.
    ASSERT_EQ(whole.size(), 150u);
    // Where the numbers come from: 140 bytes after the header hold at most 8 headers of 16, so a
    // count of 6 passes that check and fails at the end of the data. The data of 'name' starts at
    // 46, which leaves 104 bytes. A length of 0xFFFFFFF0 added to 46 wraps to 30 in 32 bits, so it
    // must be compared with the bytes that remain.
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* reason;
    } cases[] = {
        {"another start", [](Bytes& b) { b[0] = 0, b[1] = 1; },
         "does not start with the bytes 1 and 0"},
        {"another version", [](Bytes& b) { Put32(b, 2, 1); }, "its version is 1, not 0"},
        {"one property more than there are", [](Bytes& b) { Put32(b, 6, 6); },
         "property 6 is cut short: 0 bytes left of its 16-byte header"},
        {"more properties than the bytes can hold", [](Bytes& b) { Put32(b, 6, 9); },
         "it claims 9 properties where its 150 bytes hold at most 8"},
        {"a count near 2^32", [](Bytes& b) { Put32(b, 6, 0xFFFFFFFFu); },
         "it claims 4294967295 properties"},
        {"a length one past the end", [](Bytes& b) { Put32(b, 42, 150 - 46 + 1); },
         "property 2 ('name') claims 105 bytes of data where 104 bytes remain"},
        {"a length near 2^32", [](Bytes& b) { Put32(b, 42, 0xFFFFFFF0u); },
         "property 2 ('name') claims 4294967280 bytes"},
        {"the last length past the end", [](Bytes& b) { Put32(b, 130, 17); },
         "property 5 ('8664') claims 17 bytes of data where 16 bytes remain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages a fresh copy, so the changes do not add up.
        Bytes bytes = whole;
        c.damage(bytes);
        std::string error;
        EXPECT_FALSE(Parse(bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(SimHostPiPL, OnlyAGeneralPluginWithANamedX64EntryPointIsLoaded) {
    const std::uint32_t kind = simhost::kPiplKind;
    const std::uint32_t x64 = simhost::kPiplEntryPointX64;
    // Every list here parses; what differs is the decision to load. The kind counts only under the
    // expected vendor, its place in the list does not matter, and 'T', 'K', 'F', 'e' reads as
    // 'eFKT' because the number is stored lowest byte first.
    const struct {
        const char* what;
        Bytes pipl;
        std::optional<std::string> entry;
        const char* refusal;
    } cases[] = {
        {"kind after the entry point",
         PiplBuilder().Add(x64, kEntry).Add(kind, kGeneralKind).Build(), std::string("Main"), ""},
        {"bytes after the last property",
         [] {
             Bytes b = PiplBuilder().Add(kind, kGeneralKind).Add(x64, kEntry).Build();
             // Six zero bytes are too few for another header. The count says two properties, so
             // the parser must stop after them and leave the rest alone.
             b.insert(b.end(), 6, 0);
             return b;
         }(),
         std::string("Main"), ""},
        {"no kind", PiplBuilder().Add(x64, kEntry).Build(), std::nullopt, "names no kind"},
        {"the kind of another vendor",
         PiplBuilder().Add(FourCharCodeOf("ADBE"), kind, kGeneralKind).Add(x64, kEntry).Build(),
         std::nullopt, "names no kind"},
        {"a kind of three bytes", PiplBuilder().Add(kind, {'x', 'g', 'E'}).Add(x64, kEntry).Build(),
         std::nullopt, "holds 3 bytes, not a four-character code"},
        {"an effect's kind", PiplBuilder().Add(kind, {'T', 'K', 'F', 'e'}).Add(x64, kEntry).Build(),
         std::nullopt, "its PiPL kind is 'eFKT', not 'AEgx'"},
        {"only a macOS entry point",
         PiplBuilder().Add(kind, kGeneralKind).Add(FourCharCodeOf("mi64"), kEntry).Build(),
         std::nullopt, "names no Windows x64 entry point"},
        {"an entry point without its zero",
         PiplBuilder().Add(kind, kGeneralKind).Add(x64, {'M', 'a', 'i', 'n'}).Build(), std::nullopt,
         "not a zero-terminated name"},
        {"an empty entry point",
         PiplBuilder().Add(kind, kGeneralKind).Add(x64, {0, 0, 0, 0}).Build(), std::nullopt,
         "an empty name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const std::optional<Pipl> pipl = Parse(c.pipl, &error);
        ASSERT_TRUE(pipl) << error;
        EXPECT_EQ(GeneralPluginEntryPointX64(*pipl, &error), c.entry);
        // The reason is compared for refused lists only; for an accepted one the name itself has
        // been checked.
        if (!c.entry) {
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        }
    }
}

}  // namespace
