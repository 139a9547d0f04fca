/*
 * Asks Windows for total physical memory; dwLength must be set before the call.
 */
#include <windows.h>

#include "platform/PhysicalMemory.h"

uint64_t PhysicalMemoryBytes() {
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status)) {
        return 0;
    }
    return static_cast<uint64_t>(status.ullTotalPhys);
}
