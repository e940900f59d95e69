#pragma once
// The main program's entry: its start and its main menu, whose items run the
// bank, tax and business parts.
#include "kit/app.h"

namespace tallyup {

// Runs the main program until it ends; returns the exit status.
int runTallyup(App& app);

}  // namespace tallyup
