/*
 * Recovers the paths tried for each placeholder from the host's debug log. Log lines are parsed
 * first, in log order, and the host's placeholders then claim them by name, one line each. Both
 * orders matter when several placeholders share a name.
 */
#include "MissingFootage.h"

namespace simhost_cli {

std::optional<PlaceholderLine> ParsePlaceholderLine(const std::string& info) {
    std::vector<std::string> texts;
    std::size_t at = 0;
    for (;;) {
        // Text outside the quotes is skipped, so the separator between two texts can be anything
        // but a quote. There must be one: two quoted texts that touch would read as a single text
        // with a quote inside.
        const std::size_t open = info.find('"', at);
        if (open == std::string::npos) break;
        std::string text;
        std::size_t i = open + 1;
        for (;; ++i) {
            if (i >= info.size()) return std::nullopt;  // a quote left open
            if (info[i] != '"') {
                text += info[i];
            } else if (i + 1 < info.size() && info[i + 1] == '"') {
                text += '"';
                ++i;
            } else {
                break;
            }
        }
        texts.push_back(std::move(text));
        at = i + 1;
    }
    if (texts.size() < 2) return std::nullopt;
    PlaceholderLine line;
    line.placeholder = texts[0];
    line.file.written_path = texts[1];
    line.file.paths_tried.assign(texts.begin() + 2, texts.end());
    return line;
}

MissingFiles MatchPlaceholders(const simhost::Host& host) {
    std::vector<PlaceholderLine> lines;
    for (const simhost::DebugLogEntry& entry : host.DebugLog()) {
        if (entry.event_type != kPlaceholderEvent) continue;
        if (std::optional<PlaceholderLine> line = ParsePlaceholderLine(entry.info)) {
            lines.push_back(std::move(*line));
        }
    }
    MissingFiles found;
    // Marks the lines already claimed. If two placeholders are both named clip.mov, the first gets
    // the first such line and the second gets the next; without this both would show the first
    // one's paths.
    std::vector<bool> taken(lines.size(), false);
    for (const simhost::Item& item : host.Items()) {  // in creation order
        if (item.kind != simhost::ItemKind::kPlaceholder) continue;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (taken[i] || lines[i].placeholder != item.name) continue;
            taken[i] = true;
            found[item.id] = lines[i].file;
            break;
        }
    }
    return found;
}

MissingFiles FindMissingFiles(const simhost::Host& host, const simhost::ImportReport& report) {
    if (report.via != simhost::ImportReport::Via::kFlavor) return {};
    return MatchPlaceholders(host);
}

}  // namespace simhost_cli
