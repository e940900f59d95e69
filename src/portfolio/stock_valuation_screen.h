#pragma once
// Stock menu item 1: the valuation of a portfolio as of a date, from prices,
// dividends and shares bought typed on the entry screens or taken from the
// price history; then corrections, the save to the price history, the
// printed report and the update of the portfolio file.
#include "kit/app.h"
#include "portfolio/portfolio.h"

namespace tallyup {

// A screen holds 17 stocks of three fields each.
inline constexpr int kStocksPerEntryScreen = 17;

inline constexpr int kMarginRateHelp = 40;
// The price field of each stock; its other two fields have no topic.
inline constexpr int kStockPriceHelp = 45;

void runStockValuation(App& app, Portfolio& portfolio);

}  // namespace tallyup
