// Decimal text to a float the same way in every process: documents write numbers with a point,
// while the host runs in the user's locale, where strtof may take a comma for the point and
// stop at the point ("2.4e1" read as 2). CNumber_posix.cpp, CNumber_apple.cpp and
// CNumber_windows.cpp hold the ways of converting under the C locale whatever the process has set.
#pragma once

// strtof's reading of text (leading blanks, sign, decimal or hexadecimal digits, exponent,
// "inf", "nan") under the C locale: the float nearest the longest prefix that forms a number,
// *end just after it; *end == text when there is none, and when numbers cannot be read
// independently of the locale (never a reading in the process's locale instead).
float CLocaleStrtof(const char* text, const char** end);

// Whether CLocaleStrtof can read numbers at all: false when the system could not make the C
// locale (out of memory), which a reader of numbers treats as an error of its own.
bool CNumbersIndependentOfLocale();

// The system's side of it: whether its C locale could be made (always on Windows, where
// nothing depends on one).
bool SystemCLocaleAvailable();

// For tests: makes the C locale count as one the system could not make (true), or as it is.
void SimulateMissingCLocale(bool missing);
