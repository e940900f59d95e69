// Every program's main menu: the items that belong to another program hand
// over to it with their mode letter, the others run in the program itself.
#include "shell/program_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "mainprogram/main_program.h"
#include "portfolio/portfolio_program.h"
#include "runtime/keys.h"
#include "shell/shared_state_block.h"
#include "shell/sibling_start.h"
#include "support/test_machine.h"
#include "taxcalc/tax_program.h"

namespace tallyup {
namespace {

using testing::ProgramStarted;
using testing::TestMachine;

TEST(MainMenuRoute, EveryItemInEveryProgram) {
  using I = MainMenuItem;
  using P = Program;
  // The expected route for one item in one program; an empty handOverTo means that the item runs
  // where it was chosen.
  struct Case {
    P running;
    I item;
    std::optional<P> handOverTo;
    std::string resumeMode;
    bool passesExpertItem;
  };
  // All 21 pairs of three programs and seven items. Initialize and Quit stay in every program, and
  // a mode letter goes with the item rather than with the sender: Bonds is "B" from either program
  // that hands it over. Only hand-overs from Tallyup2 don't pass the expert item.
  const Case cases[] = {
      {P::Tallyup, I::BankTax, std::nullopt, "", true},
      {P::Tallyup, I::IncomeTax, P::Tallyup2, "T", true},
      {P::Tallyup, I::HomeBusiness, std::nullopt, "", true},
      {P::Tallyup, I::Bonds, P::Tallyup3, "B", true},
      {P::Tallyup, I::Stocks, P::Tallyup3, "S", true},
      {P::Tallyup, I::Initialize, std::nullopt, "", true},
      {P::Tallyup, I::Quit, std::nullopt, "", true},
      {P::Tallyup2, I::BankTax, P::Tallyup, "K", false},
      {P::Tallyup2, I::IncomeTax, std::nullopt, "", true},
      {P::Tallyup2, I::HomeBusiness, P::Tallyup, "A", false},
      {P::Tallyup2, I::Bonds, P::Tallyup3, "B", false},
      {P::Tallyup2, I::Stocks, P::Tallyup3, "S", false},
      {P::Tallyup2, I::Initialize, std::nullopt, "", true},
      {P::Tallyup2, I::Quit, std::nullopt, "", true},
      {P::Tallyup3, I::BankTax, P::Tallyup, "K", true},
      {P::Tallyup3, I::IncomeTax, P::Tallyup2, "T", true},
      {P::Tallyup3, I::HomeBusiness, P::Tallyup, "A", true},
      {P::Tallyup3, I::Bonds, std::nullopt, "", true},
      {P::Tallyup3, I::Stocks, std::nullopt, "", true},
      {P::Tallyup3, I::Initialize, std::nullopt, "", true},
      {P::Tallyup3, I::Quit, std::nullopt, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(programFileName(c.running) + " item " + std::to_string(itemNumber(c.item)));
    const MainMenuRoute route = mainMenuRoute(c.running, c.item);
    EXPECT_EQ(route.handOverTo, c.handOverTo);
    // Mode and expert flag mean something only for a hand-over, so their values in the other rows
    // are not compared.
    if (c.handOverTo) {
      EXPECT_EQ(route.resumeMode, c.resumeMode);
      EXPECT_EQ(route.passesExpertItem, c.passesExpertItem);
    }
  }
}

TEST(ResumeItem, TheModeLettersOfEachProgram) {
  using I = MainMenuItem;
  using P = Program;
  struct Case {
    P running;
    std::string mode;
    std::optional<I> item;
  };
  // A program accepts only the letters of its own items, in upper case. Tallyup2 has no resume
  // item even for "T", the letter it is sent.
  const Case cases[] = {
      {P::Tallyup, "K", I::BankTax},    {P::Tallyup, "A", I::HomeBusiness},
      {P::Tallyup, "B", std::nullopt},  {P::Tallyup, "S", std::nullopt},
      {P::Tallyup, "T", std::nullopt},  {P::Tallyup, "", std::nullopt},
      {P::Tallyup, "k", std::nullopt},  {P::Tallyup3, "B", I::Bonds},
      {P::Tallyup3, "S", I::Stocks},    {P::Tallyup3, "K", std::nullopt},
      {P::Tallyup3, "", std::nullopt},  {P::Tallyup2, "T", std::nullopt},
      {P::Tallyup2, "K", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(programFileName(c.running) + " \"" + c.mode + "\"");
    EXPECT_EQ(resumeItem(c.running, c.mode), c.item);
  }
}

// A program of the package after a hand-over to it, in a data directory with
// its settings file and with all three programs beside it.
struct HandedOverProgram {
  TestMachine m;
  explicit HandedOverProgram(const std::string& resumeMode = "") {
    // The unnamed stream is closed at once and leaves an empty file behind.
    std::ofstream(m.dataDir / "TALLYUP.INI");
    SharedState& s = m.app.shared;
    // Marks the state as received from another program, and the data path must then already be
    // valid.
    s.started = true;
    s.dataPath = m.dataPath();
    s.resumeMode = resumeMode;
    // All three are installed so that any hand-over can succeed; a test of a missing program
    // removes one again.
    for (const char* name : {"tallyup", "tallyup2", "tallyup3"}) m.launcher.install(name);
  }
  // Returns the program's exit code, unless a hand-over leaves it by throwing ProgramStarted.
  int run(Program program) {
    switch (program) {
      case Program::Tallyup:
        return runTallyup(m.app);
      case Program::Tallyup2:
        // The two siblings share one start routine and differ only in the function passed to it.
        return runSibling(m.app, runTaxProgram);
      case Program::Tallyup3:
        return runSibling(m.app, runPortfolioProgram);
    }
    // Every enumerator returns above; this gives the function a value on the remaining path.
    return 1;
  }
};

TEST(ProgramMenu, EveryHandOverStartsItsProgramWithItsModeAndExpertItem) {
  using P = Program;
  // The keys to press in one program, and the target, mode letter and expert item that must arrive
  // in the block.
  struct Case {
    P running;
    std::vector<Key> keys;  // from the program's start
    std::string started;
    std::string resumeMode;
    int expertItem;
  };
  const Key esc = keys::Esc;
  // Expert choices carry their number: from Tallyup, "o" and "s" after ESC give mode B with item
  // 3. The same choice in Tallyup2 arrives with item 0, which matches the false flags in the route
  // table above.
  const Case cases[] = {
      {P::Tallyup, {"2"}, "tallyup2", "T", 0},
      {P::Tallyup, {esc, "n", "e"}, "tallyup2", "T", 1},
      {P::Tallyup, {"4"}, "tallyup3", "B", 0},
      {P::Tallyup, {esc, "o", "s"}, "tallyup3", "B", 3},
      {P::Tallyup, {"5"}, "tallyup3", "S", 0},
      {P::Tallyup, {esc, "s", "u"}, "tallyup3", "S", 2},
      // The tax program starts at its estimate question; ESC there leads to
      // its hand-back menu.
      {P::Tallyup2, {esc, "1"}, "tallyup", "K", 0},
      {P::Tallyup2, {esc, esc, "b", "n"}, "tallyup", "K", 0},
      {P::Tallyup2, {esc, "3"}, "tallyup", "A", 0},
      {P::Tallyup2, {esc, esc, "h", "g"}, "tallyup", "A", 0},
      {P::Tallyup2, {esc, "4"}, "tallyup3", "B", 0},
      {P::Tallyup2, {esc, esc, "o", "s"}, "tallyup3", "B", 0},
      {P::Tallyup2, {esc, "5"}, "tallyup3", "S", 0},
      {P::Tallyup3, {"1"}, "tallyup", "K", 0},
      {P::Tallyup3, {esc, "b", "n"}, "tallyup", "K", 3},
      {P::Tallyup3, {"2"}, "tallyup2", "T", 0},
      {P::Tallyup3, {"3"}, "tallyup", "A", 0},
      {P::Tallyup3, {esc, "h", "g"}, "tallyup", "A", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(programFileName(c.running) + " to " + c.started + " with " + c.resumeMode +
                 std::to_string(c.expertItem));
    HandedOverProgram program;
    // The whole script has to be queued first, because the program reads it as soon as it runs.
    for (const Key& key : c.keys) program.m.console.key(key);
    try {
      // A successful hand-over never comes back here, so reaching the next line is itself the
      // failure.
      program.run(c.running);
      ADD_FAILURE() << "nothing was started";
    } catch (const ProgramStarted& started) {
      EXPECT_EQ(started.path, program.m.launcher.programFolder() + c.started);
      const std::optional<HandOverBlock> block = decodeHandOverBlock(started.value);
      ASSERT_TRUE(block.has_value());
      EXPECT_EQ(block->shared.resumeMode, c.resumeMode);
      EXPECT_EQ(block->shared.expertItem, c.expertItem);
      // The receiver relies on this flag to know that it continues a running session.
      EXPECT_TRUE(block->shared.started);
    }
  }
}

TEST(ProgramMenu, TheItemsOfTheProgramItselfRunThereAndShowTheMenuAgain) {
  using P = Program;
  // A part is opened, recognised by its first screen and left again; the leaving keys differ from
  // part to part.
  struct Case {
    P running;
    std::vector<Key> open;   // from the program's start
    std::string shows;       // on row 4 or 24 of the part's first screen
    std::vector<Key> leave;  // back to the main menu
  };
  const Key esc = keys::Esc;
  // In Tallyup2 the first ESC only leaves the opening question, so the item number comes second.
  // Its item 2 leads back to that same question.
  const Case cases[] = {
      {P::Tallyup, {"1"}, "What Year?", {esc, esc}},
      {P::Tallyup, {"6"}, "INITIALIZATION DATA", {keys::F4}},
      {P::Tallyup2, {esc, "6"}, "INITIALIZATION DATA", {keys::F4}},
      {P::Tallyup2, {esc, "2"}, "Do you want the program to estimate your tax?", {esc}},
      {P::Tallyup3, {"4"}, "YEAR SELECTION", {esc}},
      {P::Tallyup3, {"5"}, "MANAGE STOCK PORTFOLIO", {"3"}},
      {P::Tallyup3, {"6"}, "INITIALIZATION DATA", {keys::F4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(programFileName(c.running) + ": " + c.shows);
    HandedOverProgram program;
    TestMachine& m = program.m;
    for (const Key& key : c.open) m.console.key(key);
    m.console.check([&](const VideoBuffer&) {
      // Forms and menus put their title on row 4 and questions stand on row 24, so either row may
      // hold the text.
      EXPECT_TRUE(m.text(4).find(c.shows) != std::string::npos ||
                  m.text(24).find(c.shows) != std::string::npos)
          << m.text(4) << "\n"
          << m.text(24);
    });
    for (const Key& key : c.leave) m.console.key(key);
    // Seeing the menu title after the leaving keys proves that the part returned to the loop; "7"
    // then quits, and the program returns 0.
    m.console.check([&](const VideoBuffer&) { EXPECT_EQ(m.text(4, 31, 47), "M A I N  M E N U "); })
        .type("7");
    EXPECT_EQ(program.run(c.running), 0);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

TEST(ProgramMenu, AMissingProgramLeavesTheUserInTheMainMenuWithTheModeSet) {
  HandedOverProgram program;
  TestMachine& m = program.m;
  // Removes just the target of item 4, which the constructor had installed; the other programs
  // stay.
  std::filesystem::remove(m.dataDir / "programs" / "tallyup3");
  m.console.type("4")
      .check([&](const VideoBuffer&) {
        EXPECT_NE(m.text(22).find(
                      "That module, tallyup3, Not found on this disk or in this sub-directory."),
                  std::string::npos);
      })
      .key(" ")
      .check([&](const VideoBuffer&) { EXPECT_EQ(m.text(4, 31, 47), "M A I N  M E N U "); })
      .type("7");
  // The failed hand-over must return to the menu instead of ending the program, so the exit comes
  // from the "7".
  EXPECT_EQ(runTallyup(m.app), 0);
  // The mode is set before the start is tried and isn't taken back when the start fails.
  EXPECT_EQ(m.app.shared.resumeMode, "B");
  EXPECT_TRUE(m.console.scriptDone());
}

}  // namespace
}  // namespace tallyup
