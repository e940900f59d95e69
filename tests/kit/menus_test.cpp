/*
 * Exercises the numbered menus, from drawing the items to the number a choice returns. The menu
 * tests draw a six-item screen, queue keys, clicks and checks on a scripted console and then let
 * the menu loop consume them until an item or ESC is chosen; checks in the middle of a script see
 * the screen as the user would at that moment. The main menu tests go one level further: ESC opens
 * the expert menu, whose choice comes back in two parts, the group as the returned item and the
 * entry in the shared expertItem.
 */
#include "kit/menus.h"

#include <gtest/gtest.h>

#include <functional>

#include "kit/colour.h"
#include "kit/frame.h"
#include "kit/mouse.h"
#include "kit/video.h"
#include "support/numbered_topics.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::numberedTopics;
using testing::screenShows;
using testing::TestMachine;

const std::vector<std::string> kSixItems = {"1 - One",  "2 - Two",  "3 - Three",
                                            "4 - Four", "5 - Five", "6 - Back"};

// Items stand on every other row: item 1 on row 6, item 6 on row 16.
int rowOf(int item) {
  return 2 * item + 4;
}
// The driver's y of a screen row.
int yOf(int row) {
  return (row - 1) * 8;
}

// The console has to be told about the mouse before detectMouse asks for it, or the program would
// run as if there were none. run draws the screen first, since runMenu works on items that are
// already shown. The help numbers are 11 to 16 for the six items.
struct MenuMachine : TestMachine {
  explicit MenuMachine(bool mouse = false) {
    app.shared.itemColour = 6;
    console.setMouse(mouse);
    detectMouse(app);
  }
  int run() {
    showMenuScreen(app, "HEADING", kSixItems, kEscLabelMain);
    return runMenu(app, kSixItems, helpNumbersFrom(10, 6));
  }
};

TEST(ShowMenuScreen, ItemsAtEveryOtherRowFromRowSixAndTheSelectionPrompt) {
  TestMachine m;
  m.app.shared.itemColour = 6;
  showMenuScreen(m.app, "BANK & TAX", kSixItems, kEscLabelMain);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(m.text(rowOf(k), 24, 23 + static_cast<int>(kSixItems[k - 1].size())),
              kSixItems[k - 1])
        << k;
    EXPECT_EQ(m.attr(rowOf(k), 24), textAttribute(6, 0)) << k;
  }
  EXPECT_EQ(m.text(4, 35, 44), "BANK & TAX");
  EXPECT_EQ(m.text(23, 69, 78), "ESC = MAIN");
  EXPECT_EQ(m.text(24, 12, 67), "Select by Number or  by Cursor Keys & then press <ENTER>");
  EXPECT_EQ(m.attr(24, 12), textAttribute(15, 0));
}

// The selected item is drawn 8 above its own colour, 6 + 8 = 14, and the marker at 7 + 24 = 31.
// Moving down has to undo both on the old row: columns 20 to 23 turn blank and the item goes back
// to colour 6, while the item text stays in place.
TEST(RunMenu, MarkerBlinksBrightAtColumnTwentyAndLeavesTheItemInItsColourWhenItMoves) {
  MenuMachine m;
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(6, 20, 22), "==>");
        EXPECT_EQ(m.attr(6, 20), textAttribute(7 + 24, 0));
        EXPECT_EQ(m.attr(6, 24), textAttribute(6 + 8, 0));
        EXPECT_EQ(m.attr(8, 24), textAttribute(6, 0));
        EXPECT_FALSE(m.video.cursor.visible);
      })
      .key(keys::Down)
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(6, 20, 30), "    1 - One");
        EXPECT_EQ(m.attr(6, 20), textAttribute(6, 0));
        EXPECT_EQ(m.attr(6, 24), textAttribute(6, 0));
        EXPECT_EQ(m.text(8, 20, 22), "==>");
        EXPECT_EQ(m.attr(8, 24), textAttribute(6 + 8, 0));
      })
      .key(keys::Enter);
  EXPECT_EQ(m.run(), 2);
}

TEST(RunMenu, KeysChooseMoveAndWrap) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    int expected;
  };
  // A digit within the item count ends the menu without ENTER. The rows of ignored keys end in
  // ENTER and expect 1, which shows that the marker did not move. Moving up from item 1 wraps to
  // 6, so two steps up give 5.
  const Case cases[] = {
      {"a digit chooses at once", {"3"}, 3},
      {"the last item by digit", {"6"}, 6},
      {"0, 7, 9, letters and blanks are ignored", {"0", "7", "9", "x", " ", ".", keys::Enter}, 1},
      {"function keys are ignored", {keys::F1, keys::F5, keys::Enter}, 1},
      {"ENTER takes the item under the marker", {keys::Down, keys::Down, keys::Enter}, 3},
      {"up from the first item goes to the last", {keys::Up, keys::Enter}, 6},
      {"down from the last item goes to the first", {keys::Up, keys::Down, keys::Enter}, 1},
      {"up twice", {keys::Up, keys::Up, keys::Enter}, 5},
      {"ESC", {keys::Down, keys::Esc}, kMenuEsc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuMachine m;
    for (const Key& key : c.keys) m.console.key(key);
    EXPECT_EQ(m.run(), c.expected);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

// The screen is read after the return, so the marker must be moved even though the menu is about
// to close.
TEST(RunMenu, ADigitMovesTheMarkerToItsItemBeforeReturning) {
  MenuMachine m;
  m.console.type("4");
  EXPECT_EQ(m.run(), 4);
  EXPECT_EQ(m.text(rowOf(4), 20, 22), "==>");
  EXPECT_EQ(m.text(rowOf(1), 20, 23), "    ");
}

TEST(RunMenu, LeavesTheColourAtTextColourOnBackColour) {
  MenuMachine m;
  m.app.shared.textColour = 3;
  m.app.shared.backColour = 1;
  // Sets a colour that differs from the shared pair, so the test fails if the menu just leaves or
  // restores the colour it found.
  setColour(m.app, 14, 4);
  m.console.key(keys::Enter);
  m.run();
  EXPECT_EQ(m.app.screen.attribute(), textAttribute(3, 1));
}

TEST(RunMenu, KeepsTheTitleRowClockCurrentWhileWaiting) {
  MenuMachine m;
  // 13:05 appears in twelve-hour form, filled with a blank to the eight cells from column 2 to 9.
  m.console.setTime(ClockTime{1991, 12, 21, 13, 5, 0})
      .check([&](const VideoBuffer&) { EXPECT_EQ(m.text(2, 2, 9), "1:05 PM "); })
      .key(keys::Enter);
  m.run();
}

TEST(RunMenu, MouseRules) {
  struct Case {
    const char* name;
    std::function<void(ScriptedConsole&)> script;
    int expected;
  };
  // A click that hits neither an item nor a label is ENTER on the marker, except on the key-label
  // row, so the cases that move nothing still return the marked item: 1 at the start, 6 after one
  // step up. Both buttons together mean ESC wherever they are pressed here. For the column cases,
  // x 155 gives 156 / 8 = 19.5, which goes to 20 and lies on the item; x 147 gives 18.5, which
  // goes to 18 and misses it, so item 1 is returned and not 3.
  const Case cases[] = {
      {"a click on an item chooses it", [](ScriptedConsole& c) { c.click(rowOf(4), 30); }, 4},
      {"the row under an item belongs to it", [](ScriptedConsole& c) { c.click(rowOf(3) + 1, 30); },
       3},
      {"the right button alone chooses too", [](ScriptedConsole& c) { c.click(rowOf(2), 30, 2); },
       2},
      {"both buttons on an item are ESC", [](ScriptedConsole& c) { c.click(rowOf(2), 30, 3); },
       kMenuEsc},
      {"both buttons on the title row are ESC", [](ScriptedConsole& c) { c.click(2, 5, 3); },
       kMenuEsc},
      {"both buttons on the key labels are ESC", [](ScriptedConsole& c) { c.click(23, 40, 3); },
       kMenuEsc},
      {"the ESC label is ESC", [](ScriptedConsole& c) { c.click(23, 75); }, kMenuEsc},
      {"the F1 label chooses nothing", [](ScriptedConsole& c) { c.click(23, 3).type("2"); }, 2},
      {"the frame between the labels does nothing",
       [](ScriptedConsole& c) { c.click(23, 40).key(keys::Down).key(keys::Enter); }, 2},
      {"left of the items a click is ENTER on the marker",
       [](ScriptedConsole& c) { c.key(keys::Down).click(rowOf(5), 10); }, 2},
      {"a row beyond the items moves nothing", [](ScriptedConsole& c) { c.click(20, 30); }, 1},
      {"a row above the items moves nothing",
       [](ScriptedConsole& c) { c.key(keys::Up).click(3, 30); }, 6},
      // The key-label row is the whole part of (y + 1) / 8 = 22.
      {"y 175 is on the key-label row", [](ScriptedConsole& c) { c.clickAt(600, 175); }, kMenuEsc},
      {"y 183 is below it", [](ScriptedConsole& c) { c.clickAt(600, 183); }, 1},
      // Column (x + 1) / 8 rounded, halves to even, must lie in 19..57.
      {"x 147 is column 18.5, rounded to 18",
       [](ScriptedConsole& c) { c.clickAt(147, yOf(rowOf(3))); }, 1},
      {"x 148 is column 19", [](ScriptedConsole& c) { c.clickAt(148, yOf(rowOf(3))); }, 3},
      {"x 155 is column 19.5, rounded to 20",
       [](ScriptedConsole& c) { c.clickAt(155, yOf(rowOf(3))); }, 3},
      {"x 451 is column 56.5, rounded to 56",
       [](ScriptedConsole& c) { c.clickAt(451, yOf(rowOf(3))); }, 3},
      {"x 459 is column 57.5, rounded to 58",
       [](ScriptedConsole& c) { c.clickAt(459, yOf(rowOf(3))); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mouse must be present here, as without one the clicks are not seen.
    MenuMachine m(true);
    c.script(m.console);
    EXPECT_EQ(m.run(), c.expected);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

// One step down puts the marker on item 2, whose help number is 10 + 2 = 12. After the help window
// closes, ENTER still returns 2, so opening help leaves the marker where it was.
TEST(RunMenu, HelpShowsTheTopicOfTheItemUnderTheMarker) {
  struct Case {
    const char* name;
    std::function<void(ScriptedConsole&)> open;
  };
  const Case cases[] = {
      {"F1", [](ScriptedConsole& c) { c.key(keys::F1); }},
      {"a click on the F1 label", [](ScriptedConsole& c) { c.click(23, 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuMachine m(true);
    m.app.help = numberedTopics(20);
    m.app.shared.helpAvailable = true;
    m.console.key(keys::Down);
    c.open(m.console);
    m.console
        .check([&](const VideoBuffer& video) {
          EXPECT_TRUE(screenShows(video, "TOPIC 12"));
          EXPECT_FALSE(screenShows(video, "TOPIC 11"));
        })
        .type("x")  // closes the help window
        .check([&](const VideoBuffer& video) { EXPECT_FALSE(screenShows(video, "TOPIC")); })
        .key(keys::Enter);
    EXPECT_EQ(m.run(), 2);
  }
}

// If the clicks were seen, the first would choose item 4 and the second would be ESC; the result 5
// shows that both were passed over.
TEST(RunMenu, WithoutAMouseClicksAreNotSeenAndNoPointerIsShown) {
  MenuMachine m(false);
  m.console.click(rowOf(4), 30).click(rowOf(2), 30, 3).type("5");
  EXPECT_EQ(runNumberedMenu(m.app, MenuTable{"HEADING", kSixItems, helpNumbersFrom(10, 6)}), 5);
  EXPECT_FALSE(m.console.mouseCursorShown());
}

TEST(HelpNumbersFrom, BasePlusItemNumber) {
  EXPECT_EQ(helpNumbersFrom(10, 3), (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(helpNumbersFrom(0, 0), std::vector<int>{});
}

TEST(RunNumberedMenu, ClearsTheScreenLimitsTheMouseAndReturnsEscToTheCaller) {
  MenuMachine m(true);
  // Leaves text between the item rows, on row 15, which drawing the items alone would not cover.
  // It disappears only if the screen is cleared first.
  writeText(m.app, "left over", 0, 15, 30, 0x07);
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(15, 30, 38), std::string(9, ' '));
        EXPECT_EQ(m.text(4, 36, 42), "HEADING");
        EXPECT_EQ(m.text(23, 69, 78), "ESC = MAIN");
        EXPECT_EQ(m.text(rowOf(1), 20, 30), "==> 1 - One");
      })
      .key(keys::Esc);
  EXPECT_EQ(runNumberedMenu(m.app, MenuTable{"HEADING", kSixItems, helpNumbersFrom(10, 6)}),
            kMenuEsc);
  // By the (x + 1) / 8 rule of the mouse cases, the limits 15 and 623 are columns 2 and 78, which
  // keeps the pointer within the frame's sides. Likewise 47 and 183 give 6 and 23, the rows 7 and
  // 24.
  EXPECT_EQ(m.app.mouse.xMin(), 15);
  EXPECT_EQ(m.app.mouse.xMax(), 623);
  EXPECT_EQ(m.app.mouse.yMin(), 47);
  EXPECT_EQ(m.app.mouse.yMax(), 183);
  EXPECT_TRUE(m.console.mouseCursorShown());
}

struct MainMenuTest : ::testing::Test {
  TestMachine m;
  // Tells the main menu from the expert menu, which puts its group names on row 1: here the top
  // left cell holds 218, the single-line frame corner of the PC character set.
  void expectMainMenuShown() {
    EXPECT_EQ(m.text(4, 31, 47), "M A I N  M E N U ");
    EXPECT_EQ(m.text(23, 69, 78), "ESC=EXPERT");
    EXPECT_EQ(m.ch(1, 1), 218);
    EXPECT_EQ(m.text(6, 20, 56), "==> 1 - BANK ACCOUNT & TAX MANAGEMENT");
  }
};

TEST_F(MainMenuTest, ShowsTheSevenItems) {
  const char* const items[] = {
      "1 - BANK ACCOUNT & TAX MANAGEMENT",
      "2 - INCOME TAX CONSOLIDATING / ESTIMATING",
      "3 - HOME BUSINESS ACCOUNTING",
      "4 - BOND PORTFOLIO MANAGEMENT",
      "5 - STOCK PORTFOLIO MANAGEMENT",
      "6 - INITIALIZATION",
      "7 - QUIT",
  };
  m.console
      .check([&](const VideoBuffer&) {
        expectMainMenuShown();
        for (int k = 1; k <= 7; ++k) {
          const std::string item = items[k - 1];
          EXPECT_EQ(m.text(rowOf(k), 24, 23 + static_cast<int>(item.size())), item);
        }
      })
      .type("7");
  EXPECT_EQ(runMainMenu(m.app, 0), 7);
}

TEST_F(MainMenuTest, ANumberedChoiceLeavesExpertItemZero) {
  // A value left from an earlier expert choice must be cleared, or the caller would take the plain
  // choice of item 2 for an expert one.
  m.app.shared.expertItem = 5;
  m.console.type("2");
  EXPECT_EQ(runMainMenu(m.app, 0), 2);
  EXPECT_EQ(m.app.shared.expertItem, 0);
}

// ESC in the expert menu goes back instead of ending the call, so runMainMenu returns just once,
// with the item chosen on the redrawn main menu.
TEST_F(MainMenuTest, EscOpensTheExpertMenuAndEscThereShowsTheMainMenuAgain) {
  m.console.key(keys::Esc)
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(1, 3, 12), "BANK & TAX");
        EXPECT_EQ(m.text(24, 8, 20), "Locate with c");
      })
      .key(keys::Esc)
      .check([&](const VideoBuffer&) { expectMainMenuShown(); })
      .type("6");
  EXPECT_EQ(runMainMenu(m.app, 0), 6);
  EXPECT_EQ(m.app.shared.expertItem, 0);
}

TEST_F(MainMenuTest, HomeBusinessGeneralLedgerFromTheExpertMenu) {
  m.console.key(keys::Esc).type("hg");
  EXPECT_EQ(runMainMenu(m.app, 0), 3);
  EXPECT_EQ(m.app.shared.expertItem, 8);
}

TEST_F(MainMenuTest, TheExpertGroupBecomesTheItem) {
  struct Case {
    std::string letters;
    int item;
    int expertItem;
  };
  // The first letter picks the group and the second an entry within it, in either case: "os" is
  // group 4, entry 3, and "nE" is group 2, entry 1.
  const Case cases[] = {{"os", 4, 3}, {"nE", 2, 1}, {"ii", 6, 1}, {"QQ", 7, 1}, {"sU", 5, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    TestMachine fresh;
    fresh.console.key(keys::Esc).type(c.letters);
    EXPECT_EQ(runMainMenu(fresh.app, 0), c.item);
    EXPECT_EQ(fresh.app.shared.expertItem, c.expertItem);
  }
}

TEST_F(MainMenuTest, EveryExpertEntryHandsItsGroupAsTheItemAndItsNumberAsExpertItem) {
  // Group letter and number of entries of each group, in bar order.
  struct Group {
    char letter;
    int entries;
  };
  const Group groups[] = {{'b', 15}, {'n', 1}, {'h', 15}, {'o', 4}, {'s', 2}, {'i', 1}, {'q', 1}};
  for (int g = 1; g <= 7; ++g) {
    for (int k = 1; k <= groups[g - 1].entries; ++k) {
      SCOPED_TRACE(std::to_string(g) + " entry " + std::to_string(k));
      TestMachine fresh;
      fresh.console.key(keys::Esc).type(std::string(1, groups[g - 1].letter));
      // A group opens with its first entry marked, so entry k is k - 1 steps down. For group 3 and
      // k = 8 that is h, seven times Down and ENTER, giving item 3 and expertItem 8, the same
      // result as typing "hg".
      for (int i = 1; i < k; ++i) fresh.console.key(keys::Down);
      fresh.console.key(keys::Enter);
      EXPECT_EQ(runMainMenu(fresh.app, 0), g);
      EXPECT_EQ(fresh.app.shared.expertItem, k);
    }
  }
}

}  // namespace
}  // namespace tallyup
