#pragma once
// The tax program's opening: what the program does, the disclaimer, and the
// question whether to estimate the tax.
#include "kit/app.h"

namespace tallyup {

// Clears the screen and shows the frame and the seven lines that say what
// the program does.
void showConsolidatorIntro(App& app);

// The two disclaimer lines in textColour + 8, on the screen at rows 20 and
// 21 from column 2, or on the printer as two lines.
void showDisclaimer(App& app, int channel);

// The start of the dialogue: the intro with the disclaimer and the estimate
// question. Returns when the user leaves for the hand-back menu (ESC).
void runConsolidatorDialogue(App& app);

}  // namespace tallyup
