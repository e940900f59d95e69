#pragma once
// The bond valuation: the report's figures by group (bonds, trust funds,
// reinvestment funds) with their totals, the starting values taken from the
// price history, and the two changes the valuation may make to the bond file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "portfolio/bond_price_history.h"
#include "portfolio/bond_record.h"

namespace tallyup {

inline constexpr std::size_t kBondHistoryNameWidth = 27;

// The bond's name as the price history keeps it: its first 27 characters.
std::string bondHistoryName(const BondRecord& record);

// What the valuation screens take for one bond line.
struct BondQuote {
  std::int32_t priceCents = 0;  // the current price per bond or share
  float dividend = 0;           // dollars received at the as-of date
};

// One line of the report in dollars, as printed.
struct BondValuationLine {
  int line = 0;        // the bond line it shows (1 = the first record)
  float quantity = 0;  // a reinvestment fund's includes the shares its dividend buys
  float cost = 0;      // a reinvestment fund's includes the dividend
  float price = 0;
  float value = 0;                      // the stored quantity times the price
  float gain = 0;                       // value - cost
  float current = 0;                    // received at the as-of date
  float currentAndYear = 0;             // current + interest this year
  std::optional<float> percentOfCost;   // %C, for a total cost other than 0 (not for funds "R")
  std::optional<float> percentOfValue;  // %V, for a value above 0 (not for funds "R")
};

// Totals in cents. The YEAR column of a total line is current + year.
struct BondTotals {
  std::int64_t cost = 0;
  std::int64_t value = 0;
  std::int64_t current = 0;
  std::int64_t year = 0;  // the stored interest this year
};

struct BondValuationGroup {
  std::vector<BondValuationLine> lines;
  BondTotals totals;
  // The group's TOTAL line is written only when its value total is above 0.
  bool showsTotal() const { return totals.value > 0; }
};

struct BondValuation {
  BondValuationGroup bonds;              // type "B", in line order
  BondValuationGroup trustFunds;         // type "F"
  BondValuationGroup reinvestmentFunds;  // type "R" with a price other than 0
  BondTotals grand;                      // the three groups together
};

// records and quotes hold the lines 1..bondCount, one quote a line. Lines of
// any other type are in no group.
BondValuation valueBonds(const std::vector<BondRecord>& records,
                         const std::vector<BondQuote>& quotes);

// For the fields of one price screen (lines offset + 1 .. offset + count of
// names, each a bondHistoryName), the index into the history block that
// gives each its starting values, or nothing: the entry expected next is
// tried first, then the block from its start.
std::vector<std::optional<std::size_t>> matchBondHistory(const std::vector<std::string>& names,
                                                         std::size_t offset, std::size_t count,
                                                         const std::vector<BondPriceLine>& history);

// A reinvestment fund with a price buys quantity + dividend x 100 / price
// shares and adds the dividend's cents to its total cost; any other line
// comes back as it was. Nothing when the cost would not fit its field.
std::optional<BondRecord> reinvestDividend(const BondRecord& record, const BondQuote& quote);

// The dividend's cents added to the interest of the year; nothing when the
// sum would not fit its field.
std::optional<BondRecord> addYearInterest(const BondRecord& record, float dividend);

}  // namespace tallyup
