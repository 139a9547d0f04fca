// Messages the composition import shows the user, under the plug-in's id.
#pragma once

#include <cstdint>
#include <string>

#include "host/AEGP_SuiteHandler.h"

// Shows one fixed text; the host's answer is ignored.
void ReportMessage(AEGP_SuiteHandler* handler, const char* text);

// "There was an error loading the file in line %d." with the tokenizer's line.
void ReportLoadError(AEGP_SuiteHandler* handler, int64_t line);

// Writes "line N: reason" to the host's debug log, under the flavor's name with the event
// "import stopped"; the host's answer is ignored.
void LogStopReason(AEGP_SuiteHandler* handler, int64_t line, const std::string& reason);

// One of the footage messages (kFootageNotOpened, kFootageNotChecked) with the file's name and
// the system's reason for the errno value error.
void ReportFootageProblem(AEGP_SuiteHandler* handler, const char* format, const char* name,
                          int error);
