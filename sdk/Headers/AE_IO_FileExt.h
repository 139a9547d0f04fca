// A file extension as the host's file kinds hold it: the byte '.', then three characters.
#pragma once

#include "A.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    A_char pad;
    A_char extension[3];
} AEIO_FileExt;

#ifdef __cplusplus
}
#endif
