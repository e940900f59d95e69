#include "commands/csv_statement.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyup {
namespace {

Statement statementOf(const std::string& text, const StatementColumns& columns = {}) {
  auto read = readCsvStatement(text, columns);
  if (const auto* problem = std::get_if<std::string>(&read)) ADD_FAILURE() << *problem;
  return std::get_if<Statement>(&read) ? std::get<Statement>(read) : Statement{};
}

TEST(CsvStatement, ReadsTheNamedColumnsWhereverTheyStand) {
  const std::string text =
      "\xEF\xBB\xBF"
      "Account,123 456\r\n"
      "\r\n"
      "Memo, Check ,Amount,DATE\r\n"
      "\"Grocer, \"\"Corner\"\"\",101,-50.00,03/07/1991\r\n"
      ",,,\r\n"
      "Salary,,\"1,200.00\",1991-03-08\r\n"
      "\"Two\nlines\",,-2.5,3/9/91";
  const Statement s = statementOf(text);
  ASSERT_EQ(s.items.size(), 3u);
  EXPECT_EQ(s.items[0].description, "Grocer, \"Corner\"");
  EXPECT_EQ(s.items[0].checkNumber, "101");
  EXPECT_EQ(s.items[0].cents, -5000);
  EXPECT_EQ(dateText(s.items[0].date), "03/07/91");
  EXPECT_EQ(s.items[1].cents, 120000);
  EXPECT_EQ(s.items[1].checkNumber, "");
  EXPECT_EQ(dateText(s.items[1].date), "03/08/91");
  EXPECT_EQ(s.items[2].description, "Two\nlines");
  EXPECT_EQ(dateText(s.items[2].date), "03/09/91");
  EXPECT_FALSE(s.closingBalance);
}

TEST(CsvStatement, OtherHeaderNamesThroughTheColumnsOption) {
  const auto columns = parseStatementColumns("Posted, Value ,Check No.,Payee");
  ASSERT_TRUE(columns);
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

TEST(CsvStatement, ColumnsOptionNeedsThreeOrFourNames) {
  for (const char* bad : {"", "date,amount", "date,,check", "date,amount,check,", "a,b,c,d,e"})
    EXPECT_FALSE(parseStatementColumns(bad)) << bad;
}

TEST(CsvStatement, ADamagedFileSaysWhereAndWhat) {
  const std::string header = "date,amount,check\n";
  struct Case {
    std::string text;
    std::string problem;
  };
  const Case cases[] = {
      {"when,how much,number\n3/7/91,1,2\n",
       "no header row names the columns date, amount and check (--columns gives the names the "
       "file uses)"},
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
  const auto missing = readCsvStatement(header, {"date", "amount", "check", "payee"});
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_EQ(std::get<std::string>(missing), "line 1: the header names no column payee");
}

}  // namespace
}  // namespace tallyup
