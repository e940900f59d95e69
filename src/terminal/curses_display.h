#pragma once
// The display sink on ncurses' standard screen: cells as the terminal can
// show them (Unicode; or, where the locale is not UTF-8, the line-drawing set
// for lines and blocks, the locale's own characters, and ASCII stand-ins),
// DOS colours as colour pairs, the cursor's shape where the entry can set it.
#include <array>
#include <cstdint>

#include "runtime/cell_style.h"
#include "runtime/screen_update.h"

namespace tallyup {

class CursesDisplay : public DisplaySink {
 public:
  // Needs the terminal set up; unicode: the terminal shows UTF-8.
  CursesDisplay(int outputFd, Palette palette, bool unicode);

  void clear() override;
  void drawCell(int row, int column, std::uint8_t ch, const CellStyle& style) override;
  void showNotice(const std::string& text) override;
  void moveCursor(int row, int column) override;
  void showCursor(CursorShape shape) override;
  void hideCursor() override;
  void refresh() override;

  // The terminal may show anything: the next refresh sends every cell.
  void forgetTerminal();
  // The terminal's own cursor shape again, for the end.
  void resetCursorShape();

 private:
  short colourPair(const CellStyle& style);

  int outputFd_;
  Palette palette_;
  bool unicode_;
  const char* cursorShapeCap_ = nullptr;  // terminfo Ss, when the terminal has it
  std::array<bool, 256> localeShows_{};   // without Unicode: the locale has the character
  std::array<short, 16 * 8> pairs_{};  // colour pair of background * 16 + foreground, 0 = none yet
  short nextPair_ = 1;
};

}  // namespace tallyup
