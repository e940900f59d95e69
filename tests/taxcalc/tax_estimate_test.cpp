/*
 * Follows estimateTax from totals by code to the balance due, step by step: income and
 * adjustments, deductions and exemptions, taxable income, tax, credits, other taxes and payments.
 * Each test sets only the codes it needs, takes the shared test table and filing answers, and
 * reads the matching fields of the TaxEstimate. Sums taken straight from the totals are 64-bit
 * cents, while the deduction, taxable income, tax and total paid are floats in dollars. Outgoing
 * amounts are usually negative in the totals and appear as magnitudes in the estimate.
 */
#include "taxcalc/tax_estimate.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>
#include <utility>

#include "runtime/number_text.h"
#include "taxcalc/tax_test_data.h"

namespace tallyup {
namespace {

using testing::table;

// Codes not listed stay zero, so a test's result depends only on the codes it names.
TaxTotals totalsOf(std::initializer_list<std::pair<int, std::int32_t>> codes) {
  TaxTotals totals;
  for (auto [code, cents] : codes) totals[code] = cents;
  return totals;
}

// The answers are, in order, whether to estimate, the filing type, the count that goes into the
// standard deduction, and the number of exemptions. With no exemptions, taxable income is simply
// income less the deduction.
const EstimateAnswers single{true, 1, 0, 0};

// Comparing the printed form with two decimals keeps the binary rounding of float dollars out of
// the checks. The result is padded on the left to ten characters.
std::string money(float dollars) {
  return printUsing("###,###.##", dollars);
}

struct CapitalGainCase {
  std::int32_t shortTerm, longTerm;
  std::int64_t netCapitalGain;
};

void PrintTo(const CapitalGainCase& c, std::ostream* out) {
  *out << "short term " << c.shortTerm << ", long term " << c.longTerm;
}

class CapitalGain : public ::testing::TestWithParam<CapitalGainCase> {};

// Both terms are netted before the limit applies: -400000 and 150000 give -250000, which is within
// it, while -300001 is cut to -300000. Gains have no limit.
TEST_P(CapitalGain, AddedToIncomeWithALossLimitedTo3000) {
  const CapitalGainCase& c = GetParam();
  const TaxEstimate e =
      estimateTax(totalsOf({{1, 5000000}, {7, c.shortTerm}, {8, c.longTerm}}), table(), single);
  EXPECT_EQ(e.netCapitalGain, c.netCapitalGain);
  EXPECT_EQ(e.totalIncome, 5000000 + c.netCapitalGain);
}

INSTANTIATE_TEST_SUITE_P(Cases, CapitalGain,
                         ::testing::Values(CapitalGainCase{-500000, 0, -300000},
                                           CapitalGainCase{120000, 30000, 150000},
                                           CapitalGainCase{-200000, -100000, -300000},
                                           CapitalGainCase{-300001, 0, -300000},
                                           CapitalGainCase{-400000, 150000, -250000},
                                           // Single precision would lose these cents.
                                           CapitalGainCase{987654321, 0, 987654321}));

// Codes 1 to 16 hold 100 times their number and 1 + 2 + ... + 16 is 136. Adjustments add the
// magnitude of each line, so the positive 2000 counts like the negative ones: 1000 + 2000 + 30 + 4
// = 3034.
TEST(TaxEstimate, IncomeLinesAndAdjustments) {
  TaxTotals totals;
  for (int code = 1; code <= 16; ++code) totals[code] = 100 * code;
  totals[17] = -1000;
  totals[18] = 2000;
  totals[19] = -30;
  totals[20] = -4;
  const TaxEstimate e = estimateTax(totals, table(), single);
  EXPECT_EQ(e.totalIncome, 100 * (136 - 7 - 8) + 1500);  // codes 7 and 8 as the capital gain
  EXPECT_EQ(e.adjustments, 3034);
  EXPECT_EQ(e.adjustedGrossIncome, e.totalIncome - 3034);
}

// The magnitude of INT_MIN is one more than INT_MAX, so the value must be widened before its sign
// is changed.
TEST(TaxEstimate, SumsPast32BitsDoNotWrap) {
  TaxTotals totals;
  for (int code = 1; code <= 6; ++code) totals[code] = INT_MAX;
  totals[17] = INT_MIN;
  const TaxEstimate e = estimateTax(totals, table(), single);
  EXPECT_EQ(e.totalIncome, 6 * static_cast<std::int64_t>(INT_MAX));
  EXPECT_EQ(e.adjustments, -static_cast<std::int64_t>(INT_MIN));
}

// Shared by the medical and job expense tests. The first and second amounts go to codes 29 and 30
// in one and to 40 and 41 in the other; all values are cents.
struct FloorCase {
  const char* what;
  std::int32_t income;  // code 1, the adjusted gross income
  std::int32_t first, second;
  std::int64_t above;
};

void PrintTo(const FloorCase& c, std::ostream* out) {
  *out << c.what;
}

class MedicalFloor : public ::testing::TestWithParam<FloorCase> {};

TEST_P(MedicalFloor, OnlyTheAmountAbove7AndAHalfPercentOfIncome) {
  const FloorCase& c = GetParam();
  const TaxEstimate e =
      estimateTax(totalsOf({{1, c.income}, {29, c.first}, {30, c.second}}), table(), single);
  EXPECT_EQ(e.medical, c.above) << c.what;
}

// 7.5% of 4000000 is 300000, so 400000 paid leaves 100000. The two lines are added with their
// signs and the magnitude is taken afterwards, which is why opposite signs cancel and a positive
// entry counts like a negative one.
INSTANTIATE_TEST_SUITE_P(
    Cases, MedicalFloor,
    ::testing::Values(FloorCase{"bills paid", 4000000, -400000, 0, 100000},
                      FloorCase{"both medical lines", 4000000, -250000, -150000, 100000},
                      FloorCase{"typed as positive", 4000000, 400000, 0, 100000},
                      FloorCase{"at the floor", 4000000, -300000, 0, 0},
                      FloorCase{"below the floor", 4000000, -250000, 0, 0},
                      FloorCase{"opposite signs cancel", 4000000, -400000, 400000, 0},
                      // The floor is 1.5 cents: 8.5 and 9.5 go to the even cent.
                      FloorCase{"half a cent down", 20, -10, 0, 8},
                      FloorCase{"half a cent up", 20, -11, 0, 10},
                      // A negative income sets no floor below zero: only what was paid.
                      FloorCase{"income below zero", -65000, -104000, 0, 104000},
                      FloorCase{"no income", 0, -104000, 0, 104000}));

class JobExpenseFloor : public ::testing::TestWithParam<FloorCase> {};

TEST_P(JobExpenseFloor, OnlyTheAmountAbove2PercentOfIncome) {
  const FloorCase& c = GetParam();
  const TaxEstimate e =
      estimateTax(totalsOf({{1, c.income}, {40, c.first}, {41, c.second}}), table(), single);
  EXPECT_EQ(e.jobExpenses, c.above) << c.what;
}

// 2% of 4000000 is 80000: the two lines make 90000 and leave 10000, while 50000 alone stays below
// the floor and gives zero, not a negative amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobExpenseFloor,
    ::testing::Values(FloorCase{"below the floor", 4000000, 50000, 0, 0},
                      FloorCase{"both lines", 4000000, -50000, -40000, 10000},
                      FloorCase{"opposite signs cancel", 4000000, -90000, 90000, 0},
                      // The floor is 0.5 cents: 4.5 and 5.5 go to the even cent.
                      FloorCase{"half a cent down", 25, -5, 0, 4},
                      FloorCase{"half a cent up", 25, -6, 0, 6},
                      FloorCase{"income below zero", -65000, -50000, 0, 50000}));

// Medical costs leave 400000 - 300000 = 100000 and job expenses 100000 - 80000 = 20000. Codes 31
// to 39 are nine lines of 1000 with alternating signs that must not cancel, and code 42 adds its 7
// with no floor.
TEST(TaxEstimate, ItemizedDeductionsTakeMagnitudes) {
  TaxTotals totals = totalsOf({{1, 4000000}, {29, -400000}, {40, -100000}, {42, -7}});
  for (int code = 31; code <= 39; ++code) totals[code] = code % 2 ? -1000 : 1000;
  const TaxEstimate e = estimateTax(totals, table(), single);
  EXPECT_EQ(e.itemized, 100000 + 20000 + 9000 + 7);
}

// The taxes are in cents and the deduction in dollars: -545100 becomes 5451, one dollar above the
// standard deduction, and is taken instead of it.
struct DeductionCase {
  std::int32_t realEstateTaxes;
  float deduction;
};

void PrintTo(const DeductionCase& c, std::ostream* out) {
  *out << "real estate taxes " << c.realEstateTaxes;
}

class StandardOrItemized : public ::testing::TestWithParam<DeductionCase> {};

TEST_P(StandardOrItemized, TheStandardDeductionOnlyWhenLarger) {
  const TaxEstimate e =
      estimateTax(totalsOf({{1, 4000000}, {32, GetParam().realEstateTaxes}}), table(), single);
  EXPECT_EQ(e.standardDeduction, 5450.0f);
  EXPECT_EQ(e.deduction, GetParam().deduction);
  EXPECT_EQ(e.incomeLessDeduction, 40000.0f - GetParam().deduction);
}

INSTANTIATE_TEST_SUITE_P(Cases, StandardOrItemized,
                         ::testing::Values(DeductionCase{-545000, 5450.0f},
                                           DeductionCase{-545100, 5451.0f},
                                           DeductionCase{-544900, 5450.0f},
                                           DeductionCase{0, 5450.0f}));

// For filing type 2, each of the four counted adds 650 to the 9,100. For type 1, a count of 3
// gives no standard deduction at all.
TEST(TaxEstimate, StandardDeductionOfTheTypeAndCount) {
  const EstimateAnswers joint{true, 2, 4, 0};
  EXPECT_EQ(estimateTax({}, table(), joint).standardDeduction, 9100.0f + 4 * 650.0f);
  const EstimateAnswers singleOfThree{true, 1, 3, 0};
  EXPECT_EQ(estimateTax({}, table(), singleOfThree).standardDeduction, 0.0f);
}

// Income 40,000.00, standard deduction 5,450 and two exemptions of 2,275: a
// taxable income of 30,000 and a tax of 5,754.50; credits 754.50, other taxes
// 1,000.00, so a total tax of 6,000.00.
TaxTotals dueFixture(std::int32_t withheld, std::int32_t estimated) {
  return totalsOf(
      {{1, 4000000}, {21, -50000}, {22, -25450}, {23, -100000}, {26, withheld}, {27, estimated}});
}

// The fixture's figures hold only with these answers, since the two exemptions take 4,550 off the
// income.
const EstimateAnswers twoExemptions{true, 1, 0, 2};

TEST(TaxEstimate, TaxFromTaxableIncomeLessCreditsPlusOtherTaxes) {
  const TaxEstimate e = estimateTax(dueFixture(-500000, -50000), table(), twoExemptions);
  EXPECT_EQ(e.adjustedGrossIncome, 4000000);
  EXPECT_EQ(e.exemptionAmount, 2275);
  EXPECT_EQ(e.exemptionsTotal, 4550);
  EXPECT_EQ(e.taxableIncome, 30000.0f);
  EXPECT_EQ(e.computedTax, 5754.5f);
  EXPECT_EQ(e.credits, 75450);
  EXPECT_EQ(e.taxLessCredits, 5000.0f);
  EXPECT_EQ(e.otherTaxes, 100000);
  EXPECT_EQ(e.totalTax, 6000.0f);
  EXPECT_EQ(e.withheld, 500000);
  EXPECT_EQ(e.estimatedPaid, 50000);
  EXPECT_EQ(e.totalPaid, 5500.0f);
  EXPECT_EQ(e.balanceText(), "TAX DUE---");
  EXPECT_EQ(money(e.balance()), "    500.00");
}

// Only the withheld cents vary, against a fixed tax of 6,000.00.
struct BalanceCase {
  std::int32_t withheld;
  const char* text;
  const char* amount;
};

void PrintTo(const BalanceCase& c, std::ostream* out) {
  *out << "withheld " << c.withheld;
}

class TaxBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(TaxBalance, DueOnlyWhenTheTaxIsLargerThanThePayments) {
  const TaxEstimate e = estimateTax(dueFixture(GetParam().withheld, 0), table(), twoExemptions);
  EXPECT_EQ(e.balanceText(), GetParam().text);
  EXPECT_EQ(money(e.balance()), GetParam().amount);
}

// Payments equal to the tax count as overpaid by 0.00, and one cent less makes it due. The balance
// is printed without a sign, so the text alone tells the direction.
INSTANTIATE_TEST_SUITE_P(Cases, TaxBalance,
                         ::testing::Values(BalanceCase{-599999, "TAX DUE---", "      0.01"},
                                           BalanceCase{-600000, "TAX OVERPAID ", "      0.00"},
                                           BalanceCase{600000, "TAX OVERPAID ", "      0.00"},
                                           BalanceCase{-700000, "TAX OVERPAID ", "  1,000.00"},
                                           BalanceCase{0, "TAX DUE---", "  6,000.00"}));

// The total nets the signed codes, |-100000 + 30000 - 5000| = 75000 cents or 750 dollars, although
// each separate line is given as its own magnitude.
TEST(TaxEstimate, PaymentsOfOppositeSignCancel) {
  const TaxEstimate e =
      estimateTax(totalsOf({{26, -100000}, {27, 30000}, {28, -5000}}), table(), twoExemptions);
  EXPECT_EQ(e.totalPaid, 750.0f);
  EXPECT_EQ(e.withheld, 100000);
  EXPECT_EQ(e.estimatedPaid, 30000);
  EXPECT_EQ(e.otherPayments, 5000);
}

// Credits of 9,000 exceed the tax of 5,754.50, and the remainder stops at zero. The other tax of
// 200 is added after that, so surplus credits cannot reduce it.
TEST(TaxEstimate, CreditsLargerThanTheTaxLeaveNoTax) {
  const TaxEstimate e =
      estimateTax(totalsOf({{1, 4000000}, {21, -900000}, {24, -20000}}), table(), twoExemptions);
  EXPECT_EQ(e.taxLessCredits, 0.0f);
  EXPECT_EQ(e.totalTax, 200.0f);
}

// With no income there is no computed tax, so the total tax shows the other taxes alone.
TEST(TaxEstimate, EachOtherTaxAddsToTheTotalTax) {
  const struct {
    const char* what;
    TaxTotals totals;
    std::int64_t otherTaxes;
  } cases[] = {
      {"self-employment tax", totalsOf({{23, -12345}}), 12345},
      {"alternative minimum tax", totalsOf({{24, -6789}}), 6789},
      {"tax on an IRA", totalsOf({{25, -1011}}), 1011},
      {"all three", totalsOf({{23, -100}, {24, -20}, {25, -3}}), 123},
      {"opposite signs cancel", totalsOf({{23, -500}, {25, 200}}), 300},
  };
  for (const auto& c : cases) {
    const TaxEstimate e = estimateTax(c.totals, table(), twoExemptions);
    EXPECT_EQ(e.otherTaxes, c.otherTaxes) << c.what;
    EXPECT_EQ(e.totalTax, static_cast<float>(c.otherTaxes) / 100.0f) << c.what;
  }
}

// The income less deduction keeps its sign, 1000 - 5450 = -4450; only the taxable income is held
// at zero.
TEST(TaxEstimate, TaxableIncomeBelowZeroIsZeroAndGivesNoTax) {
  const TaxEstimate e = estimateTax(totalsOf({{1, 100000}}), table(), twoExemptions);
  EXPECT_EQ(e.incomeLessDeduction, -4450.0f);
  EXPECT_EQ(money(e.taxableIncome), "      0.00");
  EXPECT_EQ(e.computedTax, 0.0f);
  EXPECT_EQ(money(e.totalTax), "      0.00");
}

// 99 * 32767 is 3243933, far beyond a 16-bit result.
TEST(TaxEstimate, ManyExemptionsPast16Bits) {
  TaxTable big = table();
  big.header.exemptionAmount = 32767;
  const TaxEstimate e = estimateTax(totalsOf({{1, 2000000000}}), big, {true, 1, 0, 99});
  EXPECT_EQ(e.exemptionsTotal, 3243933);
  EXPECT_EQ(e.taxableIncome, 20000000.0f - 5450.0f - 3243933.0f);
}

// Without an estimate the taxable income, credits and payments are still worked out, but the tax
// fields stay zero, even the total tax, despite the other taxes of 1,000.00 in the fixture.
TEST(TaxEstimate, ConsolidationOnlyComputesNoTax) {
  const TaxEstimate e = estimateTax(dueFixture(-500000, -50000), table(), {false, 1, 0, 2});
  EXPECT_FALSE(e.estimating);
  EXPECT_EQ(e.taxableIncome, 30000.0f);
  EXPECT_EQ(e.computedTax, 0.0f);
  EXPECT_EQ(e.taxLessCredits, 0.0f);
  EXPECT_EQ(e.totalTax, 0.0f);
  EXPECT_EQ(e.totalPaid, 5500.0f);
  EXPECT_EQ(e.credits, 75450);
}

// An empty table gives a zero standard deduction and zero exemptions, although two are claimed, so
// the itemized 1,234.56 is the only thing taken off 40,000.
TEST(TaxEstimate, WithoutATableTheDeductionIsTheItemizedTotal) {
  const TaxEstimate e =
      estimateTax(totalsOf({{1, 4000000}, {34, -123456}}), TaxTable{}, {false, 1, 0, 2});
  EXPECT_EQ(e.standardDeduction, 0.0f);
  EXPECT_EQ(e.exemptionsTotal, 0);
  EXPECT_EQ(money(e.deduction), "  1,234.56");
  EXPECT_EQ(money(e.taxableIncome), " 38,765.44");
}

// The two schedules get different first rates so that the result tells which was used: 2,000 is
// 10% of 20,000, the rate of schedules[0].
TEST(TaxEstimate, WidowerUsesTheJointSchedule) {
  TaxTable t = table();
  t.schedules[0].rate1 = 10;
  t.schedules[3].rate1 = 50;
  const TaxEstimate e = estimateTax(totalsOf({{1, 2910000}}), t, {true, 5, 0, 0});
  EXPECT_EQ(e.taxableIncome, 20000.0f);  // 29,100.00 less the widow(er)'s 9,100
  EXPECT_EQ(e.computedTax, 2000.0f);
}

}  // namespace
}  // namespace tallyup
