#pragma once
// The figures of the income statement and the balance sheet, from the
// account balances.
#include <cstdint>
#include <vector>

#include "business/account_balances.h"

namespace tallyup {

struct AccountLine {
  int code;
  std::int64_t balance;  // cents
};

struct IncomeStatementFigures {
  std::vector<AccountLine> income;    // codes 11 to 15 whose balance is not 0
  std::vector<AccountLine> expenses;  // codes 16 to 40 whose balance is not 0
  std::int64_t totalIncome = 0;
  std::int64_t totalExpenses = 0;
  std::int64_t net = 0;
};
IncomeStatementFigures incomeStatementFigures(const AccountBalances& balances);

// The proprietor's equity is what balances the sheet: it absorbs the balance
// of code 10 and of the income and expense codes.
struct BalanceSheetFigures {
  std::int64_t currentAssets = 0;   // codes 1 to 3
  std::int64_t longTermAssets = 0;  // codes 4 to 6
  std::int64_t totalAssets = 0;
  std::int64_t currentLiabilities = 0;   // codes 7 and 8
  std::int64_t longTermLiabilities = 0;  // code 9
  std::int64_t equity = 0;
  std::int64_t totalLiabilitiesAndEquity = 0;
};
BalanceSheetFigures balanceSheetFigures(const AccountBalances& balances);

}  // namespace tallyup
