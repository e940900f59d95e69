#pragma once
// What a terminal shows of page 0 and its cursor, and the calls that bring it
// up to date: only the cells that changed, then the cursor, then one refresh.
// The terminal itself is a small sink, so that this needs no terminal to test.
#include <array>
#include <cstdint>
#include <string>

#include "runtime/cell_style.h"
#include "runtime/video_buffer.h"

namespace tallyup {

class DisplaySink {
 public:
  virtual ~DisplaySink() = default;
  // The terminal may show anything: blank it before a full repaint.
  virtual void clear() = 0;
  virtual void drawCell(int row, int column, std::uint8_t ch, const CellStyle& style) = 0;
  // A text centred on a terminal too small for the screen.
  virtual void showNotice(const std::string& text) = 0;
  virtual void moveCursor(int row, int column) = 0;
  virtual void showCursor(CursorShape shape) = 0;
  virtual void hideCursor() = 0;
  // Sends what the calls before asked for, in one write.
  virtual void refresh() = 0;
};

class ScreenUpdate {
 public:
  static constexpr const char* kTooSmall = "Please enlarge the terminal to 80 x 25";

  explicit ScreenUpdate(Palette palette) : palette_(palette) {}

  // The terminal may show anything (it was resized or given back for a
  // while): the next update repaints every cell and the cursor.
  void invalidate() {
    shownValid_ = false;
    cursorKnown_ = false;
  }
  // While the terminal is too small, a notice stands in for the screen.
  void setTooSmall(bool tooSmall);
  bool tooSmall() const { return tooSmall_; }
  // True when the last update showed everything there is.
  bool current(const VideoBuffer& video) const {
    return shownValid_ && video.version() == shownVersion_ && video.cursor == shownCursor_;
  }

  void update(const VideoBuffer& video, DisplaySink& sink);

 private:
  // True when it called the sink.
  bool updateCursor(const Cursor& cursor, DisplaySink& sink);

  Palette palette_;
  std::array<Cell, VideoBuffer::kRows * VideoBuffer::kColumns> shown_{};
  bool shownValid_ = false;
  std::uint64_t shownVersion_ = 0;
  Cursor shownCursor_{};
  bool cursorKnown_ = false;
  bool tooSmall_ = false;
};

}  // namespace tallyup
