#pragma once
// The stock valuation report: a line a stock, the totals and the lines of
// brokers 1 and 2, to the screen or the printer, without page breaks.
#include <string>
#include <vector>

#include "kit/app.h"
#include "portfolio/stock_record.h"
#include "portfolio/stock_valuation.h"
#include "runtime/output_channel.h"

namespace tallyup {

// Clears the screen, then writes the report of the valued lines to `out`.
// fileName is the portfolio file as shown (dataPath + name + ".DTA").
void printStockValuation(App& app, OutputChannel& out, const std::string& fileName,
                         const std::string& asOfText, const std::vector<StockRecord>& records,
                         const StockValuation& valuation);

}  // namespace tallyup
