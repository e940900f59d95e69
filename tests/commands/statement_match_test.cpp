/*
 * Checks matchStatement, which pairs statement lines with the records of a bank book and sorts
 * them into cleared, cleared before, of another amount, not found and left for the user. Most of
 * the checking is a table: each case runs against a new copy of one small book, and outcome()
 * folds the whole result into one line of text, so a record landing in a wrong list shows as well
 * as one missing. Record numbers count from 1. The balance is the opening one plus the amounts of
 * the records cleared now or before.
 */
#include "commands/statement_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank/bank_test_file.h"

namespace tallyup {
namespace {

using testing::bankRecord;

// The default day is that of records 8 and 9, so a deposit line given without a date can meet the
// rule that pairs by day.
StatementItem line(std::int64_t cents, const std::string& check = "",
                   PackedDate date = packDate(3, 8, 91)) {
  StatementItem item;
  item.cents = cents;
  item.checkNumber = check;
  item.date = date;
  return item;
}

// Each number brings its own leading blank, so an empty list adds nothing and the expected text
// reads "cleared | before".
std::string records(const std::vector<MatchedItem>& items) {
  std::string text;
  for (const MatchedItem& m : items) text += " " + std::to_string(m.record);
  return text;
}

// The outcome in one line: the records cleared, cleared before and of another
// amount, the checks and deposits not found, the lines left for the user and
// the balance.
std::string outcome(const StatementMatch& m) {
  std::string text = "cleared" + records(m.cleared) + " | before" + records(m.alreadyCleared) +
                     " | differs" + records(m.amountDiffers) + " | checks";
  for (const std::int16_t n : m.result.checksNotFound) text += " " + std::to_string(n);
  text += " | deposits";
  for (const std::int32_t c : m.result.depositsNotFound) text += " " + std::to_string(c);
  return text + " | unlisted " + std::to_string(m.unlisted.size()) + " | " +
         std::to_string(m.result.balance);
}

// The book: the opening deposit, check 101 open, 102 cleared, 1012 open at
// -230.18, a deposit recorded under check number 103, two deposits of 200.00
// (the second on 3/20), one cleared deposit of 50.00 and one open of 75.00 on 3/8.
std::vector<BankRecord> bankBook() {
  std::vector<BankRecord> r = {
      bankRecord("D", 0, 100000, "O"),  bankRecord("W", 101, -5000, "O"),
      bankRecord("W", 102, -2500, "C"), bankRecord("W", 1012, -23018, "O"),
      bankRecord("D", 103, 1000, "O"),  bankRecord("D", 0, 20000, "O"),
      bankRecord("D", 0, 20000, "O"),   bankRecord("D", 0, 5000, "C"),
      bankRecord("D", 0, 7500, "O"),
  };
  // Indexes are one below the record numbers: r[6] is record 7. These days decide which of two
  // equal deposits is taken and which deposit a line of another amount is set beside, so moving
  // them changes the expected outcomes.
  r[6].date = packDate(3, 20, 91);
  r[7].date = packDate(3, 8, 91);
  r[8].date = packDate(3, 8, 91);
  return r;
}

// Only agreeing amounts move the balance: check 101 gives 100000 - 5000 = 95000, while check 1012,
// paid at another amount, leaves 100000.
TEST(StatementMatch, ClearsOnlyWhatTheBankShowsAtTheBooksAmount) {
  struct Case {
    const char* name;
    std::vector<StatementItem> statement;
    std::string outcome;
  };
  // Checks go by number, with blanks and leading zeros ignored, and deposits by amount, even when
  // they carry a number. Exact amounts are settled before days: 7500 takes record 9 although the
  // line of 7000 comes first, which leaves 7000 not found instead of differing. The opening
  // deposit is not a candidate for a line of its amount. Debits need a check number from 1 to
  // 32767, and 3000000000 is past 32 bits of cents, so such lines stay unlisted.
  const Case cases[] = {
      {"a check at its amount",
       {line(-5000, "101")},
       "cleared 2 | before | differs | checks | "
       "deposits | unlisted 0 | 95000"},
      {"a check the bank paid at another amount",
       {line(-32018, "1012")},
       "cleared | before | differs 4 | checks | deposits | unlisted 0 | 100000"},
      {"a check cleared before",
       {line(-2500, "102")},
       "cleared | before 3 | differs | checks | deposits | unlisted 0 | 97500"},
      {"a check cleared before at another amount",
       {line(-2000, "102")},
       "cleared | before | differs 3 | checks | deposits | unlisted 0 | 100000"},
      {"a check not in the book",
       {line(-900, "105")},
       "cleared | before | differs | checks 105 | deposits | unlisted 0 | 100000"},
      {"a check number the book has on a deposit",
       {line(-1000, " 00103 ")},
       "cleared | before | differs 5 | checks | deposits | unlisted 0 | 100000"},
      {"one check twice",
       {line(-5000, "101"), line(-5000, "101")},
       "cleared 2 | before | differs | checks 101 | deposits | unlisted 0 | 95000"},
      {"a deposit of the opening deposit's amount",
       {line(100000, "", packDate(3, 9, 91))},
       "cleared | before | differs | checks | deposits 100000 | unlisted 0 | 100000"},
      {"equal deposits: the one of the statement's day first",
       {line(20000, "", packDate(3, 20, 91))},
       "cleared 7 | before | differs | checks | deposits | unlisted 0 | 120000"},
      {"equal deposits: the first when no day matches",
       {line(20000), line(20000)},
       "cleared 6 7 | before | differs | checks | deposits | unlisted 0 | 140000"},
      {"a deposit cleared before",
       {line(5000)},
       "cleared | before 8 | differs | checks | deposits | unlisted 0 | 105000"},
      {"a deposit of another amount on the day of one open deposit",
       {line(7000)},
       "cleared | before | differs 9 | checks | deposits | unlisted 0 | 100000"},
      {"a deposit found by its amount is not taken for another's",
       {line(7000), line(7500)},
       "cleared 9 | before | differs | checks | deposits 7000 | unlisted 0 | 107500"},
      {"a deposit on a day of no open deposit",
       {line(7000, "", packDate(3, 9, 91))},
       "cleared | before | differs | checks | deposits 7000 | unlisted 0 | 100000"},
      {"debits without a check and zero amounts",
       {line(-250), line(-5000, "0"), line(-5000, "32768"), line(-5000, "A12"), line(0, "7"),
        line(3000000000LL)},
       "cleared | before | differs | checks | deposits | unlisted 6 | 100000"},
      {"a credit carrying a number is a deposit",
       {line(20000, "55")},
       "cleared 6 | before | differs | checks | deposits | unlisted 0 | 120000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Statement statement;
    statement.items = c.statement;
    // The book is built anew for each case, so nothing cleared in one can carry over to the next.
    EXPECT_EQ(outcome(matchStatement(bankBook(), 100000, statement)), c.outcome);
  }
}

// A deposit comes before a check here, so a list filled with checks first and deposits after would
// fail.
TEST(StatementMatch, ListsWhatDiffersInTheStatementsOrderWithBothAmounts) {
  Statement statement;
  statement.items = {line(7000), line(-32018, "1012")};
  const StatementMatch m = matchStatement(bankBook(), 0, statement);
  // Stops the test on a wrong count, since the lines below index both entries.
  ASSERT_EQ(m.amountDiffers.size(), 2u);
  EXPECT_EQ(m.amountDiffers[0].record, 9);
  EXPECT_EQ(m.amountDiffers[0].bookAmount, 7500);
  EXPECT_EQ(m.amountDiffers[1].record, 4);
  // The book's amount and the bank's are both kept, -230.18 against -320.18, so the user can be
  // shown the two.
  EXPECT_EQ(m.amountDiffers[1].bookAmount, -23018);
  EXPECT_EQ(m.amountDiffers[1].item.cents, -32018);
  EXPECT_TRUE(m.result.cleared.empty());
}

}  // namespace
}  // namespace tallyup
