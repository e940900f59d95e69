#include "terminal/terminal_console.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "terminal/curses_display.h"
#include "terminal/terminal_keys.h"
#include "terminal/write_all.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace tallyup {

namespace {

constexpr const char* kMouseOn = "\033[?1000h\033[?1006h";  // button reports, SGR coordinates
constexpr const char* kMouseOff = "\033[?1006l\033[?1000l";
constexpr int kMinuteMs = 60000;

TerminalConsole* active = nullptr;

bool isUtf8Locale() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

const char* stringCap(const char* name) {
  const char* cap = tigetstr(name);
  return cap != nullptr && cap != reinterpret_cast<const char*>(-1) ? cap : nullptr;
}

// A capability as bytes to write, without its padding ($<5>): nothing there
// to interpret it.
std::string withoutPadding(const char* cap) {
  std::string bytes;
  for (const char* p = cap; p && *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        p = end;
        continue;
      }
    }
    bytes += *p;
  }
  return bytes;
}

std::string termName() {
  const char* term = std::getenv("TERM");
  return term ? term : "";
}

// Refuses an unknown terminal, and one that cannot place the cursor (dumb).
void checkTerminal(int outputFd) {
  int error = 0;
  if (setupterm(nullptr, outputFd, &error) != OK)
    throw TerminalError("cannot use the terminal \"" + termName() + "\"");
  const bool canPlaceCursor = stringCap("cup") != nullptr;
  del_curterm(cur_term);
  if (!canPlaceCursor)
    throw TerminalError("the terminal \"" + termName() + "\" cannot place the cursor");
}

Palette choosePalette() {
  const char* noColour = std::getenv("NO_COLOR");
  if ((noColour && *noColour) || !has_colors()) return Palette::Monochrome;
  start_color();
  if (COLORS >= 16) return Palette::Colours16;
  if (COLORS >= 8) return Palette::Colours8;
  return Palette::Monochrome;
}

// What gives the terminal back when the program cannot end normally.
std::string restoreBytes(bool mouseReports) {
  std::string bytes;
  if (mouseReports) bytes += kMouseOff;
  if (const char* reset = stringCap("Se"))
    bytes += withoutPadding(reset);
  else if (const char* shape = stringCap("Ss"))
    bytes += withoutPadding(tiparm(shape, 0));
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"})
    bytes += withoutPadding(stringCap(name));
  if (!stringCap("rmcup")) bytes += "\r\n";
  return bytes;
}

std::int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Until the clock on the title row must change.
int msToNextMinute() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return static_cast<int>(kMinuteMs - ms % kMinuteMs) + 5;
}

}  // namespace

TerminalConsole::TerminalConsole(const VideoBuffer& video, std::FILE* input, std::FILE* output)
    : video_(video) {
  if (!input) input = stdin;
  if (!output) output = stdout;
  inputFd_ = fileno(input);
  outputFd_ = fileno(output);
  const bool unicode = isUtf8Locale();
  checkTerminal(outputFd_);
  // Before ncurses starts, so that it leaves the signals to the guard.
  if (!active) guard_ = std::make_unique<SignalGuard>(outputFd_);
  screen_ = newterm(nullptr, output, input);
  if (!screen_) throw TerminalError("cannot use the terminal \"" + termName() + "\"");
  set_term(screen_);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);  // the keys send what the entry says they do
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  palette_ = choosePalette();
  mouseReports_ = stringCap("kmous") != nullptr;
  decoder_ = InputDecoder(terminalKeySequences(), localeCharacters());
  display_ = std::make_unique<CursesDisplay>(outputFd_, palette_, unicode);
  update_ = ScreenUpdate(palette_);
  update_.setTooSmall(LINES < VideoBuffer::kRows || COLS < VideoBuffer::kColumns);
  if (guard_) guard_->setRestoreBytes(restoreBytes(mouseReports_));

  if (mouseReports_) writeAll(outputFd_, kMouseOn);
  curs_set(0);

  if (!active) {
    static bool registered = false;
    if (!registered) std::atexit(restoreActive);
    registered = true;
    active = this;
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
  if (mouseReports_) writeAll(outputFd_, kMouseOff);
  display_->resetCursorShape();
  curs_set(1);
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  display_.reset();
  if (active == this) active = nullptr;
  guard_.reset();
}

void TerminalConsole::look() {
  handleSignals();
  takeTerminalBack();
}

void TerminalConsole::handleSignals() {
  if (!guard_) return;
  guard_->drainWake();
  if (const int signal = guard_->endSignal()) {
    restore();
    std::exit(128 + signal);
  }
  if (guard_->takeStop()) suspend();
  if (guard_->takeContinue()) {
    display_->forgetTerminal();
    update_.invalidate();
  }
  if (guard_->takeResize()) resized();
}

void TerminalConsole::suspend() {
  if (mouseReports_) writeAll(outputFd_, kMouseOff);
  display_->resetCursorShape();
  endwin();  // the normal screen and the user's modes while stopped
  SignalGuard::stopHere();
  // Continued: the next refresh takes the terminal back; every cell is sent again.
  if (mouseReports_) writeAll(outputFd_, kMouseOn);
  display_->forgetTerminal();
  update_.invalidate();
}

void TerminalConsole::resized() {
  winsize size{};
  if (::ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
  update_.setTooSmall(LINES < VideoBuffer::kRows || COLS < VideoBuffer::kColumns);
  display_->forgetTerminal();
  update_.invalidate();
}

void TerminalConsole::takeTerminalBack() {
  if (!handedOver_) return;
  handedOver_ = false;
  reset_prog_mode();
  if (mouseReports_) writeAll(outputFd_, kMouseOn);
}

void TerminalConsole::prepareHandOver() {
  flush();
  reset_shell_mode();
  handedOver_ = true;
}

Key TerminalConsole::pollKey() {
  look();
  decoder_.forgetClicks();
  flush();
  if (!decoder_.hasKey()) wait(true);
  look();
  flush();  // after a resize or a continue: everything again
  return decoder_.takeKey();
}

Key TerminalConsole::pendingKey() {
  look();
  flush();
  if (!decoder_.hasKey()) wait(false);
  return decoder_.takeKey();
}

void TerminalConsole::present() {
  look();
  flush();
}

MouseState TerminalConsole::mouse() {
  look();
  flush();
  // While a button is held only its release can change anything: wait for it.
  wait(decoder_.buttonsHeld());
  return decoder_.readMouse();
}

void TerminalConsole::flush() {
  update_.update(video_, *display_);
}

void TerminalConsole::wait(bool untilSomething) {
  for (;;) {
    int timeoutMs = untilSomething ? msToNextMinute() : 0;
    if (const auto deadline = decoder_.deadline())
      timeoutMs = static_cast<int>(std::clamp<std::int64_t>(*deadline - steadyMs(), 0, timeoutMs));
    pollfd ready[2] = {{inputFd_, POLLIN, 0}, {guard_ ? guard_->wakeFd() : -1, POLLIN, 0}};
    const int count = ::poll(ready, 2, timeoutMs);
    if (count < 0) return;  // a signal: the caller looks at it
    if (count == 0) {
      decoder_.idle(steadyMs());
      return;
    }
    if (ready[1].revents) return;
    readInput();
    // Only the start of a sequence: wait for the rest, or for the timeout.
    if (!decoder_.waiting() || decoder_.hasKey()) return;
    untilSomething = true;
  }
}

void TerminalConsole::readInput() {
  char buffer[4096];
  const ssize_t count = ::read(inputFd_, buffer, sizeof buffer);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // End of input, or the terminal is gone: nothing will ever come.
  if (count <= 0) throw TerminalError("the terminal has gone (no more input)");
  decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(count)), steadyMs());
  // Keys typed while the screen cannot be seen are dropped.
  if (update_.tooSmall())
    while (decoder_.hasKey()) decoder_.takeKey();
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
