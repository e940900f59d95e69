#pragma once
// The console on a real terminal, through ncurses: shows page 0 of the video
// buffer and its cursor, turns key codes and mouse reports into DOS keys and
// mouse states, and gives the terminal back as it found it on every exit,
// including SIGINT, SIGTERM and SIGHUP.
#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "runtime/cell_style.h"
#include "runtime/console.h"
#include "runtime/key_decoder.h"
#include "runtime/video_buffer.h"

struct screen;  // ncurses' SCREEN

namespace tallyup {

// The terminal cannot be used (an unknown TERM, no terminal at all).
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

  Key pollKey() override;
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
  void drawCell(int row, int column, Cell cell);
  short colourPair(const CellStyle& style);
  void showCursor();
  void pump(int waitMs);
  void resized();
  void takeTerminalBack();
  void checkSignal();
  void writeRaw(const char* bytes);
  void restore();
  static void restoreActive();

  const VideoBuffer& video_;
  struct screen* screen_ = nullptr;
  int outputFd_ = -1;
  bool asciiOnly_ = false;
  Palette palette_ = Palette::Colours16;
  bool mouseReports_ = false;
  const char* cursorShapeCap_ = nullptr;  // terminfo Ss, when the terminal has it
  InputDecoder decoder_;

  std::array<Cell, VideoBuffer::kRows * VideoBuffer::kColumns> shown_{};
  bool shownValid_ = false;  // false: repaint every cell
  std::uint64_t shownVersion_ = 0;
  Cursor shownCursor_{};
  bool cursorKnown_ = false;
  bool tooSmall_ = false;
  bool handedOver_ = false;
  std::array<short, 16 * 8> pairs_{};  // colour pair of background * 16 + foreground, 0 = none yet
  short nextPair_ = 1;
};

}  // namespace tallyup
