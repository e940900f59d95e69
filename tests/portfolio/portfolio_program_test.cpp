// The portfolio program after a hand-over: where it resumes, and its main
// menu's way back into the bond part.
#include "portfolio/portfolio_program.h"

#include <gtest/gtest.h>

#include <fstream>

#include "portfolio/bond_test_file.h"
#include "runtime/keys.h"
#include "support/current_directory.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

struct PortfolioProgram : ::testing::Test {
  TestMachine m;
  testing::InDirectory here{m.dataDir};
  void SetUp() override {
    m.console.setClock(ClockTime{1991, 3, 15, 9, 0, 0});
    // A file without holdings is enough: the year question finds it and does not offer to start a
    // new one.
    testing::writeBondFile("BONDS91.DTA", {});
    std::ofstream(m.dataDir / "TALLYUP.INI");
    m.app.shared.started = true;
    m.app.shared.dataPath = m.dataPath();
  }
  // The check runs when the script reaches it, after this function has returned, so the lambda
  // keeps its own copies of row and text.
  auto expectOnRow(int row, std::string text) {
    return [this, row, text](const VideoBuffer&) {
      EXPECT_NE(m.text(row).find(text), std::string::npos) << m.text(row);
    };
  }
};

TEST_F(PortfolioProgram, ResumesInThePartOfItsModeLetter) {
  struct Case {
    std::string mode;
    std::string heading;
  };
  // B and S resume in their parts. The other letters tried here and an empty mode land in the main
  // menu.
  const Case cases[] = {
      {"B", "YEAR SELECTION"},   {"S", "MANAGE STOCK PORTFOLIO"}, {"K", "M A I N  M E N U"},
      {"T", "M A I N  M E N U"}, {"", "M A I N  M E N U"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.mode + "\"");
    TestMachine fresh;
    fresh.app.shared.started = true;
    fresh.app.shared.resumeMode = c.mode;
    fresh.console
        .check([&](const VideoBuffer&) {
          EXPECT_NE(fresh.text(4).find(c.heading), std::string::npos) << fresh.text(4);
        })
        .key(keys::Esc);
    // The first Esc leads from a part to the main menu, but from the main menu into the expert
    // menu, which needs a second one. Either way 7 then ends the program.
    if (c.heading == "M A I N  M E N U") fresh.console.key(keys::Esc);  // out of the expert menu
    fresh.console.type("7");
    EXPECT_EQ(runPortfolioProgram(fresh.app), 0);
    EXPECT_EQ(fresh.console.beeps(), 0);
    EXPECT_TRUE(fresh.console.scriptDone());
  }
}

TEST_F(PortfolioProgram, TheScheduleOfInterestChosenInTheMainProgramRunsAfterTheYear) {
  m.app.shared.resumeMode = "B";
  // Item 3 runs between the year question and the bond menu. With no holdings in the file, two
  // keys take the schedule to its end. The first 7 then leaves the bond menu and the second the
  // program.
  m.app.shared.expertItem = 3;
  m.console.check(expectOnRow(24, "Current Year?"))
      .type("Y")
      .check(expectOnRow(24, "Do you wish to print?"))
      .type("N")
      .check(expectOnRow(1, "BOND/FUND"))
      .key(" ")
      .key(" ")
      .check(expectOnRow(4, "MANAGE BOND PORTFOLIO"))
      .type("7")
      .type("7");
  EXPECT_EQ(runPortfolioProgram(m.app), 0);
  EXPECT_TRUE(m.console.scriptDone());
}

// Choosing 4 in the main menu asks for the year even though a bond file was opened before, unlike
// a second runBondPart with the same Portfolio, which goes straight to its menu.
TEST_F(PortfolioProgram, BondsChosenAgainFromTheMainMenuAskTheYearAgain) {
  m.app.shared.resumeMode = "B";
  m.console.type("Y")
      .check(expectOnRow(4, "MANAGE BOND PORTFOLIO"))
      .type("7")
      .check(expectOnRow(4, "M A I N  M E N U"))
      .type("4")
      .check(expectOnRow(24, "Current Year?"))
      .type("Y")
      .key(keys::Esc)
      .type("4")
      .check(expectOnRow(24, "Current Year?"))
      .key(keys::Esc)  // ESC at a question: the main menu
      .check(expectOnRow(4, "M A I N  M E N U"))
      .type("7");
  EXPECT_EQ(runPortfolioProgram(m.app), 0);
  EXPECT_TRUE(m.console.scriptDone());
}

}  // namespace
}  // namespace tallyup
