#pragma once
// A console driven by a script, for tests: keys, mouse presses and clock steps
// are taken in order, one per poll, and checks can look at the screen at any
// step. A poll after the script has run dry throws ScriptExhausted, so a test
// that waits for more input fails at once instead of hanging; checks the
// program never reached are counted, for the test to fail on them.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>

#include "runtime/console.h"

namespace tallyup {

struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(const VideoBuffer& video) : video_(video) {}

  // --- building the script
  ScriptedConsole& key(const Key& key);
  // Each character of the text as one key.
  ScriptedConsole& type(const std::string& text);
  // A press of the buttons (1 left, 2 right, 3 both) on a screen cell
  // (1-based). The poll that takes it returns no key; the next mouse query
  // reports the buttons down, later queries report them released.
  ScriptedConsole& click(int row, int column, int buttons = 1);
  // The same at a position of the driver's coordinate space.
  ScriptedConsole& clickAt(int x, int y, int buttons = 1);
  // A poll that returns no key.
  ScriptedConsole& idle(int polls = 1);
  // Sets the wall clock at this point of the script (the poll returns no key).
  ScriptedConsole& setTime(const ClockTime& time);
  // Runs a check on the screen when the script reaches this point; takes no poll.
  ScriptedConsole& check(std::function<void(const VideoBuffer&)> check);

  // --- settings of the machine
  void setMouse(bool present) { mousePresent_ = present; }
  void setMonochrome(bool mono) { monochrome_ = mono; }
  void setClock(const ClockTime& time) { time_ = time; }

  bool scriptDone() const { return steps_.empty(); }
  // Checks not run yet: the program stopped polling before the script reached them.
  int checksLeft() const;
  int beeps() const { return beeps_; }
  int polls() const { return polls_; }
  bool mouseCursorShown() const { return mouseShown_; }

  // --- Console
  Key pollKey() override;
  bool hasMouse() const override { return mousePresent_; }
  MouseState mouse() override;
  void showMouseCursor(bool visible) override { mouseShown_ = visible; }
  bool monochrome() const override { return monochrome_; }
  ClockTime now() override { return time_; }
  std::int64_t ticks() override { return ++ticks_; }  // time moves on with every look
  void beep() override { ++beeps_; }

 private:
  struct Press {
    MouseState state;
  };
  struct Idle {};
  using Check = std::function<void(const VideoBuffer&)>;
  using Step = std::variant<Key, Press, Idle, ClockTime, Check>;

  void runChecks();

  const VideoBuffer& video_;
  std::deque<Step> steps_;
  MouseState mouse_{};
  int pendingDownReads_ = 0;
  bool mousePresent_ = false;
  bool monochrome_ = false;
  bool mouseShown_ = false;
  ClockTime time_{1991, 12, 21, 9, 15, 0};
  std::int64_t ticks_ = 0;
  int beeps_ = 0;
  int polls_ = 0;
};

}  // namespace tallyup
