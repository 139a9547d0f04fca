// The host's state as the JSON document every reader of an import agrees on.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "simhost/HostState.h"
#include "simhost/SimHost.h"

namespace simhost {

struct JsonInputs {
    const HostState& state;
    std::string version;
    std::optional<A_Err> entry_result;
    const ImportReport* import;  // null when nothing was imported
};

nlohmann::json ExportJson(const JsonInputs& in);

// A number as JSON; "inf", "-inf" and "nan" for the ones that are not finite.
nlohmann::json JsonNumber(double value);

}  // namespace simhost
