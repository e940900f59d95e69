#pragma once
// The tax program TALLYUP2: its start, the dialogue and the hand-back menu.
#include "kit/app.h"

namespace tallyup {

// From the start check to the end of the program; returns the exit status.
int runTaxProgram(App& app);

// The main menu as the tax program shows it when the user leaves the
// dialogue: item 2 starts the dialogue again (a jump to its start), the other
// parts hand over without the expert menu's entry. Returns on QUIT.
void runHandBackMenu(App& app);

}  // namespace tallyup
