// Messages the composition import gives the user, under the plug-in's id.
//
// A host that runs with a user interface shows them as dialogs; one that runs without (a render
// node, a script run with the interface suppressed) must not be stopped by a dialog, so there
// the text goes to the host's debug log and the system console instead. A failure is told once:
// the first message about it is the one the user sees, and the load error at the end is not
// shown again after it. What the user should know about an import that succeeded (footage that
// became placeholders, objects the host refused) is collected while building and told once
// after the build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "HostSDK.h"
#include "host/AEGP_SuiteHandler.h"

class ImportNotices {
  public:
    // Asks the host whether it runs without a user interface; a host that cannot say shows
    // dialogs as before.
    void AskForUserInterface(AEGP_SuiteHandler* handler);
    bool Interactive() const { return interactive_; }

    // Shows text as a dialog, or writes it to the debug log and the system console when the
    // host has no user interface. The host's answers are ignored.
    void Show(AEGP_SuiteHandler* handler, const std::string& text);
    // Shows the message of a failure unless one was shown already in this import.
    void ShowFailure(AEGP_SuiteHandler* handler, const std::string& text);
    bool FailureShown() const { return failureShown_; }
    // The failure shown last ends no further step (a composition that failed leaves the
    // special passes to come): a failure after it is a new one, shown in its turn.
    void FailureHandled() { failureShown_ = false; }

    // A footage file became a placeholder named placeholderName: one line in the host's debug
    // log with the placeholder's name, the entry's name as written and every path looked at,
    // each in double quotes (a double quote inside doubled). The file is named once more after
    // the build (TellAfterBuild).
    void Placeholder(AEGP_SuiteHandler* handler, const std::string& placeholderName,
                     const std::string& fileName, const std::string& written,
                     const std::vector<std::string>& pathsTried);
    // A scene object the host refused: its kind word, its name and the host's code (0 when
    // none is known). An object refused several times is named once.
    void ObjectRefused(const void* object, const char* kind, const std::string& name, A_Err err);
    // How many objects the document offered, for "the other N objects were".
    void SetObjectCount(int64_t count) { objectCount_ = count; }

    // The footage that became placeholders and the objects the host refused, one message each.
    void TellAfterBuild(AEGP_SuiteHandler* handler);

    // The texts of those two messages (empty when there is nothing to tell).
    std::string PlaceholderText() const;
    std::string RefusedObjectsText() const;

  private:
    struct Refused {
        const void* object;
        std::string named;  // solid "nosize"
        std::string code;   // " (error 7)", or empty when the host gave none
    };

    bool interactive_ = true;
    bool failureShown_ = false;
    std::vector<std::string> placeholderFiles_;
    std::vector<Refused> refused_;
    int64_t objectCount_ = 0;
};

// "There was an error loading the file in line %d." with the tokenizer's line, and with the
// reason reading stopped when there is one: "... in line 12: unknown word in a LIGHT block
// (found "intensity")."
std::string LoadErrorText(int64_t line, const std::string& reason);

// Shows the load error as a failure of the import (ImportNotices::ShowFailure).
void ReportLoadError(AEGP_SuiteHandler* handler, ImportNotices* notices, int64_t line,
                     const std::string& reason = std::string());

// Writes "line N: reason" to the host's debug log, under the flavor's name with the event
// "import stopped"; the host's answer is ignored.
void LogStopReason(AEGP_SuiteHandler* handler, int64_t line, const std::string& reason);

// One of the footage messages (kFootageNotOpened, kFootageNotChecked) with the file's name and
// the system's reason for the errno value error.
void ReportFootageProblem(AEGP_SuiteHandler* handler, ImportNotices* notices, const char* format,
                          const char* name, int error);
