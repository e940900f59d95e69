#pragma once
// The consolidator menu: the return's sections, the payers, the estimate or
// the consolidation, the tax tables and the way out.
#include <string>
#include <vector>

#include "kit/app.h"
#include "kit/menus.h"
#include "taxcalc/tax_session.h"

namespace tallyup {

// The heading and item texts, by whether the tax is estimated.
std::string consolidatorMenuHeading(bool estimating);
const std::vector<std::string>& consolidatorMenuItems(bool estimating);
// The menu with its help numbers.
MenuTable consolidatorMenu(bool estimating);

// Runs the items until the last one or ESC, which go to the hand-back menu.
[[noreturn]] void runConsolidatorMenu(App& app, TaxSession& session);

}  // namespace tallyup
