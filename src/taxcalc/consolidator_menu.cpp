/*
 * Builds the consolidator menu in two variants and runs the chosen items until the user leaves.
 * The session's estimating flag picks the heading and the item list, while one dispatch serves
 * both lists. So items 1 to 5 must keep the same numbers in both, and the last item must stay the
 * way out.
 */
#include "taxcalc/consolidator_menu.h"

#include "kit/jump.h"
#include "kit/menus.h"
#include "taxcalc/section_forms.h"
#include "taxcalc/tax_summary.h"
#include "taxcalc/tax_table_form.h"

namespace tallyup {

namespace {
constexpr int kMenuHelpBase = 10;
// In the shorter menu this number is DISPLAY/PRINT CONSOLIDATION, so runTaxEstimate is called for
// both.
constexpr int kEstimateItem = 5;
constexpr int kTaxTableItem = 6;
}  // namespace

std::string consolidatorMenuHeading(bool estimating) {
  return estimating ? "FEDERAL INCOME TAX CONSOLIDATOR / ESTIMATOR"
                    : "FEDERAL INCOME TAX CONSOLIDATOR";
}

// Both lists are static, so the returned reference stays valid after the call.
const std::vector<std::string>& consolidatorMenuItems(bool estimating) {
  static const std::vector<std::string> estimate = {
      "1 - FORM 1040 - INCOME",
      "2 - FORM 1040 - ADJUSTMENTS, PAYMENTS, ETC.",
      "3 - SCHEDULE A -ITEMIZED DEDUCTIONS",
      "4 - SCHEDULE B - INTEREST/DIVIDEND INCOME",
      "5 - ESTIMATE TAX",
      "6 - MODIFY TAX TABLE(S)",
      "7 - RETURN TO MAIN MENU",
  };
  static const std::vector<std::string> consolidate = {
      "1 - FORM 1040 - INCOME",
      "2 - FORM 1040 - ADJUSTMENTS, PAYMENTS, ETC.",
      "3 - SCHEDULE A -ITEMIZED DEDUCTIONS",
      "4 - SCHEDULE B - INTEREST/DIVIDEND INCOME",
      "5 - DISPLAY/PRINT CONSOLIDATION",
      "6 - RETURN TO MAIN MENU",
  };
  return estimating ? estimate : consolidate;
}

MenuTable consolidatorMenu(bool estimating) {
  const std::vector<std::string>& items = consolidatorMenuItems(estimating);
  return {consolidatorMenuHeading(estimating), items,
          helpNumbersFrom(kMenuHelpBase, static_cast<int>(items.size()))};
}

void runConsolidatorMenu(App& app, TaxSession& session) {
  for (;;) {
    const int count = static_cast<int>(consolidatorMenuItems(session.estimating).size());
    const int item = runNumberedMenu(app, consolidatorMenu(session.estimating));
    // This test has to come before the dispatch: without an estimate the list has six items and 6
    // is the way out, but further down 6 would open the tax tables.
    if (item == kMenuEsc || item == count) goToMainMenu();
    if (item <= 3)
      editSection(app, session, item);
    else if (item == 4)
      editPayers(app, session);
    else if (item == kEstimateItem)
      runTaxEstimate(app, session);
    else if (item == kTaxTableItem)
      modifyTaxTable(app, session);
  }
}

}  // namespace tallyup
