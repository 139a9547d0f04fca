#include "container/ByteOrder.h"

static_assert(sizeof(long) == 8, "a Long of the container is 64 bits wide");
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "container files hold raw little-endian scalars; this machine would need real motors"
#endif

void LMotor(void*, long) {}

void WMotor(void*, long) {}
