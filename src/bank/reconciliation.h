#pragma once
// Balancing the account against a bank statement on the screen: the lists
// typed, the matching (reconciliation_match.h) and its result.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bank/bank_file.h"
#include "bank/reconciliation_match.h"
#include "kit/app.h"

namespace tallyup {

// The starting balance, the lists, the matching and its result on the
// screen; closes the bank file before it waits for a key and returns.
void runReconciliation(App& app, BankFile& file);

// The input screen of the two lists.
ClearedItems enterClearedItems(App& app);

// "W O R K I N G" on the prompt line, the matching over the open file and
// the records found marked cleared, all of them or, when the file cannot be
// written, none (with a message).
Reconciliation reconcileBankFile(App& app, BankFile& file, std::int64_t startingBalance,
                                 const ClearedItems& items);

}  // namespace tallyup
