// The bond valuation as the user runs it: the entry screens, the report on
// the screen and the printer, the price history saved and retrieved, and
// the updates of the bond file.
#include "portfolio/bond_valuation_screen.h"

#include <gtest/gtest.h>

#include "portfolio/bond_screen_fixture.h"
#include "portfolio/price_history_test_data.h"

namespace tallyup {
namespace {

using testing::bond;
using testing::BondScreenTest;
using testing::fileText;
using testing::kFund;
using testing::kReinvest;
using testing::kTulsa;
using testing::line;
using testing::name27;
using testing::readBondFile;
using testing::writeBondFile;

// The key that opens a history block is the packed date's two bytes taken as characters, so it is
// not readable text. The braces build a string of exactly those two characters, and a zero byte
// among them would be kept.
std::string dateKey(int month, int day, int year) {
  const PackedDate date = packDate(month, day, year);
  return {static_cast<char>(date[0]), static_cast<char>(date[1])};
}

// Steps chained on m.console are only queued. runBondValuation plays them later, so the dialogue
// has to be queued before the call, in the order the program asks, and scriptDone afterwards shows
// that nothing was left over.
struct BondValuationScreen : BondScreenTest {
  // The date is a text field and needs ENTER, while the retrieve question takes its single letter
  // without one. An ENTER added there would be left for the next screen.
  void asOf(const std::string& date, const std::string& retrieve) {
    m.console.check(onRow(24, "As of date?")).type(date).key(keys::Enter);
    m.console.check(onRow(24, "Retrieve recorded prices/dividends? ")).type(retrieve);
  }
};

// Runs a session that saves, prints and updates the bond file, with one holding from each of the
// three groups. The same typed quotes come back in the report, the history and the bond file, so a
// changed quote or fixture value has to be carried through all the expectations.
TEST_F(BondValuationScreen, TypedSavedPrintedAndTheFundsAdjusted) {
  open({kTulsa, kFund, kReinvest});
  asOf("3/14/91", "N");
  // The form fills two columns row by row: left, right, then the next row. The values typed below
  // follow that order, which is also the order of the lines in the bond file.
  m.console.check(onRow(4, "ENTER CURRENT PRICES:"))
      .check(at(5, 3, "CITY OF TULSA 7%"))
      .check(at(5, 43, "NUVEEN TAX FREE"))
      .check(at(6, 3, "VANGUARD GNMA"))
      .check(at(24, 2, "F4 = Cancel" + std::string(55, ' ') + "F5 = Accept"));
  typeForm({"1012.50", "10.25", "10"});
  m.console.check(onRow(4, "ENTER CURRENT INTEREST/DIVIDENDS:"));
  typeForm({"350", "16.25", "50"});
  // The report on the screen waits after each group's total.
  m.console.check(at(1, 20, "BOND PORTFOLIO VALUE AS OF 03/14/91"))
      .key(" ")
      .key(" ")
      .key(" ")
      .check(onRow(24, "Do you want to make corrections in the input data? "))
      .type("N")
      .check(onRow(24, "Do you want to save this data? "))
      .type("Y")
      .check(onRow(24, "Do you wish to print? "))
      .type("Y")
      .key(" ")
      .check(onRow(24, "Laser Printer? "))
      .type("Y")
      .check(onRow(24, "Adjust Reinvestment Funds Shares? "))
      .type("Y")
      .check(onRow(24, "Add Dividends/Interest to Data File? "))
      .type("Y");
  runBondValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  // The report went to the printer, but the run has to leave the portfolio set to the screen, or a
  // later report could go to the wrong place.
  EXPECT_EQ(portfolio.outputChannel, kScreenChannel);

  // The laser codes count as five printed characters before the title's TAB.
  const std::string expected =
      "\x1B"
      "E"
      "\x1B"
      "&l1O" +
      std::string(14, ' ') + "BOND PORTFOLIO VALUE AS OF 03/14/91\r\n" +
      "B O N D   OR  F U N D           QTY   COST       PRICE  VALUE         GAIN      CURR DIV"
      "   YEAR   %C   %V\r\n\r\n" +
      line({{1, "CITY OF TULSA 7%              N"},
            {33, " 10 "},
            {39, " 10,000"},
            {47, " 1,012.50"},
            {58, " 10,125"},
            {69, "   125.00"},
            {78, "   350.00"},
            {88, "   700.00  7.0  6.9"}}) +
      line({{1, "     TOTAL BONDS"},
            {39, " 10,000"},
            {58, " 10,125"},
            {69, "   125.00"},
            {78, "   350.00"},
            {88, "   700.00"}}) +
      "\r\n" +
      // A quantity that reaches column 39 ends the line before COST.
      line({{1, "NUVEEN TAX FREE               S"}, {33, " 250.5 "}}) +
      line({{39, "  2,500"},
            {47, "    10.25"},
            {58, "  2,568"},
            {69, "    67.63"},
            {78, "    16.25"},
            {88, "    32.50  6.5  6.3"}}) +
      // The total adds the value's cents, rounded: 2,567.62.
      line({{1, "     TOTAL TRUST FUNDS"},
            {39, "  2,500"},
            {58, "  2,568"},
            {69, "    67.62"},
            {78, "    16.25"},
            {88, "    32.50"}}) +
      "\r\n" +
      line({{1, "VANGUARD GNMA            Y"},
            {28, "   105.00"},
            {39, "  1,050"},
            {46, "    10.00"},
            {58, "  1,000"},
            {69, "   -50.00"},
            {78, "    50.00"},
            {88, "    50.00"}}) +
      line({{1, "     TOTAL REINV FUNDS"},
            {39, "  1,050"},
            {58, "  1,000"},
            {69, "   -50.00"},
            {78, "    50.00"},
            {88, "    50.00"}}) +
      "\r\n" +
      line({{1, "     GRAND TOTAL"},
            {39, " 13,550"},
            {58, " 13,693"},
            {69, "   142.62"},
            {78, "   416.25"},
            {88, "   782.50"}});
  // Tulsa is 10 x 1,012.50 = 10,125, a gain of 125.00 on 10,000. Its 350.00 typed and 350.00
  // already recorded make 700.00 for the year, 7.0% of cost and 6.9% of value. The reinvestment
  // fund buys 50 / 10 = 5 shares, so it shows 105 at a cost of 1,050, while its value stays 100 x
  // 10. The grand gain is 125.00 + 67.62 - 50.00 = 142.62.
  EXPECT_EQ(fileText(m.dataDir / "PRINTER.TXT"), expected);

  // A block is a header with the date key and two zeros, then one line per holding: the name
  // padded to 27 characters, the price in dollars and the dividend. Trailing zeros are dropped, so
  // 1012.50 is written as 1012.5.
  EXPECT_EQ(fileText("BONDPRIC.DAT"), "\"" + dateKey(3, 14, 91) + "\",0,0\r\n" + "\"" +
                                          name27("CITY OF TULSA 7%") + "\",1012.5,350\r\n" + "\"" +
                                          name27("NUVEEN TAX FREE") + "\",10.25,16.25\r\n" + "\"" +
                                          name27("VANGUARD GNMA") + "\",10,50\r\n");
  EXPECT_FALSE(std::filesystem::exists("TEMPO.DAT"));

  // Three holdings and the end record, which the update has to keep last.
  const std::vector<BondRecord> records = readBondFile("BONDS91.DTA");
  ASSERT_EQ(records.size(), 4U);
  // A dividend of 50.00 at 10.00 a share adds 5 shares to the 100 held, and the cost rises by the
  // 5,000 cents spent. The bond line keeps its quantity and cost.
  EXPECT_EQ(records[2].quantity, 105);
  EXPECT_EQ(records[2].totalCost, kReinvest.totalCost + 5000);
  EXPECT_EQ(records[0].quantity, kTulsa.quantity);
  EXPECT_EQ(records[0].totalCost, kTulsa.totalCost);
  // Amounts are in cents: the 350.00 already recorded plus the 350.00 typed. The reinvestment fund
  // had nothing recorded for the year, so it ends at just its 50.00.
  EXPECT_EQ(records[0].interestThisYear, 35000 + 35000);
  EXPECT_EQ(records[1].interestThisYear, 1625 + 1625);
  EXPECT_EQ(records[2].interestThisYear, 5000);
  EXPECT_TRUE(records[3].isEndRecord());
}

// The report is wider than the screen's 80 columns, so its lines wrap. Holdings start at row 5 and
// take two rows, so nine of them fill rows 5 to 22 and the tenth comes after the pause.
TEST_F(BondValuationScreen, OnTheScreenAHoldingTakesTwoRowsAndNineFillItUpToThePause) {
  std::vector<BondRecord> lines;
  for (int i = 1; i <= 10; ++i) {
    BondRecord r = kTulsa;
    r.name = "BOND " + std::to_string(i);
    lines.push_back(r);
  }
  open(lines);
  asOf("3/14/91", "N");
  typeForm(std::vector<std::string>(10, "1012.50"));
  // Ten equal holdings total 3,500.00 of current dividends and 7,000.00 for the year. Only the
  // 500.00 of the first is looked for on the second row, because its "3," still fits in columns 79
  // and 80.
  typeForm(std::vector<std::string>(10, "350"));
  // CURR DIV starts at column 78 and runs on into the second row, where
  // YEAR, %C and %V follow.
  m.console.check(at(1, 20, "BOND PORTFOLIO VALUE AS OF 03/14/91"))
      .check(at(2, 1, "B O N D   OR  F U N D"))
      .check(at(5, 1, "BOND 1"))
      .check(at(5, 69, "   125.00   "))
      .check(at(6, 1, "350.00    700.00  7.0  6.9"))
      .check(at(21, 1, "BOND 9"))
      .check(at(22, 1, "350.00    700.00  7.0  6.9"))
      .check(onRow(24, "PRESS ANY KEY TO CONTINUE"))
      .key(" ")
      .check(at(5, 1, "BOND 10"))
      .check(at(6, 1, "350.00    700.00  7.0  6.9"))
      .check(at(7, 1, "     TOTAL BONDS"))
      .check(at(8, 1, "500.00  7,000.00"))
      .key(" ")
      .check(at(5, 1, "     GRAND TOTAL"))
      .check(at(6, 1, "500.00  7,000.00"));
  // With printing refused the laser question does not come, so five answers end the run. The
  // adjustment and dividend questions are still asked.
  for (const char* question :
       {"Do you want to make corrections in the input data? ", "Do you want to save this data? ",
        "Do you wish to print? ", "Adjust Reinvestment Funds Shares? ",
        "Add Dividends/Interest to Data File? "})
    m.console.check(onRow(24, question)).type("N");
  runBondValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(BondValuationScreen, RetrievedByNameWhateverTheOrderAndARenamedLineStartsEmpty) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the program reads it. Binary mode keeps the line ends and the key bytes as written.
  std::ofstream("BONDPRIC.DAT", std::ios::binary)
      << "\"" + dateKey(3, 14, 91) + "\",0,0\r\n" + "\"" + name27("CITY OF TULSA 7%") +
             "\",1012.5,350\r\n" + "\"" + name27("NUVEEN TAX FREE") + "\",10.25,16.25\r\n" + "\"" +
             name27("VANGUARD GNMA") + "\",10,50\r\n";
  BondRecord renamed = kTulsa;
  // The new name differs from the saved one within the first 27 characters, the part the history
  // keeps, so no entry matches it.
  renamed.name = "CITY OF TULSA 7.25%";
  open({kReinvest, kFund, renamed});
  asOf("3/14/91", "Y");
  // The field being edited shows its empty places filled.
  const std::string filled(5, '\xB1');
  // The fields are seven characters wide. The line without a match shows an empty price, but a 0
  // on the dividend form. F5 accepts the prices as retrieved and F4 ends the run.
  m.console.check(at(5, 32, "10" + filled))
      .check(at(5, 72, "10.25  "))
      .check(at(6, 32, "       "))
      .key(keys::F5)
      .check(at(5, 32, "50" + filled))
      .check(at(5, 72, "16.25  "))
      .check(at(6, 32, "0      "))
      .key(keys::F4);
  runBondValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
}

// Two runs tell the two failures apart: first there is no history file, then there is one that
// holds only 3/7/91. After the message both go on to the price form, where F4 leaves.
TEST_F(BondValuationScreen, MissingHistoryOrDateIsSaidAndTheScreensStartEmpty) {
  open({kTulsa});
  asOf("3/14/91", "Y");
  m.console.check(onRow(22, "Previous Data Not Available"))
      .key(" ")
      .check(at(5, 32, std::string(7, '\xB1')));
  m.console.key(keys::F4);
  runBondValuation(m.app, portfolio);
  std::ofstream("BONDPRIC.DAT", std::ios::binary)
      << "\"" + dateKey(3, 7, 91) + "\",0,0\r\n\"" + name27("CITY OF TULSA 7%") + "\",99,0\r\n";
  asOf("3/14/91", "Y");
  m.console.check(onRow(22, "DATA NOT FOUND FOR THAT DATE")).key(" ").key(keys::F4);
  runBondValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(std::filesystem::exists("PRINTER.TXT"));
}

TEST_F(BondValuationScreen, AHistoryCutOffIsSaidAndItsLastBlockLeftOutOfTheRetrievalAndTheSave) {
  const std::string whole =
      "\"" + dateKey(3, 7, 91) + "\",0,0\r\n\"" + name27("CITY OF TULSA 7%") + "\",99,0\r\n";
  // The second block stops inside its line, with no closing quote and no numbers. It is the only
  // block for 3/14/91, so leaving it out makes the date itself unknown, which is why two messages
  // follow.
  std::ofstream("BONDPRIC.DAT", std::ios::binary)
      << whole + "\"" + dateKey(3, 14, 91) + "\",0,0\r\n\"" + name27("CITY OF TU");
  open({kTulsa});
  asOf("3/14/91", "Y");
  const std::string damaged =
      "BONDPRIC.DAT is damaged: its last block was cut off and is left out.";
  // The damage is reported at the retrieval and again at the save. The last three N answer
  // printing, the fund adjustment and the addition to the bond file.
  m.console.check(onRow(22, damaged))
      .key(" ")
      .check(onRow(22, "DATA NOT FOUND FOR THAT DATE"))
      .key(" ")
      .type("1012.5")
      .key(keys::F5)
      .key(keys::F5)
      .key(" ")  // the report's pause
      .check(onRow(24, "Do you want to make corrections in the input data?"))
      .type("N")
      .type("Y")  // saved
      .check(onRow(22, damaged))
      .key(" ")
      .check(onRow(24, "Do you wish to print? "))
      .type("N")
      .type("N")
      .type("N");
  runBondValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  const std::string saved = fileText("BONDPRIC.DAT");
  // The complete 3/7/91 block has to survive byte for byte, and the new block starts right behind
  // it, where the fragment was.
  EXPECT_EQ(saved.substr(0, whole.size()), whole);
  EXPECT_EQ(saved.find("CITY OF TU\""), std::string::npos);
  const std::string header = "\"" + dateKey(3, 14, 91) + "\",0,0\r\n";
  EXPECT_EQ(saved.substr(whole.size(), header.size()), header);
}

// A form uses rows 5 to 21 in two columns, 17 x 2 = 34 holdings. The 35th therefore opens a second
// screen, and the 40th stands on the right in its third row.
TEST_F(BondValuationScreen, FortyLinesTakeTwoPriceAndTwoDividendScreens) {
  std::vector<BondRecord> lines;
  for (int i = 1; i <= 40; ++i) {
    BondRecord r = kTulsa;
    r.name = "BOND " + std::to_string(i);
    lines.push_back(r);
  }
  open(lines);
  asOf("3/14/91", "N");
  m.console.check(at(21, 43, "BOND 34")).key(keys::F5);
  m.console.check(at(5, 3, "BOND 35")).check(at(7, 43, "BOND 40")).key(keys::F5);
  m.console.check(onRow(4, "ENTER CURRENT INTEREST/DIVIDENDS:")).key(keys::F5);
  // F4 on the second dividend screen: back to the bond menu, nothing saved.
  m.console.check(at(5, 3, "BOND 35")).key(keys::F4);
  runBondValuation(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_FALSE(std::filesystem::exists("BONDPRIC.DAT"));
  EXPECT_EQ(readBondFile("BONDS91.DTA")[0].interestThisYear, kTulsa.interestThisYear);
}

// Calls the save directly, without the screens, and reads the blocks back with findBondPrices. The
// keys are raw bytes, so a whole year tries the reader with many byte pairs instead of one
// convenient date.
TEST_F(BondValuationScreen, SavingADateReplacesOnlyItsBlockAndEveryDateOfAYearReadsBack) {
  open({kTulsa});
  const std::vector<std::string> names = {name27("CITY OF TULSA 7%")};
  std::vector<PackedDate> dates;
  for (int day = dayNumber(packDate(1, 1, 91)); day <= dayNumber(packDate(12, 31, 91)); ++day)
    dates.push_back(packedFromDayNumber(day));
  for (const PackedDate& date : dates) {
    portfolio.asOfDate = date;
    // The day number serves as the price in cents, so a block returned for the wrong date would
    // show. The checks below need every save, so the first failure stops the test.
    ASSERT_TRUE(saveBondHistory(m.app, portfolio, names, {{dayNumber(date), 0.25F}}));
  }
  // An earlier date saved again keeps the later dates' blocks.
  portfolio.asOfDate = dates[40];
  // dates[40] is February 10, since dates[0] is January 1. The new quote is 99 cents with a
  // dividend of 1.5 in place of .25.
  ASSERT_TRUE(saveBondHistory(m.app, portfolio, names, {{99, 1.5F}}));
  const std::string text = fileText("BONDPRIC.DAT");
  for (const PackedDate& date : dates) {
    SCOPED_TRACE(dayNumber(date));
    const auto found = findBondPrices(text, date);
    ASSERT_TRUE(found);
    // The date saved twice may not keep its old line beside the new one.
    ASSERT_EQ(found->size(), 1U);
    const bool resaved = date == dates[40];
    EXPECT_EQ((*found)[0].price, resaved ? .99 : dayNumber(date) / 100.0);
    EXPECT_EQ((*found)[0].dividend, resaved ? 1.5F : 0.25F);
  }
  // Amounts below one are written without a leading zero.
  EXPECT_NE(text.find(",.25\r\n"), std::string::npos);
  EXPECT_NE(text.rfind("\",.99,1.5\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tallyup
