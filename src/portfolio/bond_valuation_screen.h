#pragma once
// "1 - Current Valuation": the as-of date, the price and dividend screens
// (from the price history when asked), the report, its corrections, saving
// to the history, printing, and the two updates of the bond file.
#include <string>
#include <vector>

#include "kit/app.h"
#include "portfolio/bond_valuation.h"
#include "portfolio/portfolio.h"

namespace tallyup {

void runBondValuation(App& app, Portfolio& portfolio);

// The block of asOfDate in "BONDPRIC.DAT" replaced by this input, the other
// dates' blocks kept; false (after a message) when it could not be written.
bool saveBondHistory(App& app, const Portfolio& portfolio, const std::vector<std::string>& names,
                     const std::vector<BondQuote>& quotes);

}  // namespace tallyup
