#include "aeio/VLMLoadEntries.h"

#include <cstdint>
#include <cstring>

#include "container/ByteOrder.h"

namespace {

constexpr int64_t kVlmProbeMark = 0x42464600;

}  // namespace

long VLMIdentify(Filename*, unsigned char* probe, long size) {
    if (probe == nullptr || size < 8) {
        return 0;
    }
    int64_t mark = 0;
    std::memcpy(&mark, probe, sizeof(mark));
    LMotor(&mark, 1);
    return mark == kVlmProbeMark ? 1 : 0;
}

long VLMLoad(const Filename&, BaseBitmap*, long) { return 1; }

long VLMSave(const Filename&, BaseBitmap*, int) { return 1; }
