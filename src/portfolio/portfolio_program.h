#pragma once
// The portfolio program TALLYUP3: its start and its main menu.
#include "kit/app.h"

namespace tallyup {

// From the start check to the end of the program; returns the exit status.
int runPortfolioProgram(App& app);

}  // namespace tallyup
