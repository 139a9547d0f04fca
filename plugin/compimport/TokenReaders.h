// Reading one value token: the building blocks the document reader and the scene-object
// readers share. Each reads the next token and returns 1 when it has the expected form.
#pragma once

#include <cstddef>
#include <cstdint>

#include "compimport/ASCIIParser.h"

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
