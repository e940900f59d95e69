#pragma once
// The balances of the 40 account codes over a journal: the posting rule and
// which records a report takes.
#include <array>
#include <cstdint>
#include <optional>

#include "business/journal_record.h"

namespace tallyup {

// Index 1 to 40, in cents; index 0 is unused. Sums are kept in 64 bits, so
// that a long journal cannot wrap them.
using AccountBalances = std::array<std::int64_t, 41>;

// Adds one record: the debit code's balance grows with debits unless it is a
// liability, proprietor or income code, the credit code's the other way
// round. A record with a code outside 1 to 40 is left out.
void postJournalRecord(AccountBalances& balances, const JournalRecord& record);

// Which records count: a date range (dates compared byte by byte, which
// orders them by date) and all projects or one.
struct BalanceFilter {
  std::optional<PackedDate> first;  // none: from the start of the journal
  PackedDate last{};
  std::optional<int> project;  // none: overhead and all projects

  bool admits(const JournalRecord& record) const;
};

}  // namespace tallyup
