#pragma once
// The valuation report of the bond file: bonds, trust funds and reinvestment
// funds with their totals and the grand total, on the screen or the printer.
#include <vector>

#include "kit/app.h"
#include "portfolio/bond_valuation.h"
#include "portfolio/portfolio.h"

namespace tallyup {

// Writes to portfolio.outputChannel and sets it back to the screen. On the
// screen it waits for a key after every nine lines and every group total.
void printBondValuation(App& app, Portfolio& portfolio, const std::vector<BondRecord>& lines,
                        const std::vector<BondQuote>& quotes);

}  // namespace tallyup
