// The tokenizer of composition documents. It reads the whole document into one buffer, in a
// few large pieces as reading goes on, and delivers identifiers, numbers, quoted strings and
// one-character operators, counting lines so that a reader can tell where it stopped. The text
// of a token lies in the buffer itself, ended by a NUL written over the byte after it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "HostSDK.h"
#include "document/TextHelpers.h"
#include "files/BaseFile.h"
#include "files/Filename.h"

// Token kinds: the values of sym and the results of nextsym. 8 is not used.
enum {
    SYM_END = 0,         // end of input, or a token cut off by it
    SYM_IDENT = 1,       // a run of identifier characters
    SYM_STRING = 2,      // text in double quotes, quotes removed
    SYM_CHARSTRING = 3,  // text in single quotes, quotes removed
    SYM_NUMBER = 4,
    SYM_NEWLINE = 5,  // CR or LF, only while line ends are significant
    SYM_LBRACE = 6,
    SYM_RBRACE = 7,
    SYM_EQUAL = 9,
    SYM_COMMA = 10,
    SYM_SEMICOLON = 11,
    SYM_PLUS = 12,
    SYM_TILDE = 13,
    SYM_OPERATOR = 14  // any other single character
};

class ASCIIParser {
  public:
    // Token texts of identifiers, numbers and operators hold at most this many bytes
    // including their NUL; the characters of a longer token are consumed and the rest of its
    // text is dropped.
    static constexpr int kTokenBytes = 512;
    // The first read of the document takes at most this many bytes, so that a small document
    // is one read; each later read takes twice as many as the one before, up to the largest.
    static constexpr int64_t kFirstPieceBytes = 4096;
    static constexpr int64_t kLargestPieceBytes = int64_t{1} << 20;

    ASCIIParser();

    ASCIIParser(const ASCIIParser&) = delete;
    ASCIIParser& operator=(const ASCIIParser&) = delete;

    // Opens the file and reads the first token, which is current afterwards. 0 on success, 4
    // when the file cannot be opened or is empty. A UTF-8 byte-order mark at the very start
    // is skipped. Throws std::bad_alloc when the document's buffer cannot be had.
    int Init(const Filename& name, const A_UTF16Char* path, int openMode, int eolSignificant);

    // Reads the next token, sets sym and symtext and returns sym. A nonzero noNumbers reads
    // digits as identifier characters and "-" and "." as operators.
    int nextsym(int noNumbers);
    // The next nextsym returns the current token again, text unchanged.
    void rewindsym();
    // Delivers the next character into *c (c may be null): 1 while input lasts, 0 at the end.
    int nextchar(char* c);
    // The last character delivered, as an unsigned byte value.
    int currentchar();
    // Character-level skipping; nonzero when a character is waiting, 0 at the end of input.
    int skipspaces();
    int skiplinetoend();

    // Convert the current token: 1 when it is a number (the value is stored), else 0 and the
    // value is left unchanged. Inline, for the plain decimals that nearly every number is.
    int GetReal(float& value) {
        if (sym != SYM_NUMBER) return 0;
        if (!plain.valid || !DecimalToFloat(plain.mantissa, plain.scale, plain.negative, &value)) {
            ConvertReal(value);
        }
        return 1;
    }
    int GetLong(int64_t& value);

    // A nonzero result becomes the kind of an identifier token instead of SYM_IDENT; 0 here.
    virtual int CompareIdent(const char* text);
    // A nonzero result becomes the kind of a one-character token instead of SYM_OPERATOR.
    virtual int CompareOperator(char c);
    // Declared after the two operations, which so keep slots 0 and 1; virtual, so that a
    // parser that overrides them is destroyed whole also through this base.
    virtual ~ASCIIParser();

    BaseFile* file;     // owned
    Filename filename;  // the name passed to Init; readers use its directory
    int32_t state;      // nonzero once the input is exhausted or a read failed
    int32_t sym;
    char identChars[256];
    int32_t pushedBack;  // the next nextchar delivers current again
    int32_t rewound;     // the next nextsym returns the current token again
    int64_t remaining;   // bytes of the file not yet read into buffer
    // The document: as many bytes as the file had at Init, and one more for the NUL that
    // always lies just after the bytes read so far.
    std::unique_ptr<char[]> buffer;
    char* bufferPos;    // the next byte to deliver
    char* bufferEnd;    // just after the bytes read so far
    int64_t nextPiece;  // how many bytes the next read asks for
    char current;
    char previous;  // the line end just counted, so that CR LF and LF CR count once
    // Texts that do not lie in the buffer: operators, the empty text of SYM_END, and a token
    // that starts on the character that ended the one before it, where that one's NUL lies.
    char textA[kTokenBytes];
    char textB[kTokenBytes];
    char* symtext;  // into buffer, textA or textB; never null once Init succeeded
    int32_t eolSignificant;
    int32_t openMode;
    int64_t line;  // 1 at construction; the end of input is not a line end
    // Why a reader stopped at line: empty while reading goes on (see StopReading).
    std::string stopReason;
    // 1 when the input ended before the size the file had at Init (it shrank while being read,
    // or a read failed): no document read from it is complete.
    int32_t readFailed;

  private:
    // The number token just read when it is a plain decimal, [-]digits[.digits] with at most
    // 19 digits, as its digits were scanned: GetReal and GetLong take it from here instead of
    // reading its text again, with the same result.
    struct PlainNumber {
        bool valid = false;
        bool negative = false;
        bool hasIntegerPart = false;
        int scale = 0;             // digits after the point
        uint64_t mantissa = 0;     // every digit
        uint64_t integerPart = 0;  // the digits before the point
    };
    PlainNumber plain;

    // GetReal's way through the token's text: all but plain decimals, and the few of them
    // the quick arithmetic leaves to strtof.
    void ConvertReal(float& value);
    // Reads the next piece of the file behind the bytes read so far; false at the end of the
    // input (all read, or the read failed).
    bool Refill();
    // Counts c as a delivered character: line ends and the byte before them.
    void Count(char c);
    // The next character, counted, or false at the end of input (current then NUL).
    bool Take(char* c);
    // A text buffer other than the one symtext points into.
    char* SideText();
    int ReadWord(char first, bool number, bool startsInBuffer);
    int ReadQuoted(char quote);
};
