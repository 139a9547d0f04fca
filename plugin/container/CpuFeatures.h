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
inline bool ProcessorHasSsse3() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}
#endif
