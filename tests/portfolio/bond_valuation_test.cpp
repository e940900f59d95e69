#include "portfolio/bond_valuation.h"

#include <gtest/gtest.h>

#include <string>

#include "portfolio/single_cents_cases.h"
#include "runtime/number_text.h"

namespace tallyup {
namespace {

BondRecord holding(const std::string& type, float quantity, std::int32_t totalCost,
                   std::int32_t annualReturn = 0, std::int32_t interestThisYear = 0) {
  BondRecord r;
  r.type = type;
  r.taxStatus = "S";
  r.quantity = quantity;
  r.name = type + " HOLDING";
  r.totalCost = totalCost;
  r.annualReturn = annualReturn;
  r.interestThisYear = interestThisYear;
  return r;
}

TEST(BondValuation, ABondLineWithBothPercentages) {
  // 10 bonds that cost 10,250.00, paying 65.00 a bond a year, now at 985.00.
  const auto v = valueBonds({holding("B", 10, 1025000, 6500, 3250)}, {{98500, 325}});
  ASSERT_EQ(v.bonds.lines.size(), 1u);
  const BondValuationLine& line = v.bonds.lines[0];
  EXPECT_EQ(line.line, 1);
  EXPECT_FLOAT_EQ(line.quantity, 10);
  EXPECT_FLOAT_EQ(line.cost, 10250);
  EXPECT_FLOAT_EQ(line.price, 985);
  EXPECT_FLOAT_EQ(line.value, 9850);
  EXPECT_FLOAT_EQ(line.gain, -400);
  EXPECT_FLOAT_EQ(line.current, 325);
  EXPECT_FLOAT_EQ(line.currentAndYear, 357.5F);
  ASSERT_TRUE(line.percentOfCost && line.percentOfValue);
  EXPECT_NEAR(*line.percentOfCost, 6.3415F, 1e-4);   // 10 x 100 x 6500 / 1025000
  EXPECT_NEAR(*line.percentOfValue, 6.5990F, 1e-4);  // 10 x 6500 / 9850
  EXPECT_EQ(v.bonds.totals.cost, 1025000);
  EXPECT_EQ(v.bonds.totals.value, 985000);
  EXPECT_EQ(v.bonds.totals.current, 32500);
  EXPECT_EQ(v.bonds.totals.year, 3250);
}

TEST(BondValuation, PercentagesOnlyWhenDefined) {
  struct Case {
    std::int32_t totalCost;
    std::int32_t priceCents;
    bool percentOfCost;
    bool percentOfValue;
  };
  const Case cases[] = {
      {100000, 10000, true, true},
      {0, 10000, false, true},      // no cost: no %C
      {100000, 0, true, false},     // no value: no %V
      {100000, -100, true, false},  // a negative value neither
  };
  for (const Case& c : cases) {
    const auto v = valueBonds({holding("F", 10, c.totalCost, 500)}, {{c.priceCents, 0}});
    ASSERT_EQ(v.trustFunds.lines.size(), 1u);
    EXPECT_EQ(v.trustFunds.lines[0].percentOfCost.has_value(), c.percentOfCost) << c.totalCost;
    EXPECT_EQ(v.trustFunds.lines[0].percentOfValue.has_value(), c.percentOfValue) << c.priceCents;
  }
}

TEST(BondValuation, AReinvestmentFundShowsTheSharesItsDividendBuys) {
  // 100 shares at 10.00 with a dividend of 50: 5 more shares shown and paid
  // for, the value still of the 100 held.
  const auto v = valueBonds({holding("R", 100, 90000, 0, 2000)}, {{1000, 50}});
  ASSERT_EQ(v.reinvestmentFunds.lines.size(), 1u);
  const BondValuationLine& line = v.reinvestmentFunds.lines[0];
  EXPECT_FLOAT_EQ(line.quantity, 105);
  EXPECT_FLOAT_EQ(line.cost, 950);
  EXPECT_FLOAT_EQ(line.value, 1000);
  EXPECT_FLOAT_EQ(line.gain, 50);
  EXPECT_FLOAT_EQ(line.currentAndYear, 70);
  EXPECT_FALSE(line.percentOfCost || line.percentOfValue);
  EXPECT_EQ(v.reinvestmentFunds.totals.cost, 95000);
  EXPECT_EQ(v.reinvestmentFunds.totals.value, 100000);
}

TEST(BondValuation, LinesGoToTheirGroupsInLineOrder) {
  const std::vector<BondRecord> records = {
      holding("F", 1, 100), holding("B", 1, 200), holding("R", 1, 300),  // R without a price
      holding("X", 1, 400), holding("B", 1, 500), holding("R", 2, 600)};
  const std::vector<BondQuote> quotes = {{100, 0}, {100, 0}, {0, 5}, {100, 0}, {100, 0}, {100, 0}};
  const auto v = valueBonds(records, quotes);
  auto lineNumbers = [](const BondValuationGroup& g) {
    std::vector<int> n;
    for (const auto& line : g.lines) n.push_back(line.line);
    return n;
  };
  EXPECT_EQ(lineNumbers(v.bonds), (std::vector<int>{2, 5}));
  EXPECT_EQ(lineNumbers(v.trustFunds), (std::vector<int>{1}));
  EXPECT_EQ(lineNumbers(v.reinvestmentFunds), (std::vector<int>{6}));
  EXPECT_EQ(v.bonds.totals.cost, 700);
  EXPECT_EQ(v.grand.cost, 700 + 100 + 600);  // neither the unpriced fund nor type X
}

TEST(BondValuation, GroupTotalsAndTheGrandTotal) {
  const std::vector<BondRecord> records = {holding("B", 10, 100000, 0, 1000),
                                           holding("F", 5, 50000, 0, 2000),
                                           holding("F", 1, 1000, 0, 500)};
  const auto v = valueBonds(records, {{11000, 10}, {9000, 20}, {0, 0}});
  EXPECT_TRUE(v.bonds.showsTotal());
  EXPECT_EQ(v.trustFunds.totals.value, 45000);
  EXPECT_EQ(v.trustFunds.totals.current, 2000);
  EXPECT_EQ(v.trustFunds.totals.year, 2500);
  EXPECT_FALSE(v.reinvestmentFunds.showsTotal());
  EXPECT_EQ(v.grand.cost, 151000);
  EXPECT_EQ(v.grand.value, 155000);
  EXPECT_EQ(v.grand.current, 3000);
  // The grand YEAR column (current + year) sums every group's, not only the last.
  EXPECT_EQ(v.grand.current + v.grand.year, (1000 + 1000) + (2000 + 2500));
}

TEST(BondValuation, AGroupWithoutValueShowsNoTotal) {
  const auto v = valueBonds({holding("B", 10, 100000)}, {{0, 0}});
  EXPECT_EQ(v.bonds.lines.size(), 1u);
  EXPECT_FALSE(v.bonds.showsTotal());
}

TEST(BondValuation, EachLineIsRoundedToCentsBeforeItIsAdded) {
  // 0.125 bonds at 1.00: a value of 12.5 cents, rounded to the even 12 on
  // each line.
  const auto v = valueBonds({holding("B", .125F, 0), holding("B", .125F, 0)}, {{100, 0}, {100, 0}});
  EXPECT_EQ(v.bonds.totals.value, 24);
}

TEST(BondValuation, TotalsTakeTheCentsTheLinesShow) {
  const UsingPicture amount("##,###.##");
  for (const testing::SingleCents& c : testing::kSingleCents) {
    // As many bonds at 1.00 as the dividend: VALUE and GAIN are the same dollars.
    const auto v = valueBonds({holding("B", c.dollars, 0)}, {{100, c.dollars}});
    const BondValuationLine& line = v.bonds.lines[0];
    EXPECT_EQ(v.bonds.totals.current, c.cents) << c.dollars;
    EXPECT_EQ(v.bonds.totals.value, c.cents) << c.dollars;
    EXPECT_EQ(amount.formatSingle(line.current), c.shown);
    EXPECT_EQ(amount.formatSingle(line.gain), c.shown);
    EXPECT_EQ(amount.formatCents(v.grand.current), c.shown);
    EXPECT_EQ(amount.formatCents(v.grand.value - v.grand.cost), c.shown);
  }
}

TEST(BondValuation, CostTotalsAreTheStoredCents) {
  // 131,072.01 held as a single is 131,072.015625, which times 100 would give
  // a cent more.
  const auto v = valueBonds({holding("B", 1, 13107201), holding("R", 100, 13107201)},
                            {{100, 0}, {1000, .015F}});
  EXPECT_EQ(v.bonds.totals.cost, 13107201);
  EXPECT_EQ(v.reinvestmentFunds.totals.cost, 13107201 + 2);  // with the dividend's cents
}

TEST(BondValuation, HistoryEntriesFoundByName) {
  using Matches = std::vector<std::optional<std::size_t>>;
  auto history = [](std::vector<std::string> names) {
    std::vector<BondPriceLine> lines;
    for (auto& name : names) lines.push_back({name, 1, 0});
    return lines;
  };
  const std::vector<std::string> names = {"A", "B", "C"};
  EXPECT_EQ(matchBondHistory(names, 0, 3, history({"A", "B", "C"})), (Matches{0, 1, 2}));
  EXPECT_EQ(matchBondHistory(names, 0, 3, history({"C", "A", "B"})), (Matches{1, 2, 0}));
  // A line renamed since gets nothing; the next is searched for.
  EXPECT_EQ(matchBondHistory({"A", "X", "C"}, 0, 3, history({"A", "B", "C"})),
            (Matches{0, std::nullopt, 2}));
  // Equal names: the entry expected next comes first.
  EXPECT_EQ(matchBondHistory({"A", "A"}, 0, 2, history({"A", "A"})), (Matches{0, 1}));
  // The second screen expects its first line at its own offset.
  EXPECT_EQ(matchBondHistory({"A", "B", "A", "B"}, 2, 2, history({"A", "B", "A", "B"})),
            (Matches{2, 3}));
  EXPECT_EQ(matchBondHistory(names, 0, 3, {}), (Matches{std::nullopt, std::nullopt, std::nullopt}));
}

TEST(BondValuation, HistoryNameIsTheFirst27Characters) {
  BondRecord r;
  r.name = "MUNICIPAL INVESTORS TRUST SERIES 2";
  EXPECT_EQ(bondHistoryName(r), "MUNICIPAL INVESTORS TRUST S");
  r.name = "GNMA";
  EXPECT_EQ(bondHistoryName(r), "GNMA" + std::string(23, ' '));
}

TEST(BondValuation, ReinvestmentAdjustment) {
  const BondRecord fund = holding("R", 100, 90000);
  const auto adjusted = reinvestDividend(fund, {1000, 50});
  ASSERT_TRUE(adjusted.has_value());
  EXPECT_FLOAT_EQ(adjusted->quantity, 105);
  EXPECT_EQ(adjusted->totalCost, 95000);
  // Only priced reinvestment funds change.
  EXPECT_EQ(reinvestDividend(fund, {0, 50}), fund);
  EXPECT_EQ(reinvestDividend(holding("F", 100, 90000), {1000, 50}), holding("F", 100, 90000));
  EXPECT_EQ(reinvestDividend(holding("R", 1, 2147483000), {1000, 50}), std::nullopt);
}

TEST(BondValuation, YearInterestAddsTheDividendsCents) {
  struct Case {
    std::int32_t interest;
    float dividend;
    std::optional<std::int32_t> result;
  };
  const Case cases[] = {
      {3250, 35, 6750}, {1, .125F, 14},  // 13.5 rounds to the even 14: the sum is rounded
      {0, .125F, 12},   {100, -1.5F, -50}, {2147483000, 100, std::nullopt},
      {0, .015F, 2},  // the 0.02 the report showed for it
  };
  for (const Case& c : cases) {
    const auto updated = addYearInterest(holding("B", 1, 0, 0, c.interest), c.dividend);
    EXPECT_EQ(updated ? std::optional(updated->interestThisYear) : std::nullopt, c.result)
        << c.interest << " + " << c.dividend;
  }
}

}  // namespace
}  // namespace tallyup
