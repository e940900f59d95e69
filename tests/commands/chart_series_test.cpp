/*
 * Feeds small hand-made records to the functions that turn books into chart data and compares the
 * results with figures worked out by hand. Bank, journal, tax and price records go in; year lines,
 * monthly bars or ranked bars come out, with amounts in cents and days counted from 1. The later
 * tests take up the next stage, where an axis is chosen for the amounts and a layout gives days
 * and bars their places in the picture. The tests share the record builders but no state, so their
 * order does not matter.
 */
#include "commands/chart_series.h"

#include <gtest/gtest.h>

#include "bank/bank_test_file.h"
#include "commands/chart_layout.h"
#include "commands/chart_test_records.h"
#include "commands/portfolio_series.h"
#include "portfolio/bond_price_history.h"
#include "portfolio/stock_price_history.h"
#include "support/stock_portfolio.h"

namespace tallyup {
namespace {

using testing::bankRecord;
using testing::bond;
using testing::posting;

// The record comes in by value, so the call can be wrapped around bankRecord without touching
// another record. Nothing adds up the amounts here: the balance is whatever the test states.
BankRecord withBalance(BankRecord record, std::int32_t balance) {
  record.balance = balance;
  return record;
}

// Fixes what the spending tests do not vary. Cents are passed negative, as money going out, while
// the bars expected from them are positive.
BankRecord withdrawal(const std::string& budget, const std::string& purpose, std::int32_t cents,
                      PackedDate date) {
  return bankRecord("W", 0, cents, "O", "Payee", purpose, budget, date);
}

TEST(ChartDates, DaysAndMonthsOfTheYear) {
  EXPECT_EQ(daysInYear(1993), 365);
  // 1992 divides by 4; 2000 is a century year but divides by 400, so it keeps its leap day.
  EXPECT_EQ(daysInYear(1992), 366);
  EXPECT_EQ(daysInYear(2000), 366);
  EXPECT_EQ(dayOfYear(packDate(1, 1, 93), 1993), 1);
  EXPECT_EQ(dayOfYear(packDate(12, 31, 93), 1993), 365);
  // 31 + 29 + 1 = 61, one more than in a common year.
  EXPECT_EQ(dayOfYear(packDate(3, 1, 92), 1992), 61);
  EXPECT_EQ(dayOfYear(packDate(12, 31, 92), 1992), 366);
  // A date outside the year asked for gives no day, just as an empty date does.
  EXPECT_EQ(dayOfYear(packDate(3, 1, 92), 1993), std::nullopt);
  EXPECT_EQ(dayOfYear(PackedDate{}, 1993), std::nullopt);
  // The packed year counts from 1900, so 105 is 2005. The next line shows that the full year is
  // compared, not its last two digits.
  EXPECT_EQ(monthOfYear(packDate(3, 1, 105), 2005), 3);
  EXPECT_EQ(monthOfYear(packDate(3, 1, 105), 1905), std::nullopt);
}

TEST(BalanceLines, EachAccountsBalancesInEntryOrderNeverGoingBack) {
  const std::vector<BankAccountBooks> accounts = {
      {2,
       {withBalance(bankRecord("D", 0, 100000, "C", "", "", "", packDate(12, 28, 92)), 100000),
        withBalance(bankRecord("W", 101, -10000, "O", "", "", "", packDate(3, 1, 93)), 90000),
        withBalance(bankRecord("W", 102, -5000, "C", "", "", "", PackedDate{}), 85000),
        withBalance(bankRecord("W", 103, -5000, "O", "", "", "", packDate(2, 1, 93)), 80000),
        withBalance(bankRecord("D", 0, 15000, "O", "", "", "", packDate(4, 10, 93)), 95000),
        withBalance(bankRecord("W", 104, -1000, "O", "", "", "", packDate(1, 3, 94)), 94000)},
       94000},
      {3, {}, 0}};
  const YearLines chart = balanceLines(accounts, 1993);
  EXPECT_EQ(chart.days, 365);
  ASSERT_EQ(chart.lines.size(), 1u);  // account 3 has nothing to draw
  EXPECT_EQ(chart.lines[0].name, "Account 2");
  // The balance of 12/28/92 is carried to day 1, and 3/1/93 is day 31 + 28 + 1 = 60. The undated
  // entry and the one dated back to February 1 (day 32) both stay at 60, since entry order rules
  // and the line may not run backwards. The entry of January 1994 is held at the last day, 365.
  // The flag is true here for just the two records entered with "C".
  const std::vector<ChartPoint> points = {{1, 100000, true},   {60, 90000, false},
                                          {60, 85000, true},   {60, 80000, false},
                                          {100, 95000, false}, {365, 94000, false}};
  EXPECT_EQ(chart.lines[0].points, points);
}

TEST(SpendingBars, WithdrawalsByBudgetCodeElsePurposeLargestFirst) {
  const std::vector<BankAccountBooks> accounts = {
      {1,
       {withdrawal("HOM", "Rent", -30000, packDate(3, 5, 93)),
        withdrawal("   ", "Groceries", -10000, packDate(3, 9, 93)),
        withdrawal("", "", -500, packDate(4, 1, 93)),
        bankRecord("D", 0, 99999, "O", "Pay", "Work", "HOM", packDate(3, 5, 93)),
        withdrawal("HOM", "", -700, packDate(12, 31, 92)),
        withdrawal("HOM", "", -700, PackedDate{})},
       0},
      {2,
       {withdrawal("HOM", "", -2000, packDate(4, 2, 93)),
        withdrawal("CAR", "Gas", -20000, packDate(3, 3, 93))},
       0}};
  const MonthChart chart = spendingBars(accounts, 1993);
  EXPECT_TRUE(chart.bars.stacked);
  // Counts the withdrawal of 12/31/92 as well as the one without a date: neither has a month in
  // 1993.
  EXPECT_EQ(chart.undated, 2);
  // HOM adds up over both accounts, 30000 in March and 2000 in April, and its 32000 puts it before
  // CAR. A budget code of blanks counts as none, so the purpose names the series, and "(none)"
  // stands in when that is empty too. The deposit coded HOM adds nothing.
  const std::vector<BarSeries> series = {{"HOM", {0, 0, 30000, 2000}},
                                         {"CAR", {0, 0, 20000}},
                                         {"Groceries", {0, 0, 10000}},
                                         {"(none)", {0, 0, 0, 500}}};
  EXPECT_EQ(chart.bars.series, series);
}

TEST(SpendingBars, TheSmallestBeyondTheLegendAreOther) {
  // Eight codes just fill the legend; nine and ten go over it, so that two and then three codes
  // have to share the last series.
  for (const int codes : {8, 9, 10}) {
    std::vector<BankRecord> records;
    // Code k spends (codes - k) x 100.00 in month k + 1.
    for (int k = 0; k < codes; ++k)
      records.push_back(withdrawal(std::string(1, static_cast<char>('A' + k)), "",
                                   -(codes - k) * 10000, packDate(k + 1, 1, 93)));
    const MonthChart chart = spendingBars({{1, records, 0}}, 1993);
    ASSERT_EQ(chart.bars.series.size(), kMostSpendingSeries) << codes;
    // The seventh series keeps its own name in all three rounds, so only the eighth place is ever
    // given up to "Other".
    EXPECT_EQ(chart.bars.series[6].name, "G") << codes;
    const BarSeries& last = chart.bars.series.back();
    if (codes == 8) {
      EXPECT_EQ(last, (BarSeries{"H", {0, 0, 0, 0, 0, 0, 0, 10000}}));
      continue;
    }
    MonthValues other{};
    for (int k = 7; k < codes; ++k) other[static_cast<std::size_t>(k)] = (codes - k) * 10000;
    EXPECT_EQ(last, (BarSeries{"Other", other})) << codes;
  }
}

TEST(TaxTotals, ByCodeNameLargestFirstWhateverTheSign) {
  Settings settings;
  settings.taxCode43 = "Charity Trips";
  const std::vector<std::string> names = taxCodeNames(settings);
  const auto tax = [](std::int16_t code, std::int32_t cents) {
    TaxRecord r;
    r.code = code;
    r.amount = cents;
    r.date = packDate(3, 4, 93);
    return r;
  };
  const std::vector<TaxRecord> taxes = {
      tax(50, 1500), tax(12, -12000), tax(1, 500000),  tax(5, -30000), tax(12, -5000),
      tax(22, 4500), tax(44, -1500),  tax(40, -80000), tax(22, -4500), tax(43, -1500)};
  const auto& builtIn = builtInTaxCodeNames();
  // A code's name sits at index code - 1. Code 12 adds up to -17000, and code 22 cancels to zero
  // and gets no bar. The order goes by size without the sign, so -80000 comes before -30000. The
  // three totals of 1500 tie and come out by code, 43, 44, 50, although they were entered the
  // other way round.
  const std::vector<RankedBar> bars = {
      {builtIn[0], 500000},     {builtIn[39], -80000},  {builtIn[4], -30000}, {builtIn[11], -17000},
      {"Charity Trips", -1500}, {"Tax code 44", -1500}, {"Tax code 50", 1500}};
  EXPECT_EQ(taxTotals(taxes, names).bars, bars);
}

TEST(BusinessBars, IncomeAgainstExpensesByThePostingRule) {
  const std::vector<JournalRecord> journal = {
      posting(packDate(1, 5, 93), 100000, 1, 11),  // a fee earned
      posting(packDate(1, 9, 93), 40000, 16, 1),   // advertising paid
      posting(packDate(2, 2, 93), 5000, 11, 1),    // a fee paid back
      posting(packDate(2, 3, 93), 70000, 1, 7),    // a loan: neither
      posting(packDate(2, 4, 93), 1000, 1, 16),    // advertising refunded
      posting(packDate(3, 1, 93), 2500, 30, 12),   // royalties in kind
      posting(packDate(3, 2, 93), 9900, 41, 11),   // no such code: left out
      posting(PackedDate{}, 777, 1, 11),           // no date
      posting(packDate(12, 31, 92), 888, 1, 11)};  // another year
  const MonthChart chart = businessBars(journal, 1993);
  EXPECT_FALSE(chart.bars.stacked);
  EXPECT_EQ(chart.undated, 2);
  // Crediting an income code adds to income and debiting it takes away: 100000 in January, -5000
  // in February. Expense codes work the other way round, giving 40000 and -1000. The posting with
  // debit 30 and credit 12 touches both sides, so March has 2500 in each. The one with debit 41 is
  // dropped whole, or its credit to 11 would have added 9900 to March's income.
  const std::vector<BarSeries> series = {{"Income", {100000, -5000, 2500}},
                                         {"Expenses", {40000, -1000, 2500}}};
  EXPECT_EQ(chart.bars.series, series);
}

TEST(ChartIsEmpty, OnlyWhenNothingWouldBeDrawn) {
  EXPECT_TRUE(chartIsEmpty({"", YearLines{}}));
  // One point is enough to draw, even at a balance of zero. Bars differ: months that are all zero
  // draw nothing, and a single cent of either sign makes the chart worth showing.
  EXPECT_FALSE(chartIsEmpty({"", YearLines{365, {{"Account 1", {{1, 0, false}}}}, ""}}));
  EXPECT_TRUE(chartIsEmpty({"", MonthBars{{{"Income", {}}, {"Expenses", {}}}, false}}));
  EXPECT_FALSE(chartIsEmpty({"", MonthBars{{{"Income", {}}, {"Expenses", {0, -1}}}, false}}));
  EXPECT_TRUE(chartIsEmpty({"", RankedBars{}}));
}

TEST(BondValueLine, TheGrandValueOfEachSavedDateOfTheYear) {
  const std::vector<BondRecord> lines = {bond("B", 10, "US TREASURY 8% 2001"),
                                         bond("F", 200, "GROWTH FUND"),
                                         bond("R", 100, "REINVEST FUND")};
  // Pads a name with blanks to 27 characters, the form the saved blocks use, while the bond lines
  // above carry the bare name. A longer name must not be passed, as the subtraction is unsigned.
  const auto name = [](const std::string& n) { return n + std::string(27 - n.size(), ' '); };
  std::string history;
  const BondPriceBlock blocks[] = {
      {packDate(1, 31, 93),
       {{name("US TREASURY 8% 2001"), 98.5, 0},
        {name("GROWTH FUND"), 20.25, 0},
        {name("REINVEST FUND"), 10, 5}}},
      {packDate(12, 15, 92), {{name("US TREASURY 8% 2001"), 90, 0}}},
      // In another order, and without the reinvestment fund.
      {packDate(6, 30, 93),
       {{name("GROWTH FUND"), 21, 0}, {name("US TREASURY 8% 2001"), 101.25, 0}}},
      {packDate(3, 31, 93), {{name("US TREASURY 8% 2001"), 99, 0}}}};
  // Each call returns the whole history with the block added, so the result has to be fed into the
  // next one. The blocks go in out of date order on purpose; the points must still come out by
  // day.
  for (const BondPriceBlock& block : blocks) history = saveBondPrices(history, block);
  const YearLines chart = bondValueLine(lines, history, 1993, "Bonds 93");
  EXPECT_EQ(chart.days, 365);
  ASSERT_EQ(chart.lines.size(), 1u);
  EXPECT_EQ(chart.lines[0].name, "Bonds 93");
  // 10 x 98.50 + 200 x 20.25 + 100 x 10; 10 x 99; 10 x 101.25 + 200 x 21.
  const std::vector<ChartPoint> points = {
      {31, 603500, true}, {90, 99000, true}, {181, 521250, true}};
  EXPECT_EQ(chart.lines[0].points, points);
  EXPECT_TRUE(bondValueLine(lines, history, 1994, "Bonds 94").lines.empty());
}

TEST(StockValueLine, TheNetValueOfThePortfoliosOwnBlocks) {
  const std::vector<StockRecord> lines = {testing::stockLine("IBM ", "1", 100, 400000),
                                          testing::stockLine("XYZ ", "2", 50, 50000, "M")};
  std::string history;
  const StockPriceBlock blocks[] = {{packDate(2, 1, 93), {{"IBM ", 50, 0, 0}, {"XYZ ", 10, 0, 0}}},
                                    // Another portfolio whose name starts alike, on the same date.
                                    {packDate(2, 1, 93), {{"AAA ", 1000, 0, 0}}},
                                    {packDate(5, 3, 93), {{"IBM ", 60, 0, 0}, {"XYZ ", 12, 0, 0}}}};
  for (const StockPriceBlock& block : blocks) history = saveStockPrices(history, block);
  const YearLines chart = stockValueLine(lines, history, 1993, "GROWTH");
  ASSERT_EQ(chart.lines.size(), 1u);
  // 100 x 50.00 less the commission of 97.00, and 50 x 10.00 without one;
  // 100 x 60.00 - 97.00 and 50 x 12.00.
  const std::vector<ChartPoint> points = {{32, 540300, true}, {123, 650300, true}};
  EXPECT_EQ(chart.lines[0].points, points);
}

TEST(MoneyAxis, StepsOfOneTwoOrFiveWithZeroIn) {
  const struct {
    std::int64_t least, most;
    // The axis lists its lower end, upper end and step. For 107058 the step is 20000 and the end
    // is rounded up to 120000. Amounts that are all negative still get zero as the upper end. With
    // nothing to show the axis runs to 100, so it never has zero height, and the step does not go
    // below one cent.
    MoneyAxis axis;
  } cases[] = {{0, 107058, {0, 120000, 20000}},
               {-5000, 30000, {-5000, 30000, 5000}},
               {-150000, -20000, {-160000, 0, 20000}},
               {0, 0, {0, 100, 20}},
               {0, 1, {0, 1, 1}},
               {0, 999999999999, {0, 1000000000000, 200000000000}}};
  for (const auto& c : cases)
    EXPECT_EQ(moneyAxis(c.least, c.most), c.axis) << c.least << " to " << c.most;
  // Fewer steps where the labels need the room.
  EXPECT_EQ(moneyAxis(0, 4500000, 3), (MoneyAxis{0, 6000000, 2000000}));
  // At most two steps are allowed: steps of 2000000 would need three to reach 4500000, so the next
  // size, 5000000, is taken.
  EXPECT_EQ(moneyAxis(0, 4500000, 2), (MoneyAxis{0, 5000000, 5000000}));
  // A limit of 0 still yields an axis. With amounts on both sides of zero it needs one step each
  // way, even for a mere -100.
  EXPECT_EQ(moneyAxis(-100, 4500000, 0), (MoneyAxis{-5000000, 5000000, 5000000}));
  // The step decides whether cents are written: steps of whole dollars leave them out, as in
  // "$1,500", and smaller ones show them for every label, as in "$0.05". The minus goes before the
  // dollar sign.
  const struct {
    std::int64_t cents, step;
    const char* label;
  } labels[] = {{150000, 20000, "$1,500"},
                {-25000, 5000, "-$250"},
                {50, 10, "$0.50"},
                {0, 100, "$0"},
                {5, 1, "$0.05"},
                {-123456789, 1, "-$1,234,567.89"},
                {100000000000, 10000000000, "$1,000,000,000"}};
  for (const auto& l : labels) EXPECT_EQ(moneyLabel(l.cents, l.step), l.label) << l.cents;
}

TEST(ChartLayout, PlacesOfDaysBarsAndRanks) {
  const ChartLayout lines({"", YearLines{365, {{"A", {{1, 120000, false}}}}, ""}}, 960, 600);
  // The plot starts at 84 and is 696 wide, and a day is placed at the middle of its 1/365 share,
  // so day 1 lies half a share in and day 365 half a share before the right edge.
  EXPECT_NEAR(lines.dayX(1), 84 + 0.5 / 365 * 696, 1e-9);
  EXPECT_NEAR(lines.dayX(365), 84 + 364.5 / 365 * 696, 1e-9);
  // Zero lies at 560 and the axis top at 50, as y grows downwards; that leaves 510 for the
  // amounts.
  EXPECT_NEAR(lines.valueY(0), 560, 1e-9);
  EXPECT_NEAR(lines.valueY(120000), 50, 1e-9);

  const ChartLayout bars(
      {"", MonthBars{{{"Income", {0, 0, 160000}}, {"Expenses", {0, 0, 80000}}}, false}}, 960, 600);
  EXPECT_EQ(bars.axis(), (MoneyAxis{0, 160000, 20000}));
  const Rect expenses = bars.monthBar(3, 1, 0, 80000);
  // A month is 696 / 12 = 58 wide. The bars leave 15 % free on either side and share the remaining
  // 40.6, so each of the two is 20.3 wide, and Expenses, the second, starts one bar further right.
  // Its 80000 is half the axis, hence a height of 255 up from 560.
  EXPECT_NEAR(expenses.x, 84 + 2 * 58 + 58 * 0.15 + 20.3, 1e-9);
  EXPECT_NEAR(expenses.width, 20.3, 1e-9);
  EXPECT_NEAR(expenses.y, 305, 1e-9);
  EXPECT_NEAR(expenses.height, 255, 1e-9);

  const ChartLayout ranked(
      {"", RankedBars{{{"a", 500000}, {"b", -80000}, {"c", 1}, {"d", 1}, {"e", 1}, {"f", 1}}}}, 960,
      600);
  const Rect second = ranked.rankedBar(1, -80000);
  // Six ranks share the height of 510, 85 each, with 15 % left free above and below a bar. The
  // length is the amount's share of the largest, 80000 / 500000 = 0.16, and a negative amount
  // starts at the same left edge as the others.
  EXPECT_NEAR(second.x, 211.2, 1e-9);
  EXPECT_NEAR(second.width, 0.16 * (960 - 211.2 - 270), 1e-9);
  EXPECT_NEAR(second.y, 50 + 85 * 1.15, 1e-9);
  EXPECT_NEAR(second.height, 85 * 0.7, 1e-9);
}

}  // namespace
}  // namespace tallyup
