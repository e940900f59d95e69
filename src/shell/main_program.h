#pragma once
// The programs' entries: the main program's start and main menu loop, and the
// siblings' start check.
#include "kit/app.h"
#include "shell/sibling_start.h"

namespace tallyup {

// Runs the main program until it ends; returns the exit status.
int runTallyup(App& app);

}  // namespace tallyup
