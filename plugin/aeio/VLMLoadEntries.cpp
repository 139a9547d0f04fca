/*
 * Recognizes a texture by its first eight bytes; the load and save entries ignore their arguments
 * and return 1.
 */
#include "aeio/VLMLoadEntries.h"

#include <cstdint>
#include <cstring>

#include "container/ByteOrder.h"

namespace {

constexpr int64_t kVlmProbeMark = 0x42464600;

}  // namespace

int64_t VLMIdentify(Filename*, unsigned char* probe, int64_t size) {
    if (probe == nullptr || size < 8) {
        return 0;
    }
    int64_t mark = 0;
    // Copied rather than cast, since probe may not be aligned.
    std::memcpy(&mark, probe, sizeof(mark));
    LMotor(&mark, 1);
    return mark == kVlmProbeMark ? 1 : 0;
}

int64_t VLMLoad(const Filename&, BaseBitmap*, int64_t) { return 1; }

int64_t VLMSave(const Filename&, BaseBitmap*, int) { return 1; }
