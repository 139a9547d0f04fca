// The tests ask for more memory than there is to see refusals; under AddressSanitizer such a
// request must come back null as it does without it, instead of ending the program.
#include "SanitizerCheck.h"

#if defined(KARVOS_TEST_ASAN)
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif
