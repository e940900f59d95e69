/*
 * Prints through a TextScreen into a VideoBuffer and reads the rows back as text to check
 * wrapping, scrolling and clearing.
 */
#include "runtime/text_screen.h"

#include <gtest/gtest.h>

namespace tallyup {
namespace {

struct Screen {
  VideoBuffer video;
  TextScreen screen{video};
  std::string row(int r) const { return video.rowText(r); }
};

TEST(TextScreen, AnItemThatWouldPassColumn80MovesWholeToTheNextRow) {
  Screen s;
  s.screen.locate(3, 75);
  s.screen.print("ABCDEFGH");
  // Columns 75 to 80 give six places for eight characters, so nothing of the item is put there.
  EXPECT_EQ(s.row(3).substr(74), "      ");
  EXPECT_EQ(s.row(4).substr(0, 8), "ABCDEFGH");
  EXPECT_EQ(s.screen.column(), 9);
}

TEST(TextScreen, ALongItemAtColumn1WrapsAndALineEndingAtColumn80AddsNoEmptyRow) {
  Screen s;
  s.screen.locate(5, 1);
  s.screen.print(std::string(80, 'x'));
  // Row 5 is exactly full; this ends it and moves to row 6, not to row 7.
  s.screen.newLine();
  s.screen.print("next");
  EXPECT_EQ(s.row(6).substr(0, 4), "next");
  s.screen.locate(10, 1);
  s.screen.print(std::string(85, 'y'));
  // 80 of the 85 fill row 10 and the other 5 go on in row 11.
  EXPECT_EQ(s.row(11).substr(0, 6), "yyyyy ");
}

TEST(TextScreen, ALineEndingOnRow24ScrollsRows1To24AndLeavesRow25) {
  Screen s;
  s.video.setChar(0, 25, 1, 'F');
  s.screen.locate(1, 1);
  s.screen.print("top");
  s.screen.locate(24, 1);
  s.screen.print("bottom");
  s.screen.newLine();
  EXPECT_EQ(s.row(23).substr(0, 6), "bottom");
  // Row 1 took over the empty row 2, and "top" is gone.
  EXPECT_EQ(s.row(1).substr(0, 3), "   ");
  EXPECT_EQ(s.row(25).substr(0, 1), "F");
  EXPECT_EQ(s.screen.row(), 24);
  EXPECT_EQ(s.screen.column(), 1);
}

TEST(TextScreen, ClearUsesTheCurrentAttributeAndHomesTheCursor) {
  Screen s;
  s.screen.setAttribute(0x1E);
  s.screen.locate(7, 7);
  s.screen.clear();
  EXPECT_EQ(s.video.cell(0, 25, 80).attr, 0x1E);
  EXPECT_EQ(s.screen.row(), 1);
  EXPECT_EQ(s.screen.column(), 1);
}

}  // namespace
}  // namespace tallyup
