// POSIX systems: strtof with the C locale made current for this thread alone for the call
// (uselocale), so that the process's locale and other threads are left as they are.
#include <cerrno>
#include <cstdlib>

#include "platform/CLocale.h"
#include "platform/CNumber.h"

float CLocaleStrtof(const char* text, const char** end) {
    *end = text;
    if (!CNumbersIndependentOfLocale()) {
        return 0.0f;
    }
    const locale_t previous = uselocale(CLocale());
    const int savedErrno = errno;
    char* stop = nullptr;
    const float value = std::strtof(text, &stop);
    errno = savedErrno;  // a range error is no concern of the caller's
    if (previous != static_cast<locale_t>(0)) {
        uselocale(previous);
    }
    *end = stop;
    return value;
}
