/*
 * Runs the bill printing from scripted keys and compares the screen and PRINTER.TXT with the
 * expected page. The script gives project number, date, a number and the item count, then date,
 * amount and description for each item; F5 accepts the form, a key at the paper message prints,
 * and N declines another copy. Keys have to be queued before run(), and the lambdas that check the
 * screen execute inside it. billProblem is tested on its own with amounts in cents.
 */
#include "business/bill_printing.h"

#include <gtest/gtest.h>

#include "business/business_test_fixture.h"
#include "kit/print_destination.h"

namespace tallyup {
namespace {

using testing::BusinessTest;
using testing::projectRecord;

class BillPrinting : public BusinessTest {
 protected:
  // The first record supplies the sender at the top of the bill; the second is the client, chosen
  // as project 1.
  BillPrinting() {
    openOutputChannels(m.app);
    writeProjects({projectRecord("ACME", "ACME Consulting Ltd.", "1 Main Street", "Springfield",
                                 "IL", "62701"),
                   projectRecord("Garden", "Green Acres Inc.", "12 Elm Street", "Shelbyville", "IL",
                                 "62565")});
  }
  void run() { runBillPrinting(m.app, business); }
};

// Columns count from 1, so at(5, text) puts four blanks before the text. A column below 1 would
// turn into a huge unsigned length.
std::string at(int column, const std::string& text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
}

// The page of the three items 100.00, 250.50 and 49.50, line by line.
std::vector<std::string> threeItemPage() {
  std::vector<std::string> page(39);
  page[1] = at(42, "STATEMENT") + at(62 - 50, "3/5/91") + at(72 - 67, " 17 ");
  page[2] = at(5, "ACME Consulting Ltd.          ");
  page[3] = at(5, "1 Main Street                 ");
  page[4] = at(5, "Springfield, IL 62701     ");
  page[12] = at(5, "Green Acres Inc.              ");
  page[13] = at(5, "12 Elm Street                 ");
  page[14] = at(5, "Shelbyville, IL 62565     ");
  page[19] = at(5, "D A T E") + at(30 - 11, "C H A R G E S") + at(70 - 42, "AMOUNT");
  page[22] = at(5, "3/1/91") + at(18 - 10, "Design work") + at(70 - 28, "    100.00");
  page[23] = at(5, "3/2/91") + at(18 - 10, "Planting plan") + at(70 - 30, "    250.50");
  page[24] = at(5, "3/3/91") + at(18 - 10, "Site visit") + at(70 - 27, "     49.50");
  page[26] = at(58, "T O T A L") + at(70 - 66, "    400.00");
  page[38] = at(30, "PLEASE REMIT - THANK YOU");
  return page;
}

TEST_F(BillPrinting, ThreeItemsPrintedTwiceAsTheTableLaysThemOut) {
  // End and eight backspaces empty the date field, enough for a date as long as 12/31/91. Tests
  // that just press Enter there keep what it holds.
  m.console.type("1\r").key(keys::End);
  for (int k = 0; k < 8; ++k) m.console.key(keys::Backspace);
  m.console.type("3/5/91\r17\r3\r");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(5).substr(4, 17), "Date of Item # 1 ");
    EXPECT_EQ(v.rowText(5).substr(35, 6), "Amount");
    EXPECT_EQ(v.rowText(6).substr(1, 19), "Description of Item");
    EXPECT_EQ(v.rowText(9).substr(4, 17), "Date of Item # 3 ");
  });
  m.console.type("3/1/91\r100\rDesign work\r3/2/91\r250.50\rPlanting plan\r3/3/91\r49.50\r")
      .type("Site visit")
      .key(keys::F5);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("Line up paper in printer and turn it on."), std::string::npos);
  });
  m.console.key(" ").type("Y").key(" ").type("N");
  run();
  EXPECT_TRUE(m.console.scriptDone());
  // Page by page: the second copy starts with a form feed and is the first
  // line by line.
  const RecordBytes file = fileBytes("PRINTER.TXT");
  const std::string bytes(file.begin(), file.end());
  const std::size_t feed = bytes.find('\f');
  ASSERT_NE(feed, std::string::npos);
  EXPECT_EQ(bytes.find('\f', feed + 1), std::string::npos);
  EXPECT_EQ(bytes.substr(0, feed), bytes.substr(feed + 1));
  std::vector<std::string> expected = threeItemPage();
  std::vector<std::string> second = expected;
  // The form feed stands directly before the blank first line of the second copy, so the two share
  // one entry.
  second[0] = "\f";
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(printedLines(), expected);
}

TEST_F(BillPrinting, NineItemsPutTheTotalOnLine33AndTheClosingLineStaysOn39) {
  m.console.type("1\r\r1\r9\r");
  for (int k = 1; k <= 9; ++k) m.console.type("1/" + std::to_string(k) + "/91\r10\rItem\r");
  m.console.key(keys::F5).key(" ").type("N");
  run();
  const std::vector<std::string> lines = printedLines();
  ASSERT_EQ(lines.size(), 39u);
  EXPECT_EQ(lines[30].substr(4, 6), "1/9/91");
  EXPECT_EQ(lines[31], "");
  EXPECT_EQ(lines[32], at(58, "T O T A L") + at(70 - 66, "     90.00"));
  for (int line = 34; line <= 38; ++line) EXPECT_EQ(lines[line - 1], "") << line;
  EXPECT_EQ(lines[38], at(30, "PLEASE REMIT - THANK YOU"));
}

// At two rows an item, as the form with three items has it, nine would reach from row 5 to row 22,
// the message row. At one row each, item k stands on row 5 + k under the headings, and item 9 is
// on row 14.
TEST_F(BillPrinting, NineItemsTakeARowEachAndLeaveTheMessageLineAndTheFrameAlone) {
  m.console.type("1\r\r1\r9\r");
  // Filled by the first check and compared by the last one, both during run(). The lambdas hold it
  // by reference, so it has to live until run() returns.
  std::vector<Cell> frameRow;
  m.console.check([&](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(5).substr(4, 12), "Date of Item");
    EXPECT_EQ(v.rowText(5).substr(17, 6), "Amount");
    EXPECT_EQ(v.rowText(5).substr(28, 19), "Description of Item");
    EXPECT_EQ(v.rowText(6).substr(1, 3), "#1 ");
    EXPECT_EQ(v.rowText(14).substr(1, 3), "#9 ");
    for (int row = 15; row <= 21; ++row)
      EXPECT_EQ(v.rowText(row).substr(1, 77), std::string(77, ' ')) << row;
    frameRow = m.cells(22);
    EXPECT_EQ(v.rowText(22).substr(12, 55), std::string(55, ' '));
  });
  for (int k = 1; k <= 9; ++k) m.console.type("1/" + std::to_string(k) + "/91\r10\rItem\r");
  m.console.check([&](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(14).substr(4, 6), "1/9/91");
    EXPECT_EQ(v.rowText(14).substr(17, 2), "10");
    EXPECT_EQ(v.rowText(14).substr(28, 4), "Item");
  });
  m.console.key(keys::F5);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("Line up paper in printer and turn it on."), std::string::npos);
  });
  m.console.key(" ").check([&](const VideoBuffer&) {
    EXPECT_EQ(m.cells(22), frameRow);  // the message gone, the frame whole
  });
  m.console.type("N");
  run();
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(printedLines().size(), 39u);
}

TEST_F(BillPrinting, AnAmountThePageCannotHoldIsRefusedAtItsField) {
  // Two items: the second one's amount 1,000,000 is refused, its field made
  // current; 999,999.98 is taken, and with the first one's cent the total
  // fills the column.
  m.console.type("1\r\r1\r2\r").type("3/1/91\r.01\rWork\r3/2/91\r1000000\rMore");
  m.console.key(keys::F5);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("Amount is too large"), std::string::npos);
  });
  // F5 was pressed in the description. After the message the cursor is in the amount, where seven
  // backspaces remove the 1000000.
  m.console.key(" ").key(keys::End);
  for (int k = 0; k < 7; ++k) m.console.key(keys::Backspace);
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(7).substr(42, 9), std::string(9, '\xB1'));  // item 2's amount emptied
  });
  m.console.type("999999.98").key(keys::F5).key(" ").type("N");
  run();
  EXPECT_TRUE(m.console.scriptDone());
  const std::vector<std::string> lines = printedLines();
  ASSERT_EQ(lines.size(), 39u);
  EXPECT_EQ(lines[23].substr(69), "999,999.98");
  EXPECT_EQ(lines[25].substr(69), "999,999.99");
  EXPECT_EQ(lines[38], at(30, "PLEASE REMIT - THANK YOU"));
}

TEST_F(BillPrinting, ProjectNumbersOutsideTheClientsAreRefusedUntilEsc) {
  // With one client, 1 is the single valid number: 0, 2 and an empty answer are refused, and the
  // question returns after each message.
  for (const char* answer : {"0\r", "2\r", "\r"}) {
    m.console.type(answer);
    m.console.check([](const VideoBuffer& v) {
      EXPECT_NE(v.rowText(22).find("Project Number is invalid"), std::string::npos);
    });
    m.console.key(" ");
  }
  // The number field takes no letter N: ESC leaves.
  m.console.key(keys::Esc);
  run();
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(exists("PRINTER.TXT"));
}

// F5 has accepted the form, but nothing is written before the paper message is answered, so Esc
// leaves no PRINTER.TXT behind.
TEST_F(BillPrinting, EscAtThePaperMessagePrintsNothing) {
  m.console.type("1\r\r1\r1\r1/1/91\r10\rItem").key(keys::F5).key(keys::Esc);
  run();
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(exists("PRINTER.TXT"));
}

// The column holds ten characters: 999,999.99 and -99,999.99 fit, 1,000,000.00 and -100,000.00 do
// not. The item in a problem is an index from 0. In the last case each amount fits, and so does
// 50000000 + 49999999 = 99999999, but the cent at index 2 takes the total to 1,000,000.00.
TEST(BillProblem, AmountsAndTotalsMustFitTheAmountColumn) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> amounts;
    std::optional<std::size_t> item;
    const char* message;
  };
  const Case cases[] = {
      {"the widest amounts", {99999999, -9999999}, std::nullopt, ""},
      {"a million", {100, 100000000, 100}, 1, "Amount is too large"},
      {"a negative of six digits", {-10000000}, 0, "Amount is too large"},
      {"a total of a million", {50000000, 49999999, 1}, 2, "The total of the items is too large"},
  };
  for (const Case& c : cases) {
    BillStatement statement;
    for (const std::int32_t cents : c.amounts) statement.items.push_back({"1/1/91", cents, "x"});
    const auto problem = billProblem(statement);
    ASSERT_EQ(problem.has_value(), c.item.has_value()) << c.what;
    // The assertion above has matched the two optionals, so c.item holds a value whenever problem
    // does.
    if (!problem) continue;
    EXPECT_EQ(problem->item, *c.item) << c.what;
    EXPECT_EQ(problem->message, c.message) << c.what;
  }
}

}  // namespace
}  // namespace tallyup
