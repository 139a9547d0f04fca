// macOS: strtof_l with the C locale, so that the process's locale and other threads are left as
// they are. Apple declares the per-locale functions in <xlocale.h> (CLocale.h includes it).
#include <cerrno>
#include <cstdlib>

#include "platform/CLocale.h"
#include "platform/CNumber.h"

float CLocaleStrtof(const char* text, const char** end) {
    *end = text;
    if (!CNumbersIndependentOfLocale()) {
        return 0.0f;
    }
    const int savedErrno = errno;
    char* stop = nullptr;
    const float value = strtof_l(text, &stop, CLocale());
    errno = savedErrno;  // a range error is no concern of the caller's
    *end = stop;
    return value;
}
