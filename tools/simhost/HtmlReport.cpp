/*
 * Renders the result of one import as a single HTML page and writes it to a file. WriteHtmlReport
 * lets RenderHtmlReport build the whole page in memory, then passes the string on for writing.
 * RenderHtmlReport reduces the import report to one verdict through OutcomeOf, then hands one
 * stream from section writer to section writer, with the host as their source of project data. The
 * import route shapes the page: an AEIO import gets a texture section at the end in place of the
 * project tree.
 */
#include "HtmlReport.h"

#include <fstream>
#include <sstream>

#include "AtomicFile.h"
#include "HtmlText.h"
#include "LayerTiming.h"
#include "ReportAssets.h"
#include "ReportSceneView.h"
#include "ReportTexture.h"
#include "ReportTimeline.h"
#include "ReportTree.h"
#include "SceneObjects.h"
#include "simhost/Utf8Path.h"

namespace simhost_cli {

namespace {

using simhost::ImportReport;
using simhost::Item;
using simhost::ItemKind;

// The verdict in the page header: ok selects the style class, text is the sentence shown. The text
// is kept plain and escaped only when written, so callers must not escape it beforehand.
struct Outcome {
    bool ok = false;
    std::string text;
};

std::string Code(A_Err code) { return std::to_string(code); }

// Adds a plain "s" for any number but one: "0 layers", "1 layer", "2 layers". It suits only nouns
// with a regular plural.
std::string Count(std::size_t n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// Checks the stages in the order they run and returns at the first that failed, so the sentence
// names the earliest cause and not a later consequence.
Outcome OutcomeOf(const ImportReport& r) {
    switch (r.via) {
        case ImportReport::Via::kFlavor:
            // An absent result counts as no error here. Only a present value can differ from
            // A_Err_NONE, which is why the dereference inside the branch always has something to
            // read.
            if (r.verify_result.value_or(A_Err_NONE) != A_Err_NONE) {
                return {false,
                        "The verify callback returned the error " + Code(*r.verify_result) + "."};
            }
            // Unlike an absent error code, an absent answer counts as a refusal.
            if (!r.importable.value_or(false)) {
                return {false, "The verify callback found the file not importable."};
            }
            if (r.result.value_or(A_Err_NONE) != A_Err_NONE) {
                return {false, "The import callback returned the error " + Code(*r.result) + "."};
            }
            return {true, "Imported: the import callback returned 0."};
        case ImportReport::Via::kAeio:
            if (r.verify_result.value_or(A_Err_NONE) != A_Err_NONE) {
                return {false, "AEIO_VerifyFileImportable returned the error " +
                                   Code(*r.verify_result) + "."};
            }
            // With a host failure on record this branch is passed over, so that the next one can
            // name the failure instead of blaming the file.
            if (!r.importable.value_or(false) && r.host_failures.empty()) {
                return {false, "AEIO_VerifyFileImportable found the file not importable."};
            }
            // Only the first recorded failure is quoted.
            if (!r.host_failures.empty()) {
                return {false, "Host failure: " + r.host_failures.front() + "."};
            }
            if (r.result.value_or(A_Err_NONE) != A_Err_NONE) {
                return {false,
                        "AEIO_InitInSpecFromFile returned the error " + Code(*r.result) + "."};
            }
            // Reading the in-spec is not enough for success on this route: a draw that never took
            // place is a failure, so an empty draw_result is not defaulted to A_Err_NONE.
            if (!r.draw_result) {
                return {false, "No frame was drawn."};
            }
            if (*r.draw_result != A_Err_NONE) {
                return {false,
                        "Drawing the frame failed with the error " + Code(*r.draw_result) + "."};
            }
            // Any recorded draw can still turn the verdict, even when draw_result is fine. The
            // first failing one is named by its purpose; a draw without a result is passed over.
            for (const simhost::DrawRecord& d : r.draws) {
                if (d.result.value_or(A_Err_NONE) != A_Err_NONE) {
                    return {false, "The " + d.purpose + " draw failed with the error " +
                                       Code(*d.result) + "."};
                }
            }
            return {true, "Imported: the in-spec was read and a frame drawn."};
        case ImportReport::Via::kNone:
            break;
    }
    return {false, "Nothing was imported: " + r.problem};
}

// Every composition of the project, in the order of the tree.
void CollectComps(const simhost::Host& host, const Item& item, std::vector<const Item*>* comps) {
    // A parent is added before its children, which gives the tree order. The list holds pointers
    // to the items themselves, so they must stay in place while it is in use.
    if (item.kind == ItemKind::kComp) comps->push_back(&item);
    for (std::size_t child : item.children) {
        CollectComps(host, host.GetItem(child), comps);
    }
}

// What the preflight found: one entry a warning, its kind, its item and what is wrong.
void WriteWarnings(std::ostream& out, const std::vector<preflight::Warning>& warnings) {
    // No warnings means no section at all, not an empty heading.
    if (warnings.empty()) {
        return;
    }
    out << "<section id=\"warnings\">\n<h2>Warnings</h2>\n<ul class=\"warnings\">\n";
    for (const preflight::Warning& w : warnings) {
        // The kind is written twice, as an attribute for selecting the entry and as visible text,
        // and is escaped in both places.
        out << "<li class=\"warning\" data-kind=\"" << EscapeHtml(w.kind)
            << "\"><span class=\"kind\">" << EscapeHtml(w.kind) << "</span> <span class=\"item\">"
            << EscapeHtml(w.item) << "</span>: " << EscapeHtml(w.text) << "</li>\n";
    }
    out << "</ul>\n</section>\n";
}

void WriteComp(std::ostream& out, const simhost::Host& host, const Item& comp,
               std::int64_t first_frame) {
    const simhost::CompSettings& c = comp.comp;
    // Gathered once and shared, so the timeline and the scene views work from the same objects.
    const std::vector<SceneObject> objects = SceneObjectsOf(host, comp);
    // The escapes are the UTF-8 bytes of the multiplication sign and the middle dot, matching the
    // charset the page declares. The frame count is derived from the duration: 10 s at 25 fps
    // shows 250 frames.
    out << "<section class=\"comp\" id=\"" << CompSectionId(comp) << "\" data-comp-name=\""
        << EscapeHtml(comp.name) << "\">\n<h2>Composition " << EscapeHtml(comp.name)
        << "</h2>\n<p class=\"comp-details\">" << c.width << " \xC3\x97 " << c.height
        << " pixels \xC2\xB7 " << SvgNumber(FrameRate(c)) << " fps \xC2\xB7 "
        << SvgNumber(CompSeconds(c)) << " s (" << SvgNumber(CompSeconds(c) * FrameRate(c))
        << " frames) \xC2\xB7 " << Count(host.LayersOf(comp.id).size(), "layer") << " \xC2\xB7 "
        << Count(c.markers.keyframes.size(), "marker") << "</p>\n";
    out << "<h3>Timeline</h3>\n";
    WriteTimeline(out, host, comp, objects, first_frame);
    // A composition without scene objects keeps its timeline but gets no scene heading.
    if (!objects.empty()) {
        out << "<h3>Scene</h3>\n";
        WriteSceneViews(out, objects, c);
    }
    out << "</section>\n";
}

}  // namespace

// The scripts and the style sheet sit in CDATA sections behind comment marks: a browser reads
// them as they are, and the page still parses as XML although they hold '<' and '&'.
std::string RenderHtmlReport(const simhost::Host& host, const ImportReport& report,
                             const ReportSource& source) {
    std::ostringstream out;
    const Outcome outcome = OutcomeOf(report);
    const std::string title = "simhost import: " + simhost::FileNameOf(source.file);
    // The error script comes first in the head, so it has run before the browser parses the body
    // and reaches the main script.
    out << "<!DOCTYPE html>\n<html lang=\"en\" xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
        << "<meta charset=\"utf-8\"/>\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
        << "<title>" << EscapeHtml(title) << "</title>\n"
        << "<script>//<![CDATA[" << kReportErrorScript << "//]]></script>\n"
        << "<style>/*<![CDATA[*/" << kReportStyle << "/*]]>*/</style>\n</head>\n<body>\n<main>\n";

    out << "<header>\n<h1>simhost import: <span class=\"file\">"
        << EscapeHtml(simhost::FileNameOf(source.file)) << "</span></h1>\n"
        << "<p class=\"outcome " << (outcome.ok ? "ok" : "failed") << "\">"
        << EscapeHtml(outcome.text) << "</p>\n";
    // Without an importer there is nothing to name, and the line is left out.
    if (!report.importer.empty()) {
        out << "<p class=\"meta\">"
            << (report.via == ImportReport::Via::kAeio ? "AEIO module " : "import flavor ") << "\""
            << EscapeHtml(report.importer) << "\" of " << EscapeHtml(source.module) << "</p>\n";
    }
    out << "<p class=\"meta\">file " << EscapeHtml(source.handed) << " \xC2\xB7 host "
        << EscapeHtml(host.VersionText()) << "</p>\n</header>\n";

    out << "<div class=\"columns\">\n<section id=\"messages\">\n<h2>Messages</h2>\n";
    WriteMessages(out, host);
    out << "</section>\n";
    // A texture becomes footage through its in-spec, not a project item: its section below
    // shows it, and a project section would only say that the project is empty.
    if (report.via != ImportReport::Via::kAeio) {
        out << "<section id=\"project\">\n<h2>Project</h2>\n";
        WriteProjectTree(out, host, source.missing);
        out << "</section>\n";
    }
    out << "</div>\n";
    WriteWarnings(out, source.warnings);
    WriteMissingFootage(out, host, source.missing);

    // The walk starts at item 0 and takes in compositions at any depth of folders below it.
    std::vector<const Item*> comps;
    CollectComps(host, host.GetItem(0), &comps);
    for (const Item* comp : comps) {
        // Without a document_from value, frame numbering starts at 0.
        WriteComp(out, host, *comp, source.document_from.value_or(0));
    }
    if (report.via == ImportReport::Via::kAeio) {
        WriteTextureSection(out, host, report, source.handed);
    }
    // The main script stands at the end of the body, so the elements written above it already
    // exist when it runs.
    out << "<footer>Written by simhost " << EscapeHtml(host.VersionText())
        << ", the simulated host.</footer>\n</main>\n<script>//<![CDATA[" << kReportScript
        << "//]]></script>\n</body>\n</html>\n";
    return out.str();
}

bool WriteHtmlReport(const simhost::Host& host, const ImportReport& report,
                     const ReportSource& source, const std::string& path, std::string* error) {
    // The page is complete before the file is touched. The result and the error text are those of
    // WriteFileAtomically; a failed import still gives a page and can return true.
    const std::string page = RenderHtmlReport(host, report, source);
    return WriteFileAtomically(path, page, error);
}

}  // namespace simhost_cli
