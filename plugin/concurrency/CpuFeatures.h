// The processor's optional instructions, for the few byte-moving loops whose plain x86-64 form
// the compiler cannot vectorise (moving bytes between interleaved and planar order needs a byte
// shuffle, which SSSE3 has and the x86-64 baseline lacks). Such a loop is written once and
// compiled twice: as it stands, and inside a function marked KARVOS_SSSE3_TARGET, which is
// called only where ProcessorHasSsse3() says the instructions exist.
#pragma once

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define KARVOS_HAVE_SSSE3_FORMS 1
#define KARVOS_SSSE3_TARGET __attribute__((target("ssse3")))
// The loop's body, forced into each of its compiled forms.
#define KARVOS_LOOP_BODY inline __attribute__((always_inline))
#else
#define KARVOS_HAVE_SSSE3_FORMS 0
#define KARVOS_LOOP_BODY inline
#endif

#if KARVOS_HAVE_SSSE3_FORMS
#include <cpuid.h>

// The processor is asked itself (CPUID leaf 1): __builtin_cpu_supports needs a data object of
// the compiler's runtime that not every runtime the module is linked with has (zig's for macOS
// lacks it).
inline bool ProcessorHasSsse3() {
    static const bool has = [] {
        unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
        return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_SSSE3) != 0;
    }();
    return has;
}
#endif
