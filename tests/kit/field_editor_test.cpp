/*
 * Exercises the editing of one masked field: which keys a mask character takes, how typing,
 * deleting and moving change the text, and which keys end the edit. A test queues keys, clicks and
 * checks on the console, then calls editField, directly or through the fixture's edit(), which
 * works through the queue. Checks between keys see the field at that moment, fill characters
 * included; the returned value has blanks in their place, with those at the end cut off.
 */
#include "kit/field_editor.h"

#include <gtest/gtest.h>

#include "support/numbered_topics.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::numberedTopics;
using testing::screenShows;

const std::string kFill(1, static_cast<char>(kFillChar));
std::string fills(int count) {
  return std::string(count, static_cast<char>(kFillChar));
}
// Marks each position as one that must be filled. Masks can be mixed: "9" + required("99") leaves
// the first position optional.
std::string required(const std::string& mask) {
  std::string marked = mask;
  for (char& ch : marked) ch = static_cast<char>(static_cast<unsigned char>(ch) + kRequired);
  return marked;
}

// A field at row 10, column 20, edited with the keys scripted beforehand.
struct FieldEditor : ::testing::Test {
  static constexpr int kRow = 10;
  static constexpr int kColumn = 20;

  // The script must be queued before this call, because the edit runs at once to its ending key.
  // The field is drawn at the current screen position, hence locate first. mask is a copy, since
  // editField can lengthen the string it is given; 17 is the help topic.
  FieldEdit edit(const std::string& value, std::string mask, int position = 1) {
    m.app.screen.locate(kRow, kColumn);
    return editField(m.app, value, mask, position, 17);
  }
  FieldEditor& keys(std::initializer_list<Key> list) {
    for (const Key& key : list) m.console.key(key);
    return *this;
  }
  FieldEditor& type(const std::string& text) {
    m.console.type(text);
    return *this;
  }
  // Looks at the field's cells at this point of the script.
  FieldEditor& shows(const std::string& text) {
    // text is captured by value because the check runs during the edit, after shows() has
    // returned.
    m.console.check([this, text](const VideoBuffer&) {
      EXPECT_EQ(m.text(kRow, kColumn, kColumn + static_cast<int>(text.size()) - 1), text);
    });
    return *this;
  }
  // position counts from 1 at the field's first screen column. In a scrolled field it is the place
  // within the visible columns, not within the text.
  FieldEditor& cursorAt(int position) {
    m.console.check([this, position](const VideoBuffer& video) {
      EXPECT_TRUE(video.cursor.visible);
      EXPECT_EQ(video.cursor.row, kRow);
      EXPECT_EQ(video.cursor.column, kColumn + position - 1);
    });
    return *this;
  }

  testing::TestMachine m;
};

TEST_F(FieldEditor, TwoNumberPositionsHoldingFive) {
  shows("5" + kFill)
      .type("x")
      .shows("5" + kFill)
      .cursorAt(1)
      .type("-")
      .shows("-" + kFill)
      .cursorAt(2);
  keys({::tallyup::keys::Enter});
  const FieldEdit result = edit("5", "##");
  EXPECT_EQ(result.value, "-");
  EXPECT_EQ(result.key, ::tallyup::keys::Enter);
}

TEST_F(FieldEditor, EachMaskCharacterAcceptsAndConvertsItsKeys) {
  struct Case {
    std::string mask;
    std::string typed;
    std::string value;
  };
  // A and B give capitals, a and b small letters, and B and b take blanks too. 9 takes digits, @
  // digits and blanks, # also a minus and a point. In {@z` the three signs are neighbours of the
  // letters in ASCII and must be refused, which leaves Z.
  const Case cases[] = {
      {"A", "b", "B"},
      {"A", "1", ""},
      {"A", " ", ""},
      {"AAAA", "{@z`", "Z"},
      {"a", "Q", "q"},
      {"a", "-", ""},
      {"BBB", "c d", "C D"},
      {"BB", "1", ""},
      {"bbb", "X Y", "x y"},
      {"9", "7", "7"},
      {"9", "-", ""},
      {"9", " ", ""},
      {"#####", "-1. 2", "-1. 2"},
      {"#", "x", ""},
      {"@@@", "1 2", "1 2"},
      {"@", ".", ""},
      {"???", "%a ", "%a"},
      {"%%", "q!", "q!"},
      {"??", "\x01", ""},
  };
  for (const Case& c : cases) {
    testing::TestMachine fresh;
    std::string mask = c.mask;
    fresh.console.type(c.typed).key(::tallyup::keys::Enter);
    fresh.app.screen.locate(5, 5);
    EXPECT_EQ(editField(fresh.app, "", mask, 1, 0).value, c.value) << c.mask << " " << c.typed;
    EXPECT_TRUE(fresh.console.scriptDone());
  }
}

TEST_F(FieldEditor, DigitsIntoAnEmptyNineDigitField) {
  shows(fills(9)).type("123").shows("123" + fills(6));
  keys({::tallyup::keys::Enter});
  const FieldEdit result = edit("", "#########");
  EXPECT_EQ(result.value, "123");
  EXPECT_EQ(result.key, ::tallyup::keys::Enter);
  EXPECT_EQ(result.position, 4);
  // When the edit ends, the six remaining fill characters are replaced by blanks.
  EXPECT_EQ(m.text(kRow, kColumn, kColumn + 8), "123      ");
  EXPECT_FALSE(m.video.cursor.visible);
  EXPECT_EQ(m.video.cursor.column, kColumn + 3);  // just after the value
}

TEST_F(FieldEditor, DrawsInTheCurrentColour) {
  m.app.screen.setAttribute(0x1E);
  m.console.check([this](const VideoBuffer&) {
    EXPECT_EQ(m.attr(kRow, kColumn), 0x1E);
    EXPECT_EQ(m.attr(kRow, kColumn + 2), 0x1E);
  });
  type("a").keys({::tallyup::keys::Enter});
  edit("", "???");
  EXPECT_EQ(m.attr(kRow, kColumn + 2), 0x1E);
}

// X goes in at position 3, C to E move right and F drops off the end, because the field does not
// grow. The cursor moves on to 4.
TEST_F(FieldEditor, InsertPushesTheRunRightAndLosesItsLastCharacter) {
  keys({::tallyup::keys::Ins}).m.console.check([](const VideoBuffer& video) {
    EXPECT_EQ(video.cursor.shape, CursorShape::Insert);
  });
  type("X").shows("ABXCDE").cursorAt(4).keys({::tallyup::keys::Enter});
  const FieldEdit result = edit("ABCDEF", "??????", 3);
  EXPECT_EQ(result.value, "ABXCDE");
  EXPECT_EQ(result.position, 4);
}

// The letters and the digits are two runs. Z pushes C out of the first one; if the push went on, C
// would land in a digit position.
TEST_F(FieldEditor, InsertStaysWithinTheRunOfEqualMaskCharacters) {
  keys({::tallyup::keys::Ins}).type("Z").keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("ABC123", "AAA999").value, "ZAB123");
}

TEST_F(FieldEditor, InsertAtTheLastPositionReplaces) {
  keys({::tallyup::keys::Ins}).type("Z").keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("ABC", "???", 3).value, "ABZ");
}

TEST_F(FieldEditor, OverwriteStartsEachEdit) {
  m.console.check(
      [](const VideoBuffer& video) { EXPECT_EQ(video.cursor.shape, CursorShape::Overwrite); });
  type("X").keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("ABC", "???").value, "XBC");
}

TEST_F(FieldEditor, DelPullsTheRunLeftAndFillsItsEnd) {
  keys({::tallyup::keys::Del}).shows("ABDEF" + kFill).cursorAt(3).keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("ABCDEF", "??????", 3).value, "ABDEF");
}

// The 7 belongs to another run and is not pulled into the letter position. The emptied position is
// returned as a blank because text follows it.
TEST_F(FieldEditor, DelInARunOfOneFillsThatPosition) {
  keys({::tallyup::keys::Del}).shows(kFill + "7").keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("B7", "A9").value, " 7");
}

TEST_F(FieldEditor, BackspaceDeletesLeftOfTheCursorButNotAtPositionOne) {
  struct Case {
    std::string value, mask;
    int position;
    std::string result;
    int exitPosition;
  };
  // Backspace goes to the nearest editable position on the left and deletes there. In 12 34 from
  // position 4 it passes the fixed 3 and removes the 2; the 34 is another run and stays, so two
  // blanks remain in the middle.
  const Case cases[] = {
      {"ABC", "???", 1, "ABC", 1},
      {"ABC", "???", 3, "AC", 2},
      {"12 34", "99 99", 4, "1  34", 2},  // over the fixed position
      {" 12", " 99", 2, " 12", 2},        // nothing editable to the left
  };
  for (const Case& c : cases) {
    testing::TestMachine fresh;
    std::string mask = c.mask;
    fresh.console.key(::tallyup::keys::Backspace).key(::tallyup::keys::Enter);
    fresh.app.screen.locate(5, 5);
    const FieldEdit result = editField(fresh.app, c.value, mask, c.position, 0);
    EXPECT_EQ(result.value, c.result) << c.value << " at " << c.position;
    EXPECT_EQ(result.position, c.exitPosition) << c.value << " at " << c.position;
  }
}

// Position 3 is fixed, so after 12 the cursor is at 4, and the 3 takes it to 5. The first Left
// goes back to 4, the second passes over to 2, and Right returns to 4.
TEST_F(FieldEditor, FixedPositionsAreSkippedInTheDirectionOfTheMove) {
  cursorAt(1).type("12").cursorAt(4).type("3");
  keys({::tallyup::keys::Left}).cursorAt(4);
  keys({::tallyup::keys::Left}).cursorAt(2);
  keys({::tallyup::keys::Right}).cursorAt(4).keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("", "99 99").value, "12 3");
}

TEST_F(FieldEditor, AFixedFirstPositionIsSkippedAtTheStart) {
  cursorAt(2).type("7").keys({::tallyup::keys::Home}).cursorAt(2).keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("", " 99").value, " 7");
}

// The mask is lengthened to the six positions of the value, and the caller sees this in its own
// string. End goes to position 6, where G replaces F.
TEST_F(FieldEditor, AValueLongerThanItsMaskStaysWhole) {
  std::string mask = "???";
  shows("ABCDEF").keys({::tallyup::keys::End}).type("G").keys({::tallyup::keys::Enter});
  m.app.screen.locate(kRow, kColumn);
  EXPECT_EQ(editField(m.app, "ABCDEF", mask, 1, 0).value, "ABCDEG");
  EXPECT_EQ(mask, "??????");
}

TEST_F(FieldEditor, AnAllBlankValueIsShownAsFillAndReturnedEmpty) {
  shows(fills(4)).keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("    ", "????").value, "");
  EXPECT_EQ(m.text(kRow, kColumn, kColumn + 3), "    ");
}

TEST_F(FieldEditor, EndGoesJustAfterTheLastCharacter) {
  keys({::tallyup::keys::End}).cursorAt(3).type("X").keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("AB", "?????").value, "ABX");
}

// A full field has no free position after its text, so End stops at 3. In the empty field it moves
// back from 2 to 1.
TEST_F(FieldEditor, EndStaysOnTheLastPositionOfAFullFieldAndGoesToOneInAnEmptyOne) {
  keys({::tallyup::keys::End}).cursorAt(3).keys({::tallyup::keys::Enter});
  edit("ABC", "???");
  keys({::tallyup::keys::End}).cursorAt(1).keys({::tallyup::keys::Enter});
  edit("", "???", 2);
}

TEST_F(FieldEditor, CtrlEndClearsFromTheCursorOn) {
  keys({::tallyup::keys::CtrlEnd}).shows("AB" + fills(3)).keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("ABCDE", "?????", 3).value, "AB");
}

// The blank in the mask fixes position 2, whose slash comes from the value. Clearing both digits
// leaves a blank and the slash; the blank at the end is cut.
TEST_F(FieldEditor, CtrlEndLeavesFixedPositionsAlone) {
  keys({::tallyup::keys::CtrlEnd}).shows(kFill + "/" + kFill).keys({::tallyup::keys::Enter});
  std::string mask = "9 9";
  m.app.screen.locate(kRow, kColumn);
  EXPECT_EQ(editField(m.app, "1/2", mask, 1, 0).value, " /");
}

TEST_F(FieldEditor, WordMovesStopOneBeyondASeparator) {
  struct Case {
    std::string value;
    int position;
    Key key;
    int result;
  };
  // In AB CD the separator is at 3: Ctrl-Right from 1 stops at 4, the start of the next word, and
  // Ctrl-Left from 5 stops at 2, the end of the previous one. Without a separator on the way, the
  // moves stop at the last and the first position.
  const Case cases[] = {
      {"AB CD", 1, ::tallyup::keys::CtrlRight, 4},
      {"AB.CD", 1, ::tallyup::keys::CtrlRight, 4},
      {"AB/CD", 1, ::tallyup::keys::CtrlRight, 4},
      {"AB\\CD", 1, ::tallyup::keys::CtrlRight, 4},
      {"AB\"CD", 1, ::tallyup::keys::CtrlRight, 4},
      {"AB", 1, ::tallyup::keys::CtrlRight, 4},  // the fill character separates too
      {"ABCD.", 1, ::tallyup::keys::CtrlRight, 5},
      {"ABCDE", 5, ::tallyup::keys::CtrlRight, 5},
      {"AB CD", 5, ::tallyup::keys::CtrlLeft, 2},
      {"ABCDE", 4, ::tallyup::keys::CtrlLeft, 1},
      {"ABCDE", 1, ::tallyup::keys::CtrlLeft, 1},
  };
  for (const Case& c : cases) {
    testing::TestMachine fresh;
    std::string mask = "?????";
    fresh.console.key(c.key).key(::tallyup::keys::Enter);
    fresh.app.screen.locate(5, 5);
    EXPECT_EQ(editField(fresh.app, c.value, mask, c.position, 0).position, c.result)
        << c.value << " from " << c.position;
  }
}

// C replaces B and the cursor stays, so D replaces C. Filling the field does not end it.
TEST_F(FieldEditor, TypingAtTheLastPositionStaysThereAndNeverLeaves) {
  type("CD").cursorAt(2).keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("AB", "??", 2).value, "AD");
}

TEST_F(FieldEditor, MovesAndHomeKeepThePositionInsideTheField) {
  keys({::tallyup::keys::Left})
      .cursorAt(1)
      .keys({::tallyup::keys::End, ::tallyup::keys::Right})
      .cursorAt(3);
  keys({::tallyup::keys::Home}).type("X").keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("ABC", "???").value, "XBC");
}

TEST_F(FieldEditor, APositionOutsideTheFieldStartsAtOne) {
  cursorAt(1).keys({::tallyup::keys::Enter});
  edit("ABC", "???", 9);
  cursorAt(1).keys({::tallyup::keys::Enter});
  edit("ABC", "???", 0);
}

// Each of these returns the text typed so far, ESC included, so a caller that wants to drop the
// change has to look at the key.
TEST_F(FieldEditor, TheExitKeysEndTheField) {
  namespace k = ::tallyup::keys;
  for (const Key& key : {k::Enter, k::Up, k::Down, k::PgUp, k::PgDn, k::Esc, k::F2, k::F3, k::F4,
                         k::F5, k::F6, k::F7, k::F8, k::F9, k::ShiftTab}) {
    testing::TestMachine fresh;
    std::string mask = "???";
    fresh.console.type("a").key(key);
    fresh.app.screen.locate(5, 5);
    const FieldEdit result = editField(fresh.app, "", mask, 1, 0);
    EXPECT_EQ(result.key, key) << scanCode(key);
    EXPECT_EQ(result.value, "a");
  }
}

TEST_F(FieldEditor, TabF1AndF10DoNotEndTheField) {
  namespace k = ::tallyup::keys;
  keys({k::Tab, k::F1, k::F10, k::Ins, k::Del}).shows("BC" + kFill).keys({k::Esc});
  const FieldEdit result = edit("ABC", "???");
  EXPECT_EQ(result.key, k::Esc);
  EXPECT_EQ(result.value, "BC");
}

TEST_F(FieldEditor, F1ShowsTheFieldsHelpAndIsThenIgnored) {
  m.app.help = numberedTopics(20);
  keys({::tallyup::keys::F1}).m.console.check([](const VideoBuffer& video) {
    EXPECT_TRUE(screenShows(video, "TOPIC 17"));
  });
  // The q is used up by closing the help and does not reach the field; C is the next key the
  // editor takes.
  type("q").shows("AB" + kFill).type("C").keys({::tallyup::keys::Enter});
  const FieldEdit result = edit("AB", "???", 3);
  EXPECT_EQ(result.value, "ABC");
  EXPECT_EQ(result.key, ::tallyup::keys::Enter);
}

TEST_F(FieldEditor, TheHelpBoxOfTheKeyLabelRowShowsTheFieldsHelp) {
  m.app.help = numberedTopics(20);
  m.console.setMouse(true);
  m.app.shared.mousePresent = true;
  m.console.click(23, 4).check(
      [](const VideoBuffer& video) { EXPECT_TRUE(screenShows(video, "TOPIC 17")); });
  keys({"q", ::tallyup::keys::Enter});
  EXPECT_EQ(edit("", "???").key, ::tallyup::keys::Enter);
}

TEST_F(FieldEditor, ARequiredPositionMustBeFilledBeforeTheFieldEnds) {
  namespace k = ::tallyup::keys;
  // The last two positions are required. ENTER, F5 and ESC are all refused while one of them is
  // empty, and a blank does not fill it; the cursor waits on the empty position.
  const std::string mask = "9" + required("99");
  type("1").keys({k::Enter}).cursorAt(2).type(" ").cursorAt(2).keys({k::F5}).cursorAt(2);
  type("2").keys({k::Esc}).cursorAt(3).type("3").keys({k::Enter});
  const FieldEdit result = edit("", mask);
  EXPECT_EQ(result.value, "123");
  EXPECT_EQ(result.key, k::Enter);
}

TEST_F(FieldEditor, RequiredLettersAreConvertedAndRefuseBlanks) {
  const std::string mask = required("B");
  type(" x").keys({::tallyup::keys::Enter});
  EXPECT_EQ(edit("", mask).value, "X");
}

// There is no position for the cursor, so the edit returns before it reads a key, as polls()
// shows. The empty key tells the caller that nothing was pressed, and the value AB is not handed
// back.
TEST_F(FieldEditor, AMaskWithoutEditablePositionsReturnsAtOnce) {
  for (const std::string& mask : {std::string(), std::string("   ")}) {
    std::string copy = mask;
    m.app.screen.locate(kRow, kColumn);
    const FieldEdit result = editField(m.app, "AB", copy, 1, 0);
    EXPECT_EQ(result.value, "");
    EXPECT_EQ(result.key, "");
    EXPECT_EQ(m.console.polls(), 0);
  }
}

TEST_F(FieldEditor, MouseClicksOnTheKeyRowsActAsKeys) {
  struct Case {
    int row, column;
    Key key;
  };
  namespace k = ::tallyup::keys;
  const Case cases[] = {
      {24, 3, k::F4},    {24, 10, k::F4},    {24, 70, k::F5}, {24, 78, k::F5},
      {24, 14, k::F8},   {24, 23, k::F8},    {24, 46, k::F9}, {24, 66, k::F9},
      {23, 70, k::Esc},  {24, 35, k::Enter},  // between the labels: nothing happens
      {23, 3, k::Enter},                      // the help box: help, then the next key
  };
  // ENTER follows each click. If the click stands for an ending key, that key is returned first;
  // if not, ENTER ends the field.
  for (const Case& c : cases) {
    testing::TestMachine fresh;
    fresh.console.setMouse(true);
    fresh.app.shared.mousePresent = true;
    std::string mask = "???";
    fresh.console.click(c.row, c.column).key(k::Enter);
    fresh.app.screen.locate(5, 5);
    EXPECT_EQ(editField(fresh.app, "", mask, 1, 0).key, c.key) << c.row << "," << c.column;
    // At eight pixel lines to a row, 183 is the last line of row 23 and 191 that of row 24, so the
    // mouse is held to the key rows.
    EXPECT_EQ(fresh.app.mouse.yMin(), 183);
    EXPECT_EQ(fresh.app.mouse.yMax(), 191);
  }
}

// A field of twelve positions shown in five columns: the text scrolls to keep
// the cursor in view, and nothing is written past the five columns.
TEST_F(FieldEditor, AFieldWiderThanItsColumnsScrollsWithTheCursor) {
  type("abcdefgh").shows("efgh" + kFill).cursorAt(5);
  keys({::tallyup::keys::Home}).shows("abcde").cursorAt(1);
  keys({::tallyup::keys::End}).shows("efgh" + kFill).cursorAt(5);
  // The view moves no further than it must: five moves from position 9 reach 4, one before the
  // first visible position, so the text shifts by one.
  keys({::tallyup::keys::Left, ::tallyup::keys::Left, ::tallyup::keys::Left, ::tallyup::keys::Left,
        ::tallyup::keys::Left})
      .shows("defgh")
      .cursorAt(1);
  keys({::tallyup::keys::Enter});
  m.app.screen.locate(kRow, kColumn);
  std::string mask(12, '?');
  const FieldEdit result = editField(m.app, "", mask, 1, 17, FieldView{5, false});
  EXPECT_EQ(result.value, "abcdefgh");
  EXPECT_EQ(m.text(kRow, kColumn, kColumn + 7), "defgh   ");
  EXPECT_EQ(m.video.cursor.column, kColumn + 5);  // after the value, held to the columns
}

// An offered answer: the first character typed starts a new one; a key that
// moves or deletes edits the offered text instead.
TEST_F(FieldEditor, AnOfferedAnswerIsReplacedByTypingAndEditedByMoving) {
  struct Case {
    std::vector<Key> keys;
    std::string value;
  };
  using namespace ::tallyup::keys;
  // In the second case the slash clears the offered text and the t is added to it. Left goes from
  // position 8 to 7, where x replaces the s; after such a move the rest is kept.
  const Case cases[] = {
      {{Enter}, "~/books"},
      {{Key("/"), Key("t"), Enter}, "/t"},
      {{Left, Key("x"), Enter}, "~/bookx"},
      {{Backspace, Key("t"), Enter}, "~/bookt"},
      {{Home, Key("x"), Enter}, "x/books"},
      {{F1, Key("x"), Enter}, "x"},  // the help is no edit
  };
  m.app.help = numberedTopics(17);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    for (const Key& key : c.keys) {
      m.console.key(key);
      // Closes the help; otherwise the x would be used up there and not reach the field.
      if (key == F1) m.console.key(" ");
    }
    m.app.screen.locate(kRow, kColumn);
    std::string mask(12, '?');
    EXPECT_EQ(editField(m.app, "~/books", mask, 8, 17, FieldView{0, true}).value, c.value);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

// Starting at position 9, the field shows the end of the offered text. The x replaces all of it,
// so the view must go back to the start or the new text would be out of sight.
TEST_F(FieldEditor, ANewAnswerOverALongOfferedOneIsShownFromItsStart) {
  shows("efgh" + kFill).cursorAt(5).type("x").shows("x" + fills(4)).cursorAt(2);
  keys({::tallyup::keys::Enter});
  m.app.screen.locate(kRow, kColumn);
  std::string mask(12, '?');
  EXPECT_EQ(editField(m.app, "abcdefgh", mask, 9, 17, FieldView{5, true}).value, "x");
}

}  // namespace
}  // namespace tallyup
