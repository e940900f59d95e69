/*
 * Runs the tax and portfolio programs through runSibling and checks what the shared started flag
 * changes. Without it, one key decides between a refusal and a setup with fixed test values; with
 * it, the program opens its own screen at once. Each test queues its keys and any screen checks
 * before the run, which takes them in order, and afterwards reads the status and what the run left
 * behind.
 */
#include "shell/sibling_start.h"

#include <gtest/gtest.h>

#include "kit/colour.h"
#include "portfolio/portfolio_program.h"
#include "runtime/keys.h"
#include "support/test_machine.h"
#include "taxcalc/tax_program.h"

namespace tallyup {
namespace {

using testing::TestMachine;

const std::string kRefusal = "You must run TALLYUP prior to running this program";

struct SiblingStartTest : ::testing::Test {
  TestMachine m;
};

TEST_F(SiblingStartTest, StartedDirectlyItRefusesAndEndsOnAnyOtherKey) {
  for (const Key& key : {Key("x"), keys::Esc, keys::Enter, keys::F1, Key("1")}) {
    SCOPED_TRACE(static_cast<int>(key.back()));
    for (const auto program : {runTaxProgram, runPortfolioProgram}) {
      // A new machine for each run, because beeps and shared state would otherwise carry over.
      TestMachine fresh;
      fresh.console.key(key);
      EXPECT_EQ(runSibling(fresh.app, program), kNotStartedStatus);
      // Columns 15 to 64 are 50 cells, exactly the length of the refusal.
      EXPECT_EQ(fresh.text(10, 15, 64), kRefusal);
      EXPECT_EQ(fresh.console.beeps(), 1);
      EXPECT_TRUE(fresh.console.scriptDone());
      EXPECT_FALSE(fresh.app.shared.started);
    }
  }
}

TEST_F(SiblingStartTest, TheTestSetupKeyInEitherCaseRunsTheTaxProgramWithTheTestValues) {
  for (const char* key : {"t", "T"}) {
    SCOPED_TRACE(key);
    TestMachine fresh;
    SharedState& s = fresh.app.shared;
    // Filled beforehand, so that the empty path expected after the run shows that the setup
    // cleared it.
    s.dataPath = "/somewhere/";
    fresh.console.setMouse(true);
    fresh.console.type(key)
        .check([&](const VideoBuffer&) {
          EXPECT_EQ(fresh.text(2, 27, 52), "T A L L Y U P  Version X.X");
          EXPECT_EQ(fresh.text(4, 23, 55), "INCOME TAX CONSOLIDATOR/ESTIMATOR");
          EXPECT_EQ(fresh.attr(1, 1), textAttribute(4, 0));
        })
        .key(keys::Esc)
        .type("7");
    EXPECT_EQ(runSibling(fresh.app, runTaxProgram), 0);
    EXPECT_EQ(s.dataPath, "");
    EXPECT_EQ(s.itemColour, 6);
    EXPECT_EQ(s.titleColour, 3);
    EXPECT_EQ(s.frameColour, 4);
    EXPECT_EQ(s.alertColour, 4);
    EXPECT_EQ(s.textColour, 7);
    EXPECT_EQ(s.backColour, 0);
    EXPECT_EQ(s.colourMonitor, "Y");
    EXPECT_EQ(s.linesPerPage, 66);
    EXPECT_EQ(s.pageWidth, 80);
    EXPECT_TRUE(s.mousePresent);
    // Running through the test setup does not count as being handed over, so the flag stays down.
    EXPECT_FALSE(s.started);
    EXPECT_EQ(fresh.app.todayText, "12/21/91");
  }
}

TEST_F(SiblingStartTest, ThePortfolioTestSetupAsksBondsOrStocksAndGoesToThatPart) {
  struct Case {
    std::vector<Key> answer;
    std::string resumeMode;
    std::string heading;  // of the part's first screen
    Key leave;            // back to the main menu from there
  };
  // The lower-case s must be stored as S. In the second case x answers nothing, and the question
  // waits for the B that follows.
  const Case cases[] = {
      {{"s"}, "S", "MANAGE STOCK PORTFOLIO", "3"},
      {{"x", "B"}, "B", "YEAR SELECTION", keys::Esc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    TestMachine fresh;
    fresh.console.type("t").check(
        [&](const VideoBuffer&) { EXPECT_EQ(fresh.text(24, 32, 48), " Bonds or Stocks?"); });
    for (const Key& key : c.answer) fresh.console.key(key);
    fresh.console
        .check([&](const VideoBuffer&) {
          EXPECT_EQ(fresh.text(2, 33, 45), "T A L L Y U P");
          EXPECT_NE(fresh.text(4).find(c.heading), std::string::npos) << fresh.text(4);
        })
        .key(c.leave)
        .check([&](const VideoBuffer&) { EXPECT_EQ(fresh.text(4, 31, 47), "M A I N  M E N U "); })
        .type("7");
    EXPECT_EQ(runSibling(fresh.app, runPortfolioProgram), 0);
    EXPECT_EQ(fresh.app.shared.resumeMode, c.resumeMode);
    EXPECT_TRUE(fresh.console.scriptDone());
  }
}

TEST_F(SiblingStartTest, AHandedOverRunGoesStraightToItsWork) {
  // With the flag set, no key is spent on the refusal prompt: the first check already sees the tax
  // screen, under the title from the shared state instead of Version X.X.
  m.app.shared.started = true;
  m.app.shared.screenTitle = "T A L L Y U P  Version 1.0";
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(2, 27, 52), "T A L L Y U P  Version 1.0");
        EXPECT_EQ(m.text(4, 23, 55), "INCOME TAX CONSOLIDATOR/ESTIMATOR");
      })
      .key(keys::Esc)
      .key(keys::Esc)
      .type("qq");
  EXPECT_EQ(runSibling(m.app, runTaxProgram), 0);
  EXPECT_EQ(m.console.beeps(), 0);
  EXPECT_TRUE(m.console.scriptDone());
}

}  // namespace
}  // namespace tallyup
