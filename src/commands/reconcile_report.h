#pragma once
// What tallyup reconcile prints: the balance as the screen shows it, what it
// did not mark and why, the records it marked (or would mark) and the
// difference from the statement's closing balance.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "commands/bank_statement.h"
#include "commands/statement_match.h"

namespace tallyup {

struct ReconcileReport {
  std::string bankPath;
  std::int64_t startingBalance = 0;
  bool balanceGiven = false;  // typed with --balance, not taken from the statement
  bool dryRun = false;
};

void printReconcileReport(std::ostream& out, const ReconcileReport& report,
                          const Statement& statement, const StatementMatch& match);

}  // namespace tallyup
