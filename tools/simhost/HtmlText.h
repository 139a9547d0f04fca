// Text for the HTML report: whatever the input holds (names, marker comments, messages, paths)
// escaped so that the page stays well-formed, valid UTF-8, and numbers written in one form.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace simhost_cli {

// Text for an element's content or an attribute's value: &, <, >, " and ' become references;
// bytes that are not part of valid UTF-8 and control characters other than tab and the line ends
// become U+FFFD, so that a page that says it is UTF-8 is, and parses as XML too.
std::string EscapeHtml(std::string_view text);

// At most max_chars characters (code points) of UTF-8 text, ending in "…" when it was cut. The
// result is not escaped.
std::string ShortenText(std::string_view text, std::size_t max_chars);

// A coordinate for SVG: at most two decimals, no trailing zeros, no "-0" ("12.5", "-3", "0").
std::string SvgNumber(double value);

// A number for a data attribute, with the digits to read the value back ("%.10g").
std::string DataNumber(double value);

// An attribute as written into a start tag: ` name="value"`, the value escaped.
std::string Attr(const char* name, const std::string& value);
// ` name="12.5"`: a coordinate, as SvgNumber writes it.
std::string NumAttr(const char* name, double value);
// ` name="..."`: a number to be read back, as DataNumber writes it.
std::string DataAttr(const char* name, double value);

}  // namespace simhost_cli
