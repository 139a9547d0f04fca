/*
 * Runs the tokenizer of a text document over given contents and checks the kind, text and line
 * number of what comes out. Init reads the first token, so the tests look at sym and symtext first
 * and call nextsym for the rest, up to SYM_END. Other tests go beneath the tokens: the character
 * that ended a token, how long a token's text stays valid, and tokens that lie across the pieces
 * in which the document is read. Two tests generate their input from fixed seeds and compare the
 * tokens with the generator's notes or with a second conversion.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "document/ASCIIParser.h"
#include "document/ParserFixture.h"
#include "document/TextHelpers.h"

namespace {

using Token = std::pair<int, std::string>;

// Every token of content up to and including the final SYM_END.
std::vector<Token> Tokens(const std::string& content, int noNumbers = 0, int eol = 0) {
    fixture::OpenedText doc(content, eol);
    std::vector<Token> tokens;
    if (doc.init != 0) return tokens;
    int sym = doc.parser.sym;
    for (;;) {
        // What text a token cut off by the end leaves behind is of no use to anyone.
        tokens.emplace_back(sym, sym == SYM_END ? "" : doc.parser.symtext);
        if (sym == SYM_END) break;
        sym = doc.parser.nextsym(noNumbers);
    }
    return tokens;
}

// Matches the last entry of Tokens, which replaces the text of SYM_END with an empty one.
const Token kEnd{SYM_END, ""};

}  // namespace

// A number starts with a digit, a minus or a point and then takes in digits, points, signs, hex
// letters and x, so 1.5e+3x is one token. The g of 12g is outside that set and starts an
// identifier. A plus can stand inside a number but does not start one. With noNumbers set, 9X is
// an identifier, and a minus or a point is an operator.
TEST(ASCIIParserTest, TokenKinds) {
    const struct {
        const char* name;
        // A string object, because one content holds a zero byte and needs its length of 7 given.
        // Its literal is split before the A, which would otherwise be read as another hex digit of
        // the escape. Identifiers and numbers need a character behind them to be complete, so many
        // contents end in a blank or line end; an operator at the very end is complete without
        // one.
        std::string content;
        int noNumbers;
        // In double quotes a dollar before a quote makes that quote part of the text. In a$$"b the
        // first dollar is therefore kept and the second is used up, which gives a$"b. In single
        // quotes a dollar does not keep the closing quote from closing.
        std::vector<Token> tokens;
    } cases[] = {
        {"header",
         "KARVOS 9X COMPOSITION\n",
         0,
         {{SYM_IDENT, "KARVOS"}, {SYM_NUMBER, "9X"}, {SYM_IDENT, "COMPOSITION"}, kEnd}},
        {"header without numbers",
         "KARVOS 9X COMPOSITION\n",
         1,
         {{SYM_IDENT, "KARVOS"}, {SYM_IDENT, "9X"}, {SYM_IDENT, "COMPOSITION"}, kEnd}},
        {"arrow", "<->\n", 0, {{SYM_OPERATOR, "<"}, {SYM_NUMBER, "-"}, {SYM_OPERATOR, ">"}, kEnd}},
        {"arrow without numbers",
         "<-.>\n",
         1,
         {{SYM_OPERATOR, "<"},
          {SYM_OPERATOR, "-"},
          {SYM_OPERATOR, "."},
          {SYM_OPERATOR, ">"},
          kEnd}},
        {"exponent and x",
         "1.5e+3x -.25 0x1F\n",
         0,
         {{SYM_NUMBER, "1.5e+3x"}, {SYM_NUMBER, "-.25"}, {SYM_NUMBER, "0x1F"}, kEnd}},
        {"number ends at a letter beyond f",
         "12g KEY_2 _a\n",
         0,
         {{SYM_NUMBER, "12"}, {SYM_IDENT, "g"}, {SYM_IDENT, "KEY_2"}, {SYM_IDENT, "_a"}, kEnd}},
        {"plus then number", "+5 \n", 0, {{SYM_PLUS, "+"}, {SYM_NUMBER, "5"}, kEnd}},
        {"operators",
         "{}=,;+~?",
         0,
         {{SYM_LBRACE, "{"},
          {SYM_RBRACE, "}"},
          {SYM_EQUAL, "="},
          {SYM_COMMA, ","},
          {SYM_SEMICOLON, ";"},
          {SYM_PLUS, "+"},
          {SYM_TILDE, "~"},
          {SYM_OPERATOR, "?"},
          kEnd}},
        {"comment right after a word",
         "ABC/ rest \"of { line\nDEF\t}",
         0,
         {{SYM_IDENT, "ABC"}, {SYM_IDENT, "DEF"}, {SYM_RBRACE, "}"}, kEnd}},
        {"lone slash", "/\n}", 0, {{SYM_RBRACE, "}"}, kEnd}},
        {"strings",
         "\"a b/c\" 'd \"e' \"\"\n",
         0,
         {{SYM_STRING, "a b/c"}, {SYM_CHARSTRING, "d \"e"}, {SYM_STRING, ""}, kEnd}},
        {"dollar escapes",
         "\"say $\"hi$\"\" \"a$$\"b\" \"$5 $\" x\" 'it$'\n",
         0,
         {{SYM_STRING, "say \"hi\""},
          {SYM_STRING, "a$\"b"},
          {SYM_STRING, "$5 \" x"},  // a "$" right before the closing quote keeps it open
          {SYM_CHARSTRING, "it$"},
          kEnd}},
        {"cut off by the end", "KEY 12 ABC", 0, {{SYM_IDENT, "KEY"}, {SYM_NUMBER, "12"}, kEnd}},
        {"number cut off", "A 12", 0, {{SYM_IDENT, "A"}, kEnd}},
        {"unterminated string", "A \"open", 0, {{SYM_IDENT, "A"}, kEnd}},
        {"dollar at the end", "A \"open$", 0, {{SYM_IDENT, "A"}, kEnd}},
        {"bytes above 0x7F and control characters",
         std::string("\xC3\xA9\x01"
                     "A\0B}",
                     7),
         0,
         {{SYM_OPERATOR, "\xC3"},
          {SYM_OPERATOR, "\xA9"},
          {SYM_OPERATOR, "\x01"},
          {SYM_IDENT, "A"},
          {SYM_OPERATOR, ""},
          {SYM_IDENT, "B"},
          {SYM_RBRACE, "}"},
          kEnd}},
        {"line ends are blank", "A\r\n\r\nB\n", 0, {{SYM_IDENT, "A"}, {SYM_IDENT, "B"}, kEnd}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tokens, Tokens(c.content, c.noNumbers)) << c.name;
    }
}

TEST(ASCIIParserTest, SignificantLineEndsAreTokensAndCountOncePerPair) {
    // A pair may come as CR LF or as LF CR. Either way it gives two SYM_NEWLINE tokens and one new
    // line.
    fixture::OpenedText doc("A\r\nB /x\n\rC\r", 1);
    ASSERT_EQ(0, doc.init);
    const struct {
        int sym;
        int64_t line;
    } expected[] = {
        {SYM_IDENT, 2},    // the read-ahead CR already counts
        {SYM_NEWLINE, 2},  // CR
        {SYM_NEWLINE, 2},  // LF completes the pair
        {SYM_IDENT, 2},    // B
        {SYM_NEWLINE, 3},  // the comment's LF
        {SYM_NEWLINE, 3},  // CR completes the pair
        {SYM_IDENT, 4},    // C, ended by CR
        {SYM_NEWLINE, 4},  // the pushed-back CR is not counted again
        {SYM_END, 4},
    };
    int sym = doc.parser.sym;
    for (const auto& e : expected) {
        EXPECT_EQ(e.sym, sym);
        // Has to be checked before the next call to nextsym, which moves the line on.
        EXPECT_EQ(e.line, doc.parser.line);
        sym = doc.parser.nextsym(0);
    }
}

TEST(ASCIIParserTest, LineCounting) {
    // CR and LF side by side form one line end in either order, while two equal characters are two
    // line ends. In "A \n\r\n" the first two characters are a pair and the last stands alone, so
    // the count goes from 1 to 3.
    const struct {
        std::string content;
        int64_t lineAfterFirstToken;
        int64_t lineAtEnd;
    } cases[] = {
        {"A \n", 1, 2},  // the end of input adds no line
        {"A \r", 1, 2},
        {"A \r\n", 1, 2},
        {"A \n\r", 1, 2},
        {"A \r\r", 1, 3},
        {"A \n\n", 1, 3},
        {"A \r\n\r\n", 1, 3},
        {"A \n\r\n", 1, 3},
        {"ABC\n\nDEF ", 2, 3},      // a pushed-back line end counts once
        {"} /c\r\n/d\n}", 1, 3},    // comments end at line ends, which count
        {"\"a\nb\r\nc\" }", 3, 3},  // a string may span lines
        {"\n\n\nA ", 4, 4},
    };
    for (const auto& c : cases) {
        fixture::OpenedText doc(c.content);
        ASSERT_EQ(0, doc.init) << c.content;
        EXPECT_EQ(c.lineAfterFirstToken, doc.parser.line) << c.content;
        while (doc.parser.nextsym(0) != SYM_END) {
        }
        EXPECT_EQ(c.lineAtEnd, doc.parser.line) << c.content;
        // The end is stable: asking again gives SYM_END from nextsym and 0 from nextchar, and the
        // line stays where it was.
        EXPECT_EQ(SYM_END, doc.parser.nextsym(0));
        EXPECT_EQ(0, doc.parser.nextchar(nullptr));
    }
}

TEST(ASCIIParserTest, QuotedStringsGrowWithoutLimit) {
    // Neighbouring lengths such as 49, 50 and 51 would show a text that loses a character where
    // its storage has to grow.
    for (size_t length : {0, 1, 49, 50, 51, 100, 101, 102, 203, 5000}) {
        std::string text;
        for (size_t i = 0; i < length; ++i) text.push_back(static_cast<char>('a' + i % 26));
        // A line end inside the quotes is part of the text and does not close the string.
        if (length > 60) text[60] = '\n';
        const std::vector<Token> expected = {{SYM_STRING, text}, {SYM_CHARSTRING, text}, kEnd};
        const std::vector<Token> tokens = Tokens("\"" + text + "\" '" + text + "'\n");
        // Compared inside EXPECT_TRUE, so a failure prints the length and not texts of up to 5000
        // characters.
        EXPECT_TRUE(expected == tokens) << "strings of " << length << " characters";
    }
}

TEST(ASCIIParserTest, TokensLongerThanTheirBufferAreReadWholeAndCut) {
    const std::string ident(700, 'K');
    const std::string digits(600, '7');
    // The text is cut to 511 characters, but the scan goes on to the real end of the token.
    // Otherwise the remaining 189 letters K would come back as a second identifier.
    const std::vector<Token> expected = {{SYM_IDENT, ident.substr(0, 511)},
                                         {SYM_NUMBER, digits.substr(0, 511)},
                                         {SYM_IDENT, "NEXT"},
                                         kEnd};
    EXPECT_EQ(expected, Tokens(ident + " " + digits + " NEXT\n"));

    fixture::OpenedText doc(digits + " ");
    int64_t value = 0;
    // The value stops at the 32-bit limit although the variable has 64 bits.
    EXPECT_EQ(1, doc.parser.GetLong(value));
    EXPECT_EQ(INT32_MAX, value);
}

TEST(ASCIIParserTest, ReadsAcrossBlockBoundaries) {
    // A token across byte 2000 and a CR LF pair across byte 4000, where a reader in blocks of
    // 2000 bytes would split them, and a string longer than such a block. The pieces the
    // document is read in now are tested below.
    std::string content(1995, ' ');
    // Takes the bytes 1995 to 2004.
    content += "ABCDEFGHIJ";
    content.resize(3999, ' ');
    content += "\r\nKEY \"";
    content += std::string(3000, 'x');
    content += "\" }";
    fixture::OpenedText doc(content);
    ASSERT_EQ(0, doc.init);
    EXPECT_STREQ("ABCDEFGHIJ", doc.parser.symtext);
    EXPECT_EQ(SYM_IDENT, doc.parser.nextsym(0));
    EXPECT_STREQ("KEY", doc.parser.symtext);
    EXPECT_EQ(2, doc.parser.line);
    EXPECT_EQ(SYM_STRING, doc.parser.nextsym(0));
    EXPECT_EQ(std::string(3000, 'x'), doc.parser.symtext);
    EXPECT_EQ(SYM_RBRACE, doc.parser.nextsym(0));
    EXPECT_EQ(SYM_END, doc.parser.nextsym(0));
}

TEST(ASCIIParserTest, GeneratedDocumentsReadAsWritten) {
    // Identifiers and numbers of every length (some beyond the token buffer) between spaces,
    // tabs, comments and every kind of line end, over several blocks, so that tokens and line
    // ends fall on each side of every block boundary. The writer knows each token, its line,
    // and the character that ended it.
    struct Written {
        int sym;
        std::string text;
        int64_t line;
        size_t end;  // where the token ends in the content
    };
    const char* const kLineEnds[] = {"\n", "\r", "\r\n", "\n\r"};
    // With a fixed seed and plain remainders the documents are the same under any standard
    // library; the results of a library distribution would be up to the implementation.
    std::mt19937 random(1218);
    for (int round = 0; round < 40; ++round) {
        std::string content;
        std::vector<Written> written;
        int64_t line = 1;
        while (content.size() < 9000) {
            const bool number = random() % 2 == 0;
            // About one token in ten has 400 to 699 characters, the others 1 to 12.
            const int length = random() % 10 == 0 ? 400 + random() % 300 : 1 + random() % 12;
            // The first character settles the kind of the token. The later ones may mix: digits
            // inside identifiers, x and E inside numbers.
            std::string token(1, number ? "0123456789-."[random() % 12] : "abcXYZ_"[random() % 7]);
            while (static_cast<int>(token.size()) < length) {
                token += number ? "0123456789.-xE"[random() % 14] : "abcXYZ_09"[random() % 9];
            }
            content += token;
            // The text is cut as the parser cuts it, but the end is taken from the uncut length,
            // so it is the index of the separator appended next.
            written.push_back({number ? SYM_NUMBER : SYM_IDENT,
                               token.substr(0, ASCIIParser::kTokenBytes - 1), line,
                               content.size()});
            // Each branch appends at least one separating character; without it two tokens would
            // run together.
            switch (random() % 4) {
                case 0:
                    content += ' ';
                    break;
                case 1:
                    content += "\t ";
                    break;
                case 2:
                    // The blank before the slashes ends the token, so the token itself does not
                    // see the new line. The line end comes from the branch below, which counts a
                    // pair of two characters as one line.
                    content += " // note";
                    [[fallthrough]];
                default:
                    content += kLineEnds[random() % 4];
                    ++line;
            }
        }
        fixture::OpenedText doc(content);
        ASSERT_EQ(0, doc.init);
        for (size_t i = 0; i < written.size(); ++i) {
            const Written& w = written[i];
            const char ender = content[w.end];
            // A line end that ends a token has been counted when the token is delivered.
            const int64_t lineAfter = w.line + (ender == '\r' || ender == '\n' ? 1 : 0);
            // Init has already read token 0, so nextsym is called from the second token on.
            const int sym = i == 0 ? doc.parser.sym : doc.parser.nextsym(0);
            ASSERT_EQ(w.sym, sym) << "round " << round << ", token " << i;
            ASSERT_EQ(w.text, doc.parser.symtext) << "round " << round << ", token " << i;
            ASSERT_EQ(lineAfter, doc.parser.line) << "round " << round << ", token " << i;
            ASSERT_EQ(ender, doc.parser.currentchar()) << "round " << round << ", token " << i;
        }
        EXPECT_EQ(SYM_END, doc.parser.nextsym(0));
    }
}

TEST(ASCIIParserTest, RewindGivesTheSameTokenBackAndTextsStayValidForOneToken) {
    fixture::OpenedText doc("KEY 12.5 \"quoted text\" } NEXT ");
    ASSERT_EQ(0, doc.init);
    // Held as a pointer and not copied, because the check below is about the storage behind it.
    const char* keyText = doc.parser.symtext;
    EXPECT_EQ(SYM_NUMBER, doc.parser.nextsym(0));
    EXPECT_STREQ("KEY", keyText);  // the previous token's text survives one more token

    // Gives 12.5 back, so the first nextsym of the loop delivers it again.
    doc.parser.rewindsym();
    for (const Token& expected :
         std::vector<Token>{{SYM_NUMBER, "12.5"}, {SYM_STRING, "quoted text"}, {SYM_RBRACE, "}"}}) {
        EXPECT_EQ(expected.first, doc.parser.nextsym(0));
        const char* text = doc.parser.symtext;
        doc.parser.rewindsym();
        EXPECT_EQ(expected.first, doc.parser.nextsym(0));
        // Compares the pointers, the next line the contents: the token comes back from the same
        // storage, so a text pointer taken before rewindsym is still good after it.
        EXPECT_EQ(text, doc.parser.symtext);
        EXPECT_EQ(expected.second, doc.parser.symtext);
    }
    EXPECT_EQ(SYM_IDENT, doc.parser.nextsym(0));
    EXPECT_STREQ("NEXT", doc.parser.symtext);
}

TEST(ASCIIParserTest, CurrentCharIsTheCharacterThatEndedTheToken) {
    // The parser sees that an identifier or number is over by reading one character too far, and
    // that character goes back for the next reader. A string or operator is complete with its own
    // last character, so nextchar then delivers a new one.
    const struct {
        std::string content;
        char current;    // after the first token
        char delivered;  // by the next nextchar
    } cases[] = {
        {"ABC;x", ';', ';'},  // identifiers and numbers push their end back
        {"12\"x", '"', '"'},
        {"\"s\";x", '"', ';'},  // strings and operators do not
        {"{ x", '{', ' '},
    };
    for (const auto& c : cases) {
        fixture::OpenedText doc(c.content);
        ASSERT_EQ(0, doc.init);
        EXPECT_EQ(c.current, doc.parser.currentchar()) << c.content;
        char next = 0;
        EXPECT_EQ(1, doc.parser.nextchar(&next));
        EXPECT_EQ(c.delivered, next) << c.content;
    }
}

TEST(ASCIIParserTest, SkippingAtCharacterLevel) {
    // Both calls return 1 when they stop before a character, which nextchar then delivers, and 0
    // at the end of the input. Comments are passed like blanks. Without significant line ends they
    // go on over blank lines, so skiplinetoend reaches the Y two lines further down; with them
    // they stop at the first line end.
    const struct {
        std::string content;
        int eol;
        bool lineToEnd;
        int result;
        char next;
    } cases[] = {
        {"A  /c\n \t X", 0, false, 1, 'X'},
        {"A  /c\n \t X", 1, false, 1, '\n'},
        {"A \t\r\n Y", 0, false, 1, 'Y'},
        {"A   ", 0, false, 0, 0},
        {"A rest / of line\n \t\r\nY", 0, true, 1, 'Y'},
        {"A rest / of line\n \t\r\nY", 1, true, 1, '\n'},
        {"A rest", 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        fixture::OpenedText doc(c.content, c.eol);
        ASSERT_EQ(0, doc.init);
        const int result = c.lineToEnd ? doc.parser.skiplinetoend() : doc.parser.skipspaces();
        EXPECT_EQ(c.result, result) << c.content;
        char next = 0;
        doc.parser.nextchar(&next);
        EXPECT_EQ(c.next, next) << c.content;
    }
}

TEST(ASCIIParserTest, NumberConversion) {
    // GetLong takes the whole digits at the front and stops there, so 1.5e+3 gives 1 where GetReal
    // gives 1500. Without a whole digit, as in -.5, it stores nothing. Results beyond 32 bits are
    // held at INT32_MAX or INT32_MIN.
    const struct {
        const char* number;
        int64_t asLong;  // 77: left unchanged
        float asReal;    // 7.5f: left unchanged
    } cases[] = {
        {"42", 42, 42.0f},
        {"-7", -7, -7.0f},
        {"9X", 9, 9.0f},
        {"1.5", 1, 1.5f},
        {"1.5e+3", 1, 1500.0f},
        {"-.5", 77, -0.5f},
        {"-", 77, 7.5f},
        {".", 77, 7.5f},
        {"99999999999", INT32_MAX, 99999999999.0f},
        {"-99999999999", INT32_MIN, -99999999999.0f},
    };
    for (const auto& c : cases) {
        // The blank behind the number is needed, since a number that runs into the end of the
        // input is not delivered.
        fixture::OpenedText doc(std::string(c.number) + " A ");
        ASSERT_EQ(SYM_NUMBER, doc.parser.sym) << c.number;
        int64_t asLong = 77;
        float asReal = 7.5f;
        // The result 1 means that the current token is a number, not that a value was stored. For
        // a lone minus both calls return 1 and leave the variables alone, so a caller needs a
        // sensible value in them beforehand.
        EXPECT_EQ(1, doc.parser.GetLong(asLong));
        EXPECT_EQ(1, doc.parser.GetReal(asReal));
        EXPECT_EQ(c.asLong, asLong) << c.number;
        EXPECT_FLOAT_EQ(c.asReal, asReal) << c.number;

        doc.parser.nextsym(0);  // an identifier is no number
        EXPECT_EQ(0, doc.parser.GetLong(asLong));
        EXPECT_EQ(0, doc.parser.GetReal(asReal));
        EXPECT_EQ(c.asLong, asLong);
        EXPECT_FLOAT_EQ(c.asReal, asReal);
    }
}

TEST(ASCIIParserTest, InitFailsOnMissingAndEmptyFiles) {
    // A file without any bytes is refused with the same 4 as a missing one.
    fixture::OpenedText empty("");
    EXPECT_EQ(4, empty.init);
    EXPECT_EQ(nullptr, empty.parser.file->stream);  // closed again

    fixture::TempDir dir;
    ASCIIParser missing;
    const std::string path = (dir.path() / "missing.aec").string();
    EXPECT_EQ(4, missing.Init(Filename(path.c_str()), nullptr, 1, 0));
    // The name is stored although Init failed, so it is there for an error message.
    EXPECT_STREQ(path.c_str(), missing.filename.text);

    // The UTF-16 path opens the file; the name is kept as given.
    const std::string real = dir.Write("shot.aec", "KARVOS ");
    // One unit for each byte and a closing zero, because Init gets a pointer without a length.
    std::vector<A_UTF16Char> wide(real.begin(), real.end());
    wide.push_back(0);
    ASCIIParser byPath;
    EXPECT_EQ(0, byPath.Init(Filename("shot.aec"), wide.data(), 1, 0));
    EXPECT_STREQ("KARVOS", byPath.symtext);
    EXPECT_STREQ("shot.aec", byPath.filename.text);
}

TEST(ASCIIParserTest, AByteOrderMarkAtTheVeryStartIsSkipped) {
    const std::string bom = "\xEF\xBB\xBF";
    // A file that holds just the mark opens and gives the end token, unlike an empty file, for
    // which Tokens would return an empty list. The literal of the incomplete mark is split before
    // the A, which would otherwise count as a hex digit of the escape.
    const struct {
        std::string content;
        std::vector<Token> tokens;
    } cases[] = {
        {bom + "KARVOS 9X\n", {{SYM_IDENT, "KARVOS"}, {SYM_NUMBER, "9X"}, kEnd}},
        {bom, {kEnd}},
        {bom + "\"name\" ", {{SYM_STRING, "name"}, kEnd}},
        // Anywhere else, and when only part of it is there, its bytes are characters.
        {"A " + bom + " ",
         {{SYM_IDENT, "A"},
          {SYM_OPERATOR, "\xEF"},
          {SYM_OPERATOR, "\xBB"},
          {SYM_OPERATOR, "\xBF"},
          kEnd}},
        {"\xEF\xBB"
         "A ",
         {{SYM_OPERATOR, "\xEF"}, {SYM_OPERATOR, "\xBB"}, {SYM_IDENT, "A"}, kEnd}},
        {bom + bom + "A ",
         {{SYM_OPERATOR, "\xEF"},
          {SYM_OPERATOR, "\xBB"},
          {SYM_OPERATOR, "\xBF"},
          {SYM_IDENT, "A"},
          kEnd}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tokens, Tokens(c.content)) << c.content;
    }

    // The line after the mark is line 1, and the lines count on from there.
    fixture::OpenedText doc(bom + "KARVOS\n\nNEXT ");
    ASSERT_EQ(0, doc.init);
    EXPECT_STREQ("KARVOS", doc.parser.symtext);
    EXPECT_EQ(2, doc.parser.line);  // the line end that ended KARVOS counts
    EXPECT_EQ(SYM_IDENT, doc.parser.nextsym(0));
    EXPECT_EQ(3, doc.parser.line);
    fixture::OpenedText first(bom + "A ");
    EXPECT_EQ(1, first.parser.line);
}

TEST(ASCIIParserTest, AWordStartingOnTheCharacterThatEndedTheOneBeforeLeavesThatOneWhole) {
    // The character that ends a word is where the word's text ends, and here it also starts
    // the next word.
    fixture::OpenedText doc("ABC-5.5 12g_h.25\n");
    ASSERT_EQ(0, doc.init);
    // Held while the next word is scanned. If the end of ABC were written over the minus, the
    // number would lose its sign; if the minus were then put back, this pointer would read
    // ABC-5.5.
    const char* abc = doc.parser.symtext;
    EXPECT_STREQ("ABC", abc);
    EXPECT_EQ('-', doc.parser.currentchar());
    EXPECT_EQ(SYM_NUMBER, doc.parser.nextsym(0));
    EXPECT_STREQ("-5.5", doc.parser.symtext);
    EXPECT_STREQ("ABC", abc);
    float real = 0;
    EXPECT_EQ(1, doc.parser.GetReal(real));
    EXPECT_EQ(-5.5f, real);
    EXPECT_EQ(SYM_NUMBER, doc.parser.nextsym(0));
    const char* twelve = doc.parser.symtext;
    EXPECT_STREQ("12", twelve);
    // The g that ended 12 starts this word, and the point that ends this word starts .25 in turn.
    EXPECT_EQ(SYM_IDENT, doc.parser.nextsym(0));
    EXPECT_STREQ("g_h", doc.parser.symtext);
    EXPECT_STREQ("12", twelve);
    EXPECT_EQ(SYM_NUMBER, doc.parser.nextsym(0));
    EXPECT_STREQ(".25", doc.parser.symtext);
    EXPECT_EQ(1, doc.parser.GetReal(real));
    EXPECT_EQ(0.25f, real);
    // The raw characters after a word start with the one that ended it.
    char c = 0;
    EXPECT_EQ(1, doc.parser.nextchar(&c));
    EXPECT_EQ('\n', c);
    EXPECT_EQ(SYM_END, doc.parser.nextsym(0));
}

TEST(ASCIIParserTest, TokensAndLineEndsAcrossThePiecesTheDocumentIsReadIn) {
    // The document is read in pieces of growing size; each construct is placed so that every
    // one of its bytes in turn is the first of the second, third and fourth piece.
    const int64_t first = ASCIIParser::kFirstPieceBytes;
    // The pieces double in size: first, twice first, four times first. The second therefore begins
    // at first, the third at 3 * first and the fourth at 7 * first.
    const int64_t boundaries[] = {first, first * 3, first * 7};
    const struct {
        std::string text;
        std::vector<Token> tokens;
        int lines;  // line ends in text
    } constructs[] = {
        {"ABCDEFGHIJ ", {{SYM_IDENT, "ABCDEFGHIJ"}}, 0},
        {"-1234.5678 ", {{SYM_NUMBER, "-1234.5678"}}, 0},
        {"\"a$\"b$c\" ", {{SYM_STRING, "a\"b$c"}}, 0},
        {"X\r\nY ", {{SYM_IDENT, "X"}, {SYM_IDENT, "Y"}}, 1},
        {"Z/ note\n", {{SYM_IDENT, "Z"}}, 1},
        {"12g ", {{SYM_NUMBER, "12"}, {SYM_IDENT, "g"}}, 0},
        {"'q\nr' ", {{SYM_CHARSTRING, "q\nr"}}, 1},
    };
    for (const auto& c : constructs) {
        for (size_t split = 0; split < c.text.size(); ++split) {
            std::string content;
            std::vector<Token> expected;
            int lines = 1;
            for (const int64_t boundary : boundaries) {
                // Fills with blanks up to split bytes before the boundary, which puts
                // c.text[split] exactly on it. This relies on pieces longer than a construct, so
                // that resize adds blanks and does not cut off the construct before.
                content.resize(static_cast<size_t>(boundary) - split, ' ');
                content += c.text;
                expected.insert(expected.end(), c.tokens.begin(), c.tokens.end());
                lines += c.lines;
            }
            expected.push_back(kEnd);
            // Adds the one line end that no construct accounts for, hence the extra line.
            content += "\n";
            ++lines;
            fixture::OpenedText doc(content);
            ASSERT_EQ(0, doc.init);
            std::vector<Token> tokens;
            for (int sym = doc.parser.sym;; sym = doc.parser.nextsym(0)) {
                tokens.emplace_back(sym, sym == SYM_END ? "" : doc.parser.symtext);
                if (sym == SYM_NUMBER) {
                    float real = 0;
                    float byText = 0;
                    doc.parser.GetReal(real);
                    // Converts the finished text as a second way to the value. A scan that lost
                    // part of a number at a boundary would disagree with it.
                    StrToReal(doc.parser.symtext, byText);
                    EXPECT_EQ(byText, real) << c.text << ", split " << split;
                }
                if (sym == SYM_END) break;
            }
            EXPECT_EQ(expected, tokens) << c.text << ", split " << split;
            EXPECT_EQ(lines, doc.parser.line) << c.text << ", split " << split;
            // Makes sure that SYM_END was the real end of the content and not a read that broke
            // off.
            EXPECT_EQ(0, doc.parser.readFailed);
        }
    }
}

TEST(ASCIIParserTest, NumbersConvertExactlyAsTheirTexts) {
    // GetReal and GetLong take a plain decimal's value from its scan and every other number
    // from its text: both must give what converting the token's text gives, to the bit.
    std::mt19937_64 random(34);
    std::string content;
    // The empty tail stands here three times, so about 3 numbers in 11 stay without one. The
    // others carry an exponent or characters at which a conversion has to stop. All these
    // characters may stand inside a number, so each text remains a single token.
    const char* const kTails[] = {"", "", "", "e+3", "E-2", "x", "-", "+1", "ab", ".", "0x1F"};
    while (content.size() < 60000) {
        std::string number;
        const int sign = static_cast<int>(random() % 4);
        if (sign == 0) number += '-';
        // One number in six may get up to 21 leading zeros, which add digits but no value.
        const int zeros = random() % 6 == 0 ? static_cast<int>(random() % 22) : 0;
        number.append(static_cast<size_t>(zeros), '0');
        const int whole = static_cast<int>(random() % 12);
        for (int i = 0; i < whole; ++i) number += static_cast<char>('0' + random() % 10);
        if (random() % 3 != 0) {
            number += '.';
            const int fraction = static_cast<int>(random() % 12);
            for (int i = 0; i < fraction; ++i) number += static_cast<char>('0' + random() % 10);
        }
        // If no sign, digit or point was drawn, a 0 goes in front, because a tail alone, such as x
        // or +1, would not start a number.
        if (number.empty() ||
            (number[0] != '-' && number[0] != '.' && (number[0] < '0' || number[0] > '9'))) {
            number.insert(0, "0");
        }
        number += kTails[random() % std::size(kTails)];
        // Either separator also completes the last number, which the end of the input would
        // otherwise swallow.
        content += number + (random() % 2 == 0 ? " " : " K\n");
    }
    fixture::OpenedText doc(content);
    ASSERT_EQ(0, doc.init);
    int numbers = 0;
    for (int sym = doc.parser.sym; sym != SYM_END; sym = doc.parser.nextsym(0)) {
        if (sym != SYM_NUMBER) continue;
        ++numbers;
        const std::string text = doc.parser.symtext;
        // Both variables start from the same value: a text without digits, such as a lone minus,
        // leaves them unchanged, and the comparison must still hold.
        float real = 0.3125f;
        float byText = 0.3125f;
        ASSERT_EQ(1, doc.parser.GetReal(real));
        StrToReal(text.c_str(), byText);
        uint32_t a = 0;
        uint32_t b = 0;
        // The bits are compared because == takes -0.0 and 0.0 for equal, while a number such as -0
        // has to give the same sign both ways.
        std::memcpy(&a, &real, sizeof(a));
        std::memcpy(&b, &byText, sizeof(b));
        ASSERT_EQ(b, a) << text;
        int64_t whole = 77;
        int64_t wholeByText = 77;
        ASSERT_EQ(1, doc.parser.GetLong(whole));
        StrToVal(text.c_str(), wholeByText);
        ASSERT_EQ(wholeByText, whole) << text;
    }
    // Guards against a scan that stops early and passes because it has compared next to nothing.
    EXPECT_GT(numbers, 3000);
}
