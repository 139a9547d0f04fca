// Test support: a locale whose decimal separator is a comma (German, French...) made the
// process's numeric locale, as a host running in the user's language has it. CommaLocale_posix.cpp
// generates one with localedef where none is installed; CommaLocale_windows.cpp names the
// system's German locale.
#pragma once

#include <string>

namespace fixture {

// Sets LC_ALL to a comma-decimal locale: true and its name in *name, or false and why not.
bool UseCommaDecimalLocale(std::string* name);

// Back to the "C" locale.
void UseCLocale();

}  // namespace fixture
