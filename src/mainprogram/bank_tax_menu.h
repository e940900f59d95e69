#pragma once
// The bank and tax menu: the year once per visit, the account when an
// operation first needs it, and the bank and tax record operations.
#include "kit/app.h"

namespace tallyup {

// Entered from main menu item 1 and on a resume with mode "K"; runs the
// expert menu's bank and tax entry (shared.expertItem 1 to 15) first.
// Returns to the main menu loop on item 6 or ESC.
void runBankTaxMenu(App& app);

}  // namespace tallyup
