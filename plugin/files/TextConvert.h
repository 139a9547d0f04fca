// 8-bit text to the host's UTF-16. Composition documents write characters outside ASCII as
// "\u%04x" escapes; those are decoded here. Other bytes above 0x7F are read as UTF-8 where they
// form a valid sequence, and otherwise stand for the code unit of the same value.
#pragma once

#include <string>

#include "HostSDK.h"

// A new zero-terminated UTF-16 string of at most length + 1 units, owned by the caller and
// freed with delete[]; null for a null text.
A_UTF16Char* ConvertString(const char* text);

// The same conversion, used for file paths.
A_UTF16Char* ConvertStringUWord(const char* text);

// The same decoding into 8-bit characters: an escape becomes the low 8 bits of its unit, every
// other byte is copied as it stands. dest holds at least length + 1 bytes and is zero-terminated;
// a null text writes nothing.
void ConvertStringChar(const char* text, char* dest);

// text written so that the conversions above give back every character of it as it stands: each
// backslash that would begin an escape becomes the escape of a backslash, "\u005c". For text
// that holds no escapes of its own, such as a path the host handed over, which is then joined to
// a name from a document: C:\shots\ufo\plate.png would otherwise read as "C:\shots", U+000F,
// "late.png".
std::string KeepBackslashes(const std::string& text);
