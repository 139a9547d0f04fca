// simhost's report of an import as one self-contained HTML page (no network, no external script
// or font): the outcome, the messages, the project tree, for each composition its timeline and,
// when it holds cameras, lights, nulls or solids, two views of its 3D scene; for a texture the
// drawn frame, its alpha, its facts and its chunk tree. The page is also well-formed XML.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MissingFootage.h"
#include "Preflight.h"
#include "simhost/SimHost.h"

namespace simhost_cli {

struct ReportSource {
    std::string file;                           // as the user named it
    std::string handed;                         // as the importer was handed it (absolute)
    std::string module;                         // the plug-in module loaded
    MissingFiles missing;                       // where the files of placeholders were looked for
    std::vector<preflight::Warning> warnings;   // what the preflight found
    std::optional<std::int64_t> document_from;  // the document's FROM: frames are numbered so
};

std::string RenderHtmlReport(const simhost::Host& host, const simhost::ImportReport& report,
                             const ReportSource& source);

// Writes the page to path (UTF-8). False with the reason in *error.
bool WriteHtmlReport(const simhost::Host& host, const simhost::ImportReport& report,
                     const ReportSource& source, const std::string& path, std::string* error);

}  // namespace simhost_cli
