#include "runtime/terminal_console.h"

#include <langinfo.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "runtime/cp437.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace tallyup {

namespace {

constexpr int kPollWaitMs = 10;        // a poll without a key waits this long for one
constexpr int kHeldButtonWaitMs = 10;  // a look at a held mouse button waits this long
constexpr int kEscDelayMs = 25;
constexpr const char* kMouseOn = "\033[?1000h\033[?1006h";  // button reports, SGR coordinates
constexpr const char* kMouseOff = "\033[?1006l\033[?1000l";
constexpr const char* kTooSmall = "Please enlarge the terminal to 80 x 25";

// Codes for the control keys on a terminal whose entry lacks them; far above
// the codes ncurses hands out for the entry's own extended keys.
constexpr int kOwnKeyCodes = KEY_MAX + 0x400;

// A signal only sets the flag; the next poll restores the terminal and ends
// the program, and exit() does it for the console still open.
volatile std::sig_atomic_t pendingSignal = 0;
TerminalConsole* active = nullptr;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previousActions[3];

extern "C" void onSignal(int signal) {
  pendingSignal = signal;
}

bool isUtf8Locale() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// True when the terminal shows Unicode; in a locale that is not UTF-8 the
// character type is taken from C.UTF-8 where the system has it.
bool chooseUnicode() {
  if (isUtf8Locale()) return true;
  for (const char* name : {"C.UTF-8", "C.utf8"})
    if (std::setlocale(LC_CTYPE, name) && isUtf8Locale()) return true;
  return false;
}

bool validCap(const char* cap) {
  return cap != nullptr && cap != reinterpret_cast<const char*>(-1);
}

const char* stringCap(const char* name) {
  const char* cap = tigetstr(name);
  return validCap(cap) ? cap : nullptr;
}

// The code of a control key: the terminal entry's own where it has the
// capability, otherwise the xterm sequence bound to a code of ours.
int controlKeyCode(const char* capName, const char* xtermSequence, int ownCode) {
  if (const char* sequence = stringCap(capName)) {
    int code = key_defined(sequence);
    if (code > 0) return code;
  }
  int code = key_defined(xtermSequence);
  if (code > 0) return code;
  define_key(xtermSequence, ownCode);
  return ownCode;
}

Palette choosePalette() {
  const char* noColour = std::getenv("NO_COLOR");
  if ((noColour && *noColour) || !has_colors()) return Palette::Monochrome;
  start_color();
  if (COLORS >= 16) return Palette::Colours16;
  if (COLORS >= 8) return Palette::Colours8;
  return Palette::Monochrome;
}

std::int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TerminalConsole::TerminalConsole(const VideoBuffer& video, std::FILE* input, std::FILE* output)
    : video_(video) {
  if (!input) input = stdin;
  if (!output) output = stdout;
  asciiOnly_ = !chooseUnicode();
  screen_ = newterm(nullptr, output, input);
  if (!screen_) {
    const char* term = std::getenv("TERM");
    throw TerminalError(std::string("cannot use the terminal \"") + (term ? term : "") + "\"");
  }
  set_term(screen_);
  outputFd_ = fileno(output);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  set_escdelay(kEscDelayMs);
  palette_ = choosePalette();

  // The mouse reports are read by the decoder, so ncurses must not take them.
  if (const char* mouseSequence = stringCap("kmous")) {
    define_key(mouseSequence, 0);
    mouseReports_ = true;
  }
  decoder_ = InputDecoder(ExtraKeyCodes{
      controlKeyCode("kLFT5", "\033[1;5D", kOwnKeyCodes),
      controlKeyCode("kRIT5", "\033[1;5C", kOwnKeyCodes + 1),
      controlKeyCode("kEND5", "\033[1;5F", kOwnKeyCodes + 2),
  });
  cursorShapeCap_ = stringCap("Ss");

  if (mouseReports_) writeRaw(kMouseOn);
  curs_set(0);
  tooSmall_ = LINES < VideoBuffer::kRows || COLS < VideoBuffer::kColumns;

  if (!active) {
    static bool registered = false;
    if (!registered) std::atexit(restoreActive);
    registered = true;
    active = this;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &previousActions[i]);
  }
}

TerminalConsole::~TerminalConsole() {
  restore();
}

void TerminalConsole::restoreActive() {
  if (active) active->restore();
}

void TerminalConsole::restore() {
  if (!screen_) return;
  set_term(screen_);
  if (mouseReports_) writeRaw(kMouseOff);
  if (cursorShapeCap_) writeRaw(tiparm(cursorShapeCap_, 0));  // the terminal's own shape
  curs_set(1);
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  if (active == this) {
    active = nullptr;
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previousActions[i], nullptr);
  }
}

void TerminalConsole::writeRaw(const char* bytes) {
  std::size_t left = std::strlen(bytes);
  while (left > 0) {
    ssize_t written = ::write(outputFd_, bytes, left);
    if (written <= 0) return;  // the terminal is gone; nothing more to show
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
}

void TerminalConsole::checkSignal() {
  if (pendingSignal == 0) return;
  const int signal = pendingSignal;
  restore();
  std::exit(128 + signal);
}

void TerminalConsole::takeTerminalBack() {
  if (!handedOver_) return;
  handedOver_ = false;
  reset_prog_mode();
  if (mouseReports_) writeRaw(kMouseOn);
}

void TerminalConsole::prepareHandOver() {
  flush();
  reset_shell_mode();
  handedOver_ = true;
}

Key TerminalConsole::pollKey() {
  checkSignal();
  takeTerminalBack();
  decoder_.forgetClicks();
  flush();
  if (!decoder_.hasKey()) pump(kPollWaitMs);
  if (!shownValid_) flush();
  return decoder_.takeKey();
}

void TerminalConsole::present() {
  checkSignal();
  takeTerminalBack();
  flush();
}

MouseState TerminalConsole::mouse() {
  checkSignal();
  takeTerminalBack();
  flush();
  pump(decoder_.buttonsHeld() ? kHeldButtonWaitMs : 0);
  return decoder_.readMouse();
}

void TerminalConsole::pump(int waitMs) {
  wtimeout(stdscr, waitMs);
  wint_t ch = 0;
  int result = wget_wch(stdscr, &ch);
  wtimeout(stdscr, 0);
  for (; result != ERR; result = wget_wch(stdscr, &ch)) {
    const bool functionKey = result == KEY_CODE_YES;
    if (functionKey && ch == KEY_RESIZE) {
      resized();
      continue;
    }
    // Keys typed while the screen cannot be seen are dropped.
    if (tooSmall_) continue;
    decoder_.feed(TerminalInput{functionKey ? TerminalInput::Kind::FunctionKey
                                            : TerminalInput::Kind::Character,
                                static_cast<int>(ch)},
                  steadyMs());
  }
  decoder_.idle(steadyMs());
}

void TerminalConsole::resized() {
  tooSmall_ = LINES < VideoBuffer::kRows || COLS < VideoBuffer::kColumns;
  shownValid_ = false;
  cursorKnown_ = false;
  clearok(curscr, TRUE);
}

void TerminalConsole::flush() {
  if (shownValid_ && video_.version() == shownVersion_ && video_.cursor == shownCursor_) return;
  if (tooSmall_) {
    if (!shownValid_) {
      werase(stdscr);
      curs_set(0);
      const int length = static_cast<int>(std::strlen(kTooSmall));
      mvwaddstr(stdscr, LINES / 2, COLS > length ? (COLS - length) / 2 : 0, kTooSmall);
      wrefresh(stdscr);
      shownValid_ = true;
    }
    shownVersion_ = video_.version();
    shownCursor_ = video_.cursor;
    return;
  }
  if (!shownValid_) werase(stdscr);  // after a resize the terminal may show anything
  for (int row = 1; row <= VideoBuffer::kRows; ++row) {
    for (int column = 1; column <= VideoBuffer::kColumns; ++column) {
      const Cell cell = video_.cell(0, row, column);
      Cell& shown = shown_[(row - 1) * VideoBuffer::kColumns + (column - 1)];
      if (shownValid_ && cell == shown) continue;
      drawCell(row, column, cell);
      shown = cell;
    }
  }
  shownValid_ = true;
  shownVersion_ = video_.version();
  showCursor();
  wrefresh(stdscr);
}

void TerminalConsole::drawCell(int row, int column, Cell cell) {
  const CellStyle style = cellStyle(cell.attr, palette_);
  const std::uint8_t ch = style.hidden ? ' ' : cell.ch;
  wchar_t text[2] = {asciiOnly_ ? static_cast<wchar_t>(cp437ToAscii(ch))
                                : static_cast<wchar_t>(cp437ToUnicode(ch)),
                     L'\0'};
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.blink) attrs |= A_BLINK;
  if (style.reverse) attrs |= A_REVERSE;
  cchar_t glyph;
  setcchar(&glyph, text, attrs, colourPair(style), nullptr);
  mvwadd_wchnstr(stdscr, row - 1, column - 1, &glyph, 1);
}

short TerminalConsole::colourPair(const CellStyle& style) {
  if (palette_ == Palette::Monochrome) return 0;
  short& pair = pairs_[style.background * 16 + style.foreground];
  if (pair == 0 && nextPair_ < COLOR_PAIRS) {
    init_pair(nextPair_, static_cast<short>(style.foreground),
              static_cast<short>(style.background));
    pair = nextPair_++;
  }
  return pair;  // pairs run out only on terminals with very few: the default colours then
}

void TerminalConsole::showCursor() {
  const Cursor& cursor = video_.cursor;
  if (cursorKnown_ && cursor == shownCursor_) return;
  if (cursor.visible) {
    wmove(stdscr, cursor.row - 1, cursor.column - 1);
    const bool overwrite = cursor.shape == CursorShape::Overwrite;
    if (!cursorKnown_ || !shownCursor_.visible || cursor.shape != shownCursor_.shape) {
      curs_set(overwrite ? 2 : 1);
      // Where the terminal can set the shape: a block to overwrite, a line to insert.
      if (cursorShapeCap_) writeRaw(tiparm(cursorShapeCap_, overwrite ? 2 : 4));
    }
  } else if (!cursorKnown_ || shownCursor_.visible) {
    curs_set(0);
  }
  shownCursor_ = cursor;
  cursorKnown_ = true;
}

ClockTime TerminalConsole::now() {
  std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return ClockTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::int64_t TerminalConsole::ticks() {
  return steadyMs() * 182 / 10000;
}

void TerminalConsole::beep() {
  ::beep();
}

}  // namespace tallyup
