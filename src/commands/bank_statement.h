#pragma once
// A bank statement as the bank gives it in a file, and what of it goes into
// the reconciliation's lists: the checks it shows cleared and its deposits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/reconciliation.h"
#include "kit/conversions.h"

namespace tallyup {

struct StatementItem {
  PackedDate date{};        // the zero date when the statement gives none
  std::int64_t cents = 0;   // credits positive, debits negative
  std::string checkNumber;  // as the statement gives it; empty for none
  std::string description;
};

struct Statement {
  std::vector<StatementItem> items;            // in the statement's order
  std::optional<std::int64_t> closingBalance;  // cents, when the statement says it
};

// The lists of the reconciliation from a statement: a debit carrying a check
// number of 1 to 32767 is a cleared check, a credit a cleared deposit; the
// rest (debits without a check number, zero amounts, amounts no record can
// hold) matched nothing and is for the user to enter.
struct StatementLists {
  ClearedItems items;
  std::vector<StatementItem> unlisted;
};
StatementLists clearedItemsOf(const Statement& statement);

// The balance before the statement's first transaction: its closing balance
// less everything it lists; nothing when it gives no closing balance.
std::optional<std::int64_t> openingBalanceOf(const Statement& statement);

// An amount as statements and the command line write it, exactly in cents:
// an optional sign or parentheses for a debit, an optional "$", digits with
// optional thousands commas, at most two decimals ("-1,234.5", "(12.00)").
// Nothing for anything else or for more than 32 bits of cents.
std::optional<std::int64_t> parseAmount(std::string_view text);

}  // namespace tallyup
