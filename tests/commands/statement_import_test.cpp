/*
 * Checks importStatement, which takes a bank book, a statement and a year and gives back the lines
 * the book lacks as new records, the lines left out with their reasons, or a refusal. The helpers
 * build both sides by hand, and the tests compare whole records, reasons and running balances. A
 * place counts statement lines from 0, while the record numbers in the reasons count from 1. The
 * import only reports: the second test appends the records to the book itself before it imports
 * again.
 */
#include "commands/statement_import.h"

#include <gtest/gtest.h>

#include <limits>

#include "bank/bank_test_file.h"

namespace tallyup {
namespace {

using testing::bankRecord;

// The balance is given, not computed, so a book built from these must state running balances that
// agree with its amounts, as the import carries the balance on from the book.
BankRecord booked(const std::string& type, std::int16_t check, std::int32_t cents, PackedDate date,
                  std::int32_t balance, const std::string& payee = "Payee") {
  BankRecord r = bankRecord(type, check, cents, "O", payee, "Purpose", "HOM", date);
  r.balance = balance;
  return r;
}

// A record as the entry screen writes a typed transaction: no budget code,
// tax code or purpose, cleared.
BankRecord entered(const std::string& type, std::int16_t check, std::int32_t cents, PackedDate date,
                   const std::string& payee, std::int32_t balance) {
  BankRecord r = bankRecord(type, check, cents, "C", payee, "", "", date);
  r.balance = balance;
  return r;
}

StatementItem line(PackedDate date, std::int64_t cents, const std::string& check,
                   const std::string& text) {
  return {date, cents, check, text};
}

Statement statementWith(std::vector<StatementItem> items) {
  Statement statement;
  statement.items = std::move(items);
  return statement;
}

// The amounts add up to the last balance: 100000 - 5000 - 250 = 94750. The first line added goes
// on from there.
const std::vector<BankRecord> kBook = {booked("D", 0, 100000, packDate(3, 1, 93), 100000),
                                       booked("W", 101, -5000, packDate(3, 3, 93), 95000),
                                       booked("W", 0, -250, packDate(3, 8, 93), 94750, "Fee")};

TEST(StatementImport, WhatTheBookLacksAddedAsEnteredByDateTheBalanceCarried) {
  const Statement statement = statementWith({
      line(packDate(3, 10, 93), 20000, "", "PAYROLL ACME INC"),      // 0: added third
      line(packDate(3, 5, 93), -5000, "101", "CHECK 101"),           // 1: check 101 is record 2
      line(packDate(3, 6, 93), -2500, "00102", "CHECK 102"),         // 2: added first
      line(packDate(3, 8, 93), -250, "", "SERVICE FEE"),             // 3: record 3
      line(packDate(3, 8, 93), -250, "", "SERVICE FEE"),             // 4: a second fee: added
      line(PackedDate{}, -100, "", "NO DATE"),                       // 5
      line(packDate(12, 31, 92), -100, "", "LAST YEAR"),             // 6
      line(packDate(3, 9, 93), 0, "", "NOTHING"),                    // 7
      line(packDate(3, 4, 93), -5500, "101", "CHECK 101 AGAIN"),     // 8: check 101 is in the book
      line(packDate(3, 11, 93), -700, "99999", "NUMBER TOO LARGE"),  // 9: added without it
      line(packDate(3, 12, 93), -900, "104", "CHECK 104"),           // 10: added
      line(packDate(3, 13, 93), -900, "104", "CHECK 104 AGAIN"),     // 11: the same check
  });
  const StatementImport result = importStatement(kBook, statement, 93);
  EXPECT_EQ(result.refusal, "");
  // In date order, not statement order, each balance built on the one before: 94750 - 2500 =
  // 92250, then 92000, 112000, 111300 and 110400.
  const struct {
    std::size_t place;
    BankRecord record;
  } added[] = {{2, entered("W", 102, -2500, packDate(3, 6, 93), "CHECK 102", 92250)},
               {4, entered("W", 0, -250, packDate(3, 8, 93), "SERVICE FEE", 92000)},
               {0, entered("D", 0, 20000, packDate(3, 10, 93), "PAYROLL ACME INC", 112000)},
               {9, entered("W", 0, -700, packDate(3, 11, 93), "NUMBER TOO LARGE", 111300)},
               {10, entered("W", 104, -900, packDate(3, 12, 93), "CHECK 104", 110400)}};
  ASSERT_EQ(result.added.size(), std::size(added));
  for (std::size_t k = 0; k < result.added.size(); ++k) {
    EXPECT_EQ(result.added[k].place, added[k].place) << k;
    // The encoded bytes are compared, so a difference in any stored field fails, the cleared
    // status and the empty codes included.
    EXPECT_EQ(result.added[k].record.encode(), added[k].record.encode()) << k;
  }
  // Lines left out keep the statement's order, unlike those added.
  const std::vector<std::pair<std::size_t, std::string>> leftOut = {
      {1, "in the book: check 101, record 2"},
      {3, "in the book: record 3, of that date and amount"},
      {5, "no date"},
      {6, "dated 12/31/92, not in 1993"},
      {7, "no amount"},
      {8, "in the book: check 101, record 2, of -50.00 there"},
      {11, "check 104 again: it is added once"}};
  ASSERT_EQ(result.leftOut.size(), leftOut.size());
  for (std::size_t k = 0; k < leftOut.size(); ++k) {
    EXPECT_EQ(result.leftOut[k].place, leftOut[k].first) << k;
    EXPECT_EQ(result.leftOut[k].reason, leftOut[k].second) << k;
  }
}

// Importing the same statement twice must add nothing the second time. The two equal fees show why
// records are matched one to one: the first import adds one fee beside record 3, and the second
// finds a record for each.
TEST(StatementImport, TheBookWithTheLinesAddedHoldsThemAll) {
  const Statement statement = statementWith({line(packDate(3, 8, 93), -250, "", "FEE"),
                                             line(packDate(3, 8, 93), -250, "", "FEE"),
                                             line(packDate(3, 6, 93), -2500, "102", "CHECK 102"),
                                             line(packDate(3, 7, 93), 1000, "", "Café")});
  std::vector<BankRecord> book = kBook;
  const StatementImport first = importStatement(book, statement, 93);
  // By date the added lines are check 102, the deposit of 3/7 and the second fee, which puts the
  // accented payee at index 1.
  ASSERT_EQ(first.added.size(), 3u);
  // The payee in the records' code page.
  EXPECT_EQ(first.added[1].record.payee, "Caf\x82");
  for (const ImportedLine& added : first.added) book.push_back(added.record);
  const StatementImport second = importStatement(book, statement, 93);
  EXPECT_TRUE(second.added.empty());
  EXPECT_EQ(second.leftOut.size(), statement.items.size());
}

TEST(StatementImport, AnEmptyBookStartsAtZeroAndABalancePast32BitsAddsNothing) {
  const Statement deposit = statementWith({line(packDate(1, 2, 93), 150, "", "INTEREST")});
  const StatementImport fresh = importStatement({}, deposit, 93);
  ASSERT_EQ(fresh.added.size(), 1u);
  EXPECT_EQ(fresh.added[0].record.balance, 150);

  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  // The book ends 100 cents below the largest balance. The line of 50 still fits, the next of 100
  // would pass the limit by 50, and the refusal drops both, so a statement is never added in part.
  const std::vector<BankRecord> full = {booked("D", 0, most - 100, packDate(1, 1, 93), most - 100)};
  const Statement two = statementWith(
      {line(packDate(1, 2, 93), 50, "", "A"), line(packDate(1, 3, 93), 100, "", "B")});
  const StatementImport refused = importStatement(full, two, 93);
  EXPECT_TRUE(refused.added.empty());
  EXPECT_EQ(refused.refusal, "The balance would be too large with the line of 01/03/93, 1.00");
}

}  // namespace
}  // namespace tallyup
