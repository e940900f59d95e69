#pragma once
// The home business ledger: the business file question and the "HOME
// BUSINESS ACCOUNTING" menu.
#include "kit/app.h"
#include "kit/menus.h"

namespace tallyup {

const MenuTable& businessMenu();

// Entered from main menu item 3; runs the expert menu's home business entry
// (shared.expertItem 1 to 15) first. Returns to the main menu loop on item 8
// or ESC.
void runBusinessMenu(App& app);

}  // namespace tallyup
