#include "terminal/curses_display.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cwchar>

#include "runtime/cp437.h"
#include "terminal/write_all.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace tallyup {

namespace {

const char* stringCap(const char* name) {
  const char* cap = tigetstr(name);
  return cap != nullptr && cap != reinterpret_cast<const char*>(-1) ? cap : nullptr;
}

bool localeCanShow(char32_t codePoint) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(codePoint), &state) != static_cast<size_t>(-1);
}

}  // namespace

CursesDisplay::CursesDisplay(int outputFd, Palette palette, bool unicode)
    : outputFd_(outputFd), palette_(palette), unicode_(unicode) {
  cursorShapeCap_ = stringCap("Ss");
  if (!unicode_)
    for (int byte = 128; byte < 256; ++byte)
      localeShows_[byte] = localeCanShow(cp437ToUnicode(static_cast<std::uint8_t>(byte)));
}

void CursesDisplay::clear() {
  werase(stdscr);
}

void CursesDisplay::forgetTerminal() {
  clearok(curscr, TRUE);
}

void CursesDisplay::drawCell(int row, int column, std::uint8_t ch, const CellStyle& style) {
  const std::uint8_t shown = style.hidden ? ' ' : ch;
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.blink) attrs |= A_BLINK;
  if (style.reverse) attrs |= A_REVERSE;
  wchar_t text[2] = {0, L'\0'};
  if (unicode_) {
    text[0] = static_cast<wchar_t>(cp437ToUnicode(shown));
  } else if (const char line = cp437ToLineDrawing(shown)) {
    // ncurses shows it through the terminal's line-drawing set, or as + - | #
    // where the terminal has none.
    text[0] = static_cast<wchar_t>(line);
    attrs |= A_ALTCHARSET;
  } else if (shown >= 128 && localeShows_[shown]) {
    text[0] = static_cast<wchar_t>(cp437ToUnicode(shown));
  } else {
    text[0] = static_cast<wchar_t>(cp437ToAscii(shown));
  }
  cchar_t glyph;
  setcchar(&glyph, text, attrs, colourPair(style), nullptr);
  mvwadd_wchnstr(stdscr, row - 1, column - 1, &glyph, 1);
}

void CursesDisplay::showNotice(const std::string& text) {
  const int length = static_cast<int>(text.size());
  mvwaddstr(stdscr, LINES / 2, COLS > length ? (COLS - length) / 2 : 0, text.c_str());
}

void CursesDisplay::moveCursor(int row, int column) {
  wmove(stdscr, row - 1, column - 1);
}

void CursesDisplay::showCursor(CursorShape shape) {
  // The normal cursor: the "very visible" one does not end a hidden cursor on
  // every terminal (tmux and screen). The shape comes from Ss where there is one:
  // a block to overwrite, an underline to insert.
  curs_set(1);
  if (cursorShapeCap_)
    writeAll(outputFd_, tiparm(cursorShapeCap_, shape == CursorShape::Overwrite ? 2 : 4));
}

void CursesDisplay::hideCursor() {
  curs_set(0);
}

void CursesDisplay::refresh() {
  wrefresh(stdscr);
}

void CursesDisplay::resetCursorShape() {
  if (cursorShapeCap_) writeAll(outputFd_, tiparm(cursorShapeCap_, 0));
}

short CursesDisplay::colourPair(const CellStyle& style) {
  if (palette_ == Palette::Monochrome) return 0;
  short& pair = pairs_[style.background * 16 + style.foreground];
  if (pair == 0 && nextPair_ < COLOR_PAIRS) {
    init_pair(nextPair_, static_cast<short>(style.foreground),
              static_cast<short>(style.background));
    pair = nextPair_++;
  }
  return pair;  // pairs run out only on terminals with very few: the default colours then
}

}  // namespace tallyup
