/*
 * Turns values into pieces of the report's markup: EscapeHtml makes text fit for content or
 * attributes, and SvgNumber and DataNumber print doubles. Attr escapes the value it is given, and
 * NumAttr and DataAttr print their number first and then go through Attr. ShortenText does not
 * escape, so its result still has to pass through EscapeHtml or Attr; cutting after escaping could
 * split a reference such as the one for an ampersand.
 */
#include "HtmlText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "simhost/TextCodec.h"

namespace simhost_cli {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        const std::size_t length = simhost::DecodeUtf8(text, at, &code);
        // A decoded length of 0 marks a byte that starts no valid sequence. Only that byte is
        // replaced, and decoding resumes at the next one, so valid text after a stray byte
        // survives.
        if (length == 0) {
            out += kReplacement;
            ++at;
            continue;
        }
        // The characters that need a reference are one byte long in UTF-8, so longer sequences are
        // copied whole.
        if (length > 1) {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        const char c = text[at++];
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            case '\t':
            case '\n':
            case '\r':
                out += c;
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    out += kReplacement;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

std::string ShortenText(std::string_view text, std::size_t max_chars) {
    // Needed because cut is never set for a limit of 0: the loop would return the whole text with
    // an ellipsis added.
    if (max_chars == 0) {
        return std::string();
    }
    std::size_t chars = 0;
    std::size_t at = 0;
    std::size_t cut = std::string_view::npos;  // where the text is cut to leave room for "…"
    while (at < text.size()) {
        // Remembers where the last allowed character starts, as the ellipsis takes its place if
        // more text follows. With a limit of 3, "abcd" gives "ab…", while "abc" ends before the
        // second test is reached and is returned whole.
        if (chars + 1 == max_chars) {
            cut = at;
        }
        if (chars == max_chars) {
            return std::string(text.substr(0, cut)) + "\xE2\x80\xA6";
        }
        char32_t code = 0;
        const std::size_t length = simhost::DecodeUtf8(text, at, &code);
        at += length == 0 ? 1 : length;
        ++chars;
    }
    return std::string(text);
}

std::string SvgNumber(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string text = buf;
    // The decimal point stops the loop, so 100.00 becomes "100." and then "100", keeping the zeros
    // of the whole part. A value of -0.001 prints as -0.00 and shrinks to "-0", which the return
    // turns into "0".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string DataNumber(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", value);
    return buf;
}

// The leading space lets calls be chained straight after a tag's name. Only the value is escaped,
// so name must already be a valid attribute name.
std::string Attr(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + EscapeHtml(value) + "\"";
}

std::string NumAttr(const char* name, double value) { return Attr(name, SvgNumber(value)); }

std::string DataAttr(const char* name, double value) { return Attr(name, DataNumber(value)); }

}  // namespace simhost_cli
