// The C locale as a locale object of its own, for the POSIX systems' per-locale conversions:
// made once and kept for the life of the process. The Linux and macOS conversions
// (CNumber_posix.cpp, CNumber_apple.cpp) share it.
#pragma once

#if defined(__APPLE__)
#include <xlocale.h>
#endif
#include <locale.h>

// The C locale; (locale_t)0 when the system could not make it (out of memory), in which case
// later calls try again.
locale_t CLocale();
