/*
 * Words the messages of an import and sends each to a dialog or, without a user interface, to the
 * debug log and the console. AskForUserInterface has to come before the first message, because
 * dialogs are the default. During the build, Placeholder and ObjectRefused only collect;
 * TellAfterBuild then makes at most one message from each list. Failures pass through ShowFailure,
 * whose flag stays set until FailureHandled clears it.
 */
#include "compimport/ImportMessages.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/PluginGlobals.h"
#include "host/PluginMessages.h"

namespace {

// text in double quotes, a double quote inside doubled, so that any name reads back whole.
std::string Quoted(const std::string& text) {
    // The text a"b comes out as "a""b".
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

void WriteToDebugLog(AEGP_SuiteHandler* handler, const char* event, const std::string& info) {
    handler->UtilitySuite3()->AEGP_WriteToDebugLog(karvos_messages::kFlavorName, event,
                                                   info.c_str());
}

}  // namespace

void ImportNotices::AskForUserInterface(AEGP_SuiteHandler* handler) {
    const AEGP_UtilitySuite3* utility = handler->UtilitySuite3();
    A_Boolean suppressed = 0;
    // The pointer is tested before the call and the answer is read only after the call succeeded,
    // so nothing but a successful nonzero answer turns the dialogs off.
    interactive_ = utility->AEGP_GetSuppressInteractiveUI == nullptr ||
                   utility->AEGP_GetSuppressInteractiveUI(&suppressed) != A_Err_NONE ||
                   suppressed == 0;
}

void ImportNotices::Show(AEGP_SuiteHandler* handler, const std::string& text) {
    const AEGP_UtilitySuite3* utility = handler->UtilitySuite3();
    if (interactive_) {
        utility->AEGP_ReportInfo(g_PluginID, text.c_str());
        return;
    }
    WriteToDebugLog(handler, karvos_messages::kMessageEvent, text);
    // This entry may be null; the text is in the debug log by then, so only the console copy is
    // lost.
    if (utility->AEGP_WriteToOSConsole != nullptr) {
        utility->AEGP_WriteToOSConsole(text.c_str());
    }
}

void ImportNotices::ShowFailure(AEGP_SuiteHandler* handler, const std::string& text) {
    if (failureShown_) return;
    // Only this method sets the flag. A message sent straight to Show neither counts as the
    // failure nor is held back by one.
    failureShown_ = true;
    Show(handler, text);
}

void ImportNotices::Placeholder(AEGP_SuiteHandler* handler, const std::string& placeholderName,
                                const std::string& fileName, const std::string& written,
                                const std::vector<std::string>& pathsTried) {
    // Kept without a check for duplicates: a file noted twice counts twice in PlaceholderText.
    placeholderFiles_.push_back(fileName);
    std::string info = Quoted(placeholderName) + " written as " + Quoted(written) + ", looked at";
    for (size_t i = 0; i < pathsTried.size(); ++i) {
        info += (i == 0 ? " " : ", ") + Quoted(pathsTried[i]);
    }
    WriteToDebugLog(handler, karvos_messages::kPlaceholderEvent, info);
}

void ImportNotices::ObjectRefused(const void* object, const char* kind, const std::string& name,
                                  A_Err err) {
    for (const Refused& refused : refused_) {
        // Compared by address, since two objects may share a name. One object can be offered in
        // two passes and to several compositions; the first refusal keeps its error code, and the
        // list's size stays a count of distinct objects.
        if (refused.object == object) return;
    }
    refused_.push_back({object, std::string(kind) + " \"" + name + "\"",
                        err != A_Err_NONE ? " (error " + std::to_string(err) + ")" : ""});
}

std::string ImportNotices::PlaceholderText() const {
    const size_t count = placeholderFiles_.size();
    if (count == 0) return std::string();
    std::string text = count == 1 ? std::string(karvos_messages::kPlaceholderOne)
                                  : std::to_string(count) + karvos_messages::kPlaceholderMany;
    // Limits the names, not the count: were the limit 3, five files would give three names and "
    // and 2 more".
    const size_t shown = count < static_cast<size_t>(karvos_messages::kMaxPlaceholderNamesShown)
                             ? count
                             : static_cast<size_t>(karvos_messages::kMaxPlaceholderNamesShown);
    for (size_t i = 0; i < shown; ++i) {
        text += (i == 0 ? "" : ", ") + placeholderFiles_[i];
    }
    if (shown < count) text += " and " + std::to_string(count - shown) + " more";
    return text + ".";
}

std::string ImportNotices::RefusedObjectsText() const {
    if (refused_.empty()) return std::string();
    std::string text = "The ";
    if (refused_.size() == 1) {
        // "The solid "nosize" could not be created (error 7)"
        text += refused_[0].named + karvos_messages::kObjectsNotCreated + refused_[0].code;
    } else {
        // "The solid "a" (error 7) and the light "b" (error 7) could not be created"
        for (size_t i = 0; i < refused_.size(); ++i) {
            // Three refused objects read "The A, the B and the C": the last one is joined by
            // "and", those between by a comma.
            if (i > 0) text += i + 1 == refused_.size() ? " and the " : ", the ";
            text += refused_[i].named + refused_[i].code;
        }
        text += karvos_messages::kObjectsNotCreated;
    }
    // Signed, so a total that was never set gives a negative number and no clause: 0 - 2 = -2.
    // With 5 objects and 2 refused the text ends "; the other 3 objects were."
    const int64_t others = objectCount_ - static_cast<int64_t>(refused_.size());
    if (others == 1) {
        text += "; the other object was";
    } else if (others > 1) {
        text += "; the other " + std::to_string(others) + " objects were";
    }
    return text + ".";
}

void ImportNotices::TellAfterBuild(AEGP_SuiteHandler* handler) {
    const std::string placeholders = PlaceholderText();
    // Neither list is emptied here, so a second call would tell the same again.
    if (!placeholders.empty()) Show(handler, placeholders);
    const std::string objects = RefusedObjectsText();
    if (!objects.empty()) Show(handler, objects);
}

std::string LoadErrorText(int64_t line, const std::string& reason) {
    // The text takes an int; a line count beyond its range is shown as the largest one.
    const int shown = line > INT_MAX ? INT_MAX : line < INT_MIN ? INT_MIN : static_cast<int>(line);
    const char* format = reason.empty() ? karvos_messages::kLoadErrorInLine
                                        : karvos_messages::kLoadErrorInLineWithReason;
    // The first call only measures. An argument the format does not use is ignored, so reason can
    // be passed in both cases.
    const int length = std::snprintf(nullptr, 0, format, shown, reason.c_str());
    if (length < 0) return std::string();
    // One char more for the zero that snprintf writes; the resize below cuts it off again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), format, shown, reason.c_str());
    text.resize(static_cast<size_t>(length));
    return text;
}

void ReportLoadError(AEGP_SuiteHandler* handler, ImportNotices* notices, int64_t line,
                     const std::string& reason) {
    notices->ShowFailure(handler, LoadErrorText(line, reason));
}

void LogStopReason(AEGP_SuiteHandler* handler, int64_t line, const std::string& reason) {
    // Written whether or not dialogs are on or a failure was shown, and with the full 64-bit line
    // number, unlike LoadErrorText.
    WriteToDebugLog(handler, karvos_messages::kImportStoppedEvent,
                    "line " + std::to_string(line) + ": " + reason);
}

void ReportFootageProblem(AEGP_SuiteHandler* handler, ImportNotices* notices, const char* format,
                          const char* name, int error) {
    // The text may sit in a buffer that the next strerror call overwrites, so it is formatted
    // before anything else could ask for one.
    const char* reason = std::strerror(error);
    const std::string shownName = std::string("\"") + (name != nullptr ? name : "") + "\"";
    const int length = std::snprintf(nullptr, 0, format, shownName.c_str(), reason);
    if (length < 0) {
        return;
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), format, shownName.c_str(), reason);
    text.resize(static_cast<size_t>(length));
    // Goes through Show, so it leaves the failure flag as it is.
    notices->Show(handler, text);
}
