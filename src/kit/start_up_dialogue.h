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
// command line answers the question; otherwise the question offers the folder
// last used, and the folder answered is remembered for the next start.
void startUpDialogue(App& app, const std::optional<std::string>& dataLocation = std::nullopt);

struct DataLocation {
  // A file-system path, so a typed text is turned from the code page: empty
  // for the current directory, else ending in "/"; "NONE" when the user left
  // the question with ESC or typed it.
  std::string dataPath;
  bool typed = false;  // answered at the question rather than given
};

// The data directory. A given path is taken as the first answer; when it is
// refused, the question is asked. The question offers the remembered folder
// (as the file system spells it; empty for none) and, after a refusal, the
// answer refused, to be mended.
DataLocation askDataPath(App& app, std::optional<std::string> given = std::nullopt,
                         const std::string& remembered = "");

}  // namespace tallyup
