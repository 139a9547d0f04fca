// macOS: strtof_l with the C locale, so that the process's locale and other threads are left as
// they are. Apple declares the per-locale functions in <xlocale.h>.
#include <xlocale.h>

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
    const int savedErrno = errno;
    char* stop = nullptr;
    const float value =
        c != static_cast<locale_t>(0) ? strtof_l(text, &stop, c) : std::strtof(text, &stop);
    errno = savedErrno;  // a range error is no concern of the caller's
    *end = stop;
    return value;
}
