#include "shell/main_menu_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/colour.h"
#include "kit/jump.h"
#include "kit/mouse.h"
#include "runtime/keys.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

struct MainMenuLoopTest : ::testing::Test {
  TestMachine m;
  std::vector<int> items;
  std::vector<int> expertItems;
  // The expert entry is noted while the item runs, because the loop clears it before the next
  // choice.
  MainMenuItemRunner record = [this](App& app, int item) {
    items.push_back(item);
    expertItems.push_back(app.shared.expertItem);
  };
  void expectMainMenu() { EXPECT_EQ(m.text(4, 31, 47), "M A I N  M E N U "); }
};

TEST_F(MainMenuLoopTest, EveryItemButQuitShowsTheMenuAgainAndQuitEnds) {
  m.console.type("1").check([&](const VideoBuffer&) { expectMainMenu(); }).type("23456").type("7");
  runMainMenuLoop(m.app, 0, record);
  EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(MainMenuLoopTest, TheItemRunsInBrightWhiteOnBlackWithTheCursorAtRow20AndNoPointer) {
  m.console.setMouse(true);
  // Detection has to follow setMouse, or the program wouldn't know of a pointer to hide.
  detectMouse(m.app);
  // A text colour other than 15 shows that the item's bright white is set by the loop.
  m.app.shared.textColour = 3;
  m.console.type("1").type("7");
  runMainMenuLoop(m.app, 0, [](App& app, int) {
    EXPECT_EQ(app.screen.attribute(), textAttribute(15, 0));
    EXPECT_EQ(app.screen.row(), 20);
    EXPECT_EQ(app.screen.column(), 10);
  });
  EXPECT_FALSE(m.console.mouseCursorShown());
}

TEST_F(MainMenuLoopTest, TheExpertEntryIsHandedToTheItemOnceAndEscThereShowsTheMenuAgain) {
  // The first ESC opens the expert menu and the second leads back. After the third, "hg" picks
  // item 3 with expert entry 8; the plain "3" that follows must get 0.
  m.console.key(keys::Esc)
      .key(keys::Esc)
      .check([&](const VideoBuffer&) { expectMainMenu(); })
      .key(keys::Esc)
      .type("hg")
      .type("3")
      .type("7");
  runMainMenuLoop(m.app, 0, record);
  EXPECT_EQ(items, (std::vector<int>{3, 3}));
  EXPECT_EQ(expertItems, (std::vector<int>{8, 0}));
}

TEST_F(MainMenuLoopTest, QuitFromTheExpertMenuEnds) {
  m.console.key(keys::Esc).type("qq");
  runMainMenuLoop(m.app, 0, record);
  EXPECT_TRUE(items.empty());
  EXPECT_TRUE(m.console.scriptDone());
}

TEST_F(MainMenuLoopTest, AJumpToTheMainMenuShowsItAgainAndEndProgramEnds) {
  m.console.type("1").check([&](const VideoBuffer&) { expectMainMenu(); }).type("2");
  runMainMenuLoop(m.app, 0, [&](App&, int item) {
    items.push_back(item);
    // The jump doesn't return, so endProgram is reached only by item 2.
    if (item == 1) goToMainMenu();
    endProgram();
  });
  EXPECT_EQ(items, (std::vector<int>{1, 2}));
  EXPECT_TRUE(m.console.scriptDone());
}

}  // namespace
}  // namespace tallyup
