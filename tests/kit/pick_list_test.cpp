/*
 * Drives the list picker and the tax code picker with a scripted console and reads the simulated
 * screen between inputs. A test queues its keys, clicks and screen checks before it calls the
 * picker, since the call does not return until a queued step closes the list; the checks run
 * inside that call. The result is an item number counted from 1, or 0 when the list is left
 * without a choice. Two parameterised suites hold the tables of key moves and of mouse clicks.
 */
#include "kit/pick_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kit/colour.h"
#include "kit/settings_record.h"
#include "runtime/record_file.h"
#include "support/case_text.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

constexpr std::uint8_t kItem = 23;
constexpr std::uint8_t kCurrentItem = 121;

// n items "Item 1" ... whose longest text (the last) is padded to width.
std::vector<std::string> numberedItems(int n, std::size_t width) {
  std::vector<std::string> items;
  for (int k = 1; k <= n; ++k) items.push_back("Item " + std::to_string(k));
  // "Item 70" has 7 characters, so a width of 24 adds 17 dots. back() needs an element, so n must
  // be at least 1.
  items.back().resize(width, '.');
  return items;
}

std::string paddedItem(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string rowText(const VideoBuffer& video, int row, int column, std::size_t width) {
  return video.rowText(row).substr(column - 1, width);
}

// A screen that the list must give back unchanged.
void fillScreen(TestMachine& m) {
  // The letter depends on row plus column and the attribute on the row, so a screen put back one
  // cell off shows as a difference. Cell (1, 1) holds 'c' with attribute 1.
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column)
      m.video.setCell(0, row, column,
                      Cell{static_cast<std::uint8_t>('a' + (row + column) % 26),
                           static_cast<std::uint8_t>(row)});
}

TEST(PickList, SeventyItemsFillThreeColumnsAndEndScrollsByWholeColumns) {
  TestMachine m;
  const std::vector<std::string> items = numberedItems(70, 24);
  const std::vector<int> help(70, 84);
  m.console
      .check([&](const VideoBuffer& v) {
        EXPECT_EQ(rowText(v, 2, 3, 24), paddedItem("Item 1", 24));
        EXPECT_EQ(v.cell(0, 2, 3).attr, kCurrentItem);
        EXPECT_EQ(rowText(v, 3, 3, 24), paddedItem("Item 2", 24));
        EXPECT_EQ(v.cell(0, 3, 3).attr, kItem);
        EXPECT_EQ(rowText(v, 2, 28, 24), paddedItem("Item 23", 24));
        EXPECT_EQ(rowText(v, 2, 53, 24), paddedItem("Item 45", 24));
        // A column uses rows 2 to 23, which is 22 items, so three columns end with item 66 and
        // items 67 to 70 are out of view.
        EXPECT_EQ(rowText(v, 23, 53, 24), paddedItem("Item 66", 24));
      })
      .key(keys::End)
      .check([&](const VideoBuffer& v) {
        // End goes to item 70, in the fourth column. The view moves by one whole column of 22,
        // which brings item 23 to the top left and puts item 70 on row 2 + (70 - 67) = 5.
        EXPECT_EQ(rowText(v, 2, 3, 24), paddedItem("Item 23", 24));
        EXPECT_EQ(rowText(v, 2, 28, 24), paddedItem("Item 45", 24));
        EXPECT_EQ(rowText(v, 2, 53, 24), paddedItem("Item 67", 24));
        EXPECT_EQ(rowText(v, 5, 53, 24), items[69]);
        EXPECT_EQ(v.cell(0, 5, 53).attr, kCurrentItem);
        // Item 49 stood here in the first view, so the cells below the last item have to be
        // blanked after a scroll.
        EXPECT_EQ(rowText(v, 6, 53, 24), std::string(24, ' '));
        EXPECT_EQ(rowText(v, 23, 53, 24), std::string(24, ' '));
      })
      .key(keys::Home)
      .check([&](const VideoBuffer& v) {
        EXPECT_EQ(rowText(v, 2, 3, 24), paddedItem("Item 1", 24));
        EXPECT_EQ(v.cell(0, 2, 3).attr, kCurrentItem);
        EXPECT_EQ(rowText(v, 23, 53, 24), paddedItem("Item 66", 24));
      })
      .key(keys::End)
      .key(keys::Enter);
  EXPECT_EQ(pickFromList(m.app, items, help), 70);
}

// 44 items are exactly two columns of 22, so the whole list is in view and a move changes the
// highlight but not the layout.
TEST(PickList, FortyFourItemsOfThirtyCharactersStandInTwoColumnsWithoutScrolling) {
  TestMachine m;
  const std::vector<std::string> items = numberedItems(44, 30);
  const auto unmoved = [&](const VideoBuffer& v) {
    EXPECT_EQ(rowText(v, 2, 3, 30), paddedItem("Item 1", 30));
    EXPECT_EQ(rowText(v, 2, 39, 30), paddedItem("Item 23", 30));
    EXPECT_EQ(rowText(v, 23, 39, 30), items[43]);
  };
  // The highlight starts on 1 and goes to 44 by End, to 1 by PgDn and to 44 by Left, which is what
  // Enter returns.
  m.console.check(unmoved)
      .key(keys::End)
      .check(unmoved)
      .check([](const VideoBuffer& v) { EXPECT_EQ(v.cell(0, 23, 39).attr, kCurrentItem); })
      .key(keys::PgDn)  // from the last item to the first
      .check(unmoved)
      .key(keys::Left)  // from the first to the last
      .check(unmoved)
      .key(keys::Enter);
  EXPECT_EQ(pickFromList(m.app, items, std::vector<int>(44, 84)), 44);
}

struct Moves {
  std::vector<Key> keys;
  int chosen;
};

// GoogleTest finds this overload through the namespace of Moves and prints key names for a failing
// case instead of raw bytes.
void PrintTo(const Moves& c, std::ostream* out) {
  *out << testing::keyNames(c.keys);
}

class PickListMoves : public ::testing::TestWithParam<Moves> {};

TEST_P(PickListMoves, EndOnTheExpectedItem) {
  TestMachine m;
  for (const Key& key : GetParam().keys) m.console.key(key);
  m.console.key(keys::Enter);
  EXPECT_EQ(pickFromList(m.app, numberedItems(70, 24), std::vector<int>(70, 84)),
            GetParam().chosen);
}

using namespace keys;
// Left and Right move by a column of 22, PgUp and PgDn by a view of 66. A move that would pass an
// end stops there, and wraps round if it started there: Right goes 1, 23, 45, 67, 70, 1 and PgDn
// goes 1, 67, 70, 1. Down, Down, Left reaches 3 and then stops at 1. The keys x and F10 leave the
// highlight where it is.
INSTANTIATE_TEST_SUITE_P(
    SeventyItems, PickListMoves,
    ::testing::Values(Moves{{}, 1}, Moves{{Down}, 2}, Moves{{Up}, 70}, Moves{{End, Down}, 1},
                      Moves{{Right}, 23}, Moves{{Right, Right, Right}, 67},
                      Moves{{Right, Right, Right, Right}, 70},        // stops at the end
                      Moves{{Right, Right, Right, Right, Right}, 1},  // from the last to the first
                      Moves{{Left}, 70}, Moves{{End, Left}, 48},
                      Moves{{Down, Down, Left}, 1},  // stops at the first
                      Moves{{PgDn}, 67}, Moves{{PgDn, PgDn}, 70}, Moves{{PgDn, PgDn, PgDn}, 1},
                      Moves{{PgUp}, 70}, Moves{{End, PgUp}, 4}, Moves{{End, PgUp, PgUp}, 1},
                      Moves{{End, Home}, 1}, Moves{{Key("x"), F10, Down}, 2}));

TEST(PickList, BoxAndRowTwentyFiveWhileOpenThenTheScreenComesBack) {
  TestMachine m;
  m.app.shared.frameColour = 4;
  fillScreen(m);
  std::vector<Cell> before;
  for (int row = 1; row <= 24; ++row)
    for (int column = 1; column <= 79; ++column) before.push_back(m.video.cell(0, row, column));
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(rowText(v, 25, 15, 50), "Press <Enter> when the desired code is highlighted");
        EXPECT_EQ(v.cell(0, 25, 15).attr, textAttribute(15, 0));
        EXPECT_EQ(v.cell(0, 1, 1), (Cell{218, 30}));
        EXPECT_EQ(v.cell(0, 1, 40), (Cell{196, 30}));
        EXPECT_EQ(v.cell(0, 24, 79), (Cell{217, 30}));
        EXPECT_EQ(v.cell(0, 12, 1), (Cell{179, 30}));
        EXPECT_EQ(v.cell(0, 12, 70), (Cell{' ', kItem}));
        EXPECT_EQ(v.cell(0, 1, 80).ch, 'a' + 81 % 26);  // column 80 is not covered
      })
      .key(keys::Esc);
  EXPECT_EQ(pickFromList(m.app, {"1 - One", "2 - Two"}, {5, 6}), 0);

  std::size_t k = 0;
  // The loops run in the same order as the capture, so k meets the matching cell. ASSERT stops at
  // the first difference instead of reporting up to 24 * 79 = 1896 of them.
  for (int row = 1; row <= 24; ++row)
    for (int column = 1; column <= 79; ++column)
      ASSERT_EQ(m.video.cell(0, row, column), before[k++]) << row << "," << column;
  // Row 25 does not get its old text back: a horizontal line in the frame colour takes the place
  // of the prompt.
  for (int column = 15; column <= 74; ++column)
    EXPECT_EQ(m.video.cell(0, 25, column), (Cell{196, textAttribute(4, 0)})) << column;
  EXPECT_EQ(m.app.screen.attribute(), textAttribute(15, 0));
}

// Moves have nowhere to go; ENTER and ESC both say nothing was chosen, and
// the key after them is left for the caller.
TEST(PickList, AnEmptyListIsShownAndGivesNothing) {
  for (const Key& closing : {keys::Enter, keys::Esc}) {
    TestMachine m;
    fillScreen(m);
    const std::string rowTwo = m.text(2);
    m.console
        .check([](const VideoBuffer& v) {
          EXPECT_EQ(rowText(v, 25, 15, 50), "Press <Enter> when the desired code is highlighted");
          EXPECT_EQ(v.cell(0, 1, 1), (Cell{218, 30}));
          EXPECT_EQ(v.cell(0, 24, 79), (Cell{217, 30}));
          EXPECT_EQ(rowText(v, 2, 2, 77), std::string(77, ' '));
        })
        .key(keys::Down)
        .key(keys::End)
        .key(keys::PgUp)
        .key(closing)
        .key(keys::Esc);
    EXPECT_EQ(pickFromList(m.app, {}, {}), 0);
    // One more Esc was queued after the closing key, so an unfinished script shows that the picker
    // did not read past its end.
    EXPECT_FALSE(m.console.scriptDone());
    EXPECT_EQ(m.text(2), rowTwo);
  }
}

TEST(PickList, MonochromeAttributes) {
  TestMachine m;
  // The picker takes its attributes from the video segment: 7 for frame and items on monochrome,
  // and 112, which is 7 * 16, for the highlight.
  m.app.shared.videoSegment = kMonochromeSegment;
  m.console
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(v.cell(0, 1, 1), (Cell{218, 7}));
        EXPECT_EQ(v.cell(0, 2, 3).attr, 112);
        EXPECT_EQ(v.cell(0, 3, 3).attr, 7);
      })
      .key(keys::Down)
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(v.cell(0, 2, 3).attr, 7);
        EXPECT_EQ(v.cell(0, 3, 3).attr, 112);
      })
      .key(keys::Enter);
  EXPECT_EQ(pickFromList(m.app, {"A", "B", "C"}, {1, 2, 3}), 2);
}

struct Click {
  int row;
  int buttons;
  int chosen;  // after the click and ENTER
};

void PrintTo(const Click& c, std::ostream* out) {
  *out << "row " << c.row << ", buttons " << c.buttons;
}

class PickListClick : public ::testing::TestWithParam<Click> {};

// Down and Enter follow the click. If the click is ignored they choose item 2; if it closes the
// list the result is 0 and both keys stay unread.
TEST_P(PickListClick, BothButtonsOrTheLeftOnRowThreeLeaveOtherClicksAreIgnored) {
  TestMachine m;
  m.console.setMouse(true);
  m.app.shared.mousePresent = true;
  fillScreen(m);
  const std::string rowThree = m.text(3);
  m.console.click(GetParam().row, 10, GetParam().buttons).key(keys::Down).key(keys::Enter);
  EXPECT_EQ(pickFromList(m.app, numberedItems(5, 10), std::vector<int>(5, 84)), GetParam().chosen);
  if (GetParam().chosen == 0) {
    EXPECT_EQ(m.text(3), rowThree);
    EXPECT_FALSE(m.console.scriptDone());
  }
}

INSTANTIATE_TEST_SUITE_P(Mouse, PickListClick,
                         ::testing::Values(Click{3, 1, 0}, Click{12, 3, 0}, Click{3, 3, 0},
                                           Click{3, 2, 2},    // the right button alone
                                           Click{4, 1, 2}));  // the left button elsewhere

TEST(PickTaxCode, ItemsAreTheCodeAsPrintedADashAndTheName) {
  TestMachine m;
  m.app.shared.dataPath = m.dataPath();
  Settings settings;
  settings.taxCode43 = "Household Help";
  settings.taxCode44 = "Lottery Winnings";
  {
    // The inner block ends the life of this file object before pickTaxCode runs and needs the
    // stored names.
    RecordFile file(m.dataPath() + "TALLYUP.INI", kSettingsRecordLength);
    ASSERT_TRUE(file.write(1, settings.encode()));
  }
  m.console
      .check([](const VideoBuffer& v) {
        // The names of 43 and 44 are kept as stored, 32 characters: one column.
        EXPECT_EQ(rowText(v, 2, 3, 37), paddedItem(" 1 -Wages, Salaries, Tips", 37));
        // A prefix such as " 22 -" takes 5 characters and a name up to 32, hence the compared
        // width of 37.
        EXPECT_EQ(rowText(v, 23, 3, 37), paddedItem(" 22 -Other Tax Credits", 37));
        EXPECT_EQ(v.cell(0, 2, 41).ch, ' ');
      })
      .key(keys::End)
      .check([](const VideoBuffer& v) {
        EXPECT_EQ(rowText(v, 2, 3, 37), paddedItem(" 23 -Self-Employment Tax", 37));
        EXPECT_EQ(rowText(v, 22, 3, 37), paddedItem(" 43 -Household Help", 37));
        EXPECT_EQ(rowText(v, 23, 3, 37), paddedItem(" 44 -Lottery Winnings", 37));
      })
      .key(keys::Home)
      .key(keys::Down)
      .key(keys::Down)
      .key(keys::Down)
      .key(keys::Down)
      .key(keys::Enter);
  EXPECT_EQ(pickTaxCode(m.app), 5);
  EXPECT_TRUE(m.app.taxCodeNamesLoaded);
}

TEST(PickTaxCode, EscReturnsZero) {
  TestMachine m;
  m.app.taxCodeNames.assign(45, "Name");
  m.app.taxCodeNamesLoaded = true;
  // Down has moved to code 2 by then, so a result of 0 shows that Esc drops the highlighted item.
  m.console.key(keys::Down).key(keys::Esc);
  EXPECT_EQ(pickTaxCode(m.app), 0);
}

}  // namespace
}  // namespace tallyup
