// POSIX systems: strtof with the C locale made current for this thread alone for the call
// (uselocale), so that the process's locale and other threads are left as they are.
#include <locale.h>

#include <cerrno>
#include <cstdlib>

#include "platform/CNumber.h"

namespace {

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

}  // namespace

float CLocaleStrtof(const char* text, const char** end) {
    const locale_t c = CLocale();
    const locale_t previous =
        c != static_cast<locale_t>(0) ? uselocale(c) : static_cast<locale_t>(0);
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
