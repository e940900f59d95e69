/*
 * Runs the bond menu over one table that pairs each menu text with its operation and, for some
 * rows, an expert menu entry. The year is selected first, so the operations start with a year
 * chosen. An expert choice made beforehand runs once, and then the menu repeats until the user
 * leaves it.
 */
#include "portfolio/bond_part.h"

#include <optional>

#include "kit/colour.h"
#include "kit/menu_items.h"
#include "kit/menus.h"
#include "portfolio/bond_maintenance.h"
#include "portfolio/bond_report_screens.h"
#include "portfolio/bond_valuation_screen.h"
#include "portfolio/portfolio_questions.h"

namespace tallyup {

namespace {
constexpr int kMenuHelpBase = 30;

// The bond menu's rows and the expert menu's entry of the same operation.
struct BondMenuRow {
  const char* text;
  std::optional<BondItem> expertEntry;
  void (*run)(App&, Portfolio&);  // nullptr: back to the main menu
};

// A row's position is its menu number: item 3 runs kRows[2]. A new row therefore has to stand
// where its printed number says, and the row without an operation is the one that leaves the menu.
const BondMenuRow kRows[] = {
    {"1 - Current Valuation", BondItem::CurrentValuation, runBondValuation},
    {"2 - Portfolio Update", BondItem::PortfolioUpdate, updateBonds},
    {"3 - Schedule of Interest", BondItem::ScheduleOfInterest, printInterestSchedule},
    {"4 - Print List of Bonds/Funds", BondItem::PrintList, printNameList},
    {"5 - Annual Return Bonds/Funds by Tax Status", std::nullopt, printReturnByStatus},
    {"6 - Zero Annual Dividends/Interest", std::nullopt, zeroYearInterest},
    {"7 - Return to Main Menu", std::nullopt, nullptr},
};

const MenuTable& bondMenu() {
  static const MenuTable menu = [] {
    MenuTable table{"MANAGE BOND PORTFOLIO", {}, {}};
    for (const BondMenuRow& row : kRows) table.items.emplace_back(row.text);
    // The help numbers are made from the table's size, so they keep pace with added rows.
    table.helpNumbers = helpNumbersFrom(kMenuHelpBase, static_cast<int>(table.items.size()));
    return table;
  }();
  return menu;
}
}  // namespace

void runBondPart(App& app, Portfolio& portfolio) {
  app.printerChannel.setWidth(app.shared.pageWidth);
  selectBondYear(app, portfolio);

  // The expert menu's choice is done once.
  const int expertItem = app.shared.expertItem;
  // Cleared before the operation runs, so leaving it by an exception cannot make the same entry
  // run again later.
  app.shared.expertItem = 0;
  for (const BondMenuRow& row : kRows)
    if (row.expertEntry && itemNumber(*row.expertEntry) == expertItem) row.run(app, portfolio);

  for (;;) {
    setColour(app, app.shared.textColour, app.shared.backColour);
    const int item = runNumberedMenu(app, bondMenu());
    // The range is tested before the table is indexed, so a result outside 1 to 7 returns just as
    // the last row does.
    if (item < 1 || item > static_cast<int>(std::size(kRows)) || !kRows[item - 1].run) return;
    kRows[item - 1].run(app, portfolio);
  }
}

}  // namespace tallyup
