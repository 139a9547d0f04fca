// The plug-in property list (PiPL): what the host reads from a plug-in file before it loads it.
// The Windows binary form (resource "PiPL" 16000) is parsed here with every length held to the
// bytes there are, so a damaged list is refused rather than read past its end; the host then
// takes from it the plug-in's kind and the entry point it names for x64.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace simhost {

// A four-character code as one 32-bit number, the first character most significant:
// FourCharCodeOf("kind") is 0x6B696E64.
constexpr std::uint32_t FourCharCodeOf(const char (&text)[5]) {
    return (std::uint32_t(static_cast<unsigned char>(text[0])) << 24) |
           (std::uint32_t(static_cast<unsigned char>(text[1])) << 16) |
           (std::uint32_t(static_cast<unsigned char>(text[2])) << 8) |
           std::uint32_t(static_cast<unsigned char>(text[3]));
}

constexpr std::uint32_t kPiplVendor = FourCharCodeOf("8BIM");
constexpr std::uint32_t kPiplKind = FourCharCodeOf("kind");
constexpr std::uint32_t kPiplEntryPointX64 = FourCharCodeOf("8664");
constexpr std::uint32_t kGeneralPluginKind = FourCharCodeOf("AEgx");
// Where a Windows plug-in keeps its PiPL: a resource of this type and id.
constexpr char kPiplResourceType[] = "PiPL";
constexpr int kPiplResourceId = 16000;

struct PiplProperty {
    std::uint32_t vendor = 0;
    std::uint32_t key = 0;
    std::uint32_t id = 0;
    std::vector<std::uint8_t> data;  // as stored, padding included
};

struct Pipl {
    std::vector<PiplProperty> properties;  // in the order of the file

    // The first property of the host's vendor ('8BIM') with that key, or null.
    const PiplProperty* Find(std::uint32_t key) const;
};

// The Windows form: the bytes 1 and 0, a 32-bit version (0) and a 32-bit property count, then
// each property as vendor, key, id and data length (32 bits each, little-endian; four-character
// codes as little-endian numbers) followed by that many bytes of data. Null, with the reason in
// *error, when the bytes are not such a list: too short for its header, another start or
// version, more properties than the bytes can hold, a property cut short or a length that runs
// past the end. Bytes after the last property are not looked at.
std::optional<Pipl> ParseWindowsPipl(const std::uint8_t* bytes, std::size_t size,
                                     std::string* error);

// The name of the x64 entry point of a general plug-in: its kind is 'AEgx' and its '8664'
// property holds a zero-terminated, non-empty name. Null, with the reason in *error, otherwise.
std::optional<std::string> GeneralPluginEntryPointX64(const Pipl& pipl, std::string* error);

// A four-character code as quoted text ('AEgx'), with characters that cannot be shown as \xNN.
std::string QuotedFourCharCode(std::uint32_t code);

}  // namespace simhost
