/*
 * Collects the paths a run reads and the paths it writes, each with the label used in messages,
 * and compares them before anything is written. A clash ends the check with false; a doubtful
 * picture name only adds a warning and leaves the result true. A new output option has to be added
 * to the lists here to be covered.
 */
#include "OutputFiles.h"

#include <optional>
#include <vector>

#include "SameFile.h"

namespace simhost_cli {

bool OutputsLeaveTheirInputs(const CliOptions& options, const std::string& module,
                             std::ostream& err) {
    std::vector<ToolFile> inputs = {{"FILE", options.file}};
    // The default module counts as an input only when no plug-in was named; otherwise the named
    // ones take its place.
    if (options.plugins.empty()) {
        inputs.push_back({"the plug-in", module});
    }
    for (const std::string& plugin : options.plugins) {
        inputs.push_back({"the plug-in", plugin});
    }
    std::vector<ToolFile> outputs;
    if (options.calls_file) {
        outputs.push_back({"the call log (--calls)", *options.calls_file});
    }
    // A JSON target of "-" is not treated as a file name, so it is left out of the comparison.
    if (options.json && *options.json != "-") {
        outputs.push_back({"the JSON (--json)", *options.json});
    }
    if (options.report) {
        outputs.push_back({"the report (--report)", *options.report});
    }
    // Pictures are kept in a list of their own because the extension warning below concerns them
    // alone; they still join the outputs for the overwrite check.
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
