// File names of a composition document, read character by character outside the token rules
// so that they may hold blanks and "/".
#pragma once

#include <string>
#include <vector>

#include "document/ASCIIParser.h"

enum { kMainName = 0, kExtraName = 1 };

// Reads a quoted name into *dest (a new zero-terminated copy, escapes kept as written; an old
// string there is released). An extra name (mode kExtraName) ends at its closing quote; a main
// name (kMainName) runs to the line end and ends at the last quote before it. A main name whose
// file cannot be opened is moved next to the document: its file name (see WrittenNameStart) is
// put behind the document's directory as the host's path writes it (see KeepBackslashes). 1 on
// success; 0 when no name could be read (*dest untouched) or when a missing main file could not be
// moved, the name or the document's path having no directory (*dest keeps the name as written).
// A main name as written also goes to *asWritten when it is given, and the paths its file was
// looked for at, in order, to *looked (the last one being *dest).
int ReadFilename(ASCIIParser& parser, char** dest, int mode, std::string* asWritten = nullptr,
                 std::vector<std::string>* looked = nullptr);
