/*
 * Tries German and French locale names until the C library takes one and reports a decimal comma;
 * if none fits, it returns to "C", which also undoes a name accepted without a comma.
 */
#include <clocale>
#include <cstring>
#include <string>

#include "document/CommaLocale.h"

namespace fixture {

bool UseCommaDecimalLocale(std::string* name) {
    for (const char* installed : {"German_Germany.1252", "de-DE", "French_France.1252"}) {
        if (std::setlocale(LC_ALL, installed) != nullptr &&
            std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            *name = installed;
            return true;
        }
    }
    std::setlocale(LC_ALL, "C");
    *name = "the system offers no German or French locale";
    return false;
}

void UseCLocale() { std::setlocale(LC_ALL, "C"); }

}  // namespace fixture
