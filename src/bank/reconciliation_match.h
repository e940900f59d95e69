#pragma once
// Balancing the account against a bank statement, as rules over the records:
// the cleared checks and deposits found among the open transactions, the
// records found marked cleared, and the lines of the result.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bank/bank_record.h"

namespace tallyup {

inline constexpr std::size_t kMostClearedItems = 100;

// The lists as typed; each ends at its first 0 (which may be missing when the
// list is full).
struct ClearedItems {
  std::vector<std::int16_t> checks;
  std::vector<std::int32_t> deposits;  // cents
};

struct Reconciliation {
  std::int64_t balance = 0;  // cents
  std::vector<std::int16_t> checksNotFound;
  std::vector<std::int32_t> depositsNotFound;  // cents
  std::vector<int> cleared;  // the numbers of the records found, to be marked cleared
};

// The records (record n at index n - 1) matched with the lists: each check
// number clears the first record with that number when it is open; each
// deposit amount the first open deposit of exactly that amount from record 2
// on. The amounts found go out of (checks) or into (deposits) the starting
// balance; the items not found are listed in the order typed.
Reconciliation matchClearedItems(const std::vector<BankRecord>& records,
                                 std::int64_t startingBalance, const ClearedItems& items);

// The records as the file holds them now (record n at index n - 1), read
// under its write lock and handed to `match`, which gives the numbers of the
// records to mark cleared; those are marked all together or, when the file
// cannot be written (or another program holds it past the wait), none and
// false, with the file as it was.
using ClearedRecordsMatch = std::function<std::vector<int>(const std::vector<BankRecord>&)>;
bool markClearedRecords(BankFile& file, const ClearedRecordsMatch& match);

// centsText of a balance, which may run past what one record holds.
std::string balanceText(std::int64_t cents);

// The lines of the result: "Balance is: $...", and "Checks Not Found: ..."
// and "Deposits Not Found: ..." (empty when every item was found).
std::string balanceLine(const Reconciliation& result);
std::string checksNotFoundLine(const Reconciliation& result);
std::string depositsNotFoundLine(const Reconciliation& result);

}  // namespace tallyup
