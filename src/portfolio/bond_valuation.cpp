/*
 * Values the bond file at given prices and prepares the record changes that may follow. valueBonds
 * sorts each record with its quote into one of three groups, computes a display line in dollars
 * and adds to the group's totals in whole cents; the grand total is the sum of the groups. Records
 * and quotes are matched by position alone, so both vectors must be in the same order. The update
 * functions return changed copies and leave their arguments as they were.
 */
#include "portfolio/bond_valuation.h"

#include <algorithm>

#include "portfolio/cents.h"

namespace tallyup {

namespace {

// The cost's cents are the stored ones (with a reinvestment fund's dividend),
// exact where the single cost would lose a cent from 65,536.05 on.
void addTo(BondTotals& totals, const BondValuationLine& line, const BondRecord& record) {
  totals.cost += record.totalCost;
  if (record.type == "R") totals.cost += centsOf(line.current);
  totals.value += centsOf(line.value);
  totals.current += centsOf(line.current);
  totals.year += record.interestThisYear;
}

void addTo(BondTotals& grand, const BondTotals& group) {
  grand.cost += group.cost;
  grand.value += group.value;
  grand.current += group.current;
  grand.year += group.year;
}

// For 10 bonds with a stored cost of 900,000 cents, a price of 95,000 cents and an annual return
// of 8,000 cents each, the cost is 9,000, the value 9,500 and the gain 500. The return of 800
// dollars is then 8.89% of cost and 8.42% of value.
BondValuationLine bondLine(int line, const BondRecord& record, const BondQuote& quote) {
  BondValuationLine v;
  v.line = line;
  v.quantity = record.quantity;
  v.cost = static_cast<float>(record.totalCost) / 100;
  v.price = static_cast<float>(quote.priceCents) / 100;
  v.value = v.quantity * v.price;
  v.gain = v.value - v.cost;
  v.current = quote.dividend;
  v.currentAndYear = v.current + static_cast<float>(record.interestThisYear) / 100;
  const auto annualReturn = static_cast<float>(record.annualReturn);
  if (record.totalCost != 0)
    v.percentOfCost = v.quantity * 100 * annualReturn / static_cast<float>(record.totalCost);
  // No factor of 100 appears here, because turning cents into dollars and a ratio into a
  // percentage cancel out.
  if (v.value > 0) v.percentOfValue = v.quantity * annualReturn / v.value;
  return v;
}

// The shares bought with the dividend are shown and paid for, but not yet in
// the value.
BondValuationLine fundLine(int line, const BondRecord& record, const BondQuote& quote) {
  BondValuationLine v;
  v.line = line;
  v.price = static_cast<float>(quote.priceCents) / 100;
  v.current = quote.dividend;
  // Needs a price other than 0, which valueBonds checks before calling. With 100 shares at 10.00
  // and a dividend of 50.00 the quantity becomes 105 and the cost rises by 50, while the value
  // stays 1,000, so the gain falls by 50.
  v.quantity = record.quantity + v.current / v.price;
  v.cost = static_cast<float>(record.totalCost) / 100 + v.current;
  v.value = record.quantity * v.price;
  v.gain = v.value - v.cost;
  v.currentAndYear = v.current + static_cast<float>(record.interestThisYear) / 100;
  return v;
}

}  // namespace

std::string bondHistoryName(const BondRecord& record) {
  std::string name = record.name.substr(0, kBondHistoryNameWidth);
  // Short names are filled with blanks to the full width, as matchBondHistory compares whole
  // strings and trailing blanks count.
  name.resize(kBondHistoryNameWidth, ' ');
  return name;
}

BondValuation valueBonds(const std::vector<BondRecord>& records,
                         const std::vector<BondQuote>& quotes) {
  BondValuation valuation;
  // A record without a quote, or a quote without a record, is left out.
  const std::size_t lines = std::min(records.size(), quotes.size());
  for (std::size_t i = 0; i < lines; ++i) {
    const BondRecord& record = records[i];
    const int line = static_cast<int>(i) + 1;
    BondValuationGroup* group = nullptr;
    BondValuationLine v;
    if (record.type == "B" || record.type == "F") {
      group = record.type == "B" ? &valuation.bonds : &valuation.trustFunds;
      v = bondLine(line, record, quotes[i]);
    } else if (record.type == "R" && quotes[i].priceCents != 0) {
      group = &valuation.reinvestmentFunds;
      v = fundLine(line, record, quotes[i]);
    } else {
      continue;
    }
    addTo(group->totals, v, record);
    group->lines.push_back(v);
  }
  for (const BondValuationGroup* group :
       {&valuation.bonds, &valuation.trustFunds, &valuation.reinvestmentFunds})
    addTo(valuation.grand, group->totals);
  return valuation;
}

std::vector<std::optional<std::size_t>> matchBondHistory(
    const std::vector<std::string>& names, std::size_t offset, std::size_t count,
    const std::vector<BondPriceLine>& history) {
  std::vector<std::optional<std::size_t>> matches;
  std::size_t expected = offset;
  for (std::size_t i = offset; i < offset + count && i < names.size(); ++i) {
    std::optional<std::size_t> match;
    if (expected < history.size() && history[expected].name == names[i]) {
      match = expected;
    } else {
      const auto found = std::find_if(history.begin(), history.end(),
                                      [&](const BondPriceLine& h) { return h.name == names[i]; });
      if (found != history.end()) match = static_cast<std::size_t>(found - history.begin());
    }
    // Moving on from the last match lets two holdings with the same name take successive entries:
    // for names A, A against history A, A the second gets index 1, not 0. After a miss the
    // position is set past the end, so the next name is searched from the start.
    expected = match ? *match + 1 : history.size();
    matches.push_back(match);
  }
  return matches;
}

std::optional<BondRecord> reinvestDividend(const BondRecord& record, const BondQuote& quote) {
  if (record.type != "R" || quote.priceCents == 0) return record;
  const auto cost = addCents(record.totalCost, quote.dividend);
  if (!cost) return std::nullopt;
  BondRecord adjusted = record;
  // The price is in cents, hence the 100: a dividend of 50.00 at 1,000 cents buys 5 shares.
  adjusted.quantity = record.quantity + quote.dividend * 100 / static_cast<float>(quote.priceCents);
  adjusted.totalCost = *cost;
  return adjusted;
}

std::optional<BondRecord> addYearInterest(const BondRecord& record, float dividend) {
  const auto interest = addCents(record.interestThisYear, dividend);
  if (!interest) return std::nullopt;
  BondRecord updated = record;
  updated.interestThisYear = *interest;
  return updated;
}

}  // namespace tallyup
