/*
 * Makes the C locale on first use and shares it through one atomic pointer instead of a lock.
 */
#include <atomic>

#include "platform/CLocale.h"
#include "platform/CNumber.h"

locale_t CLocale() {
    static std::atomic<locale_t> made{static_cast<locale_t>(0)};
    locale_t c = made.load(std::memory_order_acquire);
    if (c != static_cast<locale_t>(0)) {
        return c;
    }
    c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (c == static_cast<locale_t>(0)) {
        return c;
    }
    locale_t expected = static_cast<locale_t>(0);
    // When two threads each make a locale, one exchange wins; the other leaves the winner's in
    // expected.
    if (!made.compare_exchange_strong(expected, c, std::memory_order_acq_rel)) {
        freelocale(c);  // another thread made one first
        return expected;
    }
    return c;
}

bool SystemCLocaleAvailable() { return CLocale() != static_cast<locale_t>(0); }
