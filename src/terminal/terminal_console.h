#pragma once
// The console on a real terminal: ncurses sets the terminal up and shows
// page 0 of the video buffer and its cursor; the console reads the bytes the
// terminal sends itself and decodes them into DOS keys and mouse states, and
// gives the terminal back as it found it on every exit, stop and crash.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "runtime/console.h"
#include "runtime/key_decoder.h"
#include "runtime/screen_update.h"
#include "runtime/video_buffer.h"
#include "terminal/signal_guard.h"

struct screen;  // ncurses' SCREEN

namespace tallyup {

class CursesDisplay;

// The terminal cannot be used (an unknown TERM, no cursor addressing, no
// terminal at all), or is gone.
struct TerminalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TerminalConsole : public Console {
 public:
  // Runs on the terminal behind the streams (standard input and output when
  // null). The program sets its locale before.
  explicit TerminalConsole(const VideoBuffer& video, std::FILE* input = nullptr,
                           std::FILE* output = nullptr);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Waits until a key comes, the mouse changes or the clock's minute turns.
  Key pollKey() override;
  Key pendingKey() override;
  void present() override;
  void prepareHandOver() override;
  bool hasMouse() const override { return mouseReports_; }
  MouseState mouse() override;
  void showMouseCursor(bool) override {}  // the terminal draws its own pointer
  bool monochrome() const override { return palette_ == Palette::Monochrome; }
  ClockTime now() override;
  std::int64_t ticks() override;
  void beep() override;

 private:
  void flush();
  void look();
  void wait(bool untilSomething);
  void readInput();
  void handleSignals();
  void resized();
  void suspend();
  void takeTerminalBack();
  void restore();
  static void restoreActive();

  const VideoBuffer& video_;
  struct screen* screen_ = nullptr;
  int inputFd_ = -1;
  int outputFd_ = -1;
  Palette palette_ = Palette::Colours16;
  bool mouseReports_ = false;
  bool handedOver_ = false;
  std::unique_ptr<SignalGuard> guard_;
  std::unique_ptr<CursesDisplay> display_;
  ScreenUpdate update_{Palette::Colours16};
  InputDecoder decoder_;
};

}  // namespace tallyup
