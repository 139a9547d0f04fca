#include "document/TokenReaders.h"

#include "document/TextHelpers.h"
#include "platform/CNumber.h"

int StopReading(ASCIIParser& parser, const std::string& reason) {
    if (parser.stopReason.empty()) {
        parser.stopReason = reason;
    }
    return 0;
}

int StopReadingAt(ASCIIParser& parser, const std::string& reason) {
    if (parser.sym == SYM_END) {
        return StopReading(parser, reason + " (found the end of the file)");
    }
    return StopReading(parser, reason + " (found \"" + parser.symtext + "\")");
}

int ReadKeyword(ASCIIParser& parser, const KeywordValue* table, size_t count, int32_t& value) {
    if (parser.nextsym(0) != SYM_IDENT) {
        return 0;
    }
    for (size_t i = 0; i < count; ++i) {
        if (Compare(parser.symtext, table[i].word) == 0) {
            value = table[i].value;
            return 1;
        }
    }
    return 0;
}

int ReadLong(ASCIIParser& parser, int64_t& value) {
    parser.nextsym(0);
    return parser.GetLong(value);
}

int ReadReal(ASCIIParser& parser, float& value) {
    // Without the C locale a number would be read as the user's locale writes them, or not at
    // all: the document cannot be read, and says so.
    if (!CNumbersIndependentOfLocale()) {
        return StopReading(parser, "numbers cannot be read independently of the locale");
    }
    parser.nextsym(0);
    return parser.GetReal(value);
}
