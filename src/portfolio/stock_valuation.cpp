/*
 * Works out what the stocks are worth from their file records and the typed input, and makes the
 * updated records from the same input. valueStocks runs stockLine for a stock's dollar figures,
 * then adds cents to the totals and, for brokers "1" and "2", to their own. Valuing changes no
 * record; updateStock returns a changed copy.
 */
#include "portfolio/stock_valuation.h"

#include <algorithm>
#include <cmath>

#include "portfolio/cents.h"
#include "portfolio/stock_commission.h"

namespace tallyup {

namespace {

// Shares rounded halves to even; a damaged record's value beyond any
// portfolio counts as none.
std::int64_t wholeShares(double shares) {
  // The bound keeps the cast within 64 bits, and a NaN fails the comparison and gives 0 too. 2.5
  // shares become 2 and 3.5 become 4.
  return std::fabs(shares) < 1e15 ? static_cast<std::int64_t>(roundHalfEven(shares)) : 0;
}

// The cost's cents: the amount paid as stored, exact where the single cost
// would lose a cent from 65,536.05 on, with what type "R" or "M" pays in.
std::int64_t costCents(const StockRecord& record, const StockInput& input) {
  if (record.type == "R") return record.amountPaid + centsOf(input.dividend);
  if (record.type == "M") return record.amountPaid + centsOf(input.bought);
  return record.amountPaid;
}

StockValuationLine stockLine(const StockRecord& record, const StockInput& input, float marginRate) {
  const bool reinvested = record.type == "R";
  const bool dollarShares = record.type == "M";
  StockValuationLine v;
  v.shares = wholeShares(record.shares);
  // The sum is rounded a second time: 10 whole shares with 1.75 bought make 12.
  if (reinvested || dollarShares)
    v.shares = wholeShares(static_cast<double>(v.shares) + input.bought);
  const auto shares = static_cast<float>(v.shares);
  v.cost = static_cast<float>(record.amountPaid) / 100;
  if (reinvested) v.cost += input.dividend;
  if (dollarShares) v.cost += input.bought;
  v.margin = static_cast<float>(record.margin) / 100;
  v.price = input.price;
  // The quantity goes in as hundreds of shares, 250 shares as 2.5.
  v.commission = dollarShares ? 0 : stockCommission(input.price, shares / 100);
  v.net = shares * v.price - v.margin - shares * v.commission;
  v.gain = centsOf(v.net - v.cost);
  // Both amounts are cents, so a gain of 2500 on 10000 paid is 25 percent. The base is the stored
  // amount, without what "R" or "M" adds to the cost.
  if (record.amountPaid != 0)
    v.percentGain = static_cast<float>(v.gain) * 100 / static_cast<float>(record.amountPaid);
  if (v.net != 0) {
    // In dollars: 120 cents on 50 shares is 60, and a rate of 0.08 on 100000 cents of margin is
    // 80. Interest above the dividends makes the yield negative.
    const float dividends = static_cast<float>(record.annualDividend) * shares / 100;
    const float interest = marginRate * static_cast<float>(record.margin) / 100;
    v.dividendYield = (dividends - interest) / v.net * 100;
  }
  v.dividend = input.dividend;
  v.yearDividends = input.dividend + static_cast<float>(record.grossDividend) / 100;
  return v;
}

}  // namespace

StockValuation valueStocks(const std::vector<StockRecord>& records,
                           const std::vector<StockInput>& inputs, float marginRate) {
  StockValuation valuation;
  StockTotals& totals = valuation.totals;
  const std::size_t lines = std::min(records.size(), inputs.size());
  for (std::size_t i = 0; i < lines; ++i) {
    const StockRecord& record = records[i];
    const StockValuationLine v = stockLine(record, inputs[i], marginRate);
    const std::int64_t cost = costCents(record, inputs[i]);
    const std::int64_t net = centsOf(v.net);
    totals.cost += cost;
    totals.margin += record.margin;
    totals.net += net;
    totals.dividends += centsOf(v.dividend);
    // The running sum is rounded to a whole cent at each stock, so no fraction is carried to the
    // next.
    totals.yearDividends =
        static_cast<std::int64_t>(roundHalfEven(static_cast<double>(totals.yearDividends) +
                                                centsAsSingle(v.dividend) + record.grossDividend));
    if (record.broker == "1" || record.broker == "2") {
      BrokerTotals& broker = valuation.brokers[record.broker == "1" ? 0 : 1];
      broker.cost += cost;
      broker.margin += record.margin;
      broker.net += net;
    }
    valuation.lines.push_back(v);
  }
  return valuation;
}

std::optional<StockRecord> updateStock(const StockRecord& record, const StockInput& input) {
  StockRecord updated = record;
  if (record.type == "R" || record.type == "M") {
    // The file keeps fractions of a share; wholeShares rounds for the report alone.
    updated.shares = record.shares + input.bought;
    const auto paid =
        addCents(record.amountPaid, record.type == "R" ? input.dividend : input.bought);
    if (!paid) return std::nullopt;
    updated.amountPaid = *paid;
  }
  if (input.dividend != 0) {
    // Applies to every type, so an "R" dividend raises both the amount paid and the gross
    // dividend.
    const auto gross = addCents(record.grossDividend, input.dividend);
    if (!gross) return std::nullopt;
    updated.grossDividend = *gross;
  }
  return updated;
}

}  // namespace tallyup
