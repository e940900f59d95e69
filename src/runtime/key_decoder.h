#pragma once
// Terminal input as the programs see it: the table from the terminal
// library's key codes to DOS keys, and a decoder that takes the terminal's
// mouse reports out of the character stream. Pure functions over injected
// input and injected time, so that tests need no terminal.
#include <cstdint>
#include <deque>
#include <vector>

#include "runtime/console.h"
#include "runtime/keys.h"

namespace tallyup {

// One item of terminal input: a typed character (a Unicode code point) or a
// function key code of the terminal library.
struct TerminalInput {
  enum class Kind { Character, FunctionKey };
  Kind kind = Kind::Character;
  int code = 0;
};

// Codes the terminal library hands out at run time, for keys it has no fixed
// code for; -1 where the terminal has none.
struct ExtraKeyCodes {
  int ctrlLeft = -1;
  int ctrlRight = -1;
  int ctrlEnd = -1;
};

// The DOS key of a function key code; empty when the programs have no use for it.
Key dosKeyForCode(int code, const ExtraKeyCodes& extra);
// The DOS key of a typed character: ENTER, TAB, BACKSPACE and ESC by their
// DOS codes, other characters as their code page byte; empty when the code
// page cannot show it.
Key dosKeyForCharacter(int codePoint);

class InputDecoder {
 public:
  // A bare ESC is told from the start of a mouse report by this pause.
  static constexpr std::int64_t kEscTimeoutMs = 25;

  explicit InputDecoder(const ExtraKeyCodes& extra = {}) : extra_(extra) {}

  // One item that arrived at nowMs (a steady clock in milliseconds).
  void feed(const TerminalInput& input, std::int64_t nowMs);
  // Nothing arrived by nowMs: a sequence held back for longer than the
  // timeout is given out as the keys it was made of.
  void idle(std::int64_t nowMs);

  bool hasKey() const { return !keys_.empty(); }
  // The oldest decoded key, or an empty key.
  Key takeKey();
  // True while the start of a possible mouse report is held back.
  bool waiting() const { return !held_.empty(); }

  // The buttons held now, together with any pressed since the last look, so
  // that a click whose press and release came in one read is still seen.
  MouseState readMouse();
  // Drops presses nobody looked at.
  void forgetClicks() { clicked_ = 0; }
  bool buttonsHeld() const { return buttons_ != 0; }

 private:
  bool continueReport(int ch);
  void character(int codePoint);
  void passThrough();
  bool finishSgrReport(bool press);
  void finishLegacyReport();
  void moveTo(int column, int row);
  void press(int button);
  void release(int button);

  ExtraKeyCodes extra_;
  std::deque<Key> keys_;
  std::vector<int> held_;  // ESC [ < ... or ESC [ M ..., not yet complete
  std::int64_t lastInputMs_ = 0;
  int buttons_ = 0;
  int clicked_ = 0;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace tallyup
