// Where the plug-in looked for the files of a composition document that became placeholders.
//
// The host is told only a placeholder's name (the file name, cut to 31 bytes). The plug-in says
// the rest in the host's debug log, one line per placeholder under the event "placeholder":
// the placeholder's name, the entry's name as the document gives it and every path looked at,
// in order, each in double quotes with a double quote inside doubled. simhost reads them from
// the debug log it keeps, as a user of the host would, and matches them to the placeholders it
// holds by name, in the order both were made.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "simhost/SimHost.h"

namespace simhost_cli {

struct MissingFile {
    std::string written_path;              // the main name as the document gives it (UTF-8)
    std::vector<std::string> paths_tried;  // in the order the plug-in looked
};

// Placeholders' item ids to where their files were looked for.
using MissingFiles = std::map<std::size_t, MissingFile>;

// One placeholder line of the debug log.
struct PlaceholderLine {
    std::string placeholder;  // the name the host was given
    MissingFile file;
};

// The debug log's event of a placeholder line.
inline constexpr char kPlaceholderEvent[] = "placeholder";

// A placeholder line's info read back: its quoted texts in order, the first the placeholder's
// name, the second the name as written, the rest the paths tried. None when it holds fewer
// than two texts or a quote is left open.
std::optional<PlaceholderLine> ParsePlaceholderLine(const std::string& info);

// The host's placeholders (by item id) matched to the placeholder lines of its debug log: each
// placeholder, in the order it was made, takes the first line not yet taken that names it. A
// placeholder that no line names is left out.
MissingFiles MatchPlaceholders(const simhost::Host& host);

// The same after a composition import; empty for anything else.
MissingFiles FindMissingFiles(const simhost::Host& host, const simhost::ImportReport& report);

}  // namespace simhost_cli
