#include "runtime/key_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "runtime/cp437.h"

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace tallyup {

namespace {

struct CodeKey {
  int code;
  int scanCode;
};

constexpr std::array<CodeKey, 21> kFunctionKeys = {{
    {KEY_F(1), 59}, {KEY_F(2), 60}, {KEY_F(3), 61},  {KEY_F(4), 62}, {KEY_F(5), 63},
    {KEY_F(6), 64}, {KEY_F(7), 65}, {KEY_F(8), 66},  {KEY_F(9), 67}, {KEY_F(10), 68},
    {KEY_HOME, 71}, {KEY_UP, 72},   {KEY_PPAGE, 73}, {KEY_LEFT, 75}, {KEY_RIGHT, 77},
    {KEY_END, 79},  {KEY_DOWN, 80}, {KEY_NPAGE, 81}, {KEY_IC, 82},   {KEY_DC, 83},
    {KEY_BTAB, 15},
}};

constexpr int kEsc = 27;
// Longest report worth waiting for: ESC [ < and three numbers of the size of an int.
constexpr std::size_t kMaxReport = 40;

bool isSgrStart(const std::vector<int>& held) {
  return held.size() >= 3 && held[2] == '<';
}

// Button numbers of the reports (0 left, 1 middle, 2 right) as DOS button bits.
int buttonBit(int button) {
  return button == 0 ? 1 : button == 2 ? 2 : 0;
}

}  // namespace

Key dosKeyForCode(int code, const ExtraKeyCodes& extra) {
  for (const CodeKey& entry : kFunctionKeys)
    if (entry.code == code) return extendedKey(entry.scanCode);
  if (code == KEY_BACKSPACE) return keys::Backspace;
  if (code == KEY_ENTER) return keys::Enter;
  if (code < 0) return Key{};
  if (code == extra.ctrlLeft) return keys::CtrlLeft;
  if (code == extra.ctrlRight) return keys::CtrlRight;
  if (code == extra.ctrlEnd) return keys::CtrlEnd;
  return Key{};
}

Key dosKeyForCharacter(int codePoint) {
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
  if (codePoint < 0) return Key{};
  int byte = unicodeToCp437(static_cast<char32_t>(codePoint));
  if (byte < 0) return Key{};
  return Key(1, static_cast<char>(byte));
}

void InputDecoder::idle(std::int64_t nowMs) {
  if (waiting() && nowMs - lastInputMs_ >= kEscTimeoutMs) passThrough();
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

void InputDecoder::feed(const TerminalInput& input, std::int64_t nowMs) {
  lastInputMs_ = nowMs;
  if (input.kind == TerminalInput::Kind::FunctionKey) {
    passThrough();
    Key key = dosKeyForCode(input.code, extra_);
    if (!key.empty()) keys_.push_back(std::move(key));
    return;
  }
  const int ch = input.code;
  if (waiting() && continueReport(ch)) return;
  passThrough();  // not a report after all: what was held back were keys
  if (ch == kEsc)
    held_.push_back(ch);
  else
    character(ch);
}

bool InputDecoder::continueReport(int ch) {
  if (held_.size() == 1) {
    if (ch != '[') return false;
  } else if (held_.size() == 2) {
    if (ch != '<' && ch != 'M') return false;
  } else if (isSgrStart(held_)) {
    if (ch == 'M' || ch == 'm') return finishSgrReport(ch == 'M');
    if (!((ch >= '0' && ch <= '9') || ch == ';') || held_.size() >= kMaxReport) return false;
  } else {  // ESC [ M and three bytes: button, column and row, each plus 32
    held_.push_back(ch);
    if (held_.size() == 6) finishLegacyReport();
    return true;
  }
  held_.push_back(ch);
  return true;
}

void InputDecoder::character(int codePoint) {
  Key key = dosKeyForCharacter(codePoint);
  if (!key.empty()) keys_.push_back(std::move(key));
}

void InputDecoder::passThrough() {
  std::vector<int> held;
  held.swap(held_);
  for (int ch : held) character(ch);
}

bool InputDecoder::finishSgrReport(bool pressed) {
  // The numbers after ESC [ <: button code, column and row.
  std::array<int, 3> values{};
  std::size_t count = 0;
  std::string digits;
  for (auto it = held_.begin() + 3;; ++it) {
    if (it != held_.end() && *it != ';') {
      digits += static_cast<char>(*it);
      continue;
    }
    if (digits.empty() || count == values.size()) return false;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), values[count]).ec !=
        std::errc{})
      return false;
    ++count;
    digits.clear();
    if (it == held_.end()) break;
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
  const int code = held_[3] - 32;
  moveTo(held_[4] - 32, held_[5] - 32);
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
