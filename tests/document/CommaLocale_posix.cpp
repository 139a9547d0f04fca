/*
 * Switches the process to a locale with a decimal comma, trying installed names first and then one
 * that localedef builds in a temporary folder named by LOCPATH. A candidate counts once the C
 * library accepts it and reports a comma. On success the locale stays set until UseCLocale is
 * called.
 */
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "document/CommaLocale.h"

namespace fixture {

namespace {

bool IsComma(const char* name) {
    // A null return leaves the current locale as it was, so there is nothing to undo.
    if (std::setlocale(LC_ALL, name) == nullptr) {
        return false;
    }
    if (std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
        return true;
    }
    std::setlocale(LC_ALL, "C");
    return false;
}

}  // namespace

bool UseCommaDecimalLocale(std::string* name) {
    for (const char* installed : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
        if (IsComma(installed)) {
            *name = installed;
            return true;
        }
    }
    // None installed: one of our own, from the locale sources of the locales package, in a
    // folder the C library is pointed at.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "karvos-test-locales";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string made = (folder / "de_DE.UTF-8").string();
    const std::string command = "localedef -i de_DE -f UTF-8 '" + made + "' > /dev/null 2>&1";
    // A locale left by an earlier run is used again. The second look accepts one that localedef
    // wrote even though it returned nonzero, as it can after warnings.
    if (!std::filesystem::exists(made) && std::system(command.c_str()) != 0 &&
        !std::filesystem::exists(made)) {
        *name = "no comma-decimal locale installed, and localedef could not make de_DE.UTF-8";
        return false;
    }
    ::setenv("LOCPATH", folder.c_str(), 1);
    if (IsComma("de_DE.UTF-8")) {
        *name = "de_DE.UTF-8 (made with localedef)";
        return true;
    }
    ::unsetenv("LOCPATH");
    *name = "de_DE.UTF-8 was made with localedef but the C library does not take it";
    return false;
}

void UseCLocale() { std::setlocale(LC_ALL, "C"); }

}  // namespace fixture
