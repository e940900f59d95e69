#pragma once
// Where the data files are, asked at the main program's fresh start, and the
// creation of the settings file on a first run.
#include <string>

#include "kit/app.h"

namespace tallyup {

// Sets dataPath; on a first run offers to create the settings file through
// the initialization form. Ends the program (endProgram) when the user gives
// no data location or declines the new file.
void startUpDialogue(App& app);

// The data directory as a dataPath: empty for the current directory, else
// ending in "/"; "NONE" when the user left the question with ESC or typed it.
std::string askDataPath(App& app);

}  // namespace tallyup
