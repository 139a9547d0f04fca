// Byte-order hooks for code that inspects numeric fields of foreign file headers: they turn
// values from the byte order of a file into the machine's. Every file of the container is
// little-endian, the order of the machines the plug-in runs on, so both leave the data as it is.
#pragma once

#include <cstdint>

// count consecutive 64-bit values, in place.
void LMotor(void* data, int64_t count);

// count consecutive 16-bit values, in place.
void WMotor(void* data, int64_t count);
