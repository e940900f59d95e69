#pragma once
// What of a bank statement goes into the reconciliation's lists: the checks
// it shows cleared and its deposits.
#include <vector>

#include "bank/reconciliation.h"
#include "commands/bank_statement.h"

namespace tallyup {

// The lists of the reconciliation from a statement: a debit carrying a check
// number of 1 to 32767 is a cleared check, a credit a cleared deposit; the
// rest (debits without a check number, zero amounts, amounts no record can
// hold) matched nothing and is for the user to enter.
struct StatementLists {
  ClearedItems items;
  std::vector<StatementItem> unlisted;
};
StatementLists clearedItemsOf(const Statement& statement);

}  // namespace tallyup
