#pragma once
// The stock valuation: each stock's cost, net value after the margin loan and
// the selling commission, gain and yields, the totals and the totals of
// brokers 1 and 2; and the portfolio file's update from the same input.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "portfolio/stock_record.h"

namespace tallyup {

// What the entry screens take for one stock.
struct StockInput {
  float price = 0;     // dollars a share
  float dividend = 0;  // dollars received at the as-of date
  float bought = 0;    // shares bought
};

// One line of the report, as printed.
struct StockValuationLine {
  std::int64_t shares = 0;  // whole shares; types "R" and "M" with the shares bought
  float cost = 0;    // dollars: the amount paid, "R" with the dividend, "M" with the shares bought
  float margin = 0;  // dollars
  float price = 0;
  float commission = 0;                // per share; 0 for type "M"
  float net = 0;                       // shares x price - margin - shares x commission
  std::int64_t gain = 0;               // cents: net - cost
  std::optional<float> percentGain;    // %GAIN; nothing when the amount paid is 0
  std::optional<float> dividendYield;  // %D-I; nothing when the net value is 0
  float dividend = 0;                  // DIVS: received at the as-of date
  float yearDividends = 0;             // YRDIVS: the dividend + the gross dividend this year
};

// Totals in cents. The TOTALS line's gain is net - cost.
struct StockTotals {
  std::int64_t cost = 0;
  std::int64_t margin = 0;
  std::int64_t net = 0;
  std::int64_t dividends = 0;
  std::int64_t yearDividends = 0;
};

struct BrokerTotals {
  std::int64_t cost = 0;
  std::int64_t margin = 0;
  std::int64_t net = 0;
  // A broker's line ("Broker #1:") is written only when its cost total is not 0.
  bool showsTotal() const { return cost != 0; }
};

struct StockValuation {
  std::vector<StockValuationLine> lines;  // one a stock, in line order
  StockTotals totals;
  std::array<BrokerTotals, 2> brokers;  // brokers "1" and "2"
};

// records and inputs hold the lines 1..stockCount, one input a line;
// marginRate is the typed percentage / 100. A type other than "R" and "M"
// is an ordinary stock.
StockValuation valueStocks(const std::vector<StockRecord>& records,
                           const std::vector<StockInput>& inputs, float marginRate);

// The stock after the valuation: types "R" and "M" hold the shares bought,
// "R" has paid in its dividend and "M" a dollar a share bought, and the
// dividend counts in the gross dividend of the year. Nothing when an amount
// would not fit its field.
std::optional<StockRecord> updateStock(const StockRecord& record, const StockInput& input);

}  // namespace tallyup
