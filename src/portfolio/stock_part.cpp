#include "portfolio/stock_part.h"

#include <optional>

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/menu_items.h"
#include "kit/menus.h"
#include "portfolio/stock_maintenance.h"
#include "portfolio/stock_valuation_screen.h"

namespace tallyup {

namespace {
constexpr int kMenuHelpBase = 40;
const char* const kHeading = "MANAGE STOCK PORTFOLIO";

// The stock menu's rows and the expert menu's entry of the same operation.
struct StockMenuRow {
  const char* text;
  std::optional<StockItem> expertEntry;
  void (*run)(App&, Portfolio&);  // nullptr: back to the main menu
};

const StockMenuRow kRows[] = {
    {"1 - Current Valuation", StockItem::CurrentValuation, runStockValuation},
    {"2 - Portfolio Update", StockItem::PortfolioUpdate, updateStocks},
    {"3- Return to Main Menu", std::nullopt, nullptr},  // spelled so, without the blank
};
}  // namespace

const MenuTable& stockMenu() {
  static const MenuTable menu = [] {
    MenuTable table{kHeading, {}, {}};
    for (const StockMenuRow& row : kRows) table.items.emplace_back(row.text);
    table.helpNumbers = helpNumbersFrom(kMenuHelpBase, static_cast<int>(table.items.size()));
    return table;
  }();
  return menu;
}

void runStockPart(App& app, Portfolio& portfolio) {
  // The expert menu's choice is done once, on the stock frame.
  const int expertItem = app.shared.expertItem;
  app.shared.expertItem = 0;
  for (const StockMenuRow& row : kRows) {
    if (!row.expertEntry || itemNumber(*row.expertEntry) != expertItem) continue;
    setColour(app, app.shared.textColour, app.shared.backColour);
    app.screen.clear();
    drawScreenFrame(app, kHeading, kEscLabelMain);
    row.run(app, portfolio);
  }

  for (;;) {
    portfolio.outputChannel = kScreenChannel;
    setColour(app, app.shared.textColour, app.shared.backColour);
    const int item = runNumberedMenu(app, stockMenu());
    if (item < 1 || item > static_cast<int>(std::size(kRows)) || !kRows[item - 1].run) return;
    kRows[item - 1].run(app, portfolio);
  }
}

}  // namespace tallyup
