/*
 * Drives the expert menu, a bar of seven labels with drop-downs, and compares its screen and
 * answers with a table of expected labels, positions and letters. Each test first queues keys,
 * clicks and screen checks on a TestMachine's console; runExpertMenu then works through that
 * queue, so the checks run while the menu is open. The answer is an ExpertChoice with one-based
 * group and entry numbers, or its escaped flag. A script must therefore end by choosing an entry
 * or with ESC in the bar.
 */
#include "kit/expert_menu.h"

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

constexpr std::uint8_t kNormal = 0x30;
constexpr std::uint8_t kHighlight = 0x34;
// Covers the whole current label or entry, hot letter included, so the current item shows no cell
// in kHighlight.
constexpr std::uint8_t kCurrent = 0x4F;

// Columns and positions count from 1 as on the screen, while C++ strings count from 0, hence the
// many - 1 below. INCOME TAX, with column 14 and hotPosition 2, has its hot N in column 15.
struct Group {
  std::string label;
  int column;
  int hotPosition;
  // One upper-case letter for each entry, in the same order. The length must equal entries.size(),
  // since the tests index both with one k.
  std::string hotLetters;
  std::vector<std::string> entries;
};

const std::vector<Group> kGroups = {
    {"BANK & TAX",
     3,
     1,
     "EDNCSDPUBTIXAYR",
     {"Enter Deposits/Withdrawals", "Display/Print Bank Data", "     Entire Bank File",
      "     By Check Numbers", "     By Status", "     By Budget Code", "     By Payee",
      "     By Purpose", "Balance Bank Account", "Enter Tax Information", "Display/Print Tax Data",
      "     Entire Tax File", "     By Tax Codes", "     By Payee/Payer", "     By Purpose"}},
    {"INCOME TAX", 14, 2, "E", {"Estimate Federal Income Tax"}},
    {"HOME BUS",
     25,
     1,
     "MDPTEAYGILBASOC",
     {"Make Journal Entries", "Display/Print Journal", "     By Project Number",
      "     By Transaction Number", "     By Beginning Date", "     By Account Code",
      "     By Payee", "Display/Print General Ledger", "Display/Print Income Statement",
      "Display/Print Balance Sheet", "Print Bills/Statements", "Manage Projects & Account Codes",
      "     Start a New Project", "     Modify an Existing Project", "     Modify Account Codes"}},
    {"BONDS",
     36,
     2,
     "CPSL",
     {"Current Valuation", "Portfolio Update", "Schedule of Interest",
      "Print List of Bonds/Funds"}},
    {"STOCKS", 47, 1, "VU", {"Value of Porfolios", "Updtate Porfolios"}},
    {"INITIALIZE", 58, 1, "I", {"Initialize"}},
    {"QUIT", 69, 1, "Q", {"Quit the Program"}},
};

// The drop-down's left column: under the label, moved left to end at column 80.
int dropDownLeft(const Group& group) {
  int longest = 0;
  for (const std::string& entry : group.entries)
    longest = std::max(longest, static_cast<int>(entry.size()));
  // The box adds a border and a blank on each side of the text, so it ends at left + longest + 3.
  // For QUIT, 80 - 16 - 3 = 61 is below 69 and the box moves; for HOME BUS, 80 - 31 - 3 = 46 is
  // above 25 and it stays.
  return std::min(group.column, 80 - longest - 3);
}

Key lower(char letter) {
  return Key(1, static_cast<char>(letter - 'A' + 'a'));
}

void expectChoice(const ExpertChoice& choice, int group, int entry) {
  EXPECT_FALSE(choice.escaped);
  EXPECT_EQ(choice.group, group);
  EXPECT_EQ(choice.entry, entry);
}

// The second argument of runExpertMenu is the base of the help topics: with 20 and the third group
// current, F1 shows topic 20 + 3 = 23. Moving within the drop-down does not change the topic.
TEST(ExpertMenu, HelpIsTheCurrentGroupsTopicInTheBarAndInItsDropDown) {
  TestMachine m;
  m.app.help = numberedTopics(30);
  m.app.shared.helpAvailable = true;
  // Captures topic by value because the check runs later, inside runExpertMenu, when this call's
  // parameter is gone. The x closes the help again.
  auto expectTopic = [&](const std::string& topic) {
    m.console
        .check([&, topic](const VideoBuffer& video) { EXPECT_TRUE(screenShows(video, topic)); })
        .type("x");
  };
  m.console.key(keys::Right).key(keys::Right).key(keys::F1);
  expectTopic("TOPIC 23");
  m.console.key(keys::Enter).key(keys::Down).key(keys::F1);
  expectTopic("TOPIC 23");
  m.console.key(keys::Enter);
  expectChoice(runExpertMenu(m.app, 20), 3, 2);
}

TEST(ExpertMenu, BarLabelsHotLettersAndTheCurrentGroup) {
  TestMachine m;
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.attr(1, 1), kNormal);
        EXPECT_EQ(m.attr(1, 80), kNormal);
        EXPECT_EQ(m.ch(1, 1), ' ');
        EXPECT_EQ(m.ch(1, 80), ' ');
        for (const Group& g : kGroups) {
          SCOPED_TRACE(g.label);
          const int width = static_cast<int>(g.label.size());
          EXPECT_EQ(m.text(1, g.column, g.column + width - 1), g.label);
          // The menu starts on the first group, whose label is kCurrent from end to end, so the
          // hot letter comparison below does not apply to it.
          if (g.column == 3) {
            EXPECT_EQ(m.attr(1, g.column + g.hotPosition - 1), kCurrent);
            EXPECT_EQ(m.attr(1, g.column + width - 1), kCurrent);
            continue;
          }
          for (int i = 0; i < width; ++i)
            EXPECT_EQ(m.attr(1, g.column + i), i + 1 == g.hotPosition ? kHighlight : kNormal) << i;
        }
        EXPECT_EQ(m.text(24, 8, 73),
                  "Locate with cursor keys or highlighted letter, select with <ENTER>");
        EXPECT_EQ(m.attr(24, 8), textAttribute(15, 0));
      })
      .key(keys::Right)
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.attr(1, 3), kHighlight);
        EXPECT_EQ(m.attr(1, 4), kNormal);
        EXPECT_EQ(m.attr(1, 14), kCurrent);
      })
      .key(keys::Esc);
  const ExpertChoice choice = runExpertMenu(m.app, 0);
  EXPECT_TRUE(choice.escaped);
  // A check that was not reached reports nothing, so the script must be shown to be used up.
  EXPECT_TRUE(m.console.scriptDone());
}

// On the monochrome segment 0x07, 0x09 and 0x70 take the place of the three colour attributes. The
// box border is 0x07 here, whereas in colour it is kHighlight.
TEST(ExpertMenu, MonochromeAttributes) {
  TestMachine m;
  m.app.shared.videoSegment = kMonochromeSegment;
  m.console.key(keys::Right)
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.attr(1, 1), 0x07);
        EXPECT_EQ(m.attr(1, 3), 0x09);
        EXPECT_EQ(m.attr(1, 14), 0x70);
      })
      .key(keys::Enter)
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.attr(2, 14), 0x07);  // border
        // The marker begins at the text in column 16; the blank at 15, next to the border, keeps
        // the normal attribute.
        EXPECT_EQ(m.attr(3, 16), 0x70);  // current entry
        EXPECT_EQ(m.attr(3, 15), 0x07);  // inside
      })
      .key(keys::Enter);
  expectChoice(runExpertMenu(m.app, 0), 2, 1);
}

// Each case starts on group 1 and ends by opening a drop-down. The extra ENTER takes the first
// entry, so the returned group tells where the bar was. PgDn twice goes from 1 to 7 and back to 1.
TEST(ExpertMenu, BarKeys) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    int group;
  };
  const Case cases[] = {
      {"ENTER opens the current group", {keys::Enter}, 1},
      {"down opens it too", {keys::Down}, 1},
      {"right moves on", {keys::Right, keys::Right, keys::Enter}, 3},
      {"right from the last group wraps to the first", {keys::End, keys::Right, keys::Enter}, 1},
      {"left from the first group wraps to the last", {keys::Left, keys::Enter}, 7},
      {"End and Home", {keys::End, keys::Home, keys::Right, keys::Enter}, 2},
      {"up goes to the last group", {keys::Right, keys::Up, keys::Enter}, 7},
      {"PgUp goes to the last group", {keys::PgUp, keys::Enter}, 7},
      {"PgDn goes to the last group", {keys::Right, keys::PgDn, keys::Enter}, 7},
      {"PgDn on the last group goes to the first", {keys::PgDn, keys::PgDn, keys::Enter}, 1},
      {"a hot letter opens its group", {"o"}, 4},
      {"in either case", {"N"}, 2},
      {"other keys do nothing", {"x", "5", keys::F1, keys::Enter}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine m;
    for (const Key& key : c.keys) m.console.key(key);
    m.console.key(keys::Enter);  // the first entry of the drop-down
    expectChoice(runExpertMenu(m.app, 0), c.group, 1);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

// Each case starts on entry 1 of BANK & TAX, which has 15 entries. Left and right open the
// neighbouring drop-down with the marker on its first entry: left, right, down goes from group 1
// to 7 to 1 and ends on entry 2.
TEST(ExpertMenu, DropDownKeys) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    int group;
    int entry;
  };
  const Case cases[] = {
      {"ENTER takes the current entry", {keys::Enter}, 1, 1},
      {"down and up", {keys::Down, keys::Down, keys::Up, keys::Enter}, 1, 2},
      {"up from the first entry wraps", {keys::Up, keys::Enter}, 1, 15},
      {"down from the last entry wraps", {keys::End, keys::Down, keys::Enter}, 1, 1},
      {"Home", {keys::Down, keys::Down, keys::Home, keys::Enter}, 1, 1},
      {"PgUp from the first entry goes to the last", {keys::PgUp, keys::Enter}, 1, 15},
      {"PgUp elsewhere goes to the first", {keys::Down, keys::PgUp, keys::Enter}, 1, 1},
      {"PgDn goes to the last", {keys::PgDn, keys::Enter}, 1, 15},
      {"PgDn on the last goes to the first", {keys::PgDn, keys::PgDn, keys::Enter}, 1, 1},
      {"right opens the next group's drop-down", {keys::Down, keys::Right, keys::Enter}, 2, 1},
      {"left from the first group opens the last", {keys::Left, keys::Enter}, 7, 1},
      {"right from the last group opens the first",
       {keys::Left, keys::Right, keys::Down, keys::Enter},
       1,
       2},
      {"ESC goes back to the bar on the same group",
       {keys::Right, keys::Esc, keys::Right, keys::Enter, keys::Enter},
       3,
       1},
      {"a letter that is no entry's does nothing", {"z", keys::F1, keys::Enter}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine m;
    m.console.key(keys::Enter);  // open BANK & TAX
    for (const Key& key : c.keys) m.console.key(key);
    expectChoice(runExpertMenu(m.app, 0), c.group, c.entry);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

// The letters of the cells in the highlight attribute on a row.
std::string highlightedLetters(const TestMachine& m, int row, int from, int to) {
  // Letters are returned in upper case to match hotLetters. An entry under the marker gives an
  // empty string, and a second highlighted cell would give two letters and fail the comparison.
  std::string letters;
  for (int column = from; column <= to; ++column)
    if (m.attr(row, column) == kHighlight)
      letters += static_cast<char>(std::toupper(m.ch(row, column)));
  return letters;
}

// The marker hides the hot letter of its entry, so a group takes two looks: entries 2 and up while
// the marker is on the first, then entry 1 after Down has moved it on.
TEST(ExpertMenu, EveryEntryWithItsHighlightedLetter) {
  for (const Group& group : kGroups) {
    SCOPED_TRACE(group.label);
    const int left = dropDownLeft(group);
    const int count = static_cast<int>(group.entries.size());
    TestMachine m;
    auto expectEntry = [&](int k) {
      SCOPED_TRACE(k);
      const std::string& text = group.entries[k - 1];
      // Text starts at left + 2, so it ends at left + 2 + size - 1. Initialize, ten letters with
      // left at 58, fills columns 60 to 69.
      const int last = left + 1 + static_cast<int>(text.size());
      EXPECT_EQ(m.text(2 + k, left + 2, last), text);
      EXPECT_EQ(highlightedLetters(m, 2 + k, left + 2, last),
                std::string(1, group.hotLetters[k - 1]));
    };
    m.console.type(std::string(1, group.label[group.hotPosition - 1]))
        .check([&](const VideoBuffer&) {
          EXPECT_EQ(m.text(3, left + 2, left + 1 + static_cast<int>(group.entries[0].size())),
                    group.entries[0]);
          EXPECT_EQ(m.attr(3, left + 2), kCurrent);
          EXPECT_EQ(highlightedLetters(m, 3, left + 2,
                                       left + 1 + static_cast<int>(group.entries[0].size())),
                    "");
          for (int k = 2; k <= count; ++k) expectEntry(k);
        })
        .key(keys::Down)
        .check([&](const VideoBuffer&) {
          // With a single entry Down wraps back to it, and its letter would still be hidden.
          if (count > 1) expectEntry(1);
        })
        .key(keys::Esc)
        .key(keys::Esc);
    EXPECT_TRUE(runExpertMenu(m.app, 0).escaped);
  }
}

TEST(ExpertMenu, EveryEntrysLetterSelectsItInEitherCase) {
  for (int g = 1; g <= 7; ++g) {
    const Group& group = kGroups[g - 1];
    for (int k = 1; k <= static_cast<int>(group.entries.size()); ++k) {
      SCOPED_TRACE(group.label + " entry " + std::to_string(k));
      TestMachine m;
      m.console.type(std::string(1, group.label[group.hotPosition - 1]));
      // BANK & TAX and HOME BUS each have two entries with one letter: with
      // the marker on the later one, the letter selects it.
      for (int i = 1; i < k; ++i) m.console.key(keys::Down);
      const char letter = group.hotLetters[k - 1];
      // Odd entries are tried with the small letter and even ones with the capital.
      m.console.key(k % 2 ? lower(letter) : Key(1, letter));
      expectChoice(runExpertMenu(m.app, 0), g, k);
    }
  }
}

// D belongs to entries 2 and 6 of BANK & TAX, and A to entries 6 and 12 of HOME BUS. With the
// marker still on entry 1, the letter must find the earlier one.
TEST(ExpertMenu, FromTheFirstEntryASharedLetterSelectsItsFirstEntry) {
  struct Case {
    std::string keys;
    int group;
    int entry;
  };
  for (const Case& c : {Case{"bd", 1, 2}, Case{"ha", 3, 6}}) {
    SCOPED_TRACE(c.keys);
    TestMachine m;
    m.console.type(c.keys);
    expectChoice(runExpertMenu(m.app, 0), c.group, c.entry);
  }
}

TEST(ExpertMenu, HomeBusinessThenGeneralLedger) {
  TestMachine m;
  m.console.type("h")
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.text(3, 27, 46), "Make Journal Entries");
        EXPECT_EQ(m.attr(1, 25), kCurrent);
      })
      .type("g");
  expectChoice(runExpertMenu(m.app, 0), 3, 8);
}

TEST(ExpertMenu, DropDownBoxUnderItsLabelAndMovedLeftAtTheRightEdge) {
  struct Case {
    Key bar;
    int left, right, bottom;
  };
  // HOME BUS: 31 characters at most, so columns 25 to 59; QUIT would end at
  // 88 and is moved to end at 80.
  for (const Case& c : {Case{"h", 25, 59, 18}, Case{"q", 61, 80, 4}, Case{"b", 3, 32, 18}}) {
    SCOPED_TRACE(c.bar);
    TestMachine m;
    m.console.key(c.bar)
        .check([&](const VideoBuffer&) {
          EXPECT_EQ(m.ch(2, c.left), 218);
          EXPECT_EQ(m.ch(2, c.right), 191);
          EXPECT_EQ(m.ch(c.bottom, c.left), 192);
          EXPECT_EQ(m.ch(c.bottom, c.right), 217);
          EXPECT_EQ(m.ch(3, c.left), 179);
          EXPECT_EQ(m.attr(2, c.left), kHighlight);
          EXPECT_EQ(m.attr(3, c.right - 1), kNormal);
          // left + 3 is the second letter of entry 2; left + 2 would be the hot D of Display in
          // both long boxes.
          EXPECT_EQ(m.attr(4, c.left + 3),
                    c.bottom > 4 ? kNormal : kHighlight);  // entry 2 or the bottom line
        })
        .key(keys::Esc)
        .key(keys::Esc);
    EXPECT_TRUE(runExpertMenu(m.app, 0).escaped);
  }
  TestMachine m;
  m.console.type("q")
      .check([&](const VideoBuffer&) { EXPECT_EQ(m.text(3, 63, 78), "Quit the Program"); })
      .type("q");
  expectChoice(runExpertMenu(m.app, 0), 7, 1);
}

TEST(ExpertMenu, TheScreenUnderADropDownIsRestoredWhenItCloses) {
  TestMachine m;
  drawScreenFrame(m.app, "HEADING", 0);
  // Each row gets its own letter, from D in row 3 to U in row 20, so a row put back in the wrong
  // place is noticed.
  for (int row = 3; row <= 20; ++row)
    writeText(m.app, std::string(80, static_cast<char>('A' + row)), 0, row, 1, 0x1E);
  const VideoBuffer before = m.video;
  auto expectRestored = [&](int fromRow, int toRow) {
    for (int row = fromRow; row <= toRow; ++row)
      for (int column = 1; column <= 80; ++column)
        ASSERT_EQ(m.video.cell(0, row, column), before.cell(0, row, column))
            << row << "," << column;
  };
  m.console.type("h")
      .check([&](const VideoBuffer&) { EXPECT_EQ(m.ch(2, 25), 218); })
      .key(keys::Esc)
      .check([&](const VideoBuffer&) { expectRestored(2, 20); })
      .key(keys::Right)  // HOME BUS to BONDS, straight from one drop-down to the next
      .key(keys::Enter)
      .key(keys::Right)
      .check([&](const VideoBuffer&) {
        // The second Right has replaced the BONDS box, rows 2 to 7, with that of STOCKS. Part of
        // those rows is covered again, so comparing from row 2 has to wait until the menu has
        // ended.
        expectRestored(8, 20);  // below the BONDS box
        EXPECT_EQ(m.ch(2, 47), 218);
      })
      .type("v");
  expectChoice(runExpertMenu(m.app, 0), 5, 1);
  expectRestored(2, 20);
}

// A click on a label opens its drop-down, and the added ENTER takes the first entry. After a click
// that hits no group, keys show that the bar still waits on group 1: Right and ENTER after 90 give
// group 2.
TEST(ExpertMenu, MouseInTheBar) {
  struct Case {
    const char* name;
    std::function<void(ScriptedConsole&)> script;
    int group;  // 0: left with ESC
  };
  const Case cases[] = {
      {"left of 87 is group 1", [](ScriptedConsole& c) { c.clickAt(86, 0); }, 1},
      {"86..95 is no group",
       [](ScriptedConsole& c) { c.clickAt(90, 0).key(keys::Right).key(keys::Enter); }, 2},
      {"96 is group 2", [](ScriptedConsole& c) { c.clickAt(96, 0); }, 2},
      {"166 is group 2", [](ScriptedConsole& c) { c.clickAt(166, 0); }, 2},
      {"176 is group 3", [](ScriptedConsole& c) { c.clickAt(176, 0); }, 3},
      {"the STOCKS label", [](ScriptedConsole& c) { c.click(1, 48); }, 5},
      {"566 is group 7", [](ScriptedConsole& c) { c.clickAt(566, 0); }, 7},
      {"567 is no group", [](ScriptedConsole& c) { c.clickAt(567, 0).key(keys::Enter); }, 1},
      {"the right button", [](ScriptedConsole& c) { c.clickAt(340, 0, 2); }, 5},
      {"both buttons are ESC", [](ScriptedConsole& c) { c.clickAt(340, 0, 3); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine m;
    m.console.setMouse(true);
    detectMouse(m.app);
    c.script(m.console);
    // Both buttons end the menu at once; an added ENTER would be left over and fail the scriptDone
    // check.
    if (c.group != 0) m.console.key(keys::Enter);
    const ExpertChoice choice = runExpertMenu(m.app, 0);
    if (c.group == 0)
      EXPECT_TRUE(choice.escaped);
    else
      expectChoice(choice, c.group, 1);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

// Entry k is on row 2 + k, so row 5 is entry 3 and row 17 is entry 15. After a click without
// effect, ENTER takes entry 1, which shows that the marker did not move. The right button alone
// works in the bar but not here.
TEST(ExpertMenu, MouseInADropDown) {
  struct Case {
    const char* name;
    std::function<void(ScriptedConsole&)> script;
    int group;
    int entry;
  };
  const Case cases[] = {
      {"the left button chooses the clicked row", [](ScriptedConsole& c) { c.click(5, 10); }, 1, 3},
      {"the last row", [](ScriptedConsole& c) { c.click(17, 20); }, 1, 15},
      {"the right button alone does nothing",
       [](ScriptedConsole& c) { c.click(5, 10, 2).key(keys::Enter); }, 1, 1},
      {"the box's top line is no entry",
       [](ScriptedConsole& c) { c.click(2, 10).key(keys::Enter); }, 1, 1},
      {"below the last entry is none", [](ScriptedConsole& c) { c.click(18, 10).key(keys::Enter); },
       1, 1},
      {"both buttons go back to the bar",
       [](ScriptedConsole& c) {
         c.click(5, 10, 3).key(keys::Right).key(keys::Enter).key(keys::Enter);
       },
       2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine m;
    m.console.setMouse(true);
    detectMouse(m.app);
    m.console.key(keys::Enter);
    c.script(m.console);
    expectChoice(runExpertMenu(m.app, 0), c.group, c.entry);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

// The mouse limits must follow the menu from the bar to the drop-down and back. They are in
// pixels, eight to a text row or column, with column 1 starting at x 0.
TEST(ExpertMenu, MouseLimitedToTheBarAndThenToTheDropDown) {
  TestMachine m;
  m.console.setMouse(true);
  detectMouse(m.app);
  m.console
      .check([&](const VideoBuffer&) {
        EXPECT_EQ(m.app.mouse.xMin(), 23);
        EXPECT_EQ(m.app.mouse.xMax(), 567);
        EXPECT_EQ(m.app.mouse.yMin(), 0);
        EXPECT_EQ(m.app.mouse.yMax(), 7);
        EXPECT_TRUE(m.console.mouseCursorShown());
      })
      .type("h")
      .check([&](const VideoBuffer&) {
        // x 208 is where column 27 starts, the first column of the text, and 448 is where column
        // 57 starts, the last of its 31.
        EXPECT_EQ(m.app.mouse.xMin(), 8 * 25 + 8);
        EXPECT_EQ(m.app.mouse.xMax(), 8 * (25 + 31));
        EXPECT_EQ(m.app.mouse.yMin(), 23);
        // Row 17 covers y 128 to 135, so the limit is the last pixel line of entry 15 and the
        // box's bottom line lies outside.
        EXPECT_EQ(m.app.mouse.yMax(), 8 * 16 + 7);
      })
      .key(keys::Esc)
      .check([&](const VideoBuffer&) { EXPECT_EQ(m.app.mouse.yMax(), 7); })
      .key(keys::Esc);
  EXPECT_TRUE(runExpertMenu(m.app, 0).escaped);
}

}  // namespace
}  // namespace tallyup
