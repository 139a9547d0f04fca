/*
 * Answers questions about an entry's file before the host is given its settings. The placeholder
 * name and the RLA/RPF test use the text of the name alone, while the matte test reads the start
 * of the file.
 */
#include "compimport/FootageProbe.h"

#include <cctype>
#include <cstring>
#include <string>

#include "compimport/DocumentPaths.h"
#include "files/BaseFile.h"
#include "files/FileCheck.h"
#include "files/Filename.h"

namespace {

// The matte-channel count of an RLA or RPF header: two bytes after the first 22.
constexpr size_t kMatteCountOffset = 22;

}  // namespace

int FootageFileExists(const char* name) {
    return CheckFile(name).presence == FilePresence::kPresent ? 1 : 0;
}

void PlaceholderName(const char* name, char* out) {
    const std::string written = name != nullptr ? name : "";
    const size_t start = WrittenNameStart(written);
    const char* base = written.c_str() + (start == std::string::npos ? 0 : start);
    size_t length = std::strlen(base);
    // A longer name loses its end, extension included: of 40 bytes the first 31 stay.
    if (length > kPlaceholderNameBytes) length = kPlaceholderNameBytes;
    std::memcpy(out, base, length);
    out[length] = '\0';
}

int IsRlaOrRpf(const char* name) {
    if (name == nullptr) return 0;
    const size_t length = std::strlen(name);
    // The length test comes first because it keeps the index from running below 0.
    if (length < 4 || name[length - 4] != '.') return 0;
    char extension[4];
    for (size_t i = 0; i < 3; ++i) {
        // The cast is needed because toupper is undefined for a negative char, which an 8-bit name
        // can contain.
        extension[i] =
            static_cast<char>(std::toupper(static_cast<unsigned char>(name[length - 3 + i])));
    }
    extension[3] = '\0';
    return std::strcmp(extension, "RLA") == 0 || std::strcmp(extension, "RPF") == 0 ? 1 : 0;
}

// InterpretFootage calls this only after IsRlaOrRpf said yes, which rules out a null name. When
// the header cannot be read the answer is 1, and the entry's own alpha word then decides.
int HasMatteChannel(const char* name) {
    BaseFile file;
    if (!file.Open(Filename(name), nullptr, 0, 0)) return 1;
    unsigned char header[kMatteCountOffset + 2];
    const int64_t read = file.ReadBytes(header, sizeof header, 0);
    file.Close();
    if (read != static_cast<int64_t>(sizeof header)) return 1;
    // Zero in either byte order: no matte channel.
    return header[kMatteCountOffset] != 0 || header[kMatteCountOffset + 1] != 0 ? 1 : 0;
}
