// The function tables the simulated host hands out: every suite version of the host's catalogue
// (simhost/catalogue/SuiteTables.cpp, generated), each the host's own struct for that version
// with every slot in the host's order and none null, beside the basic suite and the ANSI suite.
#pragma once

#include <vector>

#include "simhost/HostApi.h"

namespace simhost {

extern const SPBasicSuite kBasicSuite;
extern const PF_ANSICallbacksSuite1 kANSICallbacksSuite1;

// The suite of that name and version, or null: the host offers exactly these.
const void* FindSuite(const char* name, A_long version);

struct OfferedSuite {
    const char* name;
    A_long version;
};
// Every offered suite, in the host's order.
std::vector<OfferedSuite> OfferedSuites();

// The message function of the AEIO basic-data record: shows a text with a number.
void AeioMessageFunc(A_Err err_number, const A_char* messageZ);

}  // namespace simhost
