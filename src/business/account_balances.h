#pragma once
// The balances of the 40 account codes over a journal: the posting rule and
// which records a report takes.
#include <array>
#include <cstdint>
#include <optional>

#include "business/account_codes.h"
#include "business/journal_record.h"

namespace tallyup {

// Index 1 to 40, in cents; index 0 is unused. Sums are kept in 64 bits, so
// that a long journal cannot wrap them.
using AccountBalances = std::array<std::int64_t, 41>;

// Adds one record: the debit code's balance grows with debits unless it is a
// liability, proprietor or income code, the credit code's the other way
// round. A record with a code outside 1 to 40 is left out.
// Inline, as the reports post every record of a journal.
inline void postJournalRecord(AccountBalances& balances, int debit, int credit,
                              std::int32_t amount) {
  // Half a posting would leave the books out of balance.
  if (!isAccountCode(debit) || !isAccountCode(credit)) return;
  balances[static_cast<std::size_t>(debit)] += balanceChange(debit, PostingSide::Debit, amount);
  balances[static_cast<std::size_t>(credit)] += balanceChange(credit, PostingSide::Credit, amount);
}
inline void postJournalRecord(AccountBalances& balances, const JournalRecord& record) {
  postJournalRecord(balances, record.debitCode, record.creditCode, record.amount);
}
inline void postJournalRecord(AccountBalances& balances, const JournalRecordView& record) {
  postJournalRecord(balances, record.debitCode(), record.creditCode(), record.amount());
}

// Which records count: a date range (dates compared byte by byte, which
// orders them by date) and all projects or one.
struct BalanceFilter {
  std::optional<PackedDate> first;  // none: from the start of the journal
  PackedDate last{};
  std::optional<int> project;  // none: overhead and all projects

  bool admits(const JournalRecord& record) const { return admits(record.date, record.project); }
  bool admits(const JournalRecordView& record) const {
    return admits(record.date(), record.project());
  }

 private:
  // Dates compare as their day numbers, which is byte by byte (and no call of
  // memcmp for every record).
  bool admits(const PackedDate& date, int project) const {
    if (this->project && project != *this->project) return false;
    const int day = dayNumber(date);
    if (first && day < dayNumber(*first)) return false;
    return day <= dayNumber(last);
  }
};

}  // namespace tallyup
