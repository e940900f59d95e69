/*
 * Turns a DOS attribute byte into the colours and flags a terminal can show, by way of one colour
 * table and one case per palette.
 */
#include "runtime/cell_style.h"

namespace tallyup {

int ansiColour(int dosColour) {
  // DOS orders the primaries blue, green, red in its bits; ANSI red, green, blue.
  static constexpr int kBase[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  // Bit 3, brightness, is carried over unchanged: 12 gives kBase[4] + 8 = 9.
  return kBase[dosColour & 7] + (dosColour & 8);
}

CellStyle cellStyle(std::uint8_t attr, Palette palette) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  CellStyle style;
  style.blink = (attr & 0x80) != 0;
  switch (palette) {
    case Palette::Colours16:
      style.foreground = ansiColour(fg);
      style.background = ansiColour(bg);
      break;
    case Palette::Colours8:
      style.foreground = ansiColour(fg & 7);
      style.background = ansiColour(bg);
      style.bold = (fg & 8) != 0;
      break;
    case Palette::Monochrome:
      style.bold = (fg & 8) != 0;
      style.reverse = bg != 0;
      // Looks at the low three foreground bits only, so 0x08 is hidden as well as bold.
      style.hidden = bg == 0 && (fg & 7) == 0;
      break;
  }
  return style;
}

}  // namespace tallyup
