/*
 * Posts journal records to the account balances and decides which records a report takes.
 */
#include "business/account_balances.h"

#include "business/account_codes.h"

namespace tallyup {

void postJournalRecord(AccountBalances& balances, const JournalRecord& record) {
  const int debit = record.debitCode;
  const int credit = record.creditCode;
  // Half a posting would leave the books out of balance.
  if (!isAccountCode(debit) || !isAccountCode(credit)) return;
  // The sign comes from each code: 500 debited to 1 and credited to 11 raises both by 500.
  balances[static_cast<std::size_t>(debit)] +=
      balanceChange(debit, PostingSide::Debit, record.amount);
  balances[static_cast<std::size_t>(credit)] +=
      balanceChange(credit, PostingSide::Credit, record.amount);
}

bool BalanceFilter::admits(const JournalRecord& record) const {
  if (project && record.project != *project) return false;
  if (first && record.date < *first) return false;
  // Both end dates count: a record dated exactly first or last is admitted.
  return !(last < record.date);
}

}  // namespace tallyup
