/*
 * Checks the arithmetic behind the stock report and the update of the records. valueStocks pairs
 * records and inputs by position, takes the margin rate, and returns a line for each stock with
 * the totals and the broker totals; updateStock turns one record and its input into the new
 * record, or into nothing if an amount does not fit. Records and totals hold whole cents while
 * inputs are singles in dollars, so many cases sit where rounding decides, with halves going to
 * the even number.
 */
#include "portfolio/stock_valuation.h"

#include <gtest/gtest.h>

#include <string>

#include "portfolio/single_cents_cases.h"
#include "runtime/number_text.h"

namespace tallyup {
namespace {

// The dividend fields stay at zero, so a test that needs them sets them itself. The inputs beside
// it read price, dividend, shares bought.
StockRecord stock(const std::string& type, float shares, std::int32_t amountPaid,
                  std::int32_t margin = 0, const std::string& broker = "1") {
  StockRecord r;
  r.symbol = "IBM ";
  r.broker = broker;
  r.type = type;
  r.shares = shares;
  r.amountPaid = amountPaid;
  r.margin = margin;
  return r;
}

TEST(StockValuation, AnOrdinaryStockPaysTheCappedCommission) {
  // 100 shares at 50.00: 0.97 a share, so 5000 - 97 - 1000 of margin.
  const auto v = valueStocks({stock("N", 100, 400000, 100000)}, {{50, 0, 0}}, 0);
  ASSERT_EQ(v.lines.size(), 1u);
  const StockValuationLine& line = v.lines[0];
  EXPECT_EQ(line.shares, 100);
  EXPECT_FLOAT_EQ(line.commission, .97F);
  EXPECT_FLOAT_EQ(line.margin, 1000);
  EXPECT_FLOAT_EQ(line.net, 3903);
  EXPECT_FLOAT_EQ(line.cost, 4000);
  // The gain is in cents and leaves the margin out: 500000 - 9700 - 400000. The margin lowers the
  // net value alone.
  EXPECT_EQ(line.gain, -9700);
  ASSERT_TRUE(line.percentGain.has_value());
  EXPECT_FLOAT_EQ(*line.percentGain, -2.425F);  // -9700 x 100 / 400000
}

// At a dollar a share the 250 bought add 250 to the shares and to the cost alike, so buying makes
// neither gain nor loss.
TEST(StockValuation, DollarSharesCountTheSharesBoughtWithoutCommission) {
  const auto v = valueStocks({stock("M", 1000, 100000)}, {{1, 0, 250}}, 0);
  const StockValuationLine& line = v.lines[0];
  EXPECT_EQ(line.shares, 1250);
  EXPECT_FLOAT_EQ(line.cost, 1250);
  EXPECT_FLOAT_EQ(line.commission, 0);
  EXPECT_FLOAT_EQ(line.net, 1250);
  EXPECT_EQ(line.gain, 0);
}

// The order of adding and rounding depends on the type. R adds first: 101 + .5 is rounded to 102.
// M rounds first: 99.5 becomes 100 and then 101, where the sum of 100.5 would have gone to 100.
TEST(StockValuation, SharesBySharesBoughtAndType) {
  struct Case {
    std::string type;
    float stored;
    float bought;
    std::int64_t shares;
    float cost;
  };
  const Case cases[] = {
      {"R", 101, .5F, 102, 112},   // 101.5 to the even 102; the dividend of 12 paid in
      {"R", 100, .5F, 100, 112},   // 100.5 to the even 100
      {"N", 100.5F, 7, 100, 100},  // an ordinary stock ignores the shares bought
      {"M", 99.5F, 1, 101, 101},   // 100 + 1
      {"X", 10, 5, 10, 100},       // another type is ordinary
  };
  for (const Case& c : cases) {
    const auto v = valueStocks({stock(c.type, c.stored, 10000)}, {{10, 12, c.bought}}, 0);
    EXPECT_EQ(v.lines[0].shares, c.shares) << c.type << " " << c.stored;
    EXPECT_FLOAT_EQ(v.lines[0].cost, c.cost) << c.type << " " << c.stored;
  }
}

TEST(StockValuation, DividendLessMarginInterestAsAPercentOfNet) {
  StockRecord r = stock("N", 100, 400000, 250000);
  // 4.84 a share on 100 shares is 484 a year, less 250 of interest on the 2,500.00 of margin: 234
  // on a net value of 2403, about 9.74 percent.
  r.annualDividend = 484;
  const auto v = valueStocks({r}, {{50, 0, 0}}, .1F);
  // (484 x 100 / 100 - 0.1 x 250000 / 100) / (5000 - 97 - 2500) x 100
  ASSERT_TRUE(v.lines[0].dividendYield.has_value());
  EXPECT_NEAR(*v.lines[0].dividendYield, 234.0F / 2403 * 100, 1e-4);
}

TEST(StockValuation, DivisionsByZeroGiveNoValue) {
  const auto v =
      valueStocks({stock("N", 100, 0), stock("N", 0, 5000)}, {{10, 0, 0}, {10, 0, 0}}, 0);
  EXPECT_FALSE(v.lines[0].percentGain.has_value());  // nothing paid
  EXPECT_TRUE(v.lines[0].dividendYield.has_value());
  EXPECT_FALSE(v.lines[1].dividendYield.has_value());  // no net value
  EXPECT_FLOAT_EQ(v.lines[1].commission, 0);           // no shares to sell
  // An amount paid is enough for this figure, even when no shares are left.
  EXPECT_TRUE(v.lines[1].percentGain.has_value());
}

// Brokers 1 and 2 have totals of their own, at index 0 and 1. The stock at broker A counts in the
// overall totals and nowhere else, so with it alone neither broker total is shown.
TEST(StockValuation, TotalsAndBrokerTotals) {
  StockRecord withDividends = stock("N", 100, 100000, 20000, "2");
  withDividends.grossDividend = 300;
  const std::vector<StockRecord> records = {stock("N", 100, 400000, 100000, "1"), withDividends,
                                            stock("M", 10, 1000, 500, "A")};
  const std::vector<StockInput> inputs = {{50, 0, 0}, {10, 1.5F, 0}, {1, 0, 0}};
  const auto v = valueStocks(records, inputs, 0);
  // Net values: 5000 - 97 - 1000; 1000 - 38.63 - 200; 10 - 5.
  EXPECT_EQ(v.totals.cost, 400000 + 100000 + 1000);
  EXPECT_EQ(v.totals.margin, 100000 + 20000 + 500);
  EXPECT_EQ(v.totals.net, 390300 + 76137 + 500);
  EXPECT_EQ(v.totals.dividends, 150);
  // The 3.00 already received this year plus the 1.50 entered now.
  EXPECT_EQ(v.totals.yearDividends, 450);
  EXPECT_EQ(v.brokers[0].cost, 400000);
  EXPECT_EQ(v.brokers[0].net, 390300);
  EXPECT_EQ(v.brokers[1].margin, 20000);
  EXPECT_EQ(v.brokers[1].net, 76137);
  EXPECT_TRUE(v.brokers[1].showsTotal());
  const auto alone = valueStocks({records[2]}, {inputs[2]}, 0);
  EXPECT_FALSE(alone.brokers[0].showsTotal() || alone.brokers[1].showsTotal());
}

// Rounding the parts before adding them would give 12 + 1 = 13, a cent less than the sum rounded
// once.
TEST(StockValuation, YearDividendsRoundTheSum) {
  StockRecord r = stock("N", 0, 0);
  r.grossDividend = 1;
  // 0 + 12.5 + 1 = 13.5 cents, to the even 14; the dividends alone 12.5 to 12.
  const auto v = valueStocks({r}, {{0, .125F, 0}}, 0);
  EXPECT_EQ(v.totals.yearDividends, 14);
  EXPECT_EQ(v.totals.dividends, 12);
  EXPECT_FLOAT_EQ(v.lines[0].yearDividends, .135F);
}

// The line formats a single and the total formats whole cents, by two different routes. With one
// stock both must print the same text, or a column would not add up to the total below it.
TEST(StockValuation, TotalsTakeTheCentsTheLinesShow) {
  const UsingPicture amount("##,###.##");
  for (const testing::SingleCents& c : testing::kSingleCents) {
    // A reinvesting stock without shares or price: the dividend is its cost
    // and its loss.
    const auto v = valueStocks({stock("R", 0, 0)}, {{0, c.dollars, 0}}, 0);
    EXPECT_EQ(v.totals.dividends, c.cents) << c.dollars;
    EXPECT_EQ(v.totals.yearDividends, c.cents) << c.dollars;
    EXPECT_EQ(v.totals.cost, c.cents) << c.dollars;
    EXPECT_EQ(v.lines[0].gain, -c.cents) << c.dollars;
    EXPECT_EQ(amount.formatSingle(v.lines[0].dividend), c.shown);
    EXPECT_EQ(amount.formatCents(v.totals.dividends), c.shown);
  }
}

TEST(StockValuation, CostTotalsAreTheStoredCents) {
  // 131,072.01 held as a single is 131,072.015625, which times 100 would give
  // a cent more.
  const auto v = valueStocks(
      {stock("N", 0, 13107201), stock("R", 0, 13107201, 0, "2"), stock("M", 0, 13107201, 0, "3")},
      {{0, 0, 0}, {0, .015F, 0}, {0, 0, .5F}}, 0);
  EXPECT_EQ(v.brokers[0].cost, 13107201);
  EXPECT_EQ(v.brokers[1].cost, 13107201 + 2);  // with the reinvested dividend
  // The half share bought in the third stock costs 50 cents, and broker 3 has no total of its own
  // to show it.
  EXPECT_EQ(v.totals.cost, 3 * 13107201 + 2 + 50);
}

// Each case starts from 100 shares, 1,000.00 paid and no dividends this year. R adds to all three
// fields, M to the shares and the amount paid, N to the dividends alone.
TEST(StockUpdate, ByType) {
  struct Case {
    std::string type;
    StockInput input;
    float shares;
    std::int32_t amountPaid;
    std::int32_t grossDividend;
  };
  const Case cases[] = {
      {"R", {10, 12, .5F}, 100.5F, 101200, 1200},  // the dividend reinvested
      {"M", {1, 0, 250}, 350, 125000, 0},          // a dollar a share bought
      {"N", {10, 3.5F, 7}, 100, 100000, 350},      // shares bought are not added
      {"N", {10, 0, 0}, 100, 100000, 0},
      {"R", {10, .015F, 0}, 100, 100002, 2},  // the 0.02 the report showed
  };
  for (const Case& c : cases) {
    const auto updated = updateStock(stock(c.type, 100, 100000), c.input);
    ASSERT_TRUE(updated.has_value()) << c.type;
    EXPECT_FLOAT_EQ(updated->shares, c.shares) << c.type;
    EXPECT_EQ(updated->amountPaid, c.amountPaid) << c.type;
    EXPECT_EQ(updated->grossDividend, c.grossDividend) << c.type;
  }
}

// The dividend of 100.00 is 10000 cents, which takes 2147483000 past the 2147483647 a 32-bit field
// can hold. The first case overflows the amount paid, the second the dividends of the year; both
// give no record instead of a wrapped amount.
TEST(StockUpdate, AmountsThatDoNotFitAreRefused) {
  EXPECT_EQ(updateStock(stock("R", 1, 2147483000), {10, 100, 0}), std::nullopt);
  StockRecord r = stock("N", 1, 0);
  r.grossDividend = 2147483000;
  EXPECT_EQ(updateStock(r, {10, 100, 0}), std::nullopt);
}

}  // namespace
}  // namespace tallyup
