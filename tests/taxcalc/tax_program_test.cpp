// The tax program after a hand-over: its dialogue, left for the hand-back
// menu, and the hand-back menu's way into the dialogue again.
#include "taxcalc/tax_program.h"

#include <gtest/gtest.h>

#include <fstream>

#include "runtime/keys.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

// Sets the machine up as already started, with its data path known, so that runTaxProgram opens at
// the estimate question.
struct TaxProgram : ::testing::Test {
  TestMachine m;
  void SetUp() override {
    // The temporary stream closes at once and leaves an empty TALLYUP.INI behind.
    std::ofstream(m.dataDir / "TALLYUP.INI");
    m.app.shared.started = true;
    m.app.shared.dataPath = m.dataPath();
  }
  auto expectOnRow(int row, std::string text) {
    // The check runs long after this call has returned, so row and text are captured by value.
    return [this, row, text](const VideoBuffer&) {
      EXPECT_NE(m.text(row).find(text), std::string::npos) << m.text(row);
    };
  }
};

// Esc steps outward: from the question to the hand-back menu, and from there to the expert menu.
// Both ways back in must reach the same question, and 7 ends the program from the hand-back menu.
TEST_F(TaxProgram, EscAtTheEstimateQuestionShowsTheHandBackMenuWhoseItem2StartsAgain) {
  const std::string question = "Do you want the program to estimate your tax?";
  m.console.check(expectOnRow(24, question))
      .key(keys::Esc)
      .check(expectOnRow(4, "M A I N  M E N U"))
      .type("2")
      .check(expectOnRow(4, "INCOME TAX CONSOLIDATOR/ESTIMATOR"))
      .check(expectOnRow(24, question))
      .key(keys::Esc)
      // The expert menu's INCOME TAX entry is item 2 too.
      .key(keys::Esc)
      .type("ne")
      .check(expectOnRow(24, question))
      .key(keys::Esc)
      .type("7");
  EXPECT_EQ(runTaxProgram(m.app), 0);
  // No beep means that no scripted key was turned down on the way.
  EXPECT_EQ(m.console.beeps(), 0);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(TaxProgram, EscAtTheDataSourceQuestionShowsTheHandBackMenu) {
  m.console.type("N")
      .check(expectOnRow(24, "What is your Data Source? (Kybd,TALLYUP,Saved"))
      .key(keys::Esc)
      .check(expectOnRow(4, "M A I N  M E N U"))
      .type("7");
  EXPECT_EQ(runTaxProgram(m.app), 0);
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(TaxProgram, QuitInTheExpertMenuOfTheHandBackMenuEnds) {
  // The first Esc leaves the question, the second opens the expert menu, where qq quits.
  m.console.key(keys::Esc).key(keys::Esc).type("qq");
  EXPECT_EQ(runTaxProgram(m.app), 0);
  EXPECT_TRUE(m.console.scriptDone());
}

}  // namespace
}  // namespace tallyup
