/*
 * Turns the bytes of a file into tokens. Refill loads a block, nextchar takes single characters
 * from it, counts lines and can deliver the last character once more, and nextsym groups
 * characters into a token left in sym and symtext, which GetReal and GetLong convert. Init has to
 * succeed first, and it already reads the first token. Once the input ends, state stays set and
 * nextchar delivers nothing more.
 */
#include "document/ASCIIParser.h"

#include <cstring>

#include "document/TextHelpers.h"

namespace {

// Characters of a number token: digits, hexadecimal letters, "x", signs and the point, so that
// "9X", "0x1F" and "1.5e+3" are single tokens.
struct NumberChars {
    // Membership only, no grammar: "1-2" is also one token, and the conversion later takes just
    // its leading number.
    bool set[256] = {};
    NumberChars() {
        for (const char* p = "0123456789abcdefABCDEFxX+-."; *p != '\0'; ++p) {
            set[static_cast<unsigned char>(*p)] = true;
        }
    }
};
const NumberChars kNumberChars;

inline bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

inline bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

}  // namespace

ASCIIParser::ASCIIParser()
    : file(AllocBaseFile()),
      state(0),
      sym(SYM_END),
      identChars(),
      pushedBack(0),
      rewound(0),
      remaining(0),
      buffer(new char[kBlockBytes + 2]),
      bufferPos(nullptr),
      bufferLeft(0),
      current(0),
      previous(0),
      textA(),
      textB(),
      symtext(nullptr),
      textOwned(0),
      eolSignificant(0),
      openMode(0),
      line(1),
      readFailed(0) {
    bufferPos = buffer;
    for (int c = 0; c < 256; ++c) {
        identChars[c] =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z');
    }
}

ASCIIParser::~ASCIIParser() {
    if (file != nullptr) {
        file->Close();
    }
    // Only a quoted text is on the heap; otherwise symtext points into textA or textB and must not
    // be deleted.
    if (textOwned) {
        delete[] symtext;
    }
    delete[] buffer;
    FreeBaseFile(file);
}

int ASCIIParser::Init(const Filename& name, const A_UTF16Char* path, int openModeArg,
                      int eolSignificantArg) {
    filename = name;
    openMode = openModeArg;
    eolSignificant = eolSignificantArg;
    current = 0;
    previous = 0;
    readFailed = 0;
    if (!file->Open(name, path, 1, openMode)) {
        return 4;
    }
    remaining = file->GetLength();
    if (remaining <= 0) {
        file->Close();
        return 4;
    }
    SkipByteOrderMark();
    // The result is 0 even if this first read fails; the token is then SYM_END and readFailed is
    // 1.
    nextsym(0);
    return 0;
}

// Editors on Windows begin a UTF-8 text with the byte-order mark EF BB BF; it is no character
// of the document.
void ASCIIParser::SkipByteOrderMark() {
    // Has to run before the first nextchar: byte EF starts neither an identifier nor a number, so
    // the mark would come out as operator tokens.
    if (!Refill()) return;
    if (bufferLeft >= 3 && static_cast<unsigned char>(bufferPos[0]) == 0xEF &&
        static_cast<unsigned char>(bufferPos[1]) == 0xBB &&
        static_cast<unsigned char>(bufferPos[2]) == 0xBF) {
        bufferPos += 3;
        bufferLeft -= 3;
    }
}

bool ASCIIParser::Refill() {
    if (remaining <= 0) {
        return false;
    }
    // Overwrites the buffer from its start, so it may be called only when bufferLeft is 0. A file
    // of 4500 bytes is read as 2000, 2000 and 500; after a shorter read, remaining drops only by
    // what arrived and the next call goes on from there.
    const int64_t wanted = remaining < kBlockBytes ? remaining : kBlockBytes;
    const int64_t got = file->ReadBytes(buffer, wanted, 0);
    if (got <= 0) {
        // Bytes the file had when it was opened are missing: it shrank or could not be read.
        // What was read is no whole document, even when it ends at a line end.
        readFailed = 1;
        return false;
    }
    remaining -= got;
    bufferPos = buffer;
    bufferLeft = got;
    return true;
}

int ASCIIParser::nextchar(char* c) {
    // Delivering a character again leaves line and previous alone, so a line end that was pushed
    // back is not counted twice.
    if (state == 0 && pushedBack) {
        pushedBack = 0;
        if (c != nullptr) *c = current;
        return 1;
    }
    if (state != 0 || (bufferLeft == 0 && !Refill())) {
        state = 1;
        current = 0;
        if (c != nullptr) *c = 0;
        return 0;
    }
    const char ch = *bufferPos++;
    --bufferLeft;
    current = ch;
    // The first half of a pair counts the line and the second only clears previous. CR LF CR LF
    // thus counts 2: the cleared previous keeps the second CR from pairing with the LF before it.
    // LF LF also counts 2, since equal characters never pair.
    if (ch == '\r') {
        if (previous == '\n') {
            previous = 0;
        } else {
            ++line;
            previous = '\r';
        }
    } else if (ch == '\n') {
        if (previous == '\r') {
            previous = 0;
        } else {
            ++line;
            previous = '\n';
        }
    } else {
        previous = ch;
    }
    if (c != nullptr) *c = ch;
    return 1;
}

int ASCIIParser::currentchar() { return static_cast<unsigned char>(current); }

void ASCIIParser::rewindsym() { rewound = 1; }

int ASCIIParser::nextsym(int noNumbers) {
    if (rewound) {
        rewound = 0;
        return sym;
    }
    // A quoted text is freed here, so unlike a text in the two fixed buffers it does not outlive
    // its token. A caller that needs it longer must copy it first.
    if (textOwned) {
        delete[] symtext;
        symtext = nullptr;
        textOwned = 0;
    }
    // The two buffers take turns, so the previous token's text stays valid for one more token.
    char* text = symtext == textB ? textA : textB;
    text[0] = '\0';
    symtext = text;
    // Set in advance, so each early return at the end of input reports SYM_END. A file ending in
    // "12" without a line end gives SYM_END with the text "12".
    sym = SYM_END;

    char c;
    for (;;) {
        if (!nextchar(&c)) return sym;
        if (c == ' ' || c == '\t') continue;
        // A single slash starts a comment that runs to the line end. That line end is then handled
        // below like any other, so it can still become a token.
        if (c == '/') {
            do {
                if (!nextchar(&c)) return sym;
            } while (!IsLineEnd(c));
        }
        if (IsLineEnd(c) && !eolSignificant) continue;
        break;
    }

    const unsigned char first = static_cast<unsigned char>(c);
    // Digits are in both character sets, so this choice decides how "1.5" is read: one number
    // normally, but "1", "." and "5" when noNumbers is set. A plus never starts a number; "+5" is
    // SYM_PLUS, then 5.
    const bool number = !noNumbers && StartsNumber(c);
    if (number || identChars[first]) {
        const bool* set = number ? kNumberChars.set : nullptr;
        const auto inToken = [&](char ch) {
            const unsigned char u = static_cast<unsigned char>(ch);
            return set != nullptr ? set[u] : identChars[u] != 0;
        };
        int length = 0;
        text[length++] = c;
        for (;;) {
            // The token's characters straight from the block while none is pushed back. None
            // of them is a line end, so what nextchar would leave behind for them is the last
            // one as the current and the previous character.
            if (!pushedBack && state == 0 && bufferLeft > 0) {
                char* p = bufferPos;
                char* const end = bufferPos + bufferLeft;
                for (; p < end && inToken(*p); ++p) {
                    if (length < kTokenBytes - 1) text[length++] = *p;
                }
                if (p != bufferPos) {
                    current = p[-1];
                    previous = p[-1];
                    bufferLeft -= p - bufferPos;
                    bufferPos = p;
                }
            }
            // Gets the character after the run, refilling when the block ended in the middle of
            // the token. If it still belongs to the token it is added below and the loop goes on.
            if (!nextchar(&c)) {
                text[length] = '\0';
                return sym;  // cut off by the end of input
            }
            if (!inToken(c)) break;
            if (length < kTokenBytes - 1) text[length++] = c;
        }
        text[length] = '\0';
        // The character that ended the token is still in current and is delivered again: in "a=1"
        // the "=" becomes the next token.
        pushedBack = 1;
        if (number) {
            sym = SYM_NUMBER;
        } else {
            const int kind = CompareIdent(text);
            sym = kind != 0 ? kind : SYM_IDENT;
        }
        return sym;
    }
    if (c == '"' || c == '\'') {
        return ReadQuoted(c);
    }
    text[0] = c;
    text[1] = '\0';
    const int kind = CompareOperator(c);
    sym = kind != 0 ? kind : SYM_OPERATOR;
    return sym;
}

// Entered with the opening quote consumed and sym still SYM_END, which is what a text without a
// closing quote returns. Line ends inside the quotes are kept as text, and nextchar counts them.
int ASCIIParser::ReadQuoted(char quote) {
    size_t room = 50;
    char* text = new char[room + 2];
    size_t length = 0;
    symtext = text;
    textOwned = 1;
    text[0] = '\0';
    char c;
    for (;;) {
        if (!nextchar(&c)) {
            text[length] = '\0';
            return sym;  // no closing quote
        }
        if (c == quote) break;
        // In double quotes $" stands for a quote character: "5$"x" gives 5"x, while "5$x" stays
        // 5$x. In single quotes the dollar sign is ordinary text.
        if (quote == '"' && c == '$') {
            if (!nextchar(&c)) {
                text[length] = '\0';
                return sym;
            }
            if (c != '"') {
                // The "$" is text, and the character after it is read again as the next one.
                pushedBack = 1;
                c = '$';
            }
        }
        // Room doubles from 50 to 100, 200 and so on; the two extra bytes hold the final zero when
        // length equals room. symtext must follow each move, because the next nextsym or the
        // destructor frees the block through it.
        if (length == room) {
            const size_t grown = room * 2;
            char* larger = new char[grown + 2];
            std::memcpy(larger, text, length);
            delete[] text;
            text = larger;
            symtext = text;
            room = grown;
        }
        text[length++] = c;
    }
    text[length] = '\0';
    sym = quote == '"' ? SYM_STRING : SYM_CHARSTRING;
    return sym;
}

int ASCIIParser::skipspaces() {
    char c;
    for (;;) {
        if (!nextchar(&c)) return 0;
        if (c == ' ' || c == '\t') continue;
        if (c == '/') {
            do {
                if (!nextchar(&c)) return 0;
            } while (!IsLineEnd(c));
        }
        if (IsLineEnd(c) && !eolSignificant) continue;
        // Pushed back so that the next nextchar or nextsym starts with this character.
        pushedBack = 1;
        return 1;
    }
}

// If the line end that closed the last token is still pushed back, the loop stops at it, so only
// the current line is skipped. With line ends not significant, blank lines and leading blanks
// after it are passed over too, but a slash is left for nextsym.
int ASCIIParser::skiplinetoend() {
    char c;
    do {
        if (!nextchar(&c)) return 0;
    } while (!IsLineEnd(c));
    if (eolSignificant) {
        pushedBack = 1;
        return 1;
    }
    for (;;) {
        if (!nextchar(&c)) return 0;
        if (c == ' ' || c == '\t' || IsLineEnd(c)) continue;
        pushedBack = 1;
        return 1;
    }
}

int ASCIIParser::GetReal(float& value) {
    // A lone "-" is a number token as well: the result is 1 but value keeps what it had, so the
    // caller should set it beforehand.
    if (sym != SYM_NUMBER) return 0;
    StrToReal(symtext, value);
    return 1;
}

int ASCIIParser::GetLong(int64_t& value) {
    if (sym != SYM_NUMBER) return 0;
    // Only the leading decimal integer counts: "1.9" gives 1, "0x1F" gives 0, and "3000000000" is
    // limited to 2147483647.
    StrToVal(symtext, value);
    return 1;
}

int ASCIIParser::CompareIdent(const char*) { return 0; }

// nextsym calls this only for characters that start no identifier, number, quoted text or comment,
// so "-" and "." get here only when noNumbers is set.
int ASCIIParser::CompareOperator(char c) {
    switch (c) {
        case '\r':
        case '\n':
            return SYM_NEWLINE;
        case '{':
            return SYM_LBRACE;
        case '}':
            return SYM_RBRACE;
        case '=':
            return SYM_EQUAL;
        case ',':
            return SYM_COMMA;
        case ';':
            return SYM_SEMICOLON;
        case '+':
            return SYM_PLUS;
        case '~':
            return SYM_TILDE;
        default:
            return 0;
    }
}
