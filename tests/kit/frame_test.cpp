/*
 * Checks the text-mode screen frame at two levels: helpers that return an attribute or a string
 * are compared directly, while the drawing calls are judged by the characters, attributes and
 * cursor they leave in the test machine's video memory. Every drawing test builds its own machine,
 * so colours, clock and marks do not carry over. Clock and colours are set before drawing, because
 * the frame takes them up as it is drawn.
 */
#include "kit/frame.h"

#include <gtest/gtest.h>

#include "kit/colour.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

// Colours from 16 up blink: 30 is 14 plus 16, so on background 1 it gives 14 + 1 * 16 + 128 = 158.
TEST(TextAttribute, BlinkMovesIntoTheBackgroundBit) {
  EXPECT_EQ(textAttribute(7, 0), 7);
  EXPECT_EQ(textAttribute(15, 1), 31);
  EXPECT_EQ(textAttribute(30, 1), 158);
}

// Half the spare width is a column counted from 1, so one blank fewer stands before the text: "AB"
// in 10 has 8 spare, starts in column 4 and follows 3 blanks. Text that fills the width gives an
// empty string, not the text.
TEST(CentreText, PlacesTheTextAtHalfTheSpareWidthRoundedDown) {
  EXPECT_EQ(centreText("AB", 10), "   AB     ");
  EXPECT_EQ(centreText("ABC", 10), "  ABC     ");
  EXPECT_EQ(centreText(std::string(79, 'x'), 80), std::string(79, 'x') + " ");
  EXPECT_EQ(centreText(std::string(80, 'x'), 80), "");
  EXPECT_EQ(centreText("", 10), "");
  EXPECT_EQ(centreText("A", 0), "");
}

// Hours before noon keep two digits and midnight stays 00, but 13 to 23 lose 12 and get no leading
// zero, so the length varies.
TEST(ClockText, TwelveHourClockAsTheTitleRowShowsIt) {
  EXPECT_EQ(clockText(12, 5), "12:05 PM");
  EXPECT_EQ(clockText(0, 10), "00:10 AM");
  EXPECT_EQ(clockText(23, 59), "11:59 PM");
  EXPECT_EQ(clockText(13, 5), "1:05 PM");
  EXPECT_EQ(clockText(9, 15), "09:15 AM");
}

TEST(TitleDate, MonthDayAndFourDigitYear) {
  EXPECT_EQ(titleDateText(ClockTime{1991, 12, 21, 0, 0, 0}), "DEC 21, 1991");
  EXPECT_EQ(titleDateText(ClockTime{2026, 1, 5, 0, 0, 0}), "JAN 05, 2026");
}

// The trailing blank counts in the centring: 22 characters start at (80 - 22) / 2 = 29 and end at
// 50.
TEST(ShowPrompt, CentresOnRow24AndLeavesTheCursorAfterTheText) {
  TestMachine m;
  showPrompt(m.app, "Do you wish to print? ");
  EXPECT_EQ(m.text(24, 29, 50), "Do you wish to print? ");
  EXPECT_EQ(m.video.cursor.row, 24);
  EXPECT_EQ(m.video.cursor.column, 51);
  EXPECT_EQ(m.attr(24, 29), textAttribute(15, 0));
}

TEST(DrawScreenFrame, LinesLabelsTitleClockAndDate) {
  TestMachine m;
  m.console.setClock(ClockTime{1991, 12, 21, 13, 5, 0});
  m.app.shared.frameColour = 4;
  m.app.shared.titleColour = 3;
  m.app.shared.itemColour = 6;
  drawScreenFrame(m.app, "M A I N  M E N U ", kEscLabelExpert);

  auto box = [](std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s += static_cast<char>(c);
    return s;
  };
  EXPECT_EQ(m.text(1, 1, 79), box({218}) + std::string(77, '\xC4') + box({191}));
  EXPECT_EQ(m.text(3, 1, 79), box({198}) + std::string(77, '\xCD') + box({181}));
  // The double rule steps down to row 23 between columns 12 and 68, which leaves ten cells at
  // either end of that row for the key labels.
  EXPECT_EQ(m.text(22, 1, 12), box({198}) + std::string(10, '\xCD') + box({187}));
  EXPECT_EQ(m.text(22, 13, 67), std::string(55, ' '));
  EXPECT_EQ(m.text(22, 68, 79), box({201}) + std::string(10, '\xCD') + box({181}));
  EXPECT_EQ(m.text(23, 12, 68), box({200}) + std::string(55, '\xCD') + box({188}));
  EXPECT_EQ(m.text(25, 1, 79), box({192}) + std::string(77, '\xC4') + box({217}));
  for (int row : {2, 4, 10, 23, 24}) {
    EXPECT_EQ(m.ch(row, 1), 179) << row;
    EXPECT_EQ(m.ch(row, 79), 179) << row;
  }
  EXPECT_EQ(m.attr(1, 1), textAttribute(4, 0));

  EXPECT_EQ(m.text(2, 27, 52), "T A L L Y U P  Version 1.0");
  EXPECT_EQ(m.attr(2, 27), textAttribute(3, 0));
  EXPECT_EQ(m.text(4, 31, 47), "M A I N  M E N U ");
  EXPECT_EQ(m.text(2, 2, 8), "1:05 PM");
  EXPECT_EQ(m.text(2, 66, 77), "DEC 21, 1991");

  EXPECT_EQ(m.text(23, 2, 11), std::string(10, ' '));  // no help file
  EXPECT_EQ(m.text(23, 69, 78), "ESC=EXPERT");
  // Item colour 6 is drawn bright, as 6 + 8 = 14.
  EXPECT_EQ(m.attr(23, 69), textAttribute(14, 0));
  EXPECT_EQ(m.app.screen.attribute(), textAttribute(7, 0));
}

TEST(DrawScreenFrame, EscLabelCodes) {
  struct Case {
    int code;
    std::string label;
  };
  for (const Case& c : {Case{kEscLabelMain, "ESC = MAIN"},
                        Case{kEscLabelBlank, std::string(10, ' ')}, Case{5, "xxxxxxxxxx"}}) {
    TestMachine m;
    m.app.shared.helpAvailable = true;
    m.video.clearPage(0, 7);
    // The marks tell a label drawn as blanks from one not drawn: code 5 leaves them standing.
    for (int col = 69; col <= 78; ++col) m.video.setChar(0, 23, col, 'x');
    drawScreenFrame(m.app, "", c.code);
    EXPECT_EQ(m.text(23, 69, 78), c.label) << c.code;
    EXPECT_EQ(m.text(23, 2, 11), "F1 = HELP ");
  }
}

TEST(ShowClock, RedrawsOnlyWhenTheMinuteChanges) {
  TestMachine m;
  m.console.setClock(ClockTime{1991, 12, 21, 12, 59, 0});
  std::string last;
  showClock(m.app, last);
  EXPECT_EQ(last, "12:59");
  EXPECT_EQ(m.text(2, 2, 9), "12:59 PM");
  // A mark over the first digit survives if the second call, in the same minute, draws nothing.
  m.video.setChar(0, 2, 2, 'z');
  showClock(m.app, last);
  EXPECT_EQ(m.ch(2, 2), 'z');
  m.console.setClock(ClockTime{1991, 12, 21, 13, 0, 0});
  showClock(m.app, last);
  // The new time is one character shorter, so the blank in column 9 proves that the old "M" was
  // wiped.
  EXPECT_EQ(m.text(2, 2, 9), "1:00 PM ");
}

}  // namespace
}  // namespace tallyup
