// Number texts. The input, cut at its first zero byte, is converted by StrToReal and by strtof
// alone: the same float to the bit, or both leaving the value alone. Where the quick decimal
// conversion takes the text, it must give that float too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "Finding.h"
#include "document/TextHelpers.h"

namespace {

std::uint32_t Bits(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof(bits));
    return bits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);  // c_str() ends it
    const float unchanged = 0.3125f;
    float byStrtof = unchanged;
    StrToRealByStrtof(text.c_str(), byStrtof);
    float converted = unchanged;
    StrToReal(text.c_str(), converted);
    FUZZ_CHECK(Bits(converted) == Bits(byStrtof), "\"%s\": %a, strtof %a", text.c_str(),
               static_cast<double>(converted), static_cast<double>(byStrtof));
    float quick = unchanged;
    if (PlainDecimalToFloat(text.c_str(), &quick)) {
        FUZZ_CHECK(Bits(quick) == Bits(byStrtof), "\"%s\": quick %a, strtof %a", text.c_str(),
                   static_cast<double>(quick), static_cast<double>(byStrtof));
    } else {
        FUZZ_CHECK(Bits(quick) == Bits(unchanged), "\"%s\": declined but wrote %a", text.c_str(),
                   static_cast<double>(quick));
    }
    return 0;
}
