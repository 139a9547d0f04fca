// The tokenizer of composition documents. It reads the file through a BaseFile in blocks of at
// most 2000 bytes and delivers identifiers, numbers, quoted strings and one-character operators,
// counting lines so that a reader can tell where it stopped.
#pragma once

#include <cstdint>
#include <string>

#include "HostSDK.h"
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
    // Token texts of identifiers, numbers and operators hold at most this many bytes; the
    // characters of a longer token are consumed and the rest of its text is dropped.
    static constexpr int kTokenBytes = 512;
    // One refill reads at most this many bytes.
    static constexpr int64_t kBlockBytes = 2000;

    ASCIIParser();

    ASCIIParser(const ASCIIParser&) = delete;
    ASCIIParser& operator=(const ASCIIParser&) = delete;

    // Opens the file and reads the first token, which is current afterwards. 0 on success, 4
    // when the file cannot be opened or is empty.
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
    // value is left unchanged.
    int GetReal(float& value);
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
    char* buffer;        // owned, 2002 bytes
    char* bufferPos;
    int64_t bufferLeft;
    char current;
    char previous;  // the line end just counted, so that CR LF and LF CR count once
    char textA[kTokenBytes];
    char textB[kTokenBytes];
    char* symtext;  // into textA, textB, or a heap buffer for a quoted string
    int32_t textOwned;
    int32_t eolSignificant;
    int32_t openMode;
    int64_t line;  // 1 at construction; the end of input is not a line end
    // Why a reader stopped at line: empty while reading goes on (see StopReading).
    std::string stopReason;
    // 1 when the input ended before the size the file had at Init (it shrank while being read,
    // or a read failed): no document read from it is complete.
    int32_t readFailed;

  private:
    bool Refill();
    void SkipByteOrderMark();
    int ReadQuoted(char quote);
};
