/*
 * Refuses to build on a big-endian machine, where these empty hooks would be wrong.
 */
#include "container/ByteOrder.h"

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "container files hold raw little-endian scalars; this machine would need real motors"
#endif

void LMotor(void*, int64_t) {}

void WMotor(void*, int64_t) {}
