// Moving stream values between the host's record (AEGP_StreamVal) and the model's numbers.
#pragma once

#include <array>
#include <string>

#include "simhost/HostApi.h"
#include "simhost/Model.h"

namespace simhost {

std::array<double, 4> NumbersFromStreamVal(ValueKind kind, const AEGP_StreamVal& val);
AEGP_StreamVal StreamValFromNumbers(ValueKind kind, const std::array<double, 4>& numbers);
std::string StreamValText(ValueKind kind, const AEGP_StreamVal& val);
// The numbers of the newer suites' record (AEGP_StreamVal2), where the older record has them.
std::array<double, 4> NumbersFromStreamVal2(ValueKind kind, const AEGP_StreamVal2& val);

}  // namespace simhost
