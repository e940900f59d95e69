/*
 * Checks the arithmetic behind the income statement and the balance sheet without a screen or a
 * file. Short posting lists are turned into journal records, posted one by one to account
 * balances, and the figures computed from those are compared with tables worked out by hand.
 * Amounts are whole cents.
 */
#include "business/business_statements.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallyup {
namespace {

struct Posting {
  int debit;
  int credit;
  std::int32_t cents;
};

// The braces start the balances at zero; each posting is then added through postJournalRecord
// itself, so the tests cover the posting rules along with the figures.
AccountBalances balancesOf(const std::vector<Posting>& postings) {
  AccountBalances balances{};
  for (const Posting& p : postings) {
    JournalRecord r;
    r.debitCode = static_cast<std::int16_t>(p.debit);
    r.creditCode = static_cast<std::int16_t>(p.credit);
    r.amount = p.cents;
    postJournalRecord(balances, r);
  }
  return balances;
}

const Posting kFees{1, 11, 50000};
const Posting kAdvertising{16, 1, 5000};
const Posting kOwnersDeposit{1, 10, 100000};

// The two code lists are in the order the statement must give them, which is by code and not by
// posting.
struct IncomeCase {
  const char* what;
  std::vector<Posting> postings;
  std::vector<int> incomeCodes;
  std::vector<int> expenseCodes;
  std::int64_t income, expenses, net;
};

TEST(IncomeStatementFigures, ListsTheCodesThatMovedAndTheNet) {
  // In the case of the code back to 0, the second posting cancels the fees in code 11, and the
  // debit of -300 to code 12 counts as income of 300.
  const std::vector<IncomeCase> cases = {
      {"fees", {kFees}, {11}, {}, 50000, 0, 50000},
      {"fees and advertising", {kFees, kAdvertising}, {11}, {16}, 50000, 5000, 45000},
      {"an owner's deposit is no income", {kOwnersDeposit}, {}, {}, 0, 0, 0},
      {"a loss", {kAdvertising, {40, 1, 200}}, {}, {16, 40}, 0, 5200, -5200},
      {"an income code back to 0 is left out",
       {kFees, {11, 1, 50000}, {12, 1, -300}},
       {12},
       {},
       300,
       0,
       300},
      {"the last expense code", {{40, 2, 1}, {39, 2, 2}}, {}, {39, 40}, 0, 3, -3},
      {"the last income code", {{2, 15, 400}, {2, 11, 1}}, {11, 15}, {}, 401, 0, 401},
  };
  for (const IncomeCase& c : cases) {
    const IncomeStatementFigures f = incomeStatementFigures(balancesOf(c.postings));
    std::vector<int> income, expenses;
    for (const AccountLine& line : f.income) income.push_back(line.code);
    for (const AccountLine& line : f.expenses) expenses.push_back(line.code);
    EXPECT_EQ(income, c.incomeCodes) << c.what;
    EXPECT_EQ(expenses, c.expenseCodes) << c.what;
    EXPECT_EQ(f.totalIncome, c.income) << c.what;
    EXPECT_EQ(f.totalExpenses, c.expenses) << c.what;
    EXPECT_EQ(f.net, c.net) << c.what;
  }
}

// The expected figures are filled in by position, so they depend on the order of the members in
// BalanceSheetFigures.
struct SheetCase {
  const char* what;
  std::vector<Posting> postings;
  BalanceSheetFigures expected;
};

TEST(BalanceSheetFigures, TheEquityBalancesTheSheet) {
  // For the loan and the payable: assets 100000 + 30000 = 130000, less liabilities of 2500 and
  // 30000, leave equity of 97500, which is the deposit less the expense of 2500. In the last case
  // codes 3, 6 and 8 close their classes, and the equity is 1000 - 300 = 700.
  const std::vector<SheetCase> cases = {
      {"fees", {kFees}, {50000, 0, 50000, 0, 0, 50000, 50000}},
      {"fees and advertising", {kFees, kAdvertising}, {45000, 0, 45000, 0, 0, 45000, 45000}},
      {"owner's deposit on top",
       {kFees, kAdvertising, kOwnersDeposit},
       {145000, 0, 145000, 0, 0, 145000, 145000}},
      {"equipment on a loan and a payable",
       {kOwnersDeposit, {4, 9, 30000}, {30, 7, 2500}},
       {100000, 30000, 130000, 2500, 30000, 97500, 130000}},
      {"the last code of each class",
       {{3, 10, 1000}, {6, 8, 20000}, {15, 3, 300}},
       {700, 20000, 20700, 20000, 0, 700, 20700}},
  };
  for (const SheetCase& c : cases) {
    const BalanceSheetFigures f = balanceSheetFigures(balancesOf(c.postings));
    const BalanceSheetFigures& e = c.expected;
    EXPECT_EQ(f.currentAssets, e.currentAssets) << c.what;
    EXPECT_EQ(f.longTermAssets, e.longTermAssets) << c.what;
    EXPECT_EQ(f.totalAssets, e.totalAssets) << c.what;
    EXPECT_EQ(f.currentLiabilities, e.currentLiabilities) << c.what;
    EXPECT_EQ(f.longTermLiabilities, e.longTermLiabilities) << c.what;
    EXPECT_EQ(f.equity, e.equity) << c.what;
    EXPECT_EQ(f.totalLiabilitiesAndEquity, e.totalLiabilitiesAndEquity) << c.what;
  }
}

}  // namespace
}  // namespace tallyup
