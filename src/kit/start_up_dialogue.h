#pragma once
// Where the data files are, asked at the main program's fresh start, and the
// creation of the settings file on a first run.
#include <optional>
#include <string>

#include "kit/app.h"

namespace tallyup {

// Sets dataPath; on a first run offers to create the settings file through
// the initialization form. Ends the program (endProgram) when the user gives
// no data location or declines the new file. A data location given on the
// command line answers the question.
void startUpDialogue(App& app, const std::optional<std::string>& dataLocation = std::nullopt);

// The data directory as a dataPath (a file-system path, so a typed text is
// turned from the code page): empty for the current directory, else ending in
// "/"; "NONE" when the user left the question with ESC or typed it. A given
// path is taken as the first answer; when it is refused, the question is asked.
std::string askDataPath(App& app, std::optional<std::string> given = std::nullopt);

}  // namespace tallyup
