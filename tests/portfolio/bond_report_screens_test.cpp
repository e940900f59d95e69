// The bond reports as printed: the interest schedule, the worksheet of names
// and the annual return by tax status.
#include "portfolio/bond_report_screens.h"

#include <gtest/gtest.h>

#include "portfolio/bond_screen_fixture.h"

namespace tallyup {
namespace {

using testing::bond;
using testing::BondScreenTest;
using testing::fileText;
using testing::line;

struct BondReportScreens : BondScreenTest {
  void SetUp() override {
    BondScreenTest::SetUp();
    m.app.todayText = "03/15/91";
  }
  std::string printed() const { return fileText(m.dataDir / "PRINTER.TXT"); }
};

// A laser report prints 120 columns a line; after it the printer has its
// width again, the one the next report and a hand-over find.
TEST_F(BondReportScreens, TheLaserWidthEndsWithTheReport) {
  open({bond("B", "N", 10, "CITY OF TULSA 5% 2001 REVENUE", 1000000, 500, 2, 3)});
  m.app.printerChannel.setWidth(132);
  m.console.type("Y").key(" ").type("Y");  // the printer, a laser printer
  printInterestSchedule(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  EXPECT_EQ(m.app.printerChannel.width(), 132);
  EXPECT_FALSE(portfolio.widthBeforeLaser);

  // Left half-way (ESC to the main menu), the width comes back with the menu.
  portfolio.outputChannel = kPrinterChannel;
  m.console.type("Y");
  laserSetup(m.app, portfolio, LaserWidth::Columns120);
  EXPECT_EQ(m.app.printerChannel.width(), 120);
  resetForMainMenu(m.app, portfolio);
  EXPECT_EQ(m.app.printerChannel.width(), 132);
}

TEST_F(BondReportScreens, InterestScheduleBySectionWithSubTotals) {
  // 10 x 5.00 = 50 a year, 25 twice; 100 in the first section, 40 in the second.
  open({bond("B", "N", 10, "CITY OF TULSA 5% 2001 REVENUE", 1000000, 500, 2, 3),
        bond("B", "N", 50, "ATLANTA AIRPORT", 500000, 100, 1, 7),
        bond("F", "S", 40, "NUVEEN QUARTERLY", 40000, 100, 4, 2),
        bond("B", "Y", 10, "TAXED BOTH", 100000, 1000, 2, 1),
        bond("B", "N", 10, "NO PAYMENTS", 100000, 1000, 0, 1)});
  m.console.type("Y").key(" ").type("N");  // the printer, no laser printer
  printInterestSchedule(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  std::string months;
  for (int m = 1; m <= 12; ++m) {
    months.resize(static_cast<std::size_t>(5 * m + 16), ' ');
    months += " " + std::to_string(m) + " ";
  }
  // The three arrow bytes take no printer column: AS OF is at column 40.
  const std::string expected =
      line({{1, "BOND/FUND\x19  MONTHS:\x1A\x1A"}, {43, "AS OF 03/15/91"}}) + months + "\r\n" +
      line({{20, "STATE & FEDERAL TAX EXEMPTS"}}) +
      line({{1, "CITY OF TULSA 5% 2"}, {31, "  25"}, {61, "  25"}}) +
      line({{1, "ATLANTA AIRPORT"}, {51, "  50"}}) + line({{30, "Sub-total:     100"}}) + "\r\n" +
      line({{20, "FEDERAL TAX EXEMPTS"}}) +
      line({{1, "NUVEEN QUARTERLY"}, {26, "  10"}, {41, "  10"}, {56, "  10"}, {71, "  10"}}) +
      line({{30, "Sub-Total:      40"}}) + "\r\n" +
      line({{1, "MONTHLY TOTALS"},
            {21, "   0"},
            {26, "  10"},
            {31, "  25"},
            {36, "   0"},
            {41, "  10"},
            {46, "   0"},
            {51, "  50"},
            {56, "  10"},
            {61, "  25"},
            {66, "   0"},
            {71, "  10"},
            {76, "   0"}}) +
      line({{30, "GRAND TOTAL:     140"}});
  EXPECT_EQ(printed(), expected);
  EXPECT_EQ(portfolio.outputChannel, kScreenChannel);
}

TEST_F(BondReportScreens, NameListOnThePrinterWithThreeBoxes) {
  open({bond("B", "N", 10, "CITY OF TULSA", 1000), bond("F", "S", 1, "NUVEEN", 1000)});
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(22).find("Line up paper in printer and turn it on."), std::string::npos);
      })
      .key(" ");
  printNameList(m.app, portfolio);
  const std::string box = line({{1, "CITY OF TULSA"}, {34, "|"}, {48, "|"}, {62, "|"}});
  EXPECT_EQ(printed(),
            box + "\r\n" + line({{1, "NUVEEN"}, {34, "|"}, {48, "|"}, {62, "|"}}) + "\r\n");
  EXPECT_EQ(portfolio.outputChannel, kScreenChannel);
}

TEST_F(BondReportScreens, AnnualReturnTotalsRoundEachSumToTheEvenDollar) {
  open({bond("B", "S", 1, "FIRST", 0, 0, 0, 0, 1250), bond("B", "S", 1, "SECOND", 0, 0, 0, 0, 1350),
        bond("F", "N", 1, "THIRD", 0, 0, 0, 0, 5075),
        bond("R", "X", 1, "ODD STATUS", 0, 0, 0, 0, 999)});
  m.console.type("Y").key(" ");
  printReturnByStatus(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
  auto pad = [](const std::string& n) { return n + std::string(30 - n.size(), ' '); };
  // Centred in 79 columns: from column 18, blank to the 79th.
  const std::string title =
      std::string(17, ' ') + "ANNUAL RETURN OF BONDS/FUNDS by TAX STATUS" + std::string(20, ' ');
  const std::string expected = title + "\r\n" +
                               line({{1, "  BOND OR FUND"},
                                     {33, "STATE ONLY"},
                                     {46, "U.S.ONLY"},
                                     {57, "BY BOTH"},
                                     {67, "NEITHER"}}) +
                               "\r\n" + line({{2, pad("FIRST")}, {36, "  12.50"}}) +
                               line({{2, pad("SECOND")}, {36, "  13.50"}}) +
                               line({{2, pad("THIRD")}, {69, "  50.75"}}) +
                               line({{2, pad("ODD STATUS")}}) + "\r\n" +
                               line({{1, "TOTALS"},
                                     {32, "     26.00"},
                                     {43, "      0.00"},
                                     {54, "      0.00"},
                                     {65, "     51.00"}});
  EXPECT_EQ(printed(), expected);
}

}  // namespace
}  // namespace tallyup
