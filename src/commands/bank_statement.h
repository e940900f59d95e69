#pragma once
// A bank statement as the bank gives it in a file, read by the statement
// readers (OFX, QFX, CSV) for the commands that take one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/conversions.h"

namespace tallyup {

// Its texts are UTF-8 without control characters (statementText), fit to
// print on a terminal.
struct StatementItem {
  PackedDate date{};        // the zero date when the statement gives none
  std::int64_t cents = 0;   // credits positive, debits negative
  std::string checkNumber;  // as the statement gives it; empty for none
  std::string description;
};

// The kind of account a statement is of: only a bank account's statement
// balances a bank file.
enum class StatementAccount { Bank, CreditCard, Investment };

struct Statement {
  std::vector<StatementItem> items;            // in the statement's order
  std::optional<std::int64_t> closingBalance;  // cents, when the statement says it
  StatementAccount account = StatementAccount::Bank;
  std::vector<std::string> notes;  // what the reader passed over, for the user
};

// The line as a report lists it: "  03/07/91        -50.00  check 101  CHECK 101".
std::string statementItemLine(const StatementItem& item);

// "a credit-card statement" and so on.
std::string statementAccountText(StatementAccount account);

// The balance before the statement's first transaction: its closing balance
// less everything it lists; nothing when it gives no closing balance.
std::optional<std::int64_t> openingBalanceOf(const Statement& statement);

// An amount as statements and the command line write it, exactly in cents:
// an optional sign, parentheses or a trailing minus for a debit, an optional
// "$", digits with optional thousands commas, at most two decimals
// ("-1,234.5", "(12.00)", "230.18-"). Nothing for anything else or for more
// than 32 bits of cents.
std::optional<std::int64_t> parseAmount(std::string_view text);

}  // namespace tallyup
