#pragma once
// The income statement and the balance sheet of a business.
#include <optional>

#include "business/account_balances.h"
#include "business/business.h"
#include "kit/app.h"

namespace tallyup {

// Asks for the period and the project, prints the statement, waits for a key.
void runIncomeStatement(App& app, Business& business);

// Asks for the date, prints the two halves of the sheet with a key wait after each.
void runBalanceSheet(App& app, Business& business);

// The balances of the records the filter admits, in one pass over the
// journal; the account names are loaded too. Nothing when the journal
// cannot be opened.
std::optional<AccountBalances> accountBalances(App& app, const Business& business,
                                               const BalanceFilter& filter);

}  // namespace tallyup
