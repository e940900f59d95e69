#pragma once
// The programs' entries: the main program's start and main menu loop, and the
// siblings' start check.
#include "kit/app.h"

namespace tallyup {

// Runs the main program until it ends; returns the exit status.
int runTallyup(App& app);

// Runs a sibling program ("TALLYUP2" or "TALLYUP3") until it ends.
int runSibling(App& app, const char* programName);

}  // namespace tallyup
