#pragma once
// Balancing the account against a bank statement: the cleared checks and
// deposits are found among the open transactions and marked cleared.
#include <cstdint>
#include <vector>

#include "bank/bank_file.h"
#include "kit/app.h"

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
};

// The starting balance, the lists, the matching and its result on the
// screen; closes the bank file before it waits for a key and returns.
void runReconciliation(App& app, BankFile& file);

// The input screen of the two lists.
ClearedItems enterClearedItems(App& app);

// Marks every listed item found open as cleared, writing each record at
// once, and adds the amounts to the starting balance.
Reconciliation matchClearedItems(App& app, BankFile& file, std::int64_t startingBalance,
                                 const ClearedItems& items);

}  // namespace tallyup
