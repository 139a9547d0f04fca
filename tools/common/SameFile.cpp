/*
 * Compares files by the identity the system gives them, and by path text when neither name has
 * one. OutputOverInput looks up the input identities once, then tests the outputs in order and
 * returns at the first match. MisleadingExtension looks only at the end of the name. Both build
 * their messages through Quoted, which escapes the path for a terminal.
 */
#include "SameFile.h"

#include <cctype>

#include "ToolText.h"

namespace {

std::string Quoted(const ToolFile& file) { return file.role + " \"" + Printable(file.path) + "\""; }

bool EndsWithNoCase(const std::string& text, const std::string& end) {
    if (text.size() < end.size()) {
        return false;
    }
    for (std::size_t i = 0; i < end.size(); ++i) {
        // std::tolower is undefined for negative char values, hence the unsigned bytes.
        const unsigned char a = static_cast<unsigned char>(text[text.size() - end.size() + i]);
        const unsigned char b = static_cast<unsigned char>(end[i]);
        if (std::tolower(a) != std::tolower(b)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> OutputOverInput(const std::vector<ToolFile>& inputs,
                                           const std::vector<ToolFile>& outputs) {
    std::vector<std::optional<std::string>> inputIds;
    for (const ToolFile& input : inputs) {
        inputIds.push_back(same_file::Identity(input.path));
    }
    for (const ToolFile& output : outputs) {
        const std::optional<std::string> id = same_file::Identity(output.path);
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            // If just one of the two has an identity they count as different. With neither,
            // "a.png" and "./a.png" differ too, as only the text is compared.
            const bool same = id && inputIds[i]
                                  ? *id == *inputIds[i]
                                  : !id && !inputIds[i] && output.path == inputs[i].path;
            if (same) {
                return Quoted(output) + " is the input " + Quoted(inputs[i]) +
                       ": it would be written over";
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> MisleadingExtension(const ToolFile& output, const char* written,
                                               const char* unexpected) {
    if (!EndsWithNoCase(output.path, unexpected)) {
        return std::nullopt;
    }
    return Quoted(output) + " ends in " + unexpected + ", but " + written + " is written to it";
}
