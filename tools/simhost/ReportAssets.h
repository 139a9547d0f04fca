// What the report page carries besides its content: its style sheet and its two scripts, all
// inline so that the page opens from disk with nothing fetched.
#pragma once

namespace simhost_cli {

extern const char kReportStyle[];
// Run first: records any script error on the page (data-script-error on <html>, shown at the top).
extern const char kReportErrorScript[];
// Run last: the timeline's cursor and the scene views' markers of where things are at its time;
// marks the page with data-script="done" when it has set up every composition, and with
// data-images="N of M" once the pictures have loaded.
extern const char kReportScript[];

}  // namespace simhost_cli
