#include "kit/forms.h"

#include <gtest/gtest.h>

#include "kit/colour.h"
#include "support/case_text.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

// Fields on rows 7, 9, 11 and 13; the comment gives each input area.
const std::vector<FormField> kGrid = {
    {"One", 5, 7, 5, 1, "?????"},        // 1: row 7, columns 9-13
    {"Two", 10, 9, 5, 2, "??????????"},  // 2: row 9, columns 9-18
    {"Three", 4, 9, 40, 3, "????"},      // 3: row 9, columns 46-49
    {"Fr", 4, 11, 2, 4, "????"},         // 4: row 11, columns 5-8
    {"Five", 4, 11, 12, 5, "????"},      // 5: row 11, columns 17-20
    {"Six", 4, 11, 51, 6, "????"},       // 6: row 11, columns 55-58
    {"Sev", 4, 13, 30, 7, "????"},       // 7: row 13, columns 34-37
    {"Ei", 4, 13, 60, 8, "????"},        // 8: row 13, columns 63-66
};

struct Move {
  int field, position;
  Key key;
  int toField, toPosition;
};

void PrintTo(const Move& move, std::ostream* out) {
  *out << "field " << move.field << " at " << move.position << ", " << testing::keyName(move.key);
}

class FormMove : public ::testing::TestWithParam<Move> {};

TEST_P(FormMove, GoesToTheExpectedFieldAndPosition) {
  const Move& move = GetParam();
  TestMachine m;
  Form form = readFormTable(m.app, kGrid);
  FormPosition where{move.field, move.position};
  m.console.key(move.key).key(keys::Esc);
  EXPECT_EQ(editForm(m.app, form, where), keys::Esc);
  EXPECT_EQ(where.field, move.toField);
  EXPECT_EQ(where.position, move.toPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FormMove,
    ::testing::Values(
        Move{2, 3, keys::Down, 5,
             1},  // a start column within the span wins over a nearer one before it
        Move{3, 3, keys::Down, 6, 1},   // none within the span: the nearest start column
        Move{1, 2, keys::Down, 2, 1},   // row 8 is empty: on to row 9
        Move{7, 3, keys::Down, 7, 3},   // the last row: the field and the position stay
        Move{2, 3, keys::Up, 1, 1},     // row 8 is empty: on to row 7
        Move{7, 1, keys::Up, 5, 1},     // nearest start column on row 11
        Move{1, 4, keys::Up, 1, 4},     // the first row
        Move{8, 2, keys::Enter, 1, 1},  // ENTER wraps to the first field
        Move{3, 2, keys::Enter, 4, 1},
        Move{1, 2, keys::ShiftTab, 8, 1},  // Shift-Tab wraps to the last field
        Move{4, 1, keys::ShiftTab, 3, 1}, Move{6, 2, keys::PgUp, 1, 1},
        Move{1, 3, keys::PgUp, 1, 3},  // already there
        Move{2, 2, keys::PgDn, 8, 1},
        Move{5, 2, keys::Right, 5, 3},  // a key that does not end the field
        Move{0, 3, keys::Enter, 2, 1},  // field 0 starts at field 1
        Move{9, 3, keys::Enter, 2, 1}   // so does a field number outside the form
        ));

TEST(EditForm, OnATieOfStartColumnsTheEarlierFieldIsTaken) {
  TestMachine m;
  Form form = readFormTable(m.app, {{"A", 2, 5, 19, 0, "??"},    // columns 21-22
                                    {"B", 2, 6, 9, 0, "??"},     // starts 10 before
                                    {"C", 2, 6, 29, 0, "??"}});  // starts 10 after
  FormPosition where{1, 1};
  m.console.key(keys::Down).key(keys::Esc);
  editForm(m.app, form, where);
  EXPECT_EQ(where.field, 2);
}

TEST(EditForm, EditsAtTheFieldsInputColumnAndStoresTheValueBeforeMoving) {
  TestMachine m;
  Form form = readFormTable(m.app, kGrid);
  form.value[1] = "old";
  FormPosition where{2, 1};
  m.console.check([&](const VideoBuffer& video) {
    EXPECT_EQ(video.cursor.row, 9);
    EXPECT_EQ(video.cursor.column, 9);
    EXPECT_EQ(m.text(9, 9, 11), "old");
  });
  m.console.type("new").key(keys::Down).check([](const VideoBuffer& video) {
    EXPECT_EQ(video.cursor.row, 11);
    EXPECT_EQ(video.cursor.column, 17);
  });
  m.console.type("x").key(keys::Esc);
  editForm(m.app, form, where);
  EXPECT_EQ(form.value[1], "new");
  EXPECT_EQ(form.value[4], "x");
}

TEST(EditForm, LeavingKeysReturnAtOnceWithTheValueStored) {
  for (const Key& key : {keys::Esc, keys::F2, keys::F3, keys::F4, keys::F5, keys::F6, keys::F7,
                         keys::F8, keys::F9}) {
    TestMachine m;
    Form form = readFormTable(m.app, kGrid);
    FormPosition where{3, 1};
    m.console.type("ab").key(key);
    EXPECT_EQ(editForm(m.app, form, where), key) << scanCode(key);
    EXPECT_EQ(form.value[2], "ab");
    EXPECT_EQ(where.field, 3);
    EXPECT_EQ(where.position, 3);
    EXPECT_TRUE(m.console.scriptDone());
  }
}

TEST(EditForm, ResumesWhereTheUserLeft) {
  TestMachine m;
  Form form = readFormTable(m.app, kGrid);
  FormPosition where;
  m.console.key(keys::Enter).type("ab").key(keys::F8);
  EXPECT_EQ(editForm(m.app, form, where), keys::F8);
  m.console.type("c").key(keys::F5);
  EXPECT_EQ(editForm(m.app, form, where), keys::F5);
  EXPECT_EQ(form.value[1], "abc");
}

TEST(EditForm, HiddenFieldsAreSkippedAndKeepTheirValues) {
  TestMachine m;
  Form form = readFormTable(m.app, {{"Placed later", 4, 0, 0, 0, "????"},
                                    {"A", 4, 5, 2, 0, "????"},
                                    {"Hidden", 4, 6, 2, 0, ""},
                                    {"B", 4, 7, 2, 0, "????"},
                                    {"Also hidden", 4, 8, 2, 0, ""}});
  form.value = {"zero", "", "kept", "", "last"};
  FormPosition where;
  // Field 1 is not eligible, so the form starts at field 2; ENTER skips the
  // empty mask and, from field 4, wraps past both hidden ends.
  m.console.type("a")
      .key(keys::Enter)
      .type("b")
      .key(keys::Enter)
      .type("c")
      .key(keys::ShiftTab)
      .key(keys::F5);
  EXPECT_EQ(editForm(m.app, form, where), keys::F5);
  EXPECT_EQ(where.field, 4);
  EXPECT_EQ(form.value, (std::vector<std::string>{"zero", "c", "kept", "b", "last"}));
}

TEST(EditForm, AFormWithoutAnInputFieldReturnsAtOnce) {
  TestMachine m;
  Form none = readFormTable(m.app, {});
  FormPosition where;
  EXPECT_EQ(editForm(m.app, none, where), "");
  Form fixed = readFormTable(m.app, {{"A", 2, 5, 2, 0, "  "}, {"B", 2, 6, 2, 0, ""}});
  EXPECT_EQ(editForm(m.app, fixed, where), "");
  EXPECT_EQ(m.console.polls(), 0);
}

TEST(EditForm, AMaskShorterThanTheDeclaredWidthTakesOnlyTheMasksLength) {
  TestMachine m;
  Form form = readFormTable(m.app, {{"Code", 3, 5, 2, 0, "##"}});
  FormPosition where;
  m.console.type("123").key(keys::F5);
  editForm(m.app, form, where);
  // The third digit lands on the last position again.
  EXPECT_EQ(form.value[0], "13");
  EXPECT_EQ(m.text(5, 7, 9), "13 ");
}

TEST(ReadFormTable, DrawsTheKeyLineAndTheLabelsAndPlacesTheInputAreas) {
  TestMachine m;
  m.app.shared.itemColour = 6;
  m.app.shared.textColour = 3;
  const std::string status = "Status (P=Pending, I=In Progress, C=Completed)";
  Form form =
      readFormTable(m.app, {{"Date", 8, 6, 10, 11, "99/99/99"}, {status, 1, 15, 3, 12, "A"}});

  EXPECT_EQ(m.text(24, 2, 78), "F4=Cancel" + std::string(57, ' ') + "F5 = Accept");
  EXPECT_EQ(m.attr(24, 2), textAttribute(14, 0));
  EXPECT_EQ(m.attr(24, 78), textAttribute(14, 0));
  EXPECT_EQ(m.text(6, 10, 13), "Date");
  EXPECT_EQ(m.attr(6, 10), textAttribute(3, 0));
  EXPECT_EQ(m.text(15, 3, 2 + static_cast<int>(status.size())), status);
  EXPECT_EQ(m.attr(15, 3), textAttribute(3, 0));

  EXPECT_EQ(form.count(), 2);
  EXPECT_EQ(form.row, (std::vector<int>{6, 15}));
  EXPECT_EQ(form.column, (std::vector<int>{15, 4 + static_cast<int>(status.size())}));
  EXPECT_EQ(form.mask, (std::vector<std::string>{"99/99/99", "A"}));
  EXPECT_EQ(form.help, (std::vector<int>{11, 12}));
  EXPECT_EQ(form.value, (std::vector<std::string>{"", ""}));
}

TEST(ReadFormTable, ALabelPlacedAtRunTimeIsNotPrinted) {
  TestMachine m;
  readFormTable(m.app, {{"Later", 4, 0, 70, 0, "????"}});
  EXPECT_EQ(m.text(1), std::string(80, ' '));
}

TEST(ShowFormValue, DrawsTheValueBlankToTheMasksLengthInTheCurrentColour) {
  TestMachine m;
  Form form = readFormTable(m.app, {{"Name", 6, 5, 2, 0, "??????"}});
  m.app.screen.setAttribute(0x1E);
  form.value[0] = "WXYZUV";
  showFormValue(m.app, form, 1);
  form.value[0] = "AB";
  showFormValue(m.app, form, 1);
  EXPECT_EQ(m.text(5, 7, 13), "AB     ");
  EXPECT_EQ(m.attr(5, 7), 0x1E);
  EXPECT_EQ(m.attr(5, 12), 0x1E);
}

}  // namespace
}  // namespace tallyup
