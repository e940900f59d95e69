/*
 * Tests the dialogue on the bottom rows of the screen: a question answered through letter boxes, a
 * message that stays until a key comes, and the plain wait for a key. Keys, clicks and checks are
 * queued first and played while the tested function waits for input. Besides the returned key,
 * many checks compare rows 22 and 24, the cursor or the colour with their state before the call,
 * because messages and requests are written over a frame, a prompt or report text that has to
 * survive them.
 */
#include "kit/prompts.h"

#include <gtest/gtest.h>

#include "kit/colour.h"
#include "kit/frame.h"
#include "support/numbered_topics.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

using testing::numberedTopics;
using testing::screenShows;

// --- askChoice

TEST(AskChoice, DrawsEachLetterAsABoxJoinedByOr) {
  TestMachine m;
  // The first box starts at the cursor. A box takes 3 columns and " or " takes 4, so the next
  // boxes start at 30 + 7 = 37 and at 44. The letters are passed and typed in lower case but shown
  // and returned as capitals.
  m.app.screen.locate(24, 30);
  m.console.check([&](const VideoBuffer&) {
    EXPECT_EQ(m.text(24, 30, 43), " Y  or  N  or ");
    EXPECT_EQ(m.text(24, 44, 46), " Q ");
    for (int column : {30, 31, 32, 37, 38, 39, 44, 46})
      EXPECT_EQ(m.attr(24, column), textAttribute(0, 7)) << column;
    for (int column : {33, 36, 40, 43})
      EXPECT_EQ(m.attr(24, column), textAttribute(15, 0)) << column;
  });
  m.console.type("q");
  EXPECT_EQ(askChoice(m.app, "ynq", 8), "Q");
}

TEST(AskChoice, BoxesThatWouldCoverTheFramesSideLineCloseUpOrMoveThePromptLeft) {
  struct Case {
    std::string question;
    std::string letters;
    std::string row;  // columns 2 to 79 as asked
  };
  // These 45 characters centre at (80 - 45) / 2 = 17.5 and are shown from column 18 to 62. Three
  // boxes with " or " take 3 * 3 + 2 * 4 = 17 columns, 63 to 79; with single blanks they take 11
  // and end on 73.
  const std::string dataSource = "What is your Data Source? (Kybd,TALLYUP,Saved";
  // From column 7 the 66 characters end on 72, and the 7 columns of " Y   N " would reach 79, the
  // frame's side line. From column 6 the boxes end on 78.
  const std::string longQuestion(66, 'Q');
  const Case cases[] = {
      // " or " would end on column 79: the boxes take one blank between them.
      {dataSource, "KPS", std::string(16, ' ') + dataSource + " K   P   S " + std::string(5, ' ')},
      // Even so the boxes would pass it: the question moves left (from
      // column 7 to 6) to make room.
      {longQuestion, "YN", std::string(4, ' ') + longQuestion + " Y   N "},
  };
  for (const Case& c : cases) {
    TestMachine m;
    drawScreenFrame(m.app, "HEADING", kEscLabelMain);
    showPrompt(m.app, c.question);
    m.console.check([&](const VideoBuffer&) {
      EXPECT_EQ(m.text(24, 2, 78), c.row) << c.letters;
      EXPECT_EQ(m.ch(24, 1), 0xB3);
      EXPECT_EQ(m.ch(24, 79), 0xB3);
    });
    m.console.type(c.letters.substr(1, 1));
    EXPECT_EQ(askChoice(m.app, c.letters, 8), c.letters.substr(1, 1));
  }
}

TEST(AskChoice, ReturnsAnAcceptedLetterOrEscOrF6AndIgnoresOtherKeys) {
  struct Case {
    std::vector<Key> keys;
    Key expected;
  };
  const Case cases[] = {
      {{"y"}, "Y"},
      {{"N"}, "N"},
      {{"x", keys::Enter, " ", keys::F10, "y"}, "Y"},
      {{"x", keys::Esc}, keys::Esc},
      {{keys::F6}, keys::F6},
  };
  for (const Case& c : cases) {
    TestMachine m;
    m.app.screen.locate(24, 40);
    for (const Key& key : c.keys) m.console.key(key);
    EXPECT_EQ(askChoice(m.app, "YN", 8), c.expected) << c.keys.size();
    EXPECT_TRUE(m.console.scriptDone());
  }
}

TEST(AskChoice, LeavesTheCursorAfterTheBoxesAndTheColourAsItWas) {
  TestMachine m;
  showPrompt(m.app, "Do you wish to print? ");
  const std::uint8_t colour = m.app.screen.attribute();
  m.console.type("n");
  askChoice(m.app, "YN", 10);
  // 51 is the column after the centred prompt, 29 + 22, and the two boxes with " or " between them
  // take 3 + 4 + 3 = 10.
  EXPECT_EQ(m.video.cursor.column, 51 + 10);
  EXPECT_EQ(m.app.screen.attribute(), colour);
}

TEST(AskChoice, AClickOnABoxChoosesItsLetter) {
  struct Case {
    int row, column;
    Key expected;
  };
  // After the prompt the boxes stand at columns 56-58, 63-65 and 70-72.
  const Case cases[] = {
      {24, 56, "1"},
      {24, 58, "1"},
      {24, 59, Key(keys::Esc)},
      {24, 63, "2"},
      {24, 64, "2"},
      {24, 65, "2"},
      {24, 66, Key(keys::Esc)},
      {24, 72, "3"},
      {24, 73, Key(keys::Esc)},
      {23, 75, Key(keys::Esc)},  // the ESC label box
      {23, 3, Key(keys::Esc)},   // the help box shows the help; the key after it ends
  };
  for (const Case& c : cases) {
    TestMachine m;
    m.console.setMouse(true);
    m.app.shared.mousePresent = true;
    showPrompt(m.app, "Which Bank Account do you want? ");
    // A click between the boxes chooses nothing, so the queued Esc ends the call and becomes its
    // result.
    m.console.click(c.row, c.column).key(keys::Esc);
    EXPECT_EQ(askChoice(m.app, "123", 60), c.expected) << c.row << "," << c.column;
  }
}

TEST(AskChoice, TheHelpBoxAndF1ShowTheQuestionsHelp) {
  for (bool byMouse : {false, true}) {
    TestMachine m;
    // The last argument of askChoice is the number of the help topic, so 61 topics are set up to
    // have number 60 among them.
    m.app.help = numberedTopics(61);
    m.console.setMouse(true);
    m.app.shared.mousePresent = true;
    showPrompt(m.app, "Which Bank Account do you want? ");
    if (byMouse)
      m.console.click(23, 4);
    else
      m.console.key(keys::F1);
    m.console.check([](const VideoBuffer& video) { EXPECT_TRUE(screenShows(video, "TOPIC 60")); });
    m.console.key("q").type("2");
    EXPECT_EQ(askChoice(m.app, "123", 60), "2") << byMouse;
  }
}

TEST(AskChoice, HoldsThePointerToTheBottomRows) {
  TestMachine m;
  m.console.setMouse(true);
  m.app.shared.mousePresent = true;
  m.app.screen.locate(24, 40);
  m.console.type("y");
  askChoice(m.app, "YN", 8);
  // With 8 pixels to a character cell, 15 and 623 lie in columns 2 and 78, and 183 and 191 in rows
  // 23 and 24, counting from 1.
  EXPECT_EQ(m.app.mouse.xMin(), 15);
  EXPECT_EQ(m.app.mouse.xMax(), 623);
  EXPECT_EQ(m.app.mouse.yMin(), 183);
  EXPECT_EQ(m.app.mouse.yMax(), 191);
  EXPECT_TRUE(m.console.mouseCursorShown());
}

// --- showMessage

struct MessageLine : ::testing::Test {
  MessageLine() {
    m.app.shared.frameColour = 4;
    m.app.shared.alertColour = 4;
    drawScreenFrame(m.app, "HEADING", kEscLabelMain);
    // Marks on the message line show which cells the message's removal rewrites.
    writeTextMarks();
  }
  void writeTextMarks() {
    // The marks fill columns 13 to 67, the part of row 22 between the frame's corner boxes.
    for (int column = 13; column <= 67; ++column) m.video.setCell(0, 22, column, Cell{'x', 0x07});
  }
  std::string box(std::initializer_list<int> codes) const {
    std::string s;
    for (int c : codes) s += static_cast<char>(c);
    return s;
  }
  TestMachine m;
};

TEST_F(MessageLine, ShowsTheTextCentredOnRow22InBrightOnAlert) {
  const std::string text =
      "Transaction Type must be W or D";  // 31 characters: 24.5 rounds to column 24
  m.console.check([&](const VideoBuffer&) {
    EXPECT_EQ(m.text(22, 24, 54), text);
    EXPECT_EQ(m.attr(22, 24), textAttribute(15, 4));
    EXPECT_EQ(m.attr(22, 54), textAttribute(15, 4));
    EXPECT_EQ(m.text(24, 28, 52), "PRESS ANY KEY TO CONTINUE");
  });
  m.console.key(keys::F5);
  EXPECT_EQ(showMessage(m.app, text), keys::F5);
}

TEST_F(MessageLine, AMessageGivesBackTheWholeRowItCovered) {
  // The marks stand for a report's figures under the message line; a long
  // message covers the frame's corner boxes too.
  for (int length : {20, 49, 50, 60, 77}) {
    // The marks are set anew for each length, and one cell gets another character and colour, so
    // that losing either of them would show. Row 24 is compared too, since the key request is
    // written over it.
    writeTextMarks();
    m.video.setCell(0, 22, 40, Cell{'7', 0x1E});
    const std::vector<Cell> before = m.cells(22);
    const std::vector<Cell> prompt = m.cells(24);
    m.console.check([&](const VideoBuffer&) {
      EXPECT_EQ(m.text(22, 40, 40), "M") << length;
      EXPECT_EQ(m.text(24, 28, 52), "PRESS ANY KEY TO CONTINUE");
    });
    m.console.type("a");
    showMessage(m.app, std::string(static_cast<std::size_t>(length), 'M'));
    EXPECT_EQ(m.cells(22), before) << length;
    EXPECT_EQ(m.cells(24), prompt) << length;
  }
}

TEST_F(MessageLine, OnAnEmptyMessageLineTheFrameIsWholeAfterAnyMessage) {
  // Clearing removes the fixture's marks, so row 22 then holds the frame alone: 12 cells at either
  // side and 55 blanks between them.
  m.app.screen.clear();
  drawScreenFrame(m.app, "HEADING", kEscLabelMain);
  for (int length : {49, 50, 77}) {
    m.console.type("a");
    showMessage(m.app, std::string(static_cast<std::size_t>(length), 'M'));
    EXPECT_EQ(m.text(22, 1, 12), box({198}) + std::string(10, '\xCD') + box({187})) << length;
    EXPECT_EQ(m.text(22, 13, 67), std::string(55, ' ')) << length;
    EXPECT_EQ(m.text(22, 68, 79), box({201}) + std::string(10, '\xCD') + box({181})) << length;
    EXPECT_EQ(m.attr(22, 2), textAttribute(4, 0));
    EXPECT_EQ(m.attr(22, 68), textAttribute(4, 0));
  }
}

TEST_F(MessageLine, AMessageTooLongForTheLineKeepsItsEndInsideTheFrame) {
  const std::string path = "/home/someone/a/very/long/directory/name/for/the/data/files/";
  // 60 + 30 = 90 characters do not fit the 77 columns between the side lines. The front gives way
  // to "..." so that the end, which names the problem, stays readable.
  const std::string text = path + "Initialization file not found.";
  const std::vector<Cell> before = m.cells(22);
  m.console.check([&](const VideoBuffer&) {
    const std::string shown = m.text(22, 2, 78);
    EXPECT_EQ(shown.substr(0, 3), "...");
    EXPECT_EQ(shown.substr(shown.size() - 30), "Initialization file not found.");
    EXPECT_EQ(m.ch(22, 1), 198);
    EXPECT_EQ(m.ch(22, 79), 181);
    EXPECT_EQ(m.text(23, 2, 11), "          ");
  });
  m.console.type("a");
  showMessage(m.app, text);
  EXPECT_EQ(m.cells(22), before);
}

// --- waitAnyKey

TEST(WaitAnyKey, AnyKeyEndsTheWaitAndThePromptUnderTheRequestComesBack) {
  for (const Key& key : {Key("a"), keys::Esc, keys::Enter, keys::F5, keys::F10, keys::Up}) {
    TestMachine m;
    drawScreenFrame(m.app, "HEADING", kEscLabelMain);
    showPrompt(m.app, "Directory /home/someone/data not found. Create it? ");
    const std::vector<Cell> prompt = m.cells(24);
    // The cursor is put away from row 24, so the wait has to bring it back after writing its
    // request there.
    m.app.screen.locate(10, 33);
    m.console.idle(2).check([&](const VideoBuffer&) {
      EXPECT_EQ(m.text(24, 28, 52), "PRESS ANY KEY TO CONTINUE");
      EXPECT_EQ(m.attr(24, 28), textAttribute(0 + 24, 7));
      // Foreground 24 is colour 8 with the blink bit set: 128 + 7 * 16 + 8 = 0xF8.
      EXPECT_EQ(m.attr(24, 52), 0xF8);
    });
    m.console.key(key);
    EXPECT_EQ(waitAnyKey(m.app), key);
    EXPECT_EQ(m.cells(24), prompt);
    EXPECT_EQ(m.video.cursor.row, 10);
    EXPECT_EQ(m.video.cursor.column, 33);
  }
}

TEST(WaitAnyKey, OverAnEmptyPromptLineTheRequestLeavesBlanks) {
  TestMachine m;
  m.console.key("a");
  waitAnyKey(m.app);
  EXPECT_EQ(m.text(24, 28, 52), std::string(25, ' '));
  EXPECT_EQ(m.attr(24, 28), textAttribute(7, 0));
}

TEST(WaitAnyKey, F1ShowsTopic49AndEndsTheWait) {
  TestMachine m;
  m.app.help = numberedTopics(50);
  m.console.key(keys::F1).check(
      [](const VideoBuffer& video) { EXPECT_TRUE(screenShows(video, "TOPIC 49")); });
  // The q closes the help. The wait does not start again but returns F1, unlike askChoice, which
  // goes on asking after its help.
  m.console.key("q");
  EXPECT_EQ(waitAnyKey(m.app), keys::F1);
}

TEST(WaitAnyKey, AClickWithOneButtonIsABlankButBothButtonsDoNotCount) {
  struct Case {
    int buttons;
    Key expected;
  };
  for (const Case& c : {Case{1, " "}, Case{2, " "}, Case{3, "k"}}) {
    TestMachine m;
    m.console.setMouse(true);
    m.app.shared.mousePresent = true;
    // The k serves the case of both buttons, where the click does not end the wait. With a single
    // button the blank is returned before k has its turn.
    m.console.click(12, 40, c.buttons).key("k");
    EXPECT_EQ(waitAnyKey(m.app), c.expected) << c.buttons;
  }
}

}  // namespace
}  // namespace tallyup
