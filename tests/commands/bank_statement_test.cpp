#include "commands/bank_statement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "commands/statement_lists.h"

namespace tallyup {
namespace {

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

TEST(StatementLists, DebitsWithACheckNumberAreChecksAndCreditsDeposits) {
  struct Case {
    StatementItem item;
    std::vector<std::int16_t> checks;
    std::vector<std::int32_t> deposits;
  };
  const Case cases[] = {
      {item(-5000, "101"), {101}, {}},
      {item(-5000, " 00101 "), {101}, {}},
      {item(-5000, "32767"), {32767}, {}},
      {item(20000), {}, {20000}},
      {item(20000, "55"), {}, {20000}},  // a credit is a deposit whatever it carries
      // Listed for the user: a 0 would end a list, and no record holds the rest.
      {item(-250), {}, {}},
      {item(-5000, "0"), {}, {}},
      {item(-5000, "32768"), {}, {}},
      {item(-5000, "A12"), {}, {}},
      {item(0, "7"), {}, {}},
      {item(0), {}, {}},
      {item(3000000000LL), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item.cents) + " " + c.item.checkNumber);
    const StatementLists lists = clearedItemsOf(statementOf({c.item}));
    EXPECT_EQ(lists.items.checks, c.checks);
    EXPECT_EQ(lists.items.deposits, c.deposits);
    EXPECT_EQ(lists.unlisted.size(), c.checks.empty() && c.deposits.empty() ? 1u : 0u);
  }
}

TEST(StatementLists, KeepTheStatementsOrder) {
  const Statement statement = statementOf(
      {item(-100, "7"), item(900), item(-100, "3"), item(-40), item(900), item(-100, "7")});
  const StatementLists lists = clearedItemsOf(statement);
  EXPECT_EQ(lists.items.checks, (std::vector<std::int16_t>{7, 3, 7}));
  EXPECT_EQ(lists.items.deposits, (std::vector<std::int32_t>{900, 900}));
  ASSERT_EQ(lists.unlisted.size(), 1u);
  EXPECT_EQ(lists.unlisted[0].cents, -40);
}

TEST(StatementOpeningBalance, IsTheClosingBalanceLessEveryTransaction) {
  EXPECT_EQ(openingBalanceOf(statementOf({item(-5000, "1"), item(20000), item(-250)}, 114750)),
            100000);
  EXPECT_EQ(openingBalanceOf(statementOf({}, -300)), -300);
  EXPECT_EQ(openingBalanceOf(statementOf({item(20000)})), std::nullopt);
}

}  // namespace
}  // namespace tallyup
