/*
 * Reads a plug-in property list in two stages. The parser turns raw bytes into vendor, key, id and
 * data records, checking each length against the bytes left before using it. The entry point
 * lookup then searches those records for the kind and the x64 name. Both stages stop at the first
 * problem and return no value, with a phrase in *error that starts with "it" or "its" so that a
 * caller can put it after its own words.
 */
#include "simhost/PiPL.h"

#include <cstdio>

namespace simhost {

namespace {

// 10 bytes, summed field by field because the numbers sit unaligned right after the first two
// bytes.
constexpr std::size_t kHeaderSize = 2 + 4 + 4;      // 1, 0, version, count
constexpr std::size_t kPropertyHeaderSize = 4 * 4;  // vendor, key, id, length

// The little-endian 32-bit number at bytes[at]; the caller has checked that four bytes are there.
std::uint32_t Little32(const std::uint8_t* bytes, std::size_t at) {
    // Each byte is widened before the shift, since a plain byte would be promoted to a signed int
    // and a shift by 24 could reach its sign bit. The bytes 78 67 45 41 give 0x41456778, which is
    // 'AEgx'.
    return std::uint32_t(bytes[at]) | (std::uint32_t(bytes[at + 1]) << 8) |
           (std::uint32_t(bytes[at + 2]) << 16) | (std::uint32_t(bytes[at + 3]) << 24);
}

std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

const PiplProperty* Pipl::Find(std::uint32_t key) const {
    for (const PiplProperty& property : properties) {
        // A property with the same key from another vendor is passed over. The pointer returned
        // aims into the vector, so it lasts only while the list is alive and unchanged.
        if (property.vendor == kPiplVendor && property.key == key) {
            return &property;
        }
    }
    return nullptr;
}

std::optional<Pipl> ParseWindowsPipl(const std::uint8_t* bytes, std::size_t size,
                                     std::string* error) {
    // This check also keeps the subtraction of the header size below from wrapping round.
    if (bytes == nullptr || size < kHeaderSize) {
        *error = "it holds " + Count(bytes ? size : 0, "byte", "bytes") + ", fewer than the " +
                 std::to_string(kHeaderSize) + " of its header";
        return std::nullopt;
    }
    if (bytes[0] != 1 || bytes[1] != 0) {
        *error = "it does not start with the bytes 1 and 0";
        return std::nullopt;
    }
    const std::uint32_t version = Little32(bytes, 2);
    if (version != 0) {
        *error = "its version is " + std::to_string(version) + ", not 0";
        return std::nullopt;
    }
    const std::uint32_t count = Little32(bytes, 6);
    // Every property takes at least its header: a count beyond that cannot be true, and is
    // refused before anything is reserved for it.
    const std::size_t room = (size - kHeaderSize) / kPropertyHeaderSize;
    if (count > room) {
        *error = "it claims " + Count(count, "property", "properties") + " where its " +
                 Count(size, "byte", "bytes") + " hold at most " + std::to_string(room);
        return std::nullopt;
    }
    Pipl pipl;
    pipl.properties.reserve(count);
    std::size_t at = kHeaderSize;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t left = size - at;
        // The count check above allowed for headers only, so data can still use up the room. With
        // 42 bytes and a count of 2, a first property holding 8 bytes of data ends at 34 and
        // leaves 8 for a 16-byte header.
        if (left < kPropertyHeaderSize) {
            *error = "property " + std::to_string(i + 1) +
                     " is cut short: " + Count(left, "byte", "bytes") + " left of its " +
                     std::to_string(kPropertyHeaderSize) + "-byte header";
            return std::nullopt;
        }
        PiplProperty property;
        property.vendor = Little32(bytes, at);
        property.key = Little32(bytes, at + 4);
        property.id = Little32(bytes, at + 8);
        const std::uint32_t length = Little32(bytes, at + 12);
        at += kPropertyHeaderSize;
        // Compared with what is left rather than by adding length to at, so a huge length cannot
        // overflow the sum. The header check keeps at from passing size.
        if (length > size - at) {
            *error = "property " + std::to_string(i + 1) + " (" + QuotedFourCharCode(property.key) +
                     ") claims " + Count(length, "byte", "bytes") + " of data where " +
                     Count(size - at, "byte remains", "bytes remain");
            return std::nullopt;
        }
        property.data.assign(bytes + at, bytes + at + length);
        at += length;
        pipl.properties.push_back(std::move(property));
    }
    return pipl;
}

std::optional<std::string> GeneralPluginEntryPointX64(const Pipl& pipl, std::string* error) {
    const PiplProperty* kind = pipl.Find(kPiplKind);
    if (kind == nullptr) {
        *error = "its PiPL names no kind";
        return std::nullopt;
    }
    if (kind->data.size() != 4) {
        *error = "its PiPL kind holds " + Count(kind->data.size(), "byte", "bytes") +
                 ", not a four-character code";
        return std::nullopt;
    }
    // The size check above is what allows four bytes to be read here.
    const std::uint32_t code = Little32(kind->data.data(), 0);
    if (code != kGeneralPluginKind) {
        *error = "it is not a general plug-in: its PiPL kind is " + QuotedFourCharCode(code) +
                 ", not " + QuotedFourCharCode(kGeneralPluginKind);
        return std::nullopt;
    }
    const PiplProperty* entry = pipl.Find(kPiplEntryPointX64);
    if (entry == nullptr) {
        *error = "its PiPL names no Windows x64 entry point (no " +
                 QuotedFourCharCode(kPiplEntryPointX64) + " property)";
        return std::nullopt;
    }
    std::string name;
    bool terminated = false;
    // Stops at the first zero because the data may carry padding: "Main" followed by four zeros
    // gives "Main". Data that runs out without a zero is refused, even when it holds characters.
    for (std::uint8_t byte : entry->data) {
        if (byte == 0) {
            terminated = true;
            break;
        }
        name += static_cast<char>(byte);
    }
    if (!terminated || name.empty()) {
        *error = "its PiPL's Windows x64 entry point (" + QuotedFourCharCode(kPiplEntryPointX64) +
                 ") is " + (terminated ? "an empty name" : "not a zero-terminated name");
        return std::nullopt;
    }
    return name;
}

std::string QuotedFourCharCode(std::uint32_t code) {
    std::string text = "'";
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned char c = static_cast<unsigned char>((code >> shift) & 0xFF);
        // The quote and the backslash are escaped too, so the quoted text stays unambiguous.
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '\'') {
            text += static_cast<char>(c);
        } else {
            // Room for the backslash, the x, two hex digits and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            text += escaped;
        }
    }
    return text + "'";
}

}  // namespace simhost
