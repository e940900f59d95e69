/*
 * Checks how DOS colour numbers turn into ANSI ones, and how a DOS attribute byte turns into the
 * style of a screen cell. Each row of kCases pairs a byte and a palette with a whole expected
 * CellStyle, built by colours() for the two colour palettes and by mono() for the monochrome one.
 * The last test runs cellStyle() over the rows.
 */
#include "runtime/cell_style.h"

#include <gtest/gtest.h>

namespace tallyup {
namespace {

TEST(AnsiColour, DosColoursInAnsiOrder) {
  // DOS keeps blue in bit 0 and red in bit 2, ANSI the other way round, so 1 and 4 change places,
  // as do 3 and 6. Bit 3, the brightness, stays: 9 becomes 12.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int dos = 0; dos < 16; ++dos)
    EXPECT_EQ(ansiColour(dos), expected[dos]) << "DOS colour " << dos;
}

struct StyleCase {
  const char* name;
  std::uint8_t attr;
  Palette palette;
  CellStyle style;
};

CellStyle colours(int fg, int bg, bool bold = false, bool blink = false) {
  CellStyle style;
  style.foreground = fg;
  style.background = bg;
  style.bold = bold;
  style.blink = blink;
  return style;
}

// The colours keep the defaults of CellStyle, so the monochrome rows also demand that cellStyle()
// leaves them alone.
CellStyle mono(bool bold, bool reverse, bool blink = false, bool hidden = false) {
  CellStyle style;
  style.bold = bold;
  style.reverse = reverse;
  style.blink = blink;
  style.hidden = hidden;
  return style;
}

// 0x1E is background 1 and foreground 14, in ANSI 4 and 11. With eight colours 14 loses its bright
// bit and becomes 6, ANSI 3, and bold stands in for the brightness.
const StyleCase kCases[] = {
    {"white on black", 0x07, Palette::Colours16, colours(7, 0)},
    {"yellow on blue", 0x1E, Palette::Colours16, colours(11, 4)},
    {"bright white on red", 0x4F, Palette::Colours16, colours(15, 1)},
    {"black on cyan", 0x30, Palette::Colours16, colours(0, 6)},
    {"blinking bright white on black", 0x8F, Palette::Colours16, colours(15, 0, false, true)},
    {"bit 7 blinks, never brightens the background", 0xF0, Palette::Colours16,
     colours(0, 7, false, true)},
    {"eight colours: bright is bold", 0x1E, Palette::Colours8, colours(3, 4, true)},
    {"eight colours: dark stays plain", 0x34, Palette::Colours8, colours(1, 6)},
    {"eight colours: blink", 0x9F, Palette::Colours8, colours(7, 4, true, true)},
    {"monochrome normal", 0x07, Palette::Monochrome, mono(false, false)},
    {"monochrome bright", 0x0F, Palette::Monochrome, mono(true, false)},
    {"monochrome reverse", 0x70, Palette::Monochrome, mono(false, true)},
    {"monochrome light background of a colour scheme", 0x4F, Palette::Monochrome, mono(true, true)},
    {"monochrome blink", 0x87, Palette::Monochrome, mono(false, false, true)},
    {"monochrome black on black shows nothing", 0x00, Palette::Monochrome,
     mono(false, false, false, true)},
};

TEST(CellStyle, AttributeBytesOnEachPalette) {
  for (const StyleCase& c : kCases) {
    SCOPED_TRACE(c.name);
    CellStyle style = cellStyle(c.attr, c.palette);
    EXPECT_EQ(style.foreground, c.style.foreground);
    EXPECT_EQ(style.background, c.style.background);
    EXPECT_EQ(style.bold, c.style.bold);
    EXPECT_EQ(style.blink, c.style.blink);
    EXPECT_EQ(style.reverse, c.style.reverse);
    EXPECT_EQ(style.hidden, c.style.hidden);
  }
}

}  // namespace
}  // namespace tallyup
