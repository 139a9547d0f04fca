// The plug-in property list (PiPL) built for Windows, byte by byte as the host reads it from the
// DLL's resource: two bytes 1 and 0, the version 0 and the property count, then each property as
// vendor, key, id 0, length and data, with four-character codes as little-endian numbers and
// strings zero-padded to a multiple of 4 that the length counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> ReadPiPL() {
    std::ifstream in(KARVOS_PIPL_WINDOWS, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>());
}

uint32_t Little32(const std::vector<unsigned char>& bytes, size_t at) {
    return static_cast<uint32_t>(bytes.at(at)) | static_cast<uint32_t>(bytes.at(at + 1)) << 8 |
           static_cast<uint32_t>(bytes.at(at + 2)) << 16 |
           static_cast<uint32_t>(bytes.at(at + 3)) << 24;
}

// A four-character code as its characters are written: 'kind' is the number 0x6B696E64.
uint32_t Code(const char* text) {
    return static_cast<uint32_t>(static_cast<unsigned char>(text[0])) << 24 |
           static_cast<uint32_t>(static_cast<unsigned char>(text[1])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(text[2])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(text[3]));
}

std::vector<unsigned char> Bytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

// A Pascal string (length byte, characters), zero-padded to a multiple of 4.
std::vector<unsigned char> PaddedPascal(const std::string& text) {
    std::vector<unsigned char> data(1, static_cast<unsigned char>(text.size()));
    for (char c : text) {
        data.push_back(static_cast<unsigned char>(c));
    }
    data.resize((data.size() + 3) / 4 * 4, 0);
    return data;
}

struct Property {
    const char* key;
    std::vector<unsigned char> data;
};

TEST(WindowsPiPL, HoldsTheGeneralPluginsPropertiesInTheHostsLayout) {
    const std::vector<unsigned char> pipl = ReadPiPL();
    ASSERT_GE(pipl.size(), 10u) << KARVOS_PIPL_WINDOWS;

    const Property expected[] = {
        {"kind", {'x', 'g', 'E', 'A'}},  // 'AEgx', an AEGP, as a little-endian number
        {"name", PaddedPascal("KARVOS 9X Import")},
        {"catg", PaddedPascal("General Plugin")},
        {"vers", {0x00, 0x00, 0x01, 0x00}},  // 65536: version 1.0
        {"8664", Bytes(std::string("EntryPointFunc\0\0", 16))},
    };
    EXPECT_EQ(pipl[0], 1);
    EXPECT_EQ(pipl[1], 0);
    EXPECT_EQ(Little32(pipl, 2), 0u) << "version";
    ASSERT_EQ(Little32(pipl, 6), std::size(expected)) << "property count";

    size_t at = 10;
    for (const Property& property : expected) {
        SCOPED_TRACE(property.key);
        ASSERT_LE(at + 16, pipl.size());
        EXPECT_EQ(std::string(pipl.begin() + at, pipl.begin() + at + 4), "MIB8") << "vendor 8BIM";
        EXPECT_EQ(Little32(pipl, at + 4), Code(property.key));
        EXPECT_EQ(Little32(pipl, at + 8), 0u) << "id";
        const uint32_t length = Little32(pipl, at + 12);
        EXPECT_EQ(length % 4, 0u) << "data padded to a multiple of 4";
        ASSERT_EQ(length, property.data.size());
        ASSERT_LE(at + 16 + length, pipl.size());
        EXPECT_EQ(
            std::vector<unsigned char>(pipl.begin() + at + 16, pipl.begin() + at + 16 + length),
            property.data);
        at += 16 + length;
    }
    EXPECT_EQ(at, pipl.size()) << "nothing after the last property";
}

}  // namespace
