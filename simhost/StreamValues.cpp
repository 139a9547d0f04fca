/*
 * Converts stream values between the host's record and a fixed array of four numbers, and writes
 * them as text for display. The ValueKind decides which member of the record is read or filled and
 * how many of the four numbers count. Text is built from the same numbers, except for markers,
 * which carry a handle and no numbers.
 */
#include "simhost/StreamValues.h"

#include <cstdio>
#include <cstring>

#include "simhost/TextCodec.h"

namespace simhost {

// Slots the kind does not use are 0, and a marker gives four zeros. Colour is stored alpha first,
// an order StreamValFromNumbers has to match.
std::array<double, 4> NumbersFromStreamVal(ValueKind kind, const AEGP_StreamVal& val) {
    switch (kind) {
        case ValueKind::kThreeD:
            return {val.three_d.x, val.three_d.y, val.three_d.z, 0};
        case ValueKind::kColor:
            return {val.color.alphaF, val.color.redF, val.color.greenF, val.color.blueF};
        case ValueKind::kOneD:
            return {val.one_d, 0, 0, 0};
        case ValueKind::kMarker:
            break;
    }
    return {};
}

AEGP_StreamVal StreamValFromNumbers(ValueKind kind, const std::array<double, 4>& n) {
    AEGP_StreamVal val{};
    switch (kind) {
        case ValueKind::kThreeD:
            val.three_d = {n[0], n[1], n[2]};
            break;
        case ValueKind::kColor:
            val.color = {n[0], n[1], n[2], n[3]};
            break;
        case ValueKind::kOneD:
            val.one_d = n[0];
            break;
        case ValueKind::kMarker:
            break;
    }
    return val;
}

std::string StreamValText(ValueKind kind, const AEGP_StreamVal& val) {
    if (kind == ValueKind::kMarker) {
        return val.markerH && *val.markerH
                   ? "marker \"" + EightBitToUtf8(BoundedText((*val.markerH)->nameAC, 64)) + "\""
                   : std::string("marker null");
    }
    const std::array<double, 4> n = NumbersFromStreamVal(kind, val);
    std::string text = "(";
    // Only the slots in use are shown, so a one-number value of 0.5 with arity 1 reads "(0.5)".
    for (std::size_t i = 0; i < ValueArity(kind); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%g", n[i]);
        text += (i ? ", " : "") + std::string(number);
    }
    return text + ")";
}

std::array<double, 4> NumbersFromStreamVal2(ValueKind kind, const AEGP_StreamVal2& val2) {
    AEGP_StreamVal val{};
    static_assert(sizeof val2.four_d == sizeof val.four_d, "the numbers' part of both records");
    std::memcpy(&val.four_d, &val2.four_d, sizeof val.four_d);
    return NumbersFromStreamVal(kind, val);
}

}  // namespace simhost
