/*
 * Checks the listing of bank records on paper and on the screen, and the menu and selections that
 * lead to it. Tests write a bank file, queue keys and screen checks on the scripted console and
 * then call listBankRecords, runBankDisplaySelection or runBankDisplayMenu. Printed output is read
 * back from PRINTER.TXT in the data folder, while screen output is examined by queued checks or
 * after the call. The last two tests replace the application's file calls to imitate a read-only
 * folder.
 */
#include "bank/bank_display.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "bank/bank_test_file.h"
#include "kit/jump.h"
#include "kit/print_destination.h"
#include "support/data_files.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::bankRecord;
using testing::TestMachine;
using testing::writeBankFile;

const std::string kHeading =
    "REC #  DATE     CK #   BUD   AMOUNT   ST      PAYEE/PAYER           PURPOSE";

// Opened in binary so that the carriage returns and form feeds can be compared as they were
// written.
std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The record numbers in the first column of the listing on the screen.
std::vector<int> listedOnScreen(const TestMachine& m) {
  std::vector<int> numbers;
  for (int row = 3; row <= 23; ++row) {
    const std::string first = m.text(row, 1, 5);
    // Skips blank rows and the total, which starts with spaces. On the other rows stoi stops at
    // the blank after the record number.
    if (first[0] < '0' || first[0] > '9') continue;
    numbers.push_back(std::stoi(first));
  }
  return numbers;
}

// Unlike a fixture with a ready file, this one leaves the file to the tests, because the number of
// records decides where pages and screens end.
struct BankDisplayTest : ::testing::Test {
  TestMachine m;
  std::string path() const { return m.dataPath() + "BANK191.DAT"; }
  BankDisplayTest() { m.app.shared.dataPath = m.dataPath(); }
};

TEST_F(BankDisplayTest, APrintedListingHasItsColumnsPagesAndTotal) {
  // The four lines are the heading, the blank line under it and two records, so the third record
  // opens a new page. The setting of 60 used in the next test gives 52 records; both are eight
  // fewer than linesPerPage.
  m.app.shared.linesPerPage = 10;  // 4 lines counted to a page
  openOutputChannels(m.app);
  BankFile file = writeBankFile(
      path(),
      {bankRecord("D", 0, 150000, "C", "Opening Deposit", "Salary March 1991 paid", "INC",
                  packDate(3, 1, 91)),
       bankRecord("W", 101, -2500, "O", "Jones Insurance Agency", "Car insurance", "CAR",
                  packDate(3, 7, 91)),
       bankRecord("W", 102, -1234567, "O", "WINSTON", "Roof", "HOM", packDate(12, 31, 91))});
  // Y chooses the printer; the tests that list on the screen answer N here. The last N declines
  // corrections.
  m.console.key("Y").key(" ").key("N");
  listBankRecords(m.app, file, BankSelection{});
  EXPECT_TRUE(m.console.scriptDone());
  // Payee and purpose are cut to 18 characters: "Jones Insurance Agency" ends at "Ag" and "paid"
  // is lost from the first purpose. The total adds the signed amounts, 1500.00 - 25.00 - 12345.67
  // = -10870.67, and runs on across the page break.
  const std::string expected =
      kHeading + "\r\n\r\n" +
      "1     03/01/91  0      INC   1,500.00  C Opening Deposit     Salary March 1991 \r\n"
      "2     03/07/91  101    CAR     -25.00  O Jones Insurance Ag  Car insurance     \r\n"
      "\f\r\n" +
      kHeading + "\r\n\r\n" +
      "3     12/31/91  102    HOM -12,345.67  O WINSTON             Roof              \r\n"
      "                   TOTAL:  -10,870.67\r\n";
  EXPECT_EQ(fileBytes(m.dataDir / "PRINTER.TXT"), expected);
}

TEST_F(BankDisplayTest, AtSixtyLinesPerPageAFormFeedFollowsEvery52Records) {
  m.app.shared.linesPerPage = 60;
  openOutputChannels(m.app);
  // One record more than a page holds, so that there is exactly one form feed, with a record on
  // either side of it.
  std::vector<BankRecord> records(53, bankRecord("W", 7, -100, "O"));
  BankFile file = writeBankFile(path(), records);
  m.console.key("Y").key(" ").key("N");
  listBankRecords(m.app, file, BankSelection{});
  const std::string bytes = fileBytes(m.dataDir / "PRINTER.TXT");
  const std::size_t feed = bytes.find('\f');
  ASSERT_NE(feed, std::string::npos);
  EXPECT_EQ(bytes.find('\f', feed + 1), std::string::npos);
  // The line before the feed ends with its own CR LF at feed - 2. Searching back from feed - 3
  // passes over that pair and finds the end of the line before it; adding 2 gives the first
  // character of the page's last record.
  const std::size_t lineBeforeFeed = bytes.rfind("\r\n", feed - 3) + 2;
  EXPECT_EQ(bytes.substr(lineBeforeFeed, 3), "52 ");
  EXPECT_EQ(bytes.substr(feed, 3 + kHeading.size()), "\f\r\n" + kHeading);
  EXPECT_NE(bytes.find("\r\n\r\n53 ", feed), std::string::npos);
}

// The file is read a block of records at a time: a long listing prints each
// selected record's own line, the one held back when its block ends too
// (every third record here, so that a block's last selected one is not its
// last record).
TEST_F(BankDisplayTest, ALongListingPrintsEachRecordsOwnLineAcrossTheBlocks) {
  openOutputChannels(m.app);
  std::vector<BankRecord> records;
  for (int i = 1; i <= 10000; ++i)
    records.push_back(bankRecord("W", static_cast<std::int16_t>(i), -i, "O",
                                 (i % 3 == 0 ? "TAKEN " : "LEFT ") + std::to_string(i)));
  BankFile file = writeBankFile(path(), records);
  m.console.key("Y").key(" ").key("N");
  // The selection looks for the text in the payee, which keeps records 3, 6, 9 and so on up to
  // 9999.
  listBankRecords(m.app, file, BankSelection{'E', "TAKEN", {}});
  std::istringstream printed(fileBytes(m.dataDir / "PRINTER.TXT"));
  int expected = 3;
  for (std::string line; std::getline(printed, line);) {
    // Passes over headings, blank lines, form feeds and the total: none of them starts with a
    // digit from 1 to 9. The lines still carry their carriage return, so a blank one is not empty
    // here.
    if (line.empty() || line[0] < '1' || line[0] > '9') continue;
    // An assertion that ends the test, because after one missing or repeated record the later
    // comparisons would fail as well.
    ASSERT_EQ(std::stoi(line), expected) << line;
    const std::string number = std::to_string(expected);
    // The check number starts at offset 16. Comparing from the blank before it to the blank after
    // it keeps 3 from matching the start of 33.
    EXPECT_EQ(line.substr(15, number.size() + 2), " " + number + " ") << line;  // CK #
    EXPECT_EQ(line.substr(41, number.size() + 6), "TAKEN " + number) << line;   // PAYEE
    expected += 3;
  }
  // The last match is 9999, and the loop adds 3 once more. A listing that stopped early would
  // leave a smaller number.
  EXPECT_EQ(expected, 10002);
}

TEST_F(BankDisplayTest, TheScreenHolds21RecordsThenWaitsAndShowsTheHeadingAgain) {
  // Rows 3 to 23 hold 21 records, so the 22nd has to wait for a key and is then shown together
  // with the total.
  std::vector<BankRecord> records(22, bankRecord("W", 7, -100, "O"));
  BankFile file = writeBankFile(path(), records);
  m.console.key("N");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(1).substr(0, kHeading.size()), kHeading);
    EXPECT_EQ(v.rowText(3).substr(0, 2), "1 ");
    EXPECT_EQ(v.rowText(23).substr(0, 3), "21 ");
    EXPECT_EQ(v.rowText(24).substr(27, 25), "PRESS ANY KEY TO CONTINUE");
  });
  m.console.key(" ");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(24).find("Any Corrections? "), std::string::npos);
  });
  m.console.key("N");
  listBankRecords(m.app, file, BankSelection{});
  EXPECT_TRUE(m.console.scriptDone());
  // These read the screen as the call left it, while the queued checks above saw it at their place
  // in the script.
  EXPECT_EQ(m.text(1, 1, static_cast<int>(kHeading.size())), kHeading);
  EXPECT_EQ(m.text(3, 1, 3), "22 ");
  EXPECT_EQ(m.text(4, 20, 37), "TOTAL:      -22.00");
}

TEST_F(BankDisplayTest, TwentyOneRecordsLeaveTheTotalNotAloneOnAScreen) {
  // Record 21 would fit in row 23, but the total would then need row 24. With 22 records the first
  // screen does take 21, because another record is still to follow.
  std::vector<BankRecord> records(21, bankRecord("W", 7, -100, "O"));
  BankFile file = writeBankFile(path(), records);
  m.console.key("N");
  // The 21st record and the total would pass row 23: the first screen ends
  // with the 20th.
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(22).substr(0, 3), "20 ");
    EXPECT_EQ(v.rowText(23), std::string(80, ' '));
    EXPECT_EQ(v.rowText(24).substr(27, 25), "PRESS ANY KEY TO CONTINUE");
  });
  m.console.key(" ");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_EQ(v.rowText(1).substr(0, kHeading.size()), kHeading);
    EXPECT_EQ(v.rowText(3).substr(0, 3), "21 ");
    EXPECT_EQ(v.rowText(4).substr(19, 18), "TOTAL:      -21.00");
    EXPECT_NE(v.rowText(24).find("Any Corrections? "), std::string::npos);
  });
  m.console.key("N");
  listBankRecords(m.app, file, BankSelection{});
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(BankDisplayTest, NothingSelectedGivesTheMessageAndNoCorrection) {
  BankFile file = writeBankFile(path(), {bankRecord("W", 101, -2500, "O")});
  // The one check in the file is number 101, so asking for 500 selects nothing. The N after it
  // answers the print question, which comes before the search result is shown.
  m.console.type("500\r").key("N");
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(22).find("No entries found for your selection"), std::string::npos);
  });
  m.console.key(" ");
  runBankDisplaySelection(m.app, file, 2);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.text(24).find("Any Corrections?"), std::string::npos);
}

// The item is the number of the menu choice, and listed holds the expected record numbers, empty
// where the message for no entries is due.
struct SelectionCase {
  int item;
  std::string answer;  // typed, or the status letter
  std::vector<int> listed;
};

void PrintTo(const SelectionCase& c, std::ostream* out) {
  *out << "item " << c.item << " " << c.answer;
}

class BankSelections : public BankDisplayTest,
                       public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(BankSelections, ListTheMatchingRecordsInFileOrder) {
  const SelectionCase c = GetParam();
  BankFile file = writeBankFile(
      path(), {bankRecord("D", 0, 100000, "C", "Opening", "Start", "AB "),
               bankRecord("W", 99, -100, "O", "John Smith Co.", "Car Insurance", "ab "),
               bankRecord("W", 100, -100, "O", "Blacksmith", "Tools", "ABC"),
               bankRecord("W", 103, -100, "C", "", "Rent", " AB"),
               bankRecord("W", 105, -100, "O", "Jones", "insurance home", "AB"),
               bankRecord("W", 106, -100, "O", "Smithers", "Food", "XYZ")});
  // Item 3 takes a single key for the status, item 1 asks for nothing, and the others read a text
  // ended by ENTER.
  if (c.item == 3)
    m.console.key(c.answer);
  else if (c.item != 1)
    m.console.type(c.answer + "\r");
  m.console.key("N");
  // With nothing selected the last key dismisses the message; otherwise it declines corrections.
  if (c.listed.empty())
    m.console.key(" ");
  else
    m.console.key("N");
  runBankDisplaySelection(m.app, file, c.item);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(listedOnScreen(m), c.listed);
}

// A check range includes both ends: 100,105 takes 100, 103 and 105 but not 106. Budget codes must
// match in full and in case, where trailing blanks do not count but a leading one does, so "AB"
// finds records 1 and 5. Payee and purpose match any part of the text in either case, which is how
// "smith" finds Blacksmith.
INSTANTIATE_TEST_SUITE_P(
    Criteria, BankSelections,
    ::testing::Values(SelectionCase{1, "", {1, 2, 3, 4, 5, 6}},
                      SelectionCase{2, "100,105", {3, 4, 5}}, SelectionCase{2, "100", {3}},
                      SelectionCase{2, "100,", {}},          // the last number reads as 0
                      SelectionCase{2, "0,100", {1, 2, 3}},  // deposits carry check number 0
                      SelectionCase{3, "c", {1, 4}}, SelectionCase{4, "AB", {1, 5}},
                      SelectionCase{4, "ab", {2}}, SelectionCase{4, "ABC", {3}},
                      SelectionCase{5, "smith", {2, 3, 6}},
                      SelectionCase{5, "", {1, 2, 3, 4, 5, 6}},  // blank payees too
                      SelectionCase{6, "INSURANCE", {2, 5}}));

// N is no status here but a way out: the print question must not appear.
TEST_F(BankDisplayTest, StatusAnswerNGoesBackWithoutAListing) {
  BankFile file = writeBankFile(path(), {bankRecord("W", 101, -2500, "O")});
  m.console.key("N");
  runBankDisplaySelection(m.app, file, 3);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.text(24).find("Do you wish to print?"), std::string::npos);
}

TEST_F(BankDisplayTest, TheMenuListsUntilItem7AndClosesTheFile) {
  BankFile file = writeBankFile(path(), {bankRecord("W", 101, -2500, "O")});
  m.console.check([](const VideoBuffer& v) {
    EXPECT_NE(v.rowText(4).find("DISPLAY/PRINT BANK DATA"), std::string::npos);
    EXPECT_EQ(v.rowText(18).substr(23, 38), "7 - Return to Bank/Tax Management Menu");
  });
  // Item 1, no printing, no corrections, and then item 7, which ends the menu.
  m.console.key("1").key("N").key("N").key("7");
  runBankDisplayMenu(m.app, file);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(file.isOpen());
}

TEST_F(BankDisplayTest, EscInTheMenuGoesToTheMainMenuWithTheFileClosed) {
  BankFile file = writeBankFile(path(), {bankRecord("W", 101, -2500, "O")});
  m.console.key(keys::Esc);
  try {
    runBankDisplayMenu(m.app, file);
    // Reached if the menu returns normally. ESC must leave by throwing a Jump, and the file has to
    // be closed by then, since the caller's code after the call is skipped.
    ADD_FAILURE() << "ESC returned";
  } catch (const Jump& jump) {
    EXPECT_EQ(jump.place, Jump::Place::MainMenu);
  }
  EXPECT_FALSE(file.isOpen());
}

}  // namespace
}  // namespace tallyup

namespace tallyup {
namespace {

// A read-only data folder: the file opens and lists, and only a correction
// would need to write.
TEST_F(BankDisplayTest, AReadOnlyFolderIsListed) {
  // Written before the file calls are replaced, since the setup itself has to write. The returned
  // file is a temporary and is gone before openBankFile opens the same path.
  writeBankFile(path(), {bankRecord("D", 0, 150000, "C"), bankRecord("W", 101, -2500, "O")});
  testing::FailingCalls failing;
  failing.readOnly = true;
  m.app.fileCalls = failing.calls();
  std::optional<BankFile> file = openBankFile(m.app, BankVisit{"91", "1", true}, false);
  ASSERT_TRUE(file);
  m.console.key("N").key("N");
  listBankRecords(m.app, *file, BankSelection{});
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(listedOnScreen(m), (std::vector<int>{1, 2}));
}

TEST_F(BankDisplayTest, ACorrectionOfAReadOnlyFileIsRefusedAndTheFormComesBack) {
  writeBankFile(path(), {bankRecord("D", 0, 150000, "C"), bankRecord("W", 101, -2500, "O")});
  const std::string before = fileBytes(path());
  testing::FailingCalls failing;
  failing.readOnly = true;
  m.app.fileCalls = failing.calls();
  std::optional<BankFile> file = openBankFile(m.app, BankVisit{"91", "1", true}, false);
  ASSERT_TRUE(file);
  // N declines printing, Y asks for a correction, and F5 accepts record 2 as it stands: even an
  // unchanged form gets as far as the write that is refused.
  m.console.key("N").key("Y").type("2\r").key(keys::F5);
  m.console.check([this](const VideoBuffer&) {
    EXPECT_NE(m.text(22).find("BANK191.DAT is read-only. Nothing was changed."), std::string::npos)
        << m.text(22);
  });
  m.console.key(" ");
  // The correction is still on the screen, to try again or cancel.
  m.console.check([this](const VideoBuffer&) {
    EXPECT_NE(m.text(4).find("BANK RECORD CORRECTION"), std::string::npos) << m.text(4);
  });
  // F4 cancels the form; without it the script would end with the form still waiting for a key.
  m.console.key(keys::F4);
  listBankRecords(m.app, *file, BankSelection{});
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(fileBytes(path()), before);
}

}  // namespace
}  // namespace tallyup
