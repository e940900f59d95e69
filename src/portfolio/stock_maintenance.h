#pragma once
// Stock menu item 2: a portfolio named or created, its lines listed, and
// lines changed, added and deleted through the stock information form.
#include <optional>

#include "kit/app.h"
#include "kit/forms.h"
#include "portfolio/portfolio.h"
#include "portfolio/stock_file.h"
#include "portfolio/stock_valuation_screen.h"

namespace tallyup {

// The valuation's two entry screens hold the stocks of a portfolio.
inline constexpr int kMostStockLines = 2 * kStocksPerEntryScreen;

inline constexpr int kNewPortfolioHelp = 88;

void updateStocks(App& app, Portfolio& portfolio);

// The stock information form on a clear screen, its values empty.
Form showStockForm(App& app);

// The record the form's texts give, the reserved bytes those of `buffer`;
// nothing after a message when a number does not fit its field.
std::optional<StockRecord> formToStock(App& app, const Form& form, const StockRecord& buffer = {});

// The open portfolio's lines on a clear screen; a long portfolio scrolls.
void listStocks(App& app, const StockFile& file);

}  // namespace tallyup
