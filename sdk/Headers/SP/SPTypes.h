// The basic types of the host's suite broker.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef int SPErr;
typedef unsigned char SPBoolean;

#ifdef __cplusplus
}
#endif
