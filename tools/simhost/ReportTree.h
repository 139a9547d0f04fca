// The report's project tree as the host's project panel shows it (folders, compositions,
// footage, placeholders marked missing) and the messages the user would have seen, as HTML.
#pragma once

#include <ostream>
#include <string>

#include "MissingFootage.h"
#include "simhost/SimHost.h"

namespace simhost_cli {

// Compositions link to their sections, whose ids CompSectionId() gives; placeholders say where
// their files were looked for.
void WriteProjectTree(std::ostream& out, const simhost::Host& host, const MissingFiles& missing);
// The list of missing footage: each placeholder with the path the document gave and the paths
// tried; nothing when no footage is missing.
void WriteMissingFootage(std::ostream& out, const simhost::Host& host, const MissingFiles& missing);
void WriteMessages(std::ostream& out, const simhost::Host& host);

std::string CompSectionId(const simhost::Item& comp);

}  // namespace simhost_cli
