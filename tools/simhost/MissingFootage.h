// Where the plug-in looked for the files of a composition document that became placeholders.
//
// The plug-in tells the host only a placeholder's name (the file name, cut to 31 bytes). What it
// looked at is found here the way the plug-in finds it: the document is read again by the
// plug-in's own reader, which keeps every entry's main name as written and, for a file that was
// not there, the same file name in the document's folder; the entries are taken in the order the
// plug-in builds them and matched to the host's placeholders by that name.
#pragma once

#include <map>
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

// A document entry as the plug-in reads it: the name it builds with and its name as written.
struct DocumentEntry {
    std::string written;   // 8-bit, as in the document
    std::string used;      // 8-bit: written, or moved next to the document
    bool missing = false;  // the plug-in's check of used found no file: it makes a placeholder
};

// The file entries of a composition document in the order the plug-in builds them: each
// top-level composition's children from the last to the first (nested compositions in place),
// then the special passes. Empty when the document cannot be read.
std::vector<DocumentEntry> DocumentEntries(const std::string& document_utf8);

// The host's placeholders (by item id) matched to the entries whose files are missing: each
// placeholder, in the order it was made, takes the first missing entry not yet taken whose
// placeholder name is its name. A placeholder that matches none is left out.
MissingFiles MatchPlaceholders(const simhost::Host& host,
                               const std::vector<DocumentEntry>& entries);

// The same for the document just imported; empty for anything but a composition import.
MissingFiles FindMissingFiles(const simhost::Host& host, const simhost::ImportReport& report,
                              const std::string& document_utf8);

}  // namespace simhost_cli
