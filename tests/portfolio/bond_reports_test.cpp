/*
 * Checks the figures behind the bond reports, without printing. The interest schedule tests build
 * holdings from a wanted payment, then look at the section a line lands in, its months and the
 * sums. The tests by tax status give interest received in cents and expect whole-dollar totals,
 * where rounding after each line matters. The name list is checked as one finished text line.
 */
#include "portfolio/bond_reports.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyup {
namespace {

// A line paying `amount` dollars at each of its payments.
BondRecord paying(const std::string& status, float amount, int payments, int firstMonth) {
  BondRecord r;
  r.type = "B";
  r.taxStatus = status;
  r.quantity = 10;
  r.name = "CITY OF SPRINGFIELD SCHOOL DIST";
  // The annual return is in cents for one bond, so dollars a year times 100 over 10 bonds leaves a
  // factor of 10: 25 dollars twice a year gives 500.
  r.annualReturn = static_cast<std::int32_t>(amount * static_cast<float>(payments) * 10);
  r.paymentsPerYear = static_cast<std::int16_t>(payments);
  r.firstPaymentMonth = static_cast<std::int16_t>(firstMonth);
  return r;
}

TEST(InterestSchedule, PaymentMonthsByNumberOfPayments) {
  struct Case {
    int payments;
    int firstMonth;
    std::vector<int> months;
  };
  const Case cases[] = {
      {2, 3, {3, 9}},
      {4, 2, {2, 5, 8, 11}},
      {1, 7, {7}},
      {12, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {12, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // monthly whatever the first month
      {12, 13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {3, 4, {4}},     // any other number: the first month only
      {2, 9, {3, 9}},  // past December: the months of the year it continues into
      {4, 5, {2, 5, 8, 11}},
      {2, 13, {}},  // no such month
      {1, 0, {}},
  };
  // Months step by 12 over the number of payments, wrap past December and come out in ascending
  // order: 4 payments from May are 5, 8, 11 and 14, which is February, hence {2, 5, 8, 11}.
  for (const Case& c : cases) {
    const InterestSchedule s = scheduleInterest({paying("N", 25, c.payments, c.firstMonth)});
    ASSERT_EQ(s.taxExempt.size(), 1u);
    EXPECT_EQ(s.taxExempt[0].months, c.months) << c.payments << " from " << c.firstMonth;
  }
}

TEST(InterestSchedule, ASemiannualLineAddsToBothMonths) {
  const InterestSchedule s = scheduleInterest({paying("N", 25, 2, 3)});
  EXPECT_FLOAT_EQ(s.taxExempt[0].amount, 25);  // 10 x 500 / (2 x 100)
  // The whole array is compared, so a payment added to a wrong month fails too. Index 0 is
  // January, which puts March at 2 and September at 8.
  std::array<float, kMonths> expected{};
  expected[2] = 25;
  expected[8] = 25;
  EXPECT_EQ(s.monthTotals, expected);
}

TEST(InterestSchedule, SectionsBySubTotal) {
  // 100 exempt from both taxes, then 40 from federal tax only.
  const std::vector<BondRecord> records = {
      paying("S", 40, 1, 6), paying("N", 50, 2, 1), paying("F", 70, 1, 1),
      paying("Y", 80, 1, 1), paying("N", 99, 0, 1),  // no payments: not scheduled
  };
  const InterestSchedule s = scheduleInterest(records);
  ASSERT_EQ(s.taxExempt.size(), 1u);
  // Line numbers count from 1 over the records as given, not within a section, so the report can
  // find the holding again.
  EXPECT_EQ(s.taxExempt[0].line, 2);
  ASSERT_EQ(s.federalExempt.size(), 1u);
  EXPECT_EQ(s.federalExempt[0].line, 1);
  EXPECT_FLOAT_EQ(s.firstSubtotal, 100);
  EXPECT_FLOAT_EQ(s.grandTotal, 140);
  // January holds only the 50 of the "N" line: the "F" and "Y" lines also pay in month 1, and
  // would make it 200 if they were scheduled.
  EXPECT_FLOAT_EQ(s.monthTotals[0], 50);
  EXPECT_FLOAT_EQ(s.monthTotals[5], 40);
  EXPECT_FLOAT_EQ(s.monthTotals[6], 50);
}

TEST(InterestSchedule, AQuarterlyFederalExemptLineGetsFourPayments) {
  const InterestSchedule s = scheduleInterest({paying("S", 10, 4, 3)});
  ASSERT_EQ(s.federalExempt.size(), 1u);
  EXPECT_EQ(s.federalExempt[0].months, (std::vector<int>{3, 6, 9, 12}));
  EXPECT_FLOAT_EQ(s.firstSubtotal, 0);
  EXPECT_FLOAT_EQ(s.grandTotal, 40);
}

TEST(NameList, NameAndThreeBoxes) {
  BondRecord r;
  r.name = "GNMA POOL 1234                ";
  EXPECT_EQ(nameListLine(r), "GNMA POOL 1234                   |             |             |");
  r.name = "SHORT";
  // A short name is padded to the same width, 30 characters and 3 blanks, so the boxes line up
  // from one holding to the next.
  EXPECT_EQ(nameListLine(r).find('|'), 33u);
}

BondRecord received(const std::string& status, std::int32_t interest) {
  BondRecord r;
  r.taxStatus = status;
  r.interestThisYear = interest;
  return r;
}

TEST(ReturnByStatus, ColumnsByTaxStatus) {
  const ReturnByStatus report =
      returnByTaxStatus({received("S", 100), received("F", 200), received("Y", 300),
                         received("N", 400), received("s", 500), received(" ", 600)});
  ASSERT_EQ(report.lines.size(), 6u);
  // The letters are matched in capitals only. A line with another status stays in the report
  // without a column, and its interest enters none of the totals.
  const std::optional<int> columns[] = {1, 2, 3, 4, std::nullopt, std::nullopt};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(report.lines[i].column, columns[i]) << i;
  EXPECT_FLOAT_EQ(report.lines[3].interest, 4);
  EXPECT_EQ(report.totals, (std::array<std::int64_t, kTaxStatuses>{1, 2, 3, 4}));
}

// The running total is rounded after each line, halves to the even dollar, so it can differ from
// the exact sum: twice 12.50 is 25.00, but 12 and then 24.50 gives 24. Below zero the same rule
// takes -2.50 to -2.
TEST(ReturnByStatus, TotalsRoundEachSumToTheEvenDollar) {
  struct Case {
    std::vector<std::int32_t> interests;
    std::int64_t total;
  };
  const Case cases[] = {
      {{1250}, 12}, {{1250, 1350}, 26},  // 12 + 13.50 = 25.50, to the even 26
      {{1350}, 14}, {{1250, 1250}, 24},  // 12 + 12.50 = 24.50, to the even 24
      {{-250}, -2},
  };
  for (const Case& c : cases) {
    std::vector<BondRecord> records;
    for (std::int32_t interest : c.interests) records.push_back(received("Y", interest));
    EXPECT_EQ(returnByTaxStatus(records).totals[2], c.total)
        << ::testing::PrintToString(c.interests);
  }
}

}  // namespace
}  // namespace tallyup
