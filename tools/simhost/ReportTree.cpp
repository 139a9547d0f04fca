/*
 * Writes the project as nested HTML lists, its placeholders as a table, and the host's messages
 * and logs as lists. WriteProjectTree starts at item 0 and lets WriteItem descend through the
 * folders, while WriteMissingFootage scans the host's flat item list; both find a placeholder's
 * paths in the same map by item id. WriteMessages has the host's problems and reports printed as
 * plain text into string streams, then turns the lines into list entries. Nothing is kept between
 * calls.
 */
#include "ReportTree.h"

#include <sstream>
#include <string>
#include <vector>

#include "HtmlText.h"
#include "LayerTiming.h"
#include "TreePrinter.h"

namespace simhost_cli {

using simhost::Item;
using simhost::ItemKind;

namespace {

std::string Ratio(const A_Ratio& r) {
    // A zero denominator is shown as written, for example 1/0, instead of being divided by.
    if (r.den == 0) return std::to_string(r.num) + "/0";
    // The cast forces a real division; as integers 10/11 would give 0.
    return SvgNumber(static_cast<double>(r.num) / r.den);
}

// Where a placeholder's file was looked for, as a list of paths.
void WriteTried(std::ostream& out, const MissingFile& file) {
    out << "<ul class=\"tried\">";
    for (const std::string& path : file.paths_tried) {
        out << "<li class=\"path\">" << EscapeHtml(path) << "</li>";
    }
    out << "</ul>";
}

// Opens the list entry, the kind's column and a span for the details, then fills it by kind.
// Folders close their own markup and return, because the child list must sit outside the entry's
// div; the other kinds break to the shared closing tags at the end.
void WriteItem(std::ostream& out, const simhost::Host& host, const Item& item,
               const MissingFiles& missing) {
    const char* kind = simhost::ItemKindName(item.kind);
    // The kind in a column of its own, the name and details beside it.
    out << "<li class=\"item item-" << kind
        << (item.kind == ItemKind::kPlaceholder ? " missing" : "")
        << "\"><div class=\"entry\"><span class=\"kind\">" << kind << "</span><span>";
    switch (item.kind) {
        case ItemKind::kFolder:
            out << "<span class=\"name\">" << EscapeHtml(item.name) << "</span></span></div>";
            if (!item.children.empty()) {
                out << "\n<ul>\n";
                for (std::size_t child : item.children) {
                    // Children are item ids. The recursion goes as deep as the folders nest and
                    // relies on no folder containing itself.
                    WriteItem(out, host, host.GetItem(child), missing);
                }
                out << "</ul>";
            }
            out << "</li>\n";
            return;
        case ItemKind::kComp: {
            const simhost::CompSettings& c = item.comp;
            // The link's target is the id CompSectionId returns, so the composition's section has
            // to use the same function.
            out << "<a class=\"name\" href=\"#" << CompSectionId(item) << "\">"
                << EscapeHtml(item.name) << "</a> <span class=\"detail\">" << c.width
                << " \xC3\x97 " << c.height << " \xC2\xB7 " << SvgNumber(FrameRate(c))
                << " fps \xC2\xB7 " << SvgNumber(CompSeconds(c)) << " s \xC2\xB7 pixel aspect "
                << Ratio(c.pixel_aspect) << " \xC2\xB7 " << host.LayersOf(item.id).size()
                << " layer" << (host.LayersOf(item.id).size() == 1 ? "" : "s") << "</span>";
            break;
        }
        case ItemKind::kFootage: {
            // The result is dereferenced at once: a footage item must have its footage record, and
            // so must a placeholder below.
            const simhost::Footage& f = *host.FootageOf(item.id);
            out << "<span class=\"name\">" << EscapeHtml(item.name) << "</span> <span "
                << "class=\"detail path\">" << EscapeHtml(f.path) << "</span>";
            if (f.sequence) out << " <span class=\"badge\">sequence</span>";
            // Tests whether a key is present, not its value, so layer 0 gets its badge too.
            if (f.layer_key) {
                out << " <span class=\"badge\">layer " << f.layer_key->layer_indexL << "</span>";
            }
            break;
        }
        case ItemKind::kPlaceholder: {
            const simhost::Footage& f = *host.FootageOf(item.id);
            out << "<span class=\"name\">" << EscapeHtml(item.name)
                << "</span> <span class=\"badge missing\">missing</span> <span "
                   "class=\"detail\">placeholder "
                << f.width << " \xC3\x97 " << f.height << " \xC2\xB7 "
                << SvgNumber(Seconds(f.duration)) << " s</span>";
            // A placeholder without an entry in the map is still listed, just without the paths.
            const auto found = missing.find(item.id);
            if (found != missing.end()) {
                out << "<div class=\"detail\">not found at</div>";
                WriteTried(out, found->second);
            }
            break;
        }
    }
    out << "</span></div></li>\n";
}

}  // namespace

// Built from the item's id and not its name, since two compositions may share a name.
std::string CompSectionId(const Item& comp) { return "comp-" + std::to_string(comp.id); }

void WriteProjectTree(std::ostream& out, const simhost::Host& host, const MissingFiles& missing) {
    // Item 0 is the root folder. Its children are listed, but it gets no entry of its own.
    const Item& root = host.GetItem(0);
    if (root.children.empty()) {
        out << "<p class=\"none\">The project is empty.</p>\n";
        return;
    }
    out << "<ul class=\"tree\">\n";
    for (std::size_t child : root.children) {
        WriteItem(out, host, host.GetItem(child), missing);
    }
    out << "</ul>\n";
}

void WriteMissingFootage(std::ostream& out, const simhost::Host& host,
                         const MissingFiles& missing) {
    std::vector<const Item*> placeholders;
    // The flat list reaches placeholders at any folder depth without recursion. The pointers kept
    // here point into the host's items, which stay unchanged during the call.
    for (const Item& item : host.Items()) {
        if (item.kind == ItemKind::kPlaceholder) placeholders.push_back(&item);
    }
    // With nothing missing the whole section is left out, heading included.
    if (placeholders.empty()) return;
    out << "<section id=\"missing-footage\">\n<h2>Missing footage</h2>\n<p class=\"note\">"
        << placeholders.size() << " file" << (placeholders.size() == 1 ? " was" : "s were")
        << " not found and became placeholder" << (placeholders.size() == 1 ? "" : "s")
        << ". The plug-in looks for a file first at the path the document gives, then under the "
           "same name in the document's folder.</p>\n<table class=\"missing-list\">\n"
           "<tr><th>placeholder</th><th>the document gives</th><th>looked for at</th></tr>\n";
    for (const Item* item : placeholders) {
        const auto found = missing.find(item->id);
        // A row is written even when the map knows nothing of the item: its path then reads
        // "unknown" and the last cell stays empty.
        out << "<tr class=\"missing-file\""
            << " data-item=\"" << item->id << "\"><td>" << EscapeHtml(item->name)
            << "</td><td class=\"path\">"
            << (found != missing.end() ? EscapeHtml(found->second.written_path)
                                       : std::string("unknown"))
            << "</td><td>";
        if (found != missing.end()) WriteTried(out, found->second);
        out << "</td></tr>\n";
    }
    out << "</table>\n</section>\n";
}

// The messages part is always written, with a sentence in place of an empty list; the three parts
// after it appear only when they have content.
void WriteMessages(std::ostream& out, const simhost::Host& host) {
    if (host.Messages().empty()) {
        out << "<p class=\"none\">No messages.</p>\n";
    } else {
        out << "<ol class=\"messages\">\n";
        for (const simhost::Message& m : host.Messages()) {
            out << "<li class=\"message\">" << EscapeHtml(m.text) << "</li>\n";
        }
        out << "</ol>\n";
    }
    // What the plug-in wrote to the application's debug log, such as why reading stopped: the
    // user's message above stays short, the reason is here.
    if (!host.DebugLog().empty()) {
        out << "<h3>Debug log</h3>\n<ul class=\"debug-log\">\n";
        for (const simhost::DebugLogEntry& entry : host.DebugLog()) {
            out << "<li class=\"debug-entry\"><span class=\"meta\">" << EscapeHtml(entry.subsystem)
                << " \xC2\xB7 " << EscapeHtml(entry.event_type) << "</span> "
                << "<span class=\"debug-info\">" << EscapeHtml(entry.info) << "</span></li>\n";
        }
        out << "</ul>\n";
    }
    // What the host itself noticed: refused calls, suites or handles left behind.
    std::ostringstream problems;
    // Printed into a string first, because the heading should appear only if some text came out.
    PrintHostProblems(problems, host);
    if (!problems.str().empty()) {
        out << "<h3>What the host noticed</h3>\n<ul class=\"problems\">\n";
        std::istringstream lines(problems.str());
        for (std::string line; std::getline(lines, line);) {
            // Drops the nine characters of the prefix, which the heading makes needless. Comparing
            // a shorter or empty line is fine: compare stops at the line's end and reports a
            // difference.
            if (line.compare(0, 9, "simhost: ") == 0) line = line.substr(9);
            out << "<li>" << EscapeHtml(line) << "</li>\n";
        }
        out << "</ul>\n";
    }
    // What the host showed of its own: its failures, its refusals, dialogs no one saw.
    std::ostringstream reports;
    PrintHostReports(reports, host);
    if (!reports.str().empty()) {
        out << "<h3>Host reports</h3>\n<ul class=\"host-reports\">\n";
        std::istringstream lines(reports.str());
        std::string line;
        std::getline(lines, line);  // the heading, said above
        while (std::getline(lines, line)) {
            // Strips the indentation. A blank line gives npos, which must not reach substr, as
            // that would throw; such lines are skipped.
            const std::size_t text = line.find_first_not_of(' ');
            if (text != std::string::npos) {
                out << "<li>" << EscapeHtml(line.substr(text)) << "</li>\n";
            }
        }
        out << "</ul>\n";
    }
}

}  // namespace simhost_cli
