/*
 * Exercises the posting of double-entry business amounts and the transfer of their net into the
 * tax totals. BusinessBalances collects postings through post(), and the first tests read back its
 * gross, expenses, net and single balances. The later tests pass filled balances to
 * addBusinessIncome, which replaces code 6 and recomputes code 23. When a result does not fit 32
 * bits it returns false and both codes stay as they were. Amounts are whole cents.
 */
#include "taxcalc/business_income.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace tallyup {
namespace {

// The fields follow the argument order of post(): the account debited comes before the account
// credited, so swapping them reverses the sign of the effect.
struct Posting {
  std::int32_t amount;
  int debit;
  int credit;
};

// The expected net is gross less expenses, so a refunded expense of 1200 gives expenses of -1200
// and a net of +1200.
struct NetCase {
  const char* what;
  std::vector<Posting> postings;
  std::int64_t gross;
  std::int64_t expenses;
  std::int64_t net;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by its
// description instead of its raw bytes.
void PrintTo(const NetCase& c, std::ostream* out) {
  *out << c.what;
}

class BusinessNet : public ::testing::TestWithParam<NetCase> {};

TEST_P(BusinessNet, CreditsRaiseAndDebitsLowerTheNet) {
  BusinessBalances business;
  for (const Posting& p : GetParam().postings) business.post(p.amount, p.debit, p.credit);
  EXPECT_EQ(business.grossIncome(), GetParam().gross) << GetParam().what;
  EXPECT_EQ(business.totalExpenses(), GetParam().expenses) << GetParam().what;
  EXPECT_EQ(business.netProfit(), GetParam().net) << GetParam().what;
}

// In "a year", credits to 11 and 13 give 100000 + 15000 = 115000 gross, debits to 19 and 36 give
// 40000 + 5000 = 45000 expenses. The other side of each posting (2, 1, 1, 8) counts for neither
// sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, BusinessNet,
    ::testing::Values(
        NetCase{"advertising paid in cash", {{5000, 16, 1}}, 0, 5000, -5000},
        NetCase{"a sale", {{20000, 1, 14}}, 20000, 0, 20000},
        NetCase{"a fee refunded", {{3000, 11, 1}}, -3000, 0, -3000},
        NetCase{"an expense refunded", {{1200, 1, 40}}, 0, -1200, 1200},
        NetCase{"a fee paid in kind", {{700, 34, 11}}, 700, 700, 0},
        NetCase{"assets, liabilities and equity only", {{9999, 1, 10}, {500, 7, 2}}, 0, 0, 0},
        NetCase{"codes outside 1 to 40", {{800, 41, 1}, {900, 1, 0}, {100, -3, 50}}, 0, 0, 0},
        NetCase{"a year",
                {{100000, 2, 11}, {40000, 19, 1}, {15000, 1, 13}, {5000, 36, 8}},
                115000,
                45000,
                70000}));

TEST(BusinessBalances, EachAccountKeepsItsBalance) {
  BusinessBalances business;
  business.post(5000, 16, 1);
  business.post(2000, 16, 1);
  business.post(1000, 1, 16);
  business.post(30000, 2, 14);
  EXPECT_EQ(business.balance(16), 6000);
  EXPECT_EQ(business.balance(14), 30000);
  EXPECT_EQ(business.balance(1), 0);  // not an income or expense account
  EXPECT_EQ(business.balance(99), 0);
}

// Two debits of INT_MIN add up to -4294967296, which only a sum wider than 32 bits can hold.
TEST(BusinessBalances, ExtremeAmountsDoNotWrap) {
  BusinessBalances business;
  business.post(INT_MIN, 16, 1);
  business.post(INT_MIN, 16, 1);
  EXPECT_EQ(business.totalExpenses(), 2 * static_cast<std::int64_t>(INT_MIN));
}

struct IncomeCase {
  std::int64_t netSales;  // credited to account 14, or debited when negative
  std::int32_t taxFileCode23;
  std::int32_t code6;
  std::int32_t code23;
};

void PrintTo(const IncomeCase& c, std::ostream* out) {
  *out << "net sales " << c.netSales << ", code 23 " << c.taxFileCode23;
}

class AddBusinessIncome : public ::testing::TestWithParam<IncomeCase> {};

TEST_P(AddBusinessIncome, ReplacesBusinessIncomeAndSetsSelfEmploymentTax) {
  BusinessBalances business;
  const IncomeCase& c = GetParam();
  // A posting carries a magnitude, so a negative net is made by debiting account 14 with the
  // positive amount.
  if (c.netSales >= 0)
    business.post(static_cast<std::int32_t>(c.netSales), 1, 14);
  else
    business.post(static_cast<std::int32_t>(-c.netSales), 14, 1);
  TaxTotals totals;
  totals[6] = 55555;  // what the tax file gave is replaced
  totals[23] = c.taxFileCode23;
  totals[1] = 123;
  ASSERT_TRUE(addBusinessIncome(totals, business));
  EXPECT_EQ(totals[6], c.code6);
  EXPECT_EQ(totals[23], c.code23);
  EXPECT_EQ(totals[1], 123);
}

// The new code 23 is the negated sum of the old value and 13.02% of the net, rounded once at the
// end. With -50000 and a net of 100000 that is -(-50000 + 13020) = 36980; with 1 and 7500 it is
// -(1 + 976.5) = -977.5, which goes to -978.
INSTANTIATE_TEST_SUITE_P(Cases, AddBusinessIncome,
                         ::testing::Values(IncomeCase{100000, 0, 100000, -13020},
                                           IncomeCase{100000, -50000, 100000, 36980},
                                           IncomeCase{-100000, 0, -100000, 13020},
                                           IncomeCase{0, -700, 0, 700},
                                           // 325.5 and 976.5 cents: halves go to the even cent.
                                           IncomeCase{2500, 0, 2500, -326},
                                           IncomeCase{7500, 0, 7500, -976},
                                           IncomeCase{7500, 1, 7500, -978}));

// INT_MAX + 1 is one cent too many for code 6, so neither code may change, not even the one that
// would still fit.
TEST(AddBusinessIncome, NetBeyond32BitsLeavesTheTotalsAsTheyWere) {
  BusinessBalances business;
  business.post(INT_MAX, 1, 14);
  business.post(1, 1, 15);
  TaxTotals totals;
  totals[6] = 100;
  totals[23] = -200;
  const TaxTotals before = totals;
  EXPECT_FALSE(addBusinessIncome(totals, business));
  EXPECT_EQ(totals, before);
}

// Here the net itself fits code 6, but adding its tax to INT_MAX does not fit code 23. Code 6 must
// therefore not be written before code 23 is known to fit.
TEST(AddBusinessIncome, SelfEmploymentTaxBeyond32BitsLeavesTheTotalsAsTheyWere) {
  BusinessBalances business;
  business.post(INT_MAX, 1, 14);
  TaxTotals totals;
  totals[23] = INT_MAX;
  const TaxTotals before = totals;
  EXPECT_FALSE(addBusinessIncome(totals, business));
  EXPECT_EQ(totals, before);
}

}  // namespace
}  // namespace tallyup
