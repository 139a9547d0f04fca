// Composition reading: the bytes as a composition document, through the tokenizer on its own
// (in every mode it offers) and through the document reader into an import model. Besides what
// the sanitizers see, the tokenizer must make progress: every token consumes input, so a file
// of n bytes yields at most n + 1 tokens and ends at most n + 1 lines.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "Finding.h"
#include "ScratchFile.h"
#include "compimport/tagProjectSettings.h"
#include "document/ASCIIParser.h"
#include "files/Filename.h"
#include "files/TextConvert.h"

namespace {

const fuzz::ScratchFile& Input() {
    static const fuzz::ScratchFile file("input.aec");
    return file;
}

// The text converters on a token's text; the buffers are exactly as large as promised, so the
// sanitizer sees any write beyond them.
void ConvertText(const char* text) {
    const std::size_t length = std::strlen(text);
    std::unique_ptr<A_UTF16Char[]> wide(ConvertString(text));
    FUZZ_CHECK(wide != nullptr, "ConvertString gave null for a text of %zu bytes", length);
    std::size_t units = 0;
    while (wide[units] != 0) ++units;
    FUZZ_CHECK(units <= length, "%zu units from %zu bytes", units, length);
    std::unique_ptr<A_UTF16Char[]> path(ConvertStringUWord(text));
    std::unique_ptr<char[]> narrow(new char[length + 1]);
    ConvertStringChar(text, narrow.get());
    FUZZ_CHECK(std::strlen(narrow.get()) <= length, "ConvertStringChar grew the text");
}

// Every token of the file in one mode. Numbers are converted, strings converted to UTF-16, and
// now and then a token is given back or a raw character read, as the readers do, or spaces and
// the rest of a line skipped.
void Tokenize(std::size_t size, int eolSignificant, int noNumbers) {
    ASCIIParser parser;
    if (parser.Init(Filename(Input().Path().c_str()), nullptr, 1, eolSignificant) != 0) {
        FUZZ_CHECK(size == 0, "Init refused a file of %zu bytes", size);
        return;
    }
    std::size_t tokens = 1;
    int sym = parser.sym;
    while (sym != SYM_END) {
        FUZZ_CHECK(parser.symtext != nullptr, "token %zu without text", tokens);
        if (sym == SYM_NUMBER) {
            float real = 0;
            int64_t whole = 0;
            FUZZ_CHECK(parser.GetReal(real) == 1 && parser.GetLong(whole) == 1,
                       "a number token that does not convert");
        } else if (sym == SYM_STRING || sym == SYM_CHARSTRING) {
            ConvertText(parser.symtext);
        }
        if (tokens % 7 == 3) {
            parser.rewindsym();
            const int again = parser.nextsym(noNumbers);
            FUZZ_CHECK(again == sym, "rewindsym gave kind %d, then %d", sym, again);
        }
        if (tokens % 11 == 5) {
            char c = 0;
            parser.nextchar(&c);
            parser.currentchar();
        }
        if (tokens % 13 == 7) {
            // The character-level skipping the tokenizer offers beside its tokens.
            const int64_t before = parser.line;
            if (tokens % 2 == 0) {
                parser.skipspaces();
            } else {
                parser.skiplinetoend();
            }
            FUZZ_CHECK(parser.line >= before, "skipping went back from line %lld",
                       static_cast<long long>(before));
        }
        sym = parser.nextsym(noNumbers);
        ++tokens;
        FUZZ_CHECK(tokens <= size + 1, "%zu tokens from %zu bytes", tokens, size);
    }
    FUZZ_CHECK(parser.line >= 1 && static_cast<uint64_t>(parser.line) <= size + 1,
               "line %lld after %zu bytes", static_cast<long long>(parser.line), size);
    FUZZ_CHECK(parser.nextsym(noNumbers) == SYM_END, "a token after the end of input");
}

void ReadDocument() {
    ASCIIParser parser;
    if (parser.Init(Filename(Input().Path().c_str()), nullptr, 1, 0) != 0) {
        return;
    }
    tagProjectSettings model;
    const int read = model.Read(parser);
    FUZZ_CHECK(read == 0 || read == 1, "Read gave %d", read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input().Write(data, size);
    ReadDocument();
    Tokenize(size, 0, 0);
    Tokenize(size, 1, 1);
    return 0;
}
