// The report's project tree as the host's project panel shows it (folders, compositions,
// footage, placeholders marked missing) and the messages the user would have seen, as HTML.
#pragma once

#include <ostream>
#include <string>

#include "simhost/SimHost.h"

namespace simhost_cli {

// Compositions link to their sections, whose ids CompSectionId() gives.
void WriteProjectTree(std::ostream& out, const simhost::Host& host);
void WriteMessages(std::ostream& out, const simhost::Host& host);

std::string CompSectionId(const simhost::Item& comp);

}  // namespace simhost_cli
