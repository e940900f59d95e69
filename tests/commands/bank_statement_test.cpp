/*
 * Checks how the text of a statement amount becomes whole cents and how the opening balance is
 * worked back from the closing one. Malformed text and a missing closing balance both give
 * std::nullopt rather than zero.
 */
#include "commands/bank_statement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tallyup {
namespace {

// One sign at most is accepted, whether a minus in front, a minus behind or parentheses. Commas
// must part groups of exactly three digits, so 1,23 and 1234,567 are refused.
TEST(StatementAmount, ExactCentsOrNothing) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> cents;
  };
  const Case cases[] = {
      {"12.34", 1234},
      {"-12.34", -1234},
      {"+5", 500},
      {"0.1", 10},  // never 9 through a binary fraction
      {".05", 5},
      {" $1,234.50 ", 123450},
      {"-$1,234,567.89", -123456789},
      {"(12.00)", -1200},
      {"230.18-", -23018},  // a debit as some banks write it
      {"$1,230.18 -", -123018},
      {"-230.18-", std::nullopt},
      {"(230.18)-", std::nullopt},
      {"21474836.47", 2147483647},
      {"21474836.48", std::nullopt},  // past 32 bits of cents
      {"12.345", std::nullopt},       // a statement has whole cents
      {"1,23", std::nullopt},
      {"1234,567", std::nullopt},
      {",123", std::nullopt},
      {"1.234,56", std::nullopt},
      {"12a", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseAmount(c.text), c.cents) << '"' << c.text << '"';
}

// Without a closing argument the statement has no balance, which differs from a balance of zero.
Statement statementOf(std::vector<StatementItem> items,
                      std::optional<std::int64_t> closing = std::nullopt) {
  Statement statement;
  statement.items = std::move(items);
  statement.closingBalance = closing;
  return statement;
}

StatementItem item(std::int64_t cents, const std::string& check = "") {
  StatementItem i;
  i.cents = cents;
  i.checkNumber = check;
  return i;
}

TEST(StatementOpeningBalance, IsTheClosingBalanceLessEveryTransaction) {
  // The items add up to -5000 + 20000 - 250 = 14750, and 114750 - 14750 = 100000.
  EXPECT_EQ(openingBalanceOf(statementOf({item(-5000, "1"), item(20000), item(-250)}, 114750)),
            100000);
  EXPECT_EQ(openingBalanceOf(statementOf({}, -300)), -300);
  EXPECT_EQ(openingBalanceOf(statementOf({item(20000)})), std::nullopt);
}

}  // namespace
}  // namespace tallyup
