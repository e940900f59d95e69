/*
 * Turns statement items and account kinds into report text, works back to a statement's opening
 * balance, and reads typed amounts into whole cents. Amounts are kept as 64-bit integers
 * throughout, so no rounding enters. The functions are independent of each other and share no
 * state.
 */
#include "commands/bank_statement.h"

#include <cctype>
#include <limits>

#include "commands/statement_text.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"

namespace tallyup {

namespace {}  // namespace

std::string statementAccountText(StatementAccount account) {
  switch (account) {
    case StatementAccount::CreditCard:
      return "a credit-card statement";
    case StatementAccount::Investment:
      return "an investment account's statement";
    default:
      return "a bank account's statement";
  }
}

std::string statementItemLine(const StatementItem& item) {
  std::string line = "  " + dateText(item.date) + " " + printUsingCents("#,###,###.##", item.cents);
  if (!item.checkNumber.empty()) line += "  check " + item.checkNumber;
  if (!item.description.empty()) line += "  " + item.description;
  return line;
}

// Undoes the items from the end: a closing balance of 100000 with items of -5000 and 20000 gives
// 85000.
std::optional<std::int64_t> openingBalanceOf(const Statement& statement) {
  if (!statement.closingBalance) return std::nullopt;
  std::int64_t balance = *statement.closingBalance;
  for (const StatementItem& item : statement.items) balance -= item.cents;
  return balance;
}

std::optional<std::int64_t> parseAmount(std::string_view text) {
  text = trimmed(text);
  bool negative = false;
  // Only one way of marking a debit is accepted. "230.18-" loses its minus here, but "-5-" goes to
  // the last branch, where the minus left at the end fails the digit test.
  if (text.size() >= 2 && text.back() == '-' && text.front() != '-') {
    negative = true;
    text = trimmed(text.substr(0, text.size() - 1));
  } else if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    negative = true;
    text = trimmed(text.substr(1, text.size() - 2));
  } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!text.empty() && text.front() == '$') text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // Either side of the point may be empty, but not both: "5." is 500 cents and ".5" is 50, while
  // "." is refused.
  if ((whole.empty() && fraction.empty()) || fraction.size() > 2) return std::nullopt;
  std::int64_t cents = 0;
  int digitsSinceComma = -1;  // -1 until a comma is seen
  for (std::size_t k = 0; k < whole.size(); ++k) {
    const char c = whole[k];
    if (c == ',') {
      // Thousands commas: after 1 to 3 digits first, then every 3 digits.
      if (k == 0 || (digitsSinceComma >= 0 && digitsSinceComma != 3) ||
          (digitsSinceComma < 0 && k > 3))
        return std::nullopt;
      digitsSinceComma = 0;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    if (digitsSinceComma >= 0) ++digitsSinceComma;
    cents = cents * 10 + (c - '0');
    // Until the multiplication below, cents counts whole units. Testing after each digit keeps a
    // long run of digits from overflowing.
    if (cents > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  // The last group needs three digits too, so "1,23" is refused.
  if (digitsSinceComma >= 0 && digitsSinceComma != 3) return std::nullopt;
  cents *= 100;
  // A missing decimal counts as zero: "1,234.5" gives 123400, then adds 50 and 0 for 123450.
  for (std::size_t k = 0; k < 2; ++k) {
    if (k < fraction.size() && !std::isdigit(static_cast<unsigned char>(fraction[k])))
      return std::nullopt;
    const int digit = k < fraction.size() ? fraction[k] - '0' : 0;
    cents += digit * (k == 0 ? 10 : 1);
  }
  if (negative) cents = -cents;
  if (!fitsInt32(cents)) return std::nullopt;
  return cents;
}

}  // namespace tallyup
