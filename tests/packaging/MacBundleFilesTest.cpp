// The files of the macOS bundle that the host reads before loading the plug-in, read back as
// the host reads them: the classic resource file holding the PiPL (header, data area, resource
// map with its type and reference lists; the PiPL's properties big-endian, each property's data
// followed by zero bytes up to a multiple of 4 that its length does not count), Info.plist and
// PkgInfo.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives empty Bytes, which the callers' checks on size or content
// turn into a failure.
Bytes Read(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// at() throws std::out_of_range past the end, so a truncated file ends the test with an exception,
// not a stray read.
uint32_t Big32(const Bytes& bytes, size_t at) {
    return static_cast<uint32_t>(bytes.at(at)) << 24 |
           static_cast<uint32_t>(bytes.at(at + 1)) << 16 |
           static_cast<uint32_t>(bytes.at(at + 2)) << 8 | static_cast<uint32_t>(bytes.at(at + 3));
}

uint16_t Big16(const Bytes& bytes, size_t at) {
    // The bytes are widened to int before the shift, so the high one is not lost: 0x3E, 0x80 gives
    // 0x3E80, 16000.
    return static_cast<uint16_t>(bytes.at(at) << 8 | bytes.at(at + 1));
}

std::string Text(const Bytes& bytes, size_t at, size_t count) {
    // Iterator arithmetic is not bounds-checked as at() is: at + count must not exceed
    // bytes.size().
    return std::string(bytes.begin() + at, bytes.begin() + at + count);
}

Bytes Pascal(const std::string& text) {
    // One byte holds the length, so text can have at most 255 characters. No padding is added
    // here; the loop over the properties accounts for it.
    Bytes data(1, static_cast<unsigned char>(text.size()));
    for (char c : text) {
        data.push_back(static_cast<unsigned char>(c));
    }
    return data;
}

struct Property {
    std::string key;
    Bytes data;
};

// The one resource of the file: its type, id and data, through the map as the host walks it.
struct Resource {
    std::string type;
    int id = 0;
    Bytes data;
};

// Uses EXPECT checks because gtest's ASSERT macros need a void function; a failed check is
// recorded and the walk goes on.
Resource OnlyResource(const Bytes& file) {
    Resource found;
    const uint32_t dataOffset = Big32(file, 0);
    const uint32_t mapOffset = Big32(file, 4);
    const uint32_t dataLength = Big32(file, 8);
    const uint32_t mapLength = Big32(file, 12);
    EXPECT_GE(dataOffset, 16u);
    EXPECT_EQ(dataOffset + dataLength, mapOffset) << "the map follows the data";
    EXPECT_EQ(mapOffset + mapLength, file.size()) << "the map ends the file";
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 16),
              Bytes(file.begin() + mapOffset, file.begin() + mapOffset + 16))
        << "the map starts with a copy of the header";
    // Both list offsets count from the start of the map.
    const size_t typeList = mapOffset + Big16(file, mapOffset + 24);
    const size_t nameList = mapOffset + Big16(file, mapOffset + 26);
    EXPECT_LE(nameList, file.size());
    EXPECT_EQ(Big16(file, typeList), 0u) << "one type (the count is stored less one)";
    found.type = Text(file, typeList + 2, 4);
    EXPECT_EQ(Big16(file, typeList + 6), 0u) << "one resource of the type";
    // The reference list's offset counts from the type list, not from the map.
    const size_t reference = typeList + Big16(file, typeList + 8);
    found.id = static_cast<int16_t>(Big16(file, reference));
    EXPECT_EQ(Big16(file, reference + 2), 0xFFFFu) << "no name";
    EXPECT_EQ(file.at(reference + 4), 0u) << "no attributes";
    // The top byte of this word is the attributes checked above; the low 24 bits are the offset
    // within the data area, where a 4-byte length precedes the data.
    const uint32_t offset = Big32(file, reference + 4) & 0xFFFFFF;
    const size_t at = dataOffset + offset;
    const uint32_t length = Big32(file, at);
    EXPECT_LE(at + 4 + length, mapOffset);
    found.data = Bytes(file.begin() + at + 4, file.begin() + at + 4 + length);
    return found;
}

TEST(MacBundleFiles, TheResourceFileHoldsThePiPLWithBothEntryPoints) {
    const Bytes file = Read(KARVOS_MAC_RSRC);
    // 16 bytes of header and 28 of map, enough for the offsets read at 24 and 26 in it.
    ASSERT_GE(file.size(), 16u + 28u) << KARVOS_MAC_RSRC;
    const Resource resource = OnlyResource(file);
    EXPECT_EQ(resource.type, "PiPL");
    EXPECT_EQ(resource.id, 16000);

    const Bytes& pipl = resource.data;
    // Order matters: the loop below compares the properties in file sequence.
    const Property expected[] = {
        {"kind", {'A', 'E', 'g', 'x'}},
        {"name", Pascal("KARVOS 9X Import")},
        {"catg", Pascal("General Plugin")},
        {"vers", {0x00, 0x01, 0x00, 0x00}},  // 65536: version 1.0
        {"mi64", Pascal("EntryPointFunc")},  // macOS on Intel
        {"ma64", Pascal("EntryPointFunc")},  // macOS on Apple Silicon
    };
    ASSERT_GE(pipl.size(), 8u);
    EXPECT_EQ(Big32(pipl, 0), 0u) << "version";
    ASSERT_EQ(Big32(pipl, 4), std::size(expected)) << "property count";
    size_t at = 8;
    for (const Property& property : expected) {
        SCOPED_TRACE(property.key);
        ASSERT_LE(at + 16, pipl.size());
        EXPECT_EQ(Text(pipl, at, 4), "8BIM");
        EXPECT_EQ(Text(pipl, at + 4, 4), property.key);
        EXPECT_EQ(Big32(pipl, at + 8), 0u) << "id";
        const uint32_t length = Big32(pipl, at + 12);
        ASSERT_EQ(length, property.data.size()) << "the length counts no padding";
        // KARVOS 9X Import takes 17 bytes with its length byte, so padded is 20, three zero bytes
        // follow and at moves on by 36.
        const size_t padded = (length + 3) / 4 * 4;
        ASSERT_LE(at + 16 + padded, pipl.size());
        EXPECT_EQ(Bytes(pipl.begin() + at + 16, pipl.begin() + at + 16 + length), property.data);
        EXPECT_EQ(Bytes(pipl.begin() + at + 16 + length, pipl.begin() + at + 16 + padded),
                  Bytes(padded - length, 0))
            << "zero bytes up to a multiple of 4";
        at += 16 + padded;
    }
    // Bytes left over after the last property fail here.
    EXPECT_EQ(at, pipl.size());
}

// The plist's top-level string entries, key by key.
std::map<std::string, std::string> PlistStrings(const std::string& xml) {
    std::map<std::string, std::string> entries;
    // Matches a key only when a string element follows it directly; keys with other values are
    // skipped, and a repeated key keeps its last value.
    const std::regex entry("<key>([^<]*)</key>\\s*<string>([^<]*)</string>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), entry);
         it != std::sregex_iterator(); ++it) {
        entries[(*it)[1]] = (*it)[2];
    }
    return entries;
}

TEST(MacBundleFiles, InfoPlistAndPkgInfoNameTheBundleAsAnAfterEffectsPlugin) {
    const Bytes plistBytes = Read(KARVOS_MAC_INFO_PLIST);
    const std::string plist(plistBytes.begin(), plistBytes.end());
    ASSERT_NE(plist.find("<plist version=\"1.0\">"), std::string::npos) << KARVOS_MAC_INFO_PLIST;
    const std::map<std::string, std::string> entries = PlistStrings(plist);
    const std::map<std::string, std::string> expected = {
        {"CFBundlePackageType", "AEgx"},
        {"CFBundleSignature", "FXTC"},
        {"CFBundleExecutable", "KARVOS 9X Import"},
        {"CFBundleIdentifier", "com.karvos.import"},
        {"CFBundleName", "KARVOS 9X Import"},
        {"CFBundleInfoDictionaryVersion", "6.0"},
    };
    for (const auto& [key, value] : expected) {
        // Fatal, because at() on a missing key would throw.
        ASSERT_EQ(entries.count(key), 1u) << key;
        EXPECT_EQ(entries.at(key), value) << key;
    }
    ASSERT_EQ(entries.count("LSMinimumSystemVersion"), 1u) << "a stated minimum macOS";
    // regex_match needs the whole value to fit: 10.15 and 11.0 pass, 11 and 10.15.7 do not.
    EXPECT_TRUE(
        std::regex_match(entries.at("LSMinimumSystemVersion"), std::regex("1[0-9]\\.[0-9]+")));

    // Package type and signature run together, the same values as in the plist, with nothing after
    // them: a trailing newline would fail.
    const Bytes pkginfo = Read(KARVOS_MAC_PKGINFO);
    EXPECT_EQ(std::string(pkginfo.begin(), pkginfo.end()), "AEgxFXTC");
}

}  // namespace
