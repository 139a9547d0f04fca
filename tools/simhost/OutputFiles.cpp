#include "OutputFiles.h"

#include <optional>
#include <vector>

#include "SameFile.h"

namespace simhost_cli {

bool OutputsLeaveTheirInputs(const CliOptions& options, const std::string& module,
                             std::ostream& err) {
    const std::vector<ToolFile> inputs = {{"FILE", options.file},
                                          {"the plug-in", options.plugin.value_or(module)}};
    std::vector<ToolFile> outputs;
    if (options.json && *options.json != "-") {
        outputs.push_back({"the JSON (--json)", *options.json});
    }
    if (options.report) {
        outputs.push_back({"the report (--report)", *options.report});
    }
    std::vector<ToolFile> pictures;
    if (options.frame) {
        pictures.push_back({"the frame (--frame)", *options.frame});
    }
    if (options.thumbnail) {
        pictures.push_back({"the thumbnail (--thumbnail)", *options.thumbnail});
    }
    outputs.insert(outputs.end(), pictures.begin(), pictures.end());
    if (const std::optional<std::string> same = OutputOverInput(inputs, outputs)) {
        err << "simhost: " << *same << "\n";
        return false;
    }
    for (const ToolFile& picture : pictures) {
        if (const std::optional<std::string> misleading =
                MisleadingExtension(picture, "a PNG", ".vlm")) {
            err << "simhost: warning: " << *misleading << "\n";
        }
    }
    return true;
}

}  // namespace simhost_cli
