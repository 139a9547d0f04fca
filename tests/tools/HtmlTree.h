// Test support: a page read back as a tree of elements, so that tests check what simhost's report
// holds (elements, classes, attributes, text) instead of comparing bytes. Strict reading takes the
// page as XML: every element closed in order, every '&' a known reference, no stray '<'. Lenient
// reading takes what a browser serialises (--dump-dom): HTML's void elements stay unclosed. Both
// keep the text of <script> and <style> raw and skip comments and the doctype.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace html_tree {

// Turns a page into a tree of elements and text that tests search by class or name. The reader
// walks the page once from front to back and keeps a stack of pointers to the elements still open:
// text and new elements go under the top of the stack, and an end tag pops it. The first breach of
// the rules is reported as a test failure and ends the walk, so the tree returned then holds just
// the part read so far. Searches hand back pointers into the tree, which must outlive them.
struct Node {
    std::string name;  // "#text" for text, empty for the document
    // Values are stored with their references decoded, and sorted by name, not in the order of the
    // tag.
    std::map<std::string, std::string> attributes;
    std::string text;  // text nodes
    std::vector<Node> children;

    // Tells an absent attribute from an empty one; Attr returns an empty string for both.
    bool Has(const std::string& attribute) const { return attributes.count(attribute) != 0; }
    std::string Attr(const std::string& attribute) const {
        const auto it = attributes.find(attribute);
        return it == attributes.end() ? std::string() : it->second;
    }
    // Compares whole words of the class list: with the classes "row warn-gap", "warn-gap" matches
    // and "warn" does not.
    bool HasClass(const std::string& cls) const {
        std::istringstream words(Attr("class"));
        for (std::string word; words >> word;) {
            if (word == cls) return true;
        }
        return false;
    }
    // All the text inside, in order.
    std::string Text() const {
        // Children are joined with nothing between them, so a cell "a" followed by a cell "b"
        // reads "ab"; the raw text of scripts and styles is included.
        if (name == "#text") return text;
        std::string all;
        for (const Node& child : children) all += child.Text();
        return all;
    }
};

class Reader {
  public:
    Reader(const std::string& page, bool strict) : s_(page), strict_(strict) {}

    Node Read() {
        Node document;
        // The document sits at the bottom of the stack and is never popped, so text outside every
        // element still has a parent.
        std::vector<Node*> open{&document};
        while (at_ < s_.size()) {
            if (s_[at_] != '<') {
                // With no further '<' the count given to substr is far too large, and substr cuts
                // it to what is left of the page.
                const std::size_t end = s_.find('<', at_);
                AddText(*open.back(), Decode(s_.substr(at_, end - at_)));
                at_ = end == std::string::npos ? s_.size() : end;
            } else if (Starts("<!--")) {
                Skip("-->");
            } else if (Starts("<![CDATA[")) {
                const std::size_t end = s_.find("]]>", at_);
                // Skips the 9 characters of the opening and adds the text undecoded: "&amp;" in
                // here stays five characters.
                AddText(*open.back(), s_.substr(at_ + 9, end - at_ - 9));
                at_ = end == std::string::npos ? s_.size() : end + 3;
            } else if (Starts("<!")) {
                // Tested after comments and CDATA, whose openings also begin with "<!"; tested
                // first, it would end a comment at the first '>' inside it.
                Skip(">");
            } else if (Starts("</")) {
                at_ += 2;
                const std::string name = Name();
                Blanks();
                Expect('>');
                Close(open, name);
            } else {
                ++at_;
                Open(open);
            }
            if (failed_) break;
        }
        // Holds for lenient reading too: whatever is still open at the end of the page fails.
        // After an earlier failure this one is not reported.
        if (open.size() != 1) Fail("unclosed <" + open.back()->name + ">");
        return document;
    }

  private:
    bool Starts(const char* text) const { return s_.compare(at_, std::strlen(text), text) == 0; }
    void Skip(const char* end) {
        const std::size_t found = s_.find(end, at_);
        at_ = found == std::string::npos ? s_.size() : found + std::strlen(end);
    }
    void Blanks() {
        while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
    }
    // Records the failure without throwing, so callers must return by themselves where they cannot
    // go on. Just the first is reported, since later ones tend to follow from it.
    void Fail(const std::string& why) {
        if (!failed_) ADD_FAILURE() << "page not well-formed at byte " << at_ << ": " << why;
        failed_ = true;
    }
    void Expect(char c) {
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
        } else {
            Fail(std::string("expected '") + c + "'");
        }
    }
    // Returns an empty string, with at_ unmoved, when no name starts here; Open turns that into a
    // failure. Case is kept, so names must agree in case to match.
    std::string Name() {
        const std::size_t start = at_;
        while (at_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_])) ||
                                   s_[at_] == '-' || s_[at_] == ':' || s_[at_] == '_')) {
            ++at_;
        }
        return s_.substr(start, at_ - start);
    }
    static void AddText(Node& parent, const std::string& text) {
        if (text.empty()) return;
        Node node;
        node.name = "#text";
        node.text = text;
        parent.children.push_back(std::move(node));
    }
    // In lenient reading these elements get no place on the stack of open elements; strict reading
    // does not ask and expects them closed.
    static bool IsVoid(const std::string& name) {
        for (const char* v : {"meta", "link", "br", "img", "hr", "input", "source", "wbr"}) {
            if (name == v) return true;
        }
        return false;
    }
    // Called with at_ just past the '<'. On a failure that returns early the element is not added
    // to the tree at all.
    void Open(std::vector<Node*>& open) {
        Node element;
        element.name = Name();
        if (element.name.empty()) {
            Fail("a '<' that starts no element");
            return;
        }
        bool closed = false;
        for (;;) {
            Blanks();
            if (at_ >= s_.size()) {
                Fail("page ends inside <" + element.name + ">");
                return;
            }
            if (s_[at_] == '>') {
                ++at_;
                break;
            }
            if (Starts("/>")) {
                at_ += 2;
                closed = true;
                break;
            }
            const std::string attribute = Name();
            if (attribute.empty()) {
                Fail("bad attribute in <" + element.name + ">");
                return;
            }
            std::string value;
            Blanks();
            if (at_ < s_.size() && s_[at_] == '=') {
                ++at_;
                Blanks();
                // At the end of the page the quote becomes '\0', which fails the test below like
                // any unquoted value.
                const char quote = at_ < s_.size() ? s_[at_] : '\0';
                if (quote != '"' && quote != '\'') {
                    Fail("unquoted value of " + attribute);
                    return;
                }
                // If the closing quote is missing, the value takes the rest of the page, and the
                // next turn of the loop fails with "page ends inside".
                const std::size_t end = s_.find(quote, at_ + 1);
                value = Decode(s_.substr(at_ + 1, end - at_ - 1));
                at_ = end == std::string::npos ? s_.size() : end + 1;
            } else if (strict_) {
                Fail("attribute " + attribute + " without a value");
            }
            // Reported in both modes; the later value replaces the earlier one, and Read stops
            // once this tag is finished.
            if (element.attributes.count(attribute) != 0)
                Fail("attribute given twice: " + attribute);
            element.attributes[attribute] = value;
        }
        // Copied before the element is moved into the tree, because the name is still needed
        // below.
        const std::string name = element.name;
        Node& node = open.back()->children.emplace_back(std::move(element));
        if (closed || (!strict_ && IsVoid(name))) return;
        if (name == "script" || name == "style") {
            // Raw text up to the end tag.
            const std::size_t end = s_.find("</" + name, at_);
            // Kept undecoded, since '<' and '&' are ordinary characters here. at_ stops on the end
            // tag itself, which Read then handles as for any other element.
            AddText(node, s_.substr(at_, end - at_));
            at_ = end == std::string::npos ? s_.size() : end;
        }
        // Growing a vector can move its elements, but the parent gets no further child until this
        // one is closed, so the pointer stays valid while it is on the stack.
        open.push_back(&node);
    }
    void Close(std::vector<Node*>& open, const std::string& name) {
        if (open.size() > 1 && open.back()->name == name) {
            open.pop_back();
            return;
        }
        if (strict_) {
            Fail("</" + name + "> closes <" + open.back()->name + ">");
            return;
        }
        // Closes the nearest open element of that name together with everything left open inside
        // it. The index stops at 1 to spare the document, and an end tag that matches nothing is
        // ignored.
        for (std::size_t i = open.size(); i-- > 1;) {
            if (open[i]->name == name) {
                open.resize(i);
                return;
            }
        }
    }
    // Writes a code point as one to four bytes: 0xA0 becomes C2 A0, and 0x2026 becomes E2 80 A6.
    static void PutUtf8(std::string& out, std::uint32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    std::string Decode(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Can fire for attribute values only, because Read cuts text at the next '<' before
            // decoding it.
            if (text[i] == '<' && strict_) Fail("a '<' inside text or a value");
            if (text[i] != '&') {
                out += text[i];
                continue;
            }
            // Without a semicolon the reference is left empty and counts as unknown.
            const std::size_t semi = text.find(';', i);
            const std::string ref =
                semi == std::string::npos ? "" : text.substr(i + 1, semi - i - 1);
            const std::map<std::string, std::uint32_t> named = {{"amp", '&'},   {"lt", '<'},
                                                                {"gt", '>'},    {"quot", '"'},
                                                                {"apos", '\''}, {"nbsp", 0xA0}};
            std::uint32_t code = 0;
            bool known = !ref.empty();
            // For "&#xA0;" the reference is "#xA0", the digits "A0" and the code 160; "&#39;" is
            // read as decimal and gives an apostrophe.
            if (known && ref[0] == '#') {
                const bool hex = ref.size() > 1 && (ref[1] == 'x' || ref[1] == 'X');
                const std::string digits = ref.substr(hex ? 2 : 1);
                // The digits are checked first because stoul throws on text without a number and
                // quietly stops at the first character that is not a digit.
                known = !digits.empty() &&
                        digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") ==
                            std::string::npos;
                if (known)
                    code = static_cast<std::uint32_t>(std::stoul(digits, nullptr, hex ? 16 : 10));
            } else if (known) {
                const auto it = named.find(ref);
                known = it != named.end();
                if (known) code = it->second;
            }
            if (!known) {
                if (strict_) Fail("a '&' that starts no reference");
                // Only the '&' is written; the characters after it are then read as ordinary text.
                out += '&';
                continue;
            }
            PutUtf8(out, code);
            // Continues after the semicolon, once the loop has added one.
            i = semi;
        }
        return out;
    }

    // A reference, not a copy: the page must outlive the reader. The tree holds its own strings
    // and does not depend on it.
    const std::string& s_;
    bool strict_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// A malformed page does not stop the calling test: the failure is non-fatal and the partial tree
// is returned.
inline Node ParseStrict(const std::string& page) { return Reader(page, true).Read(); }
inline Node ParseLenient(const std::string& page) { return Reader(page, false).Read(); }

// Every element below node (depth first, in document order) that matches.
inline void FindAll(const Node& node, const std::function<bool(const Node&)>& match,
                    std::vector<const Node*>* found) {
    for (const Node& child : node.children) {
        // The node passed in is not tested itself. A match is searched as well, so nested matches
        // are all found, the outer one first.
        if (child.name != "#text" && match(child)) found->push_back(&child);
        FindAll(child, match, found);
    }
}

// The pointers lead into the caller's tree, so keep that tree in a variable; a temporary would be
// gone before they are used.
inline std::vector<const Node*> ByClass(const Node& node, const std::string& cls) {
    std::vector<const Node*> found;
    FindAll(
        node, [&](const Node& n) { return n.HasClass(cls); }, &found);
    return found;
}

inline std::vector<const Node*> ByName(const Node& node, const std::string& name) {
    std::vector<const Node*> found;
    FindAll(
        node, [&](const Node& n) { return n.name == name; }, &found);
    return found;
}

}  // namespace html_tree
