#include "compimport/ImportMessages.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/PluginGlobals.h"
#include "host/PluginMessages.h"

void ReportMessage(AEGP_SuiteHandler* handler, const char* text) {
    handler->UtilitySuite3()->AEGP_ReportInfo(g_PluginID, text);
}

void ReportLoadError(AEGP_SuiteHandler* handler, int64_t line) {
    // The text takes an int; a line count beyond its range is shown as the largest one.
    const int shown = line > INT_MAX ? INT_MAX : line < INT_MIN ? INT_MIN : static_cast<int>(line);
    char text[sizeof karvos_messages::kLoadErrorInLine + 16];
    std::snprintf(text, sizeof text, karvos_messages::kLoadErrorInLine, shown);
    ReportMessage(handler, text);
}

void LogStopReason(AEGP_SuiteHandler* handler, int64_t line, const std::string& reason) {
    const std::string info = "line " + std::to_string(line) + ": " + reason;
    handler->UtilitySuite3()->AEGP_WriteToDebugLog(
        karvos_messages::kFlavorName, karvos_messages::kImportStoppedEvent, info.c_str());
}

void ReportFootageProblem(AEGP_SuiteHandler* handler, const char* format, const char* name,
                          int error) {
    const char* reason = std::strerror(error);
    const std::string shownName = std::string("\"") + (name != nullptr ? name : "") + "\"";
    const int length = std::snprintf(nullptr, 0, format, shownName.c_str(), reason);
    if (length < 0) {
        return;
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), format, shownName.c_str(), reason);
    text.resize(static_cast<size_t>(length));
    ReportMessage(handler, text.c_str());
}
