/*
 * Plays a queue of steps to a program that polls for input. Each poll first runs the checks at the
 * front, then takes one step: a key is returned, while a press or a clock step changes state and
 * yields a default Key. Mouse queries take no step; they report what the last press left.
 */
#include "runtime/scripted_console.h"

namespace tallyup {

ScriptedConsole& ScriptedConsole::key(const Key& key) {
  steps_.emplace_back(key);
  return *this;
}

ScriptedConsole& ScriptedConsole::type(const std::string& text) {
  for (char ch : text) steps_.emplace_back(Key(1, ch));
  return *this;
}

ScriptedConsole& ScriptedConsole::click(int row, int column, int buttons) {
  // Cells are 8 units wide and high, counted from 0: row 3, column 10 becomes x 72, y 16.
  return clickAt((column - 1) * 8, (row - 1) * 8, buttons);
}

ScriptedConsole& ScriptedConsole::clickAt(int x, int y, int buttons) {
  steps_.emplace_back(Press{MouseState{buttons, x, y}});
  return *this;
}

ScriptedConsole& ScriptedConsole::idle(int polls) {
  for (int i = 0; i < polls; ++i) steps_.emplace_back(Idle{});
  return *this;
}

ScriptedConsole& ScriptedConsole::setTime(const ClockTime& time) {
  steps_.emplace_back(time);
  return *this;
}

ScriptedConsole& ScriptedConsole::check(std::function<void(const VideoBuffer&)> check) {
  steps_.emplace_back(Check(std::move(check)));
  return *this;
}

void ScriptedConsole::runChecks() {
  while (!steps_.empty() && std::holds_alternative<Check>(steps_.front())) {
    // Taken off the queue before it runs, so a check that throws is not run again or counted as
    // left.
    Check check = std::get<Check>(std::move(steps_.front()));
    steps_.pop_front();
    check(video_);
  }
}

int ScriptedConsole::checksLeft() const {
  int left = 0;
  for (const Step& step : steps_) left += std::holds_alternative<Check>(step) ? 1 : 0;
  return left;
}

Key ScriptedConsole::pollKey() {
  ++polls_;
  runChecks();
  if (steps_.empty())
    throw ScriptExhausted("the script ran dry while the program waited for input");
  Step step = std::move(steps_.front());
  steps_.pop_front();
  Key result;
  if (auto* key = std::get_if<Key>(&step)) {
    result = *key;
  } else if (auto* press = std::get_if<Press>(&step)) {
    mouse_ = press->state;
    // Set to 1, not added to: a second press polled before any mouse query replaces the first, and
    // only one query sees buttons down.
    pendingDownReads_ = 1;
  } else if (auto* time = std::get_if<ClockTime>(&step)) {
    time_ = *time;
  }
  return result;
}

MouseState ScriptedConsole::mouse() {
  MouseState state = mouse_;
  if (pendingDownReads_ > 0) {
    --pendingDownReads_;
  } else {
    state.buttons = 0;
    mouse_.buttons = 0;
  }
  return state;
}

}  // namespace tallyup
