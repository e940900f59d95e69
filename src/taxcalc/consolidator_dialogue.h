#pragma once
// The tax program's dialogue: what the program does, the disclaimer, the
// question whether to estimate the tax, the initial income tax form, the data
// source and its files, then the consolidator menu.
#include "kit/app.h"
#include "taxcalc/tax_session.h"

namespace tallyup {

// Clears the screen and shows the frame and the seven lines that say what
// the program does.
void showConsolidatorIntro(App& app);

// The two disclaimer lines in textColour + 8, on the screen at rows 20 and
// 21 from column 2, or on the printer as two lines.
void showDisclaimer(App& app, int channel);

// From the start of the dialogue to the consolidator menu; it ends in a jump
// to the hand-back menu or back to its start. The session's totals and payers
// stay unless a source replaces them.
void runConsolidatorDialogue(App& app, TaxSession& session);

}  // namespace tallyup
