#pragma once
// Terminal input as the programs see it: the bytes a terminal sends turned
// into DOS keys and mouse states. A pure parser over injected bytes and
// injected time, so that tests need no terminal: the sequences of the keys
// come from the terminal side as a table, and an ESC is told from the start
// of a sequence by the time the next byte takes to come.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/console.h"
#include "runtime/keys.h"

namespace tallyup {

// The bytes one key sends, and the DOS key it stands for.
struct KeySequence {
  std::string bytes;
  Key key;
};

// How the terminal's bytes make characters: UTF-8, or one byte each, with
// the code point of every byte from 128 on (0 where the byte means nothing).
struct ByteCharacters {
  bool utf8 = true;
  std::array<char32_t, 128> high{};
};

// The DOS key of a typed character: ENTER, TAB, BACKSPACE and ESC by their
// DOS codes, other characters as their code page byte; keys::Unknown for a
// character whose code page byte is a control code (a typed arrow glyph must
// not be ESC); empty when the code page cannot show it.
Key dosKeyForCharacter(char32_t codePoint);

class InputDecoder {
 public:
  // A bare ESC is told from the start of a sequence by this pause.
  static constexpr std::int64_t kEscTimeoutMs = 25;

  explicit InputDecoder(std::vector<KeySequence> sequences = {}, ByteCharacters characters = {});

  // Bytes that arrived at nowMs (a steady clock in milliseconds).
  void feed(std::string_view bytes, std::int64_t nowMs);
  // Nothing more arrived by nowMs: a sequence held back for the timeout ends
  // (a lone ESC is the ESC key; anything longer is one unknown key).
  void idle(std::int64_t nowMs);
  // When a held sequence times out, if one is held.
  std::optional<std::int64_t> deadline() const;

  bool hasKey() const { return !keys_.empty(); }
  // The oldest decoded key, or an empty key.
  Key takeKey();
  // True while the start of a sequence is held back.
  bool waiting() const { return !held_.empty() || utf8Needed_ > 0 || discarding_; }

  // The buttons held now, together with any pressed since the last look, so
  // that a click whose press and release came in one read is still seen.
  MouseState readMouse();
  // Drops presses nobody looked at.
  void forgetClicks() { clicked_ = 0; }
  bool buttonsHeld() const { return buttons_ != 0; }

 private:
  void byte(unsigned char ch);
  void sequenceByte(unsigned char ch);
  void characterByte(unsigned char ch);
  void character(char32_t codePoint);
  void endSequence(const Key& key);
  bool matchesTable(bool& prefixOfLonger) const;
  bool finishSgrReport(bool press);
  void finishLegacyReport();
  void moveTo(int column, int row);
  void press(int button);
  void release(int button);

  std::vector<KeySequence> sequences_;
  ByteCharacters characters_;
  std::deque<Key> keys_;
  std::string held_;         // an escape sequence, not yet complete
  bool discarding_ = false;  // the rest of an overlong sequence, up to its final byte
  char32_t utf8Code_ = 0;
  int utf8Needed_ = 0;  // continuation bytes still to come
  std::int64_t lastInputMs_ = 0;
  int buttons_ = 0;
  int clicked_ = 0;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace tallyup
