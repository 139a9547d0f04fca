// Reading one value token: the building blocks the document reader and the scene-object
// readers share. Each reads the next token and returns 1 when it has the expected form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "document/ASCIIParser.h"

// Records in parser.stopReason why reading stops and returns 0, the result of a reader that
// failed. The first reason recorded stays: the innermost reader knows best what was wrong, and
// the readers around it that fail because of it only pass the 0 on. A reader that goes on after
// a failure it tolerates clears the reason again.
int StopReading(ASCIIParser& parser, const std::string& reason);
// The same, naming the current token: reason (found "token"), or (found the end of the file).
int StopReadingAt(ASCIIParser& parser, const std::string& reason);

// A keyword and the value it stands for.
struct KeywordValue {
    const char* word;
    int32_t value;
};

// An identifier among table; its value goes to value.
int ReadKeyword(ASCIIParser& parser, const KeywordValue* table, size_t count, int32_t& value);

template <size_t N>
int ReadKeyword(ASCIIParser& parser, const KeywordValue (&table)[N], int32_t& value) {
    return ReadKeyword(parser, table, N, value);
}

// A number, converted as an integer or as a real.
int ReadLong(ASCIIParser& parser, int64_t& value);
int ReadReal(ASCIIParser& parser, float& value);
