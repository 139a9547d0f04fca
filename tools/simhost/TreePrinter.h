// The host's project as an indented tree the user can read, followed by the messages.
#pragma once

#include <map>
#include <ostream>
#include <string>

#include "MissingFootage.h"
#include "simhost/SimHost.h"

namespace simhost_cli {

void PrintRegistrations(std::ostream& out, const simhost::Host& host);
// What lies on disk of each image sequence ("96 frames of shot_fg_####.png on disk, 0001 to
// 0096"), by the footage item's id.
using SequenceNotes = std::map<std::size_t, std::string>;

// Placeholders found in missing say where their files were looked for; sequences found in
// sequences what frames they have on disk.
void PrintProject(std::ostream& out, const simhost::Host& host,
                  const MissingFiles& missing = MissingFiles(),
                  const SequenceNotes& sequences = SequenceNotes());
// The in-spec of a texture import.
void PrintFootage(std::ostream& out, const simhost::InSpec& in_spec);
// The handlers a texture import called in order, each draw with its result, the aux files.
void PrintFootageLife(std::ostream& out, const simhost::ImportReport& report);
void PrintMessages(std::ostream& out, const simhost::Host& host);
// The errors the host showed of its own, apart from the module's messages; nothing when none.
void PrintHostReports(std::ostream& out, const simhost::Host& host);
// How many calls the host failed with an error of its own (not injected).
std::size_t OwnHostErrors(const simhost::Host& host);
// One call of the log: "AEGP_CreateComp(args) -> 0  [note]".
std::string CallLine(const simhost::CallRecord& call);
void PrintCalls(std::ostream& out, const simhost::Host& host);
// Refusals and what the accounting found; nothing when all is well.
void PrintHostProblems(std::ostream& out, const simhost::Host& host);

}  // namespace simhost_cli
