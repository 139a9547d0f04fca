// The host's basic suite: every other suite is acquired and released through it. The host hands
// it to the entry point and puts it in every AEIO basic-data record.
#pragma once

#include <stddef.h>

#include "SPTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kSPBasicSuite "SP Basic Suite"
#define kSPBasicSuiteVersion 4

// "SP Basic Suite" version 4: 7 slots.
typedef struct SPBasicSuite {
    // Hands back the suite of that name and version in *suite; a non-zero result (or a null
    // suite) means the host does not offer it.
    SPErr (*AcquireSuite)(const char* name, int version, const void** suite);
    SPErr (*ReleaseSuite)(const char* name, int version);
    SPBoolean (*IsEqual)(const char* token1, const char* token2);
    SPErr (*AllocateBlock)(size_t size, void** block);
    SPErr (*FreeBlock)(void* block);
    SPErr (*ReallocateBlock)(void* block, size_t newSize, void** newblock);
    SPErr (*Undefined)(void);
} SPBasicSuite;

#ifdef __cplusplus
}
#endif
