/*
 * Adds ranges of account codes into the figures of the two reports, without touching the screen or
 * a file. All amounts are whole cents, so nothing is rounded here.
 */
#include "business/business_statements.h"

#include "business/account_codes.h"

namespace tallyup {

namespace {
std::int64_t sum(const AccountBalances& balances, int first, int last) {
  std::int64_t total = 0;
  for (int code = first; code <= last; ++code) total += balances[static_cast<std::size_t>(code)];
  return total;
}

// Keeps code order, which becomes the order of the printed lines.
std::vector<AccountLine> nonZero(const AccountBalances& balances, int first, int last) {
  std::vector<AccountLine> lines;
  for (int code = first; code <= last; ++code)
    if (const std::int64_t b = balances[static_cast<std::size_t>(code)]; b != 0)
      lines.push_back({code, b});
  return lines;
}
}  // namespace

IncomeStatementFigures incomeStatementFigures(const AccountBalances& balances) {
  IncomeStatementFigures f;
  f.income = nonZero(balances, kFirstIncomeCode, kLastIncomeCode);
  f.expenses = nonZero(balances, kFirstExpenseCode, kAccountCodes);
  // The total runs over the whole code range; the zero balances missing from the list do not
  // change it.
  f.totalIncome = sum(balances, kFirstIncomeCode, kLastIncomeCode);
  f.totalExpenses = sum(balances, kFirstExpenseCode, kAccountCodes);
  f.net = f.totalIncome - f.totalExpenses;
  return f;
}

BalanceSheetFigures balanceSheetFigures(const AccountBalances& balances) {
  BalanceSheetFigures f;
  f.currentAssets = sum(balances, 1, 3);
  f.longTermAssets = sum(balances, 4, 6);
  f.totalAssets = f.currentAssets + f.longTermAssets;
  f.currentLiabilities = sum(balances, 7, 8);
  f.longTermLiabilities = balances[9];
  // With assets of 10000, long term liabilities of 3000 and current ones of 2000, equity is 5000.
  // The other side then adds up to 10000 again, whatever was posted.
  f.equity = f.totalAssets - f.longTermLiabilities - f.currentLiabilities;
  f.totalLiabilitiesAndEquity = f.longTermLiabilities + f.equity + f.currentLiabilities;
  return f;
}

}  // namespace tallyup
