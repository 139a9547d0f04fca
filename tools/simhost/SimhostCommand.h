// One run of the simhost command: start the host, load the module, import, report.
#pragma once

#include <ostream>
#include <string>

#include "CliOptions.h"

namespace simhost_cli {

// The exit code: 0 success, 1 the import failed, 2 usage or start-up failure.
int RunImport(const CliOptions& options, const std::string& default_module, std::ostream& out,
              std::ostream& err);

}  // namespace simhost_cli
