#include "document/ASCIIParser.h"

#include <cstddef>
#include <cstring>

#include "document/TextHelpers.h"

namespace {

// Characters of a number token: digits, hexadecimal letters, "x", signs and the point, so that
// "9X", "0x1F" and "1.5e+3" are single tokens. NUL is in neither this set nor the identifier
// characters: the NUL just after the bytes read so far ends every scan of a token.
struct NumberChars {
    char set[256] = {};
    NumberChars() {
        for (const char* p = "0123456789abcdefABCDEFxX+-."; *p != '\0'; ++p) {
            set[static_cast<unsigned char>(*p)] = 1;
        }
    }
};
const NumberChars kNumberChars;

inline bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

inline bool StartsNumber(char c) { return IsDigit(c) || c == '-' || c == '.'; }

// The most digits a 64-bit mantissa always holds.
constexpr int kPlainDigits = 19;

// The digits from p on appended to *mantissa; where they end.
inline char* ScanDigits(char* p, uint64_t* mantissa) {
    for (; IsDigit(*p); ++p) *mantissa = *mantissa * 10 + static_cast<uint64_t>(*p - '0');
    return p;
}

// The UTF-8 byte-order mark some editors write at the start of a text.
const unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

}  // namespace

ASCIIParser::ASCIIParser()
    : file(AllocBaseFile()),
      state(0),
      sym(SYM_END),
      identChars(),
      pushedBack(0),
      rewound(0),
      remaining(0),
      bufferPos(nullptr),
      bufferEnd(nullptr),
      nextPiece(kFirstPieceBytes),
      current(0),
      previous(0),
      textA(),
      textB(),
      symtext(nullptr),
      eolSignificant(0),
      openMode(0),
      line(1),
      readFailed(0) {
    for (int c = 0; c < 256; ++c) {
        identChars[c] =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z');
    }
}

ASCIIParser::~ASCIIParser() {
    if (file != nullptr) {
        file->Close();
    }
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
    buffer.reset(new char[static_cast<size_t>(remaining) + 1]);
    bufferPos = buffer.get();
    bufferEnd = bufferPos;
    *bufferEnd = '\0';
    nextPiece = kFirstPieceBytes;
    if (Refill()) {
        if (bufferEnd - bufferPos >= 3 && std::memcmp(bufferPos, kByteOrderMark, 3) == 0) {
            bufferPos += 3;  // not text: it only says how the text is encoded
        }
    } else {
        state = 1;
    }
    nextsym(0);
    return 0;
}

bool ASCIIParser::Refill() {
    if (remaining <= 0) {
        return false;
    }
    const int64_t wanted = remaining < nextPiece ? remaining : nextPiece;
    const int64_t got = file->ReadBytes(bufferEnd, wanted, 0);
    if (got <= 0) {
        // Bytes the file had when it was opened are missing: it shrank or could not be read.
        // What was read is no whole document, even when it ends at a line end.
        readFailed = 1;
        return false;
    }
    remaining -= got;
    bufferEnd += got;
    *bufferEnd = '\0';
    if (nextPiece < kLargestPieceBytes) {
        nextPiece *= 2;
    }
    return true;
}

inline void ASCIIParser::Count(char c) {
    if (c == '\r') {
        if (previous == '\n') {
            previous = 0;
        } else {
            ++line;
            previous = '\r';
        }
    } else if (c == '\n') {
        if (previous == '\r') {
            previous = 0;
        } else {
            ++line;
            previous = '\n';
        }
    } else {
        previous = c;
    }
}

inline bool ASCIIParser::Take(char* c) {
    if (state != 0 || (bufferPos == bufferEnd && !Refill())) {
        state = 1;
        current = 0;
        *c = 0;
        return false;
    }
    const char ch = *bufferPos++;
    current = ch;
    Count(ch);
    *c = ch;
    return true;
}

int ASCIIParser::nextchar(char* c) {
    if (state == 0 && pushedBack) {
        pushedBack = 0;
        if (c != nullptr) *c = current;
        return 1;
    }
    char ch;
    const int delivered = Take(&ch) ? 1 : 0;
    if (c != nullptr) *c = ch;
    return delivered;
}

int ASCIIParser::currentchar() { return static_cast<unsigned char>(current); }

void ASCIIParser::rewindsym() { rewound = 1; }

char* ASCIIParser::SideText() { return symtext == textB ? textA : textB; }

int ASCIIParser::nextsym(int noNumbers) {
    if (rewound) {
        rewound = 0;
        return sym;
    }
    sym = SYM_END;
    plain.valid = false;
    const auto endOfInput = [this] {
        symtext = SideText();
        symtext[0] = '\0';
        return sym;
    };

    char c;
    // Whether c still lies just before bufferPos. A character given back after an identifier
    // or a number does not: that token's NUL was written over it.
    bool inPlace = true;
    if (state == 0 && pushedBack) {
        pushedBack = 0;
        c = current;
        inPlace = bufferPos[-1] == c;
    } else if (!Take(&c)) {
        return endOfInput();
    }
    for (;;) {
        if (c == '/') {
            do {
                if (!Take(&c)) return endOfInput();
            } while (!IsLineEnd(c));
            if (eolSignificant) break;
        } else if (c != ' ' && c != '\t' && (!IsLineEnd(c) || eolSignificant)) {
            break;
        }
        if (!Take(&c)) return endOfInput();
        inPlace = true;
    }

    const bool number = !noNumbers && StartsNumber(c);
    if (number || identChars[static_cast<unsigned char>(c)]) {
        return ReadWord(c, number, inPlace);
    }
    if (c == '"' || c == '\'') {
        return ReadQuoted(c);
    }
    char* text = SideText();
    text[0] = c;
    text[1] = '\0';
    symtext = text;
    const int kind = CompareOperator(c);
    sym = kind != 0 ? kind : SYM_OPERATOR;
    return sym;
}

// first has been delivered; the rest of the word lies from bufferPos on.
int ASCIIParser::ReadWord(char first, bool number, bool startsInBuffer) {
    const char* const set = number ? kNumberChars.set : identChars;
    char* const rest = bufferPos;
    char* p = rest;
    if (number) {
        // Most numbers are plain decimals: their value is gathered while they are scanned.
        uint64_t mantissa = 0;
        ptrdiff_t digits = 0;
        if (IsDigit(first)) {
            mantissa = static_cast<uint64_t>(first - '0');
            digits = 1;
        }
        bool point = first == '.';
        if (!point) {
            p = ScanDigits(p, &mantissa);
            digits += p - rest;
            plain.hasIntegerPart = digits > 0;
            plain.integerPart = mantissa;
            if (*p == '.') {
                point = true;
                ++p;
            }
        } else {
            plain.hasIntegerPart = false;
        }
        ptrdiff_t scale = 0;
        if (point) {
            char* const fraction = p;
            p = ScanDigits(p, &mantissa);
            scale = p - fraction;
            digits += scale;
        }
        // The sentinel after the bytes read so far may stand where the number goes on.
        plain.valid = digits > 0 && digits <= kPlainDigits && p != bufferEnd &&
                      !kNumberChars.set[static_cast<unsigned char>(*p)];
        plain.negative = first == '-';
        plain.scale = static_cast<int>(scale);
        plain.mantissa = mantissa;
    }
    bool cutOff = false;
    for (;;) {
        while (set[static_cast<unsigned char>(*p)]) ++p;
        if (p != bufferEnd) break;
        // The NUL after the bytes read so far: the word may go on in the next piece.
        if (!Refill()) {
            cutOff = true;
            break;
        }
    }
    // None of the word's characters is a line end: the last one is what nextchar would have
    // left behind as the previous character.
    if (p != rest) previous = p[-1];

    const char ender = *p;  // NUL when the word was cut off
    char* text;
    if (startsInBuffer) {
        text = rest - 1;
        // The NUL goes over the character that ended the word, kept in current, or over the
        // first character beyond what a token text holds.
        text[p - text > kTokenBytes - 1 ? kTokenBytes - 1 : p - text] = '\0';
    } else {
        text = SideText();
        text[0] = first;
        const ptrdiff_t kept = p - rest < kTokenBytes - 2 ? p - rest : kTokenBytes - 2;
        std::memcpy(text + 1, rest, static_cast<size_t>(kept));
        text[kept + 1] = '\0';
    }
    symtext = text;
    if (cutOff) {
        bufferPos = p;
        state = 1;
        current = 0;
        return sym;  // SYM_END: cut off by the end of input
    }
    // The character that ended the word has been read; the next nextchar delivers it again.
    current = ender;
    bufferPos = p + 1;
    Count(ender);
    pushedBack = 1;
    if (number) {
        sym = SYM_NUMBER;
    } else {
        const int kind = CompareIdent(text);
        sym = kind != 0 ? kind : SYM_IDENT;
    }
    return sym;
}

// The opening quote has been delivered. The text is written in place over the string's own
// bytes, from the first after the quote: an escape makes it shorter than what it is read
// from, never longer, and the NUL takes the place of the closing quote or an earlier byte.
int ASCIIParser::ReadQuoted(char quote) {
    char* const text = bufferPos;
    char* out = text;
    char* in = bufferPos;
    symtext = text;
    const auto endOfInput = [&] {
        *out = '\0';
        bufferPos = in;
        state = 1;
        current = 0;
        return sym;  // SYM_END: no closing quote
    };
    for (;;) {
        if (in == bufferEnd && !Refill()) return endOfInput();
        char c = *in++;
        current = c;
        Count(c);
        if (c == quote) break;
        if (quote == '"' && c == '$') {
            if (in == bufferEnd && !Refill()) return endOfInput();
            if (*in == '"') {
                c = *in++;
                current = c;
                Count(c);
            }
            // Otherwise the "$" is text, and the character after it is read again as the
            // next one: it stays where it is.
        }
        *out++ = c;
    }
    *out = '\0';
    bufferPos = in;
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
        pushedBack = 1;
        return 1;
    }
}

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

void ASCIIParser::ConvertReal(float& value) {
    if (plain.valid) {
        StrToRealByStrtof(symtext, value);  // the quick arithmetic declined it
    } else {
        StrToReal(symtext, value);
    }
}

int ASCIIParser::GetLong(int64_t& value) {
    if (sym != SYM_NUMBER) return 0;
    if (!plain.valid) {
        StrToVal(symtext, value);
    } else if (plain.hasIntegerPart) {
        // As StrToVal: the digits before the point, the nearest 32-bit value.
        if (plain.integerPart > (plain.negative ? uint64_t{1} << 31 : uint64_t{INT32_MAX})) {
            value = plain.negative ? INT32_MIN : INT32_MAX;
        } else {
            const int64_t magnitude = static_cast<int64_t>(plain.integerPart);
            value = plain.negative ? -magnitude : magnitude;
        }
    }
    return 1;
}

int ASCIIParser::CompareIdent(const char*) { return 0; }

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
