// The host's basic suite: every other suite is acquired and released through it.
#pragma once

#include "host_types.h"

extern "C" {

typedef A_long SPErr;

struct SPBasicSuite {
    // Hands back the suite of that name and version in *suite; a non-zero result (or a null
    // suite) means the host does not offer it.
    SPErr (*AcquireSuite)(const char* name, A_long version, const void** suite);
    SPErr (*ReleaseSuite)(const char* name, A_long version);
    A_Boolean (*IsEqual)(const char* token1, const char* token2);
};

}  // extern "C"
