#include "runtime/key_decoder.h"

#include <algorithm>
#include <charconv>

#include "runtime/cp437.h"

namespace tallyup {

namespace {

constexpr unsigned char kEsc = 27;
// Longest sequence worth waiting for: ESC [ < and three numbers of the size of an int.
constexpr std::size_t kMaxSequence = 40;

bool isFinalByte(unsigned char ch) {
  return ch >= 0x40 && ch <= 0x7E;
}

// Parameter and intermediate bytes of a control sequence.
bool isMiddleByte(unsigned char ch) {
  return ch >= 0x20 && ch <= 0x3F;
}

// Button numbers of the reports (0 left, 1 middle, 2 right) as DOS button bits.
int buttonBit(int button) {
  return button == 0 ? 1 : button == 2 ? 2 : 0;
}

}  // namespace

Key dosKeyForCharacter(char32_t codePoint) {
  switch (codePoint) {
    case 10:
    case 13:
      return keys::Enter;
    case 9:
      return keys::Tab;
    case 8:
    case 127:
      return keys::Backspace;
    case kEsc:
      return keys::Esc;
    case 0:  // would read as the start of an extended key
      return Key{};
    default:
      break;
  }
  if (codePoint < 128) return Key(1, static_cast<char>(codePoint));
  const int byte = unicodeToCp437(codePoint);
  if (byte < 0) return Key{};
  // The glyphs of the control codes: typed, they must not act as ESC or ENTER.
  if (byte < 32 || byte == 127) return keys::Unknown;
  return Key(1, static_cast<char>(byte));
}

InputDecoder::InputDecoder(std::vector<KeySequence> sequences, ByteCharacters characters)
    : characters_(characters) {
  // Only sequences that start with ESC need telling apart; single bytes are characters.
  for (KeySequence& sequence : sequences)
    if (sequence.bytes.size() >= 2 && sequence.bytes[0] == static_cast<char>(kEsc))
      sequences_.push_back(std::move(sequence));
}

void InputDecoder::feed(std::string_view bytes, std::int64_t nowMs) {
  lastInputMs_ = nowMs;
  for (char ch : bytes) byte(static_cast<unsigned char>(ch));
}

void InputDecoder::idle(std::int64_t nowMs) {
  if (!waiting() || nowMs - lastInputMs_ < kEscTimeoutMs) return;
  utf8Needed_ = 0;  // a character cut short is nothing
  if (discarding_) {
    discarding_ = false;
    return;
  }
  if (held_.empty()) return;
  if (held_.size() == 1) {
    endSequence(keys::Esc);
    return;
  }
  for (const KeySequence& sequence : sequences_)
    if (sequence.bytes == held_) {
      endSequence(sequence.key);
      return;
    }
  endSequence(keys::Unknown);
}

std::optional<std::int64_t> InputDecoder::deadline() const {
  if (!waiting()) return std::nullopt;
  return lastInputMs_ + kEscTimeoutMs;
}

Key InputDecoder::takeKey() {
  if (keys_.empty()) return Key{};
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

MouseState InputDecoder::readMouse() {
  MouseState state{buttons_ | clicked_, x_, y_};
  clicked_ = 0;
  return state;
}

void InputDecoder::byte(unsigned char ch) {
  if (discarding_) {
    if (ch != kEsc) {
      if (isFinalByte(ch)) discarding_ = false;
      return;
    }
    discarding_ = false;
  }
  if (held_.empty())
    characterByte(ch);
  else
    sequenceByte(ch);
}

void InputDecoder::endSequence(const Key& key) {
  held_.clear();
  if (!key.empty()) keys_.push_back(key);
}

bool InputDecoder::matchesTable(bool& prefixOfLonger) const {
  bool exact = false;
  prefixOfLonger = false;
  for (const KeySequence& sequence : sequences_) {
    if (sequence.bytes == held_)
      exact = true;
    else if (sequence.bytes.size() > held_.size() && sequence.bytes.starts_with(held_))
      prefixOfLonger = true;
  }
  return exact;
}

void InputDecoder::sequenceByte(unsigned char ch) {
  // ESC [ M and three bytes: button, column and row, each plus 32.
  if (held_.size() >= 3 && held_[1] == '[' && held_[2] == 'M') {
    held_ += static_cast<char>(ch);
    if (held_.size() == 6) finishLegacyReport();
    return;
  }
  if (ch == kEsc) {  // a new sequence: what was held is complete as it is
    endSequence(held_.size() == 1 ? keys::Esc : keys::Unknown);
    held_.push_back(static_cast<char>(kEsc));
    return;
  }
  held_ += static_cast<char>(ch);

  bool longer = false;
  if (matchesTable(longer)) {
    if (!longer) {
      for (const KeySequence& sequence : sequences_)
        if (sequence.bytes == held_) {
          endSequence(sequence.key);
          return;
        }
    }
    return;  // the timeout decides between this key and a longer one
  }
  if (longer) return;

  const char introducer = held_[1];
  if (held_.size() == 2) {
    // Anything but a control sequence or SS3 after ESC is Alt and a key.
    if (introducer != '[' && introducer != 'O') endSequence(keys::Unknown);
    return;
  }
  if (introducer == 'O') {  // SS3 and one byte
    endSequence(keys::Unknown);
    return;
  }
  if (held_ == "\x1b[M") return;  // the older mouse report: its three bytes follow
  if (isMiddleByte(ch)) {
    if (held_.size() >= kMaxSequence) {
      endSequence(keys::Unknown);
      discarding_ = true;
    }
    return;
  }
  if (isFinalByte(ch)) {
    if (held_[2] == '<' && (ch == 'M' || ch == 'm') && finishSgrReport(ch == 'M')) return;
    endSequence(keys::Unknown);
    return;
  }
  // A control character cuts the sequence short: it counts on its own.
  held_.pop_back();
  endSequence(keys::Unknown);
  characterByte(ch);
}

void InputDecoder::characterByte(unsigned char ch) {
  if (utf8Needed_ > 0) {
    if ((ch & 0xC0) == 0x80) {
      utf8Code_ = (utf8Code_ << 6) | (ch & 0x3F);
      if (--utf8Needed_ == 0) character(utf8Code_);
      return;
    }
    utf8Needed_ = 0;  // a character cut short is nothing; this byte starts anew
  }
  if (ch == kEsc) {
    held_.push_back(static_cast<char>(kEsc));
    return;
  }
  if (ch < 0x80) {
    character(ch);
    return;
  }
  if (!characters_.utf8) {
    if (const char32_t code = characters_.high[ch - 0x80]) character(code);
    return;
  }
  if (ch >= 0xC2 && ch <= 0xDF) {
    utf8Code_ = ch & 0x1F;
    utf8Needed_ = 1;
  } else if (ch >= 0xE0 && ch <= 0xEF) {
    utf8Code_ = ch & 0x0F;
    utf8Needed_ = 2;
  } else if (ch >= 0xF0 && ch <= 0xF4) {
    utf8Code_ = ch & 0x07;
    utf8Needed_ = 3;
  }
  // Any other byte is no character.
}

void InputDecoder::character(char32_t codePoint) {
  Key key = dosKeyForCharacter(codePoint);
  if (!key.empty()) keys_.push_back(std::move(key));
}

bool InputDecoder::finishSgrReport(bool pressed) {
  // The numbers between ESC [ < and the final byte: button code, column and row.
  std::array<int, 3> values{};
  std::size_t count = 0;
  const std::string_view numbers = std::string_view(held_).substr(3, held_.size() - 4);
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(numbers.find(';', start), numbers.size());
    if (end == start || count == values.size()) return false;
    const char* first = numbers.data() + start;
    const char* last = numbers.data() + end;
    const auto [stop, error] = std::from_chars(first, last, values[count]);
    if (error != std::errc{} || stop != last) return false;
    ++count;
    if (end == numbers.size()) break;
    start = end + 1;
  }
  if (count != values.size()) return false;
  held_.clear();

  const int code = values[0];
  if (code & 64) return true;  // the wheel: the DOS mouse has none
  moveTo(values[1], values[2]);
  if (code & 32) return true;  // motion only
  if (pressed)
    press(code & 3);
  else
    release(code & 3);
  return true;
}

void InputDecoder::finishLegacyReport() {
  const int code = static_cast<unsigned char>(held_[3]) - 32;
  moveTo(static_cast<unsigned char>(held_[4]) - 32, static_cast<unsigned char>(held_[5]) - 32);
  held_.clear();
  if (code & 64 || code & 32) return;
  if ((code & 3) == 3)
    buttons_ = 0;  // this form does not say which button was let go
  else
    press(code & 3);
}

void InputDecoder::moveTo(int column, int row) {
  // Cells past the 80 x 25 screen count as its last column and row.
  x_ = (std::clamp(column, 1, 80) - 1) * 8;
  y_ = (std::clamp(row, 1, 25) - 1) * 8;
}

void InputDecoder::press(int button) {
  buttons_ |= buttonBit(button);
  clicked_ |= buttonBit(button);
}

void InputDecoder::release(int button) {
  buttons_ &= ~buttonBit(button);
}

}  // namespace tallyup
