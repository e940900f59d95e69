/*
 * Reads bank statements given as CSV text and checks the items, notes or problem that come back.
 * The columns are found through a header row, either by names the reader knows or by names from
 * the columns option, which is parsed first and handed to the reader. Amounts end up as signed
 * cents, whichever of the two layouts, one amount column or separate debit and credit columns, the
 * file uses. Damaged input yields a message with its line number instead of a statement.
 */
#include "commands/csv_statement.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyup {
namespace {

// For texts that should be readable. A problem is recorded as a failure and an empty statement is
// returned, so callers assert the number of items before indexing them.
Statement statementOf(const std::string& text, const StatementColumns& columns = {}) {
  auto read = readCsvStatement(text, columns);
  if (const auto* problem = std::get_if<std::string>(&read)) ADD_FAILURE() << *problem;
  return std::get_if<Statement>(&read) ? std::get<Statement>(read) : Statement{};
}

TEST(CsvStatement, ReadsTheNamedColumnsWhereverTheyStand) {
  // The byte order mark, the account row and the blank line all come before the header, which is
  // matched without regard to case or padding. The row of empty fields is skipped. Quoted fields
  // may hold commas, doubled quotes and a line break, which becomes a blank, and a minus may
  // follow the amount.
  const std::string text =
      "\xEF\xBB\xBF"
      "Account,123 456\r\n"
      "\r\n"
      "Memo, Check ,Amount,DATE\r\n"
      "\"Grocer, \"\"Corner\"\"\",101,-50.00,03/07/1991\r\n"
      ",,,\r\n"
      "Salary,,\"1,200.00\",1991-03-08\r\n"
      "\"Two\nlines\",,230.18-,3/9/91";
  const Statement s = statementOf(text);
  ASSERT_EQ(s.items.size(), 3u);
  EXPECT_EQ(s.items[0].description, "Grocer, \"Corner\"");
  EXPECT_EQ(s.items[0].checkNumber, "101");
  EXPECT_EQ(s.items[0].cents, -5000);
  EXPECT_EQ(dateText(s.items[0].date), "03/07/91");
  EXPECT_EQ(s.items[1].cents, 120000);
  EXPECT_EQ(s.items[1].checkNumber, "");
  EXPECT_EQ(dateText(s.items[1].date), "03/08/91");
  EXPECT_EQ(s.items[2].description, "Two lines");
  EXPECT_EQ(s.items[2].cents, -23018);
  EXPECT_EQ(dateText(s.items[2].date), "03/09/91");
  EXPECT_FALSE(s.closingBalance);
}

TEST(CsvStatement, OtherHeaderNamesThroughTheColumnsOption) {
  const auto columns = parseStatementColumns("Posted, Value ,Check No.,Payee");
  ASSERT_TRUE(columns);
  // The file has a Description column too, but the option names Payee for that part, so "Landlord"
  // is taken and not "Rent".
  const Statement s = statementOf(
      "Posted,Payee,Description,Value,Check No.\n"
      "2005-01-31,Landlord,Rent,-800,1002\n",
      *columns);
  ASSERT_EQ(s.items.size(), 1u);
  EXPECT_EQ(s.items[0].description, "Landlord");
  EXPECT_EQ(s.items[0].cents, -80000);
  EXPECT_EQ(s.items[0].checkNumber, "1002");
  EXPECT_EQ(dateText(s.items[0].date), "01/31/05");
}

// The parts' names, in the order date, amount, debit, credit, check, description.
std::string partsOf(const StatementColumns& c) {
  return c.date + "|" + c.amount + "|" + c.debit + "|" + c.credit + "|" + c.check + "|" +
         c.description;
}

TEST(CsvStatement, ColumnsOptionByPositionOrByPart) {
  // Names are trimmed and put in lower case. Plain names go by position: date, amount, check and
  // then description. If they are the parts' own names they are taken as such, otherwise "debit"
  // in the second place would have become the amount column.
  const std::pair<const char*, const char*> cases[] = {
      {"Posted,Value,Ref", "posted|value|||ref|"},
      {"d,a,c,Payee", "d|a|||c|payee"},
      {"date,debit,credit,check", "date||debit|credit|check|"},
      {"debit=Paid Out, credit = Paid In", "||paid out|paid in||"},
      {"check=No.,date=When,amount=Sum", "when|sum|||no.|"},
  };
  for (const auto& [text, parts] : cases) {
    const auto columns = parseStatementColumns(text);
    ASSERT_TRUE(columns) << text;
    EXPECT_EQ(partsOf(*columns), parts) << text;
  }
  // Refused are too few or too many names, empty names, unknown or repeated parts, and an amount
  // column together with a debit one.
  for (const char* bad : {"", "date,amount", "date,,check", "date,amount,check,", "a,b,c,d,e",
                          "date=", "when=x", "date=a,date=b", "amount=x,debit=y", "debit,memo"})
    EXPECT_FALSE(parseStatementColumns(bad)) << bad;
}

TEST(CsvStatement, DebitAndCreditColumnsFoundByTheirNames) {
  const std::string text =
      "Posting Date,Description,Withdrawals,Deposits,Check Number\n"
      "03/07/1991,CHECK 1012,320.18,,1012\n"
      "03/08/1991,Caf\xe9 Rosa,,45.00,\n"  // code page 1252, as banks write
      "03/09/1991,FEE,-2.50,,\n";          // a debit some banks give with its minus
  const Statement s = statementOf(text);
  ASSERT_EQ(s.items.size(), 3u);
  // A debit comes out negative whether the file writes it plain, as 320.18, or with its own minus,
  // as -2.50; the sign is not turned round a second time.
  EXPECT_EQ(s.items[0].cents, -32018);
  EXPECT_EQ(s.items[0].checkNumber, "1012");
  EXPECT_EQ(s.items[1].cents, 4500);
  EXPECT_EQ(s.items[1].description, "Caf\xc3\xa9 Rosa");
  EXPECT_EQ(s.items[2].cents, -250);
  // The same through --columns, the names the file's own.
  const Statement named =
      statementOf("When,Out,In,No\n3/7/91,320.18,,1012\n",
                  *parseStatementColumns("date=when,debit=out,credit=in,check=no"));
  ASSERT_EQ(named.items.size(), 1u);
  EXPECT_EQ(named.items[0].cents, -32018);

  const std::string header = "date,debit,credit,check\n";
  const std::pair<std::string, std::string> bad[] = {
      {header + "3/7/91,5.00,6.00,\n", "line 2: both a debit and a credit"},
      {header + "3/7/91,,,\n", "line 2: no amount as debit or credit"},
      {header + "3/7/91,x,,\n", "line 2: \"x\" is not an amount"},
  };
  for (const auto& [file, problem] : bad) {
    const auto read = readCsvStatement(file, {});
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << file;
    EXPECT_EQ(std::get<std::string>(read), problem);
  }
}

TEST(CsvStatement, TrailerLinesAfterTheTransactionsArePassedOverWithANote) {
  const std::string rows =
      "Date,Amount,Check\n"
      "3/7/91,-320.18,1012\n"
      "3/8/91,45.00,\n";
  const Statement s = statementOf(rows + "\nTotal,-275.18,\n,\"2 transactions\"\n\n");
  ASSERT_EQ(s.items.size(), 2u);
  EXPECT_EQ(s.notes, (std::vector<std::string>{
                         "line 5: passed over after the transactions: Total,-275.18,",
                         "line 6: passed over after the transactions: ,2 transactions"}));
  // Before a transaction the same row is no trailer.
  const auto read = readCsvStatement(rows + "Total,-275.18,\n3/9/91,1.00,\n", {});
  // The dated row that follows turns the same "Total" line into a damaged transaction, so a row in
  // the middle is not silently lost.
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_EQ(std::get<std::string>(read), "line 4: \"Total\" is not a date");
}

TEST(CsvStatement, ADamagedFileSaysWhereAndWhat) {
  const std::string header = "date,amount,check\n";
  struct Case {
    std::string text;
    std::string problem;
  };
  const Case cases[] = {
      {"when,how much,number\n3/7/91,1,2\n",
       "no header row names the columns date, amount (or debit and credit) and check (--columns "
       "gives the names the file uses)"},
      {header + "3/7/91,-5,101\n3/8/91,\"-5\n", "line 3: a quoted field is not closed"},
      {header + "3/7/91,-5\n", "line 2: a row of 2 fields where the header has 3"},
      {header + "3/7/91,-5,\n13/7/91,-5,\n", "line 3: \"13/7/91\" is not a date"},
      {header + "3/7/91,-5.005,\n", "line 2: \"-5.005\" is not an amount"},
      {header + "3/7/91,,\n", "line 2: \"\" is not an amount"},
  };
  for (const Case& c : cases) {
    const auto read = readCsvStatement(c.text, {});
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
    EXPECT_EQ(std::get<std::string>(read), c.problem);
  }
  // A column named in the option must be in the header. Without the option a missing description
  // is accepted, as the trailer test's header shows.
  const auto missing = readCsvStatement(header, *parseStatementColumns("date,amount,check,payee"));
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_EQ(std::get<std::string>(missing), "line 1: the header names no column payee");
}

}  // namespace
}  // namespace tallyup
