/*
 * Draws, writes and saves on a TestMachine's screen, then reads the cells back, character and
 * attribute apart. Each test builds its own machine, so nothing left by another test can satisfy a
 * check. Rows and columns count from 1, and a row has 80 columns. The last test leaves the screen
 * and looks for names in the machine's data directory.
 */
#include "kit/video.h"

#include <gtest/gtest.h>

#include "kit/file_exists.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::TestMachine;

TEST(DrawBox, StylesGiveTheirCornersAndLines) {
  struct Case {
    int style;
    std::array<int, 6>
        parts;  // top-left, top-right, bottom-left, bottom-right, horizontal, vertical
  };
  // Styles 1 to 4 combine single and double lines; style 42 itself becomes the character of all
  // six parts.
  for (const Case& c :
       {Case{1, {218, 191, 192, 217, 196, 179}}, Case{2, {201, 187, 200, 188, 205, 186}},
        Case{3, {213, 184, 212, 190, 205, 179}}, Case{4, {214, 183, 211, 189, 196, 186}},
        Case{42, {42, 42, 42, 42, 42, 42}}}) {
    TestMachine m;
    drawBox(m.app, 0x17, c.style, 0x1E, 0, 8, 20, 5, 10);  // corners given the wrong way round
    EXPECT_EQ(m.ch(5, 10), c.parts[0]) << c.style;
    EXPECT_EQ(m.ch(5, 20), c.parts[1]);
    EXPECT_EQ(m.ch(8, 10), c.parts[2]);
    EXPECT_EQ(m.ch(8, 20), c.parts[3]);
    EXPECT_EQ(m.ch(5, 15), c.parts[4]);
    EXPECT_EQ(m.ch(6, 10), c.parts[5]);
    EXPECT_EQ(m.ch(7, 20), c.parts[5]);
    EXPECT_EQ(m.attr(5, 10), 0x1E);
    EXPECT_EQ(m.ch(6, 15), ' ');
    EXPECT_EQ(m.attr(6, 15), 0x17);
  }
}

TEST(DrawBox, OneRowBoxIsItsTopLine) {
  TestMachine m;
  drawBox(m.app, 7, 1, 7, 0, 5, 1, 5, 4);
  // The bytes are 218, 196, 196 and 191, style 1's top corners and line at columns 1 to 4; column
  // 5 stays blank.
  EXPECT_EQ(m.text(5, 1, 5), "\xDA\xC4\xC4\xBF ");
  EXPECT_EQ(m.ch(6, 1), ' ');
}

TEST(VideoWrites, TextWrapsIntoTheNextRowAndOtherPagesAreIgnored) {
  TestMachine m;
  writeText(m.app, "ABCD", 0, 3, 79, 0x4F);
  EXPECT_EQ(m.text(3, 79, 80), "AB");
  EXPECT_EQ(m.text(4, 1, 2), "CD");
  EXPECT_EQ(m.attr(4, 2), 0x4F);
  paintAttribute(m.app, 0, 3, 80, 0x70, 2);
  EXPECT_EQ(m.attr(3, 80), 0x70);
  EXPECT_EQ(m.attr(4, 1), 0x70);
  EXPECT_EQ(m.ch(4, 1), 'C');
  // Neither write may show on page 0, yet the Y must be found in page 1's own cells.
  writeText(m.app, "Z", 4, 1, 1, 7);
  writeText(m.app, "Y", 1, 1, 1, 7);
  EXPECT_EQ(m.ch(1, 1), ' ');
  EXPECT_EQ(m.video.cell(1, 1, 1).ch, 'Y');
}

TEST(ScreenRect, SaveAndRestoreGiveTheCellsBack) {
  TestMachine m;
  writeText(m.app, "HELLO", 0, 10, 10, 0x1E);
  ScreenSave saved = saveScreenRect(m.app, 10, 11, 10, 14);
  // Two rows of five cells at two bytes each make 20 bytes, a cell's character before its
  // attribute.
  ASSERT_EQ(saved.size(), 2u * 5u * 2u);
  EXPECT_EQ(saved[0], 'H');
  EXPECT_EQ(saved[1], 0x1E);
  // The box covers rows 9 to 12 and columns 9 to 15, so the whole saved area is overwritten before
  // it is restored.
  drawBox(m.app, 7, 2, 7, 0, 9, 9, 12, 15);
  restoreScreenRect(m.app, 10, 11, 10, 14, saved);
  EXPECT_EQ(m.text(10, 10, 14), "HELLO");
  EXPECT_EQ(m.attr(10, 12), 0x1E);
  EXPECT_EQ(m.text(11, 10, 14), "     ");
}

TEST(FileExists, FindsFilesAndDirectoriesWhateverTheirCase) {
  TestMachine m;
  std::FILE* f = std::fopen((m.dataDir / "bank191.dat").c_str(), "w");
  std::fclose(f);
  EXPECT_TRUE(fileExists(m.dataPath() + "bank191.dat"));
  EXPECT_TRUE(fileExists(m.dataPath() + "BANK191.DAT"));
  EXPECT_TRUE(fileExists(m.dataDir.string()));
  EXPECT_FALSE(fileExists(m.dataPath() + "BANK291.DAT"));
  EXPECT_FALSE(fileExists(""));
  EXPECT_FALSE(fileExists("/no/such/drive/TALLYUP.INI"));
}

}  // namespace
}  // namespace tallyup
