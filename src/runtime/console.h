#pragma once
// The narrow platform interface of the programs: a display of the video
// buffer, a source of keys and mouse states, the clock and the beep.
#include <cstdint>

#include "runtime/keys.h"
#include "runtime/video_buffer.h"

namespace tallyup {

struct ClockTime {
  int year = 2000;  // four digits
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Mouse state in the coordinate space of the DOS mouse driver in text mode:
// x 0..639 and y 0..199, 8 units per column and per row.
struct MouseState {
  int buttons = 0;  // bit 0 left, bit 1 right
  int x = 0;
  int y = 0;
};

class Console {
 public:
  virtual ~Console() = default;

  // Shows page 0 of the attached video buffer and returns one key, or an empty
  // key when none came. Never spins: the terminal waits until input comes or
  // the clock's minute turns, a scripted console answers at once.
  virtual Key pollKey() = 0;
  // A key typed already, or an empty key at once: never waits.
  virtual Key pendingKey() { return pollKey(); }
  // Shows page 0 now without reading a key, for screens drawn in steps (the
  // opening help window). A console that only shows on pollKey needs nothing.
  virtual void present() {}
  // Called just before another program replaces this one (the hand-over):
  // the terminal gets back the modes it had when the program started and
  // keeps what it shows. Used again afterwards (the start failed), the
  // console takes the terminal back.
  virtual void prepareHandOver() {}

  virtual bool hasMouse() const = 0;
  virtual MouseState mouse() = 0;
  virtual void showMouseCursor(bool visible) = 0;

  // True for a display without colours (the monochrome adapter).
  virtual bool monochrome() const = 0;

  virtual ClockTime now() = 0;
  // The 18.2 Hz tick counter of the PC clock.
  virtual std::int64_t ticks() = 0;
  virtual void beep() = 0;
};

}  // namespace tallyup
