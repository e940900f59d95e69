// The bond and stock parts of the portfolio program: their menus, the expert
// menu's entry done once before the menu, and the ways back to the main menu.
#include <gtest/gtest.h>

#include "kit/print_destination.h"
#include "portfolio/bond_part.h"
#include "portfolio/bond_test_file.h"
#include "portfolio/stock_part.h"
#include "support/current_directory.h"
#include "support/numbered_topics.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::InDirectory;
using testing::numberedTopics;
using testing::screenShows;
using testing::TestMachine;
using testing::writeBondFile;

// m has to be declared before here, which is built from its dataDir. The clock decides what
// "Current Year?" means: with 1991 set, Y opens BONDS91.DTA, which SetUp writes with one bond.
struct PortfolioParts : ::testing::Test {
  TestMachine m;
  InDirectory here{m.dataDir};
  Portfolio portfolio;
  void SetUp() override {
    m.console.setClock(ClockTime{1991, 3, 15, 9, 0, 0});
    writeBondFile("BONDS91.DTA", {testing::bond("B", "N", 10, "CITY OF TULSA", 100000)});
    m.app.shared.dataPath = m.dataPath();
    openOutputChannels(m.app);
    m.app.help = numberedTopics(50);
    m.app.shared.helpAvailable = true;
  }
  // Item k stands on row 2k + 4 from column 24, so item 1 is on row 6 and item 7 on row 18. The
  // row is read only to the item's own length, so text behind it is not compared.
  void expectItems(const std::vector<std::string>& items) {
    for (std::size_t k = 1; k <= items.size(); ++k)
      EXPECT_EQ(m.text(static_cast<int>(2 * k + 4), 24, 23 + static_cast<int>(items[k - 1].size())),
                items[k - 1]);
  }
};

// The highlighted item picks the help topic: 31 for the first, and Up from there wraps to the
// seventh with 37. The x after a topic closes it, so that the next key reaches the menu.
TEST_F(PortfolioParts, TheBondMenuAfterTheYearWithItsHelpTopics) {
  m.app.shared.pageWidth = 132;
  m.console.type("Y")
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(4, 29, 49), "MANAGE BOND PORTFOLIO");
        EXPECT_EQ(m.text(23, 69, 78), "ESC = MAIN");
        expectItems({"1 - Current Valuation", "2 - Portfolio Update", "3 - Schedule of Interest",
                     "4 - Print List of Bonds/Funds", "5 - Annual Return Bonds/Funds by Tax Status",
                     "6 - Zero Annual Dividends/Interest", "7 - Return to Main Menu"});
      })
      .key(keys::F1)
      .check([&](const VideoBuffer& v) { EXPECT_TRUE(screenShows(v, "TOPIC 31")); })
      .type("x")
      .key(keys::Up)
      .key(keys::F1)
      .check([&](const VideoBuffer& v) { EXPECT_TRUE(screenShows(v, "TOPIC 37")); })
      .type("x")
      .type("7");
  runBondPart(m.app, portfolio);
  // SetUp opened the channel before the test set the page width to 132, so the width has to be
  // applied during the run.
  EXPECT_EQ(m.app.printerChannel.width(), 132);
  EXPECT_TRUE(portfolio.bondFileOpen);
  EXPECT_TRUE(m.console.scriptDone());
}

// Both runs share one Portfolio. The second has no Y in its script and expects the menu at once,
// because bondFileOpen is still set from the first.
TEST_F(PortfolioParts, EscInTheBondMenuReturnsAndTheOpenFileIsNotAskedForAgain) {
  m.console.type("Y").key(keys::Esc);
  runBondPart(m.app, portfolio);
  m.console
      .check([&](const VideoBuffer&) { EXPECT_EQ(m.text(4, 29, 49), "MANAGE BOND PORTFOLIO"); })
      .key(keys::Esc);
  runBondPart(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(PortfolioParts, EveryBondExpertEntryRunsOnceBeforeTheMenu) {
  struct Case {
    int item;
    std::string shows;           // on the operation's first question
    std::vector<Key> toTheMenu;  // the answers that end it
  };
  // For item 1, ENTER takes yesterday, N declines the recorded prices and F4 cancels the price
  // form. The two blanks of item 3 go past the pauses of the schedule on the screen.
  const Case cases[] = {
      {1, "As of date?", {keys::Enter, "N", keys::F4}},
      {2, "Delete, Add, or Change Line?", {"N"}},
      {3, "Do you wish to print?", {"N", " ", " "}},
      {4, "Line up paper in printer and turn it on.", {" "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    m.app.shared.expertItem = c.item;
    // A new Portfolio has no open bond file, so the year question comes first in each case and Y
    // has to precede the operation's own question.
    Portfolio p;
    m.console.type("Y").check([&](const VideoBuffer& v) { EXPECT_TRUE(screenShows(v, c.shows)); });
    for (const Key& key : c.toTheMenu) m.console.key(key);
    m.console
        .check([&](const VideoBuffer&) { EXPECT_EQ(m.text(4, 29, 49), "MANAGE BOND PORTFOLIO"); })
        .type("7");
    runBondPart(m.app, p);
    // The entry has to be cleared, or the next way into the part would run the operation again
    // before its menu.
    EXPECT_EQ(m.app.shared.expertItem, 0);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

TEST_F(PortfolioParts, TheStockMenuSpellsItsLastItemWithoutTheBlank) {
  // The part starts with output on the printer, and by the time its menu shows it must have set
  // the screen again.
  portfolio.outputChannel = kPrinterChannel;
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(4, 29, 50), "MANAGE STOCK PORTFOLIO");
        expectItems({"1 - Current Valuation", "2 - Portfolio Update", "3- Return to Main Menu"});
        EXPECT_EQ(portfolio.outputChannel, kScreenChannel);
      })
      .key(keys::F1)
      .check([&](const VideoBuffer& v) { EXPECT_TRUE(screenShows(v, "TOPIC 41")); })
      .type("x")
      .type("3");
  runStockPart(m.app, portfolio);
  // The stock part asks for no year, so Esc alone completes the second run.
  m.console.key(keys::Esc);
  runStockPart(m.app, portfolio);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(PortfolioParts, AStockExpertEntryRunsBeforeTheMenu) {
  struct Case {
    int expertItem;
    std::string heading, prompt;
    std::vector<std::string> answers;  // each followed by ENTER
  };
  // An empty answer with ENTER takes yesterday as the date.
  const Case cases[] = {
      {1, "STOCK PORTFOLIO VALUATION", "As of date? (M/D/Y) (<ENTER> = yesterday)", {"", "N"}},
      {2, "MANAGE STOCK PORTFOLIO", "Which portfolio? (N=None) ", {"N"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    TestMachine fresh;
    Portfolio p;
    fresh.app.shared.dataPath = fresh.dataPath();
    fresh.app.shared.expertItem = c.expertItem;
    fresh.console.check([&](const VideoBuffer& v) {
      EXPECT_TRUE(screenShows(v, c.heading));
      EXPECT_NE(fresh.text(24).find(c.prompt), std::string::npos) << fresh.text(24);
      // Once the menu is up, its first item fills columns 24 to 44 of row 6. The heading alone
      // cannot tell the two apart, since item 2 shows the same MANAGE STOCK PORTFOLIO as the menu.
      EXPECT_EQ(fresh.text(6, 24, 44), std::string(21, ' '));  // not the menu yet
    });
    for (const std::string& answer : c.answers) fresh.console.type(answer).key(keys::Enter);
    fresh.console
        .check(
            [&](const VideoBuffer&) { EXPECT_EQ(fresh.text(6, 24, 44), "1 - Current Valuation"); })
        .type("3");
    runStockPart(fresh.app, p);
    EXPECT_EQ(fresh.app.shared.expertItem, 0);
    EXPECT_TRUE(fresh.console.scriptDone());
  }
}

}  // namespace
}  // namespace tallyup
