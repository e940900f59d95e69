/*
 * Turns the shared state and printer channel into one line of text and back, for the environment
 * variable a hand-over uses. The fields have no names, so encodeHandOverBlock and
 * decodeHandOverBlock must list them in the same order, and kFieldCount must match both. Decoding
 * is strict: splitFields cuts the text, small decoders check each field, and one bad field rejects
 * the whole block. A change of layout should come with a new version tag, since the tag is what
 * tells one layout from another.
 */
#include "shell/shared_state_block.h"

#include <charconv>
#include <vector>

#include "kit/printer_file.h"
#include "runtime/letter_case.h"

namespace tallyup {

namespace {
constexpr char kSeparator = ';';
constexpr char kEscape = '%';
// Counts the fields after the version tag; the six colours and the two mouseEntry values count one
// by one.
constexpr std::size_t kFieldCount = 21;
// A data file's whole name must stay within the system's path limit (4096
// with its end): the longest name put after the data path has 12 characters.
constexpr std::size_t kMostDataPathLength = 4096 - 1 - 12;
constexpr std::size_t kMostTitleLength = 80;
constexpr int kMostExpertItem = 15;  // the longest drop-down

bool isPlain(char ch) {
  // Bytes from 0x80 up fail this test whether char is signed or not, so they are always escaped.
  return ch >= 0x20 && ch <= 0x7E && ch != kEscape && ch != kSeparator;
}

void appendText(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char ch : text) {
    if (isPlain(ch)) {
      out += ch;
    } else {
      // Without the cast a byte from 0x80 up could be negative, and its shifted value would index
      // before the start of kHex. A ";" becomes "%3B".
      const auto byte = static_cast<unsigned char>(ch);
      out += kEscape;
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
}

int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  // Lower-case digits are refused because appendText writes only capitals.
  return -1;
}

std::optional<std::string> decodeText(std::string_view field, std::size_t mostLength) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != kEscape) {
      if (!isPlain(field[i])) return std::nullopt;
      text += field[i];
    } else {
      // Both digits must be there: "%4" at the end of a field is refused before anything is read
      // past it.
      if (i + 2 >= field.size()) return std::nullopt;
      const int high = hexDigit(field[i + 1]);
      const int low = hexDigit(field[i + 2]);
      const int byte = high * 16 + low;
      // A plain byte is never escaped: two spellings of one block would be one too many.
      if (high < 0 || low < 0 || byte == 0 || isPlain(static_cast<char>(byte))) return std::nullopt;
      text += static_cast<char>(byte);
      i += 2;
    }
    // The limit counts decoded bytes, so "%3B" counts as one, and a text that is too long stops
    // the loop early.
    if (text.size() > mostLength) return std::nullopt;
  }
  return text;
}

std::optional<int> decodeNumber(std::string_view field, int lowest, int highest) {
  int value = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  // from_chars skips no blanks and stops at the first character that is not a digit, so comparing
  // stop with end refuses "12x". A number too large for int comes back as an error.
  if (field.empty() || field[0] == '+' || error != std::errc() || stop != end) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

std::optional<bool> decodeFlag(std::string_view field) {
  if (field == "0") return false;
  if (field == "1") return true;
  return std::nullopt;
}

// The printer file is the data directory's PRINTER.TXT, found in any letter
// case, or none when channel 5 was never opened: a block cannot send the
// printer's bytes anywhere else.
bool isPrinterFileOf(const std::string& path, const std::string& dataPath) {
  if (path.empty()) return true;
  const std::string name = kPrinterFileName;
  // With equal lengths and the same start, just the file name is left to compare. For the data
  // path "/d/", "/d/printer.txt" passes and "/d/x/printer.txt" fails on its length.
  if (path.size() != dataPath.size() + name.size() || path.compare(0, dataPath.size(), dataPath))
    return false;
  // Only the path's letters are raised, so the name constant has to be in capitals.
  for (std::size_t i = 0; i < name.size(); ++i)
    if (upperCase(path[dataPath.size() + i]) != name[i]) return false;
  return true;
}

std::vector<std::string_view> splitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t at = text.find(kSeparator);
    // At the last field the position is npos and substr takes the rest. "a;;b" gives three fields
    // with an empty one in the middle, and an empty text gives one empty field. The views point
    // into the caller's text and must not outlive it.
    fields.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return fields;
    text.remove_prefix(at + 1);
  }
}
}  // namespace

std::string encodeHandOverBlock(const HandOverBlock& block) {
  const SharedState& s = block.shared;
  std::string out = kSharedStateVersion;
  auto text = [&](std::string_view value) {
    out += kSeparator;
    appendText(out, value);
  };
  auto number = [&](int value) {
    out += kSeparator;
    out += std::to_string(value);
  };
  text(s.dataPath);
  text(s.screenTitle);
  for (const int colour :
       {s.textColour, s.backColour, s.frameColour, s.titleColour, s.itemColour, s.alertColour})
    number(colour);
  // A bool passes through int here and becomes "0" or "1", the two spellings decodeFlag accepts.
  number(s.helpAvailable);
  number(s.linesPerPage);
  number(s.pageWidth);
  number(s.videoSegment);
  text(s.colourMonitor);
  number(s.mousePresent);
  number(s.mouseEntry[0]);
  number(s.mouseEntry[1]);
  number(s.started);
  text(s.resumeMode);
  number(s.expertItem);
  text(block.printerPath);
  number(block.printerWidth);
  return out;
}

std::optional<HandOverBlock> decodeHandOverBlock(std::string_view text) {
  const std::vector<std::string_view> fields = splitFields(text);
  // This count check is what keeps take within the vector, as take itself does not test its index.
  // The 21 reads below use up the fields after the tag exactly.
  if (fields.size() != kFieldCount + 1 || fields[0] != kSharedStateVersion) return std::nullopt;
  std::size_t next = 1;
  bool valid = true;
  auto take = [&]() { return fields[next++]; };
  auto textField = [&](std::size_t mostLength) {
    const std::optional<std::string> value = decodeText(take(), mostLength);
    valid = valid && value.has_value();
    return value.value_or("");
  };
  auto numberField = [&](int lowest, int highest) {
    const std::optional<int> value = decodeNumber(take(), lowest, highest);
    valid = valid && value.has_value();
    return value.value_or(0);
  };
  auto flagField = [&]() {
    const std::optional<bool> value = decodeFlag(take());
    valid = valid && value.has_value();
    return value.value_or(false);
  };
  auto colourField = [&]() { return numberField(0, 15); };

  HandOverBlock block;
  SharedState& s = block.shared;
  s.dataPath = textField(kMostDataPathLength);
  s.screenTitle = textField(kMostTitleLength);
  s.textColour = colourField();
  s.backColour = colourField();
  s.frameColour = colourField();
  s.titleColour = colourField();
  s.itemColour = colourField();
  s.alertColour = colourField();
  s.helpAvailable = flagField();
  // The settings file keeps these as 16-bit integers.
  s.linesPerPage = numberField(-32768, 32767);
  s.pageWidth = numberField(-32768, 32767);
  s.videoSegment = numberField(kMonochromeSegment, kColourSegment);
  s.colourMonitor = textField(1);
  s.mousePresent = flagField();
  s.mouseEntry[0] = numberField(0, 0xFFFF);
  s.mouseEntry[1] = numberField(0, 0xFFFF);
  s.started = flagField();
  s.resumeMode = textField(1);
  s.expertItem = numberField(0, kMostExpertItem);
  block.printerPath = textField(kMostDataPathLength + 12);
  block.printerWidth = numberField(1, 32767);

  if (!valid) return std::nullopt;
  // The range check above also lets through values between the two segments; only the two
  // themselves are accepted.
  if (s.videoSegment != kMonochromeSegment && s.videoSegment != kColourSegment) return std::nullopt;
  // File names are appended directly to the data path, so it has to end with its slash unless it
  // is empty.
  if (!s.dataPath.empty() && s.dataPath.back() != '/') return std::nullopt;
  if (!isPrinterFileOf(block.printerPath, s.dataPath)) return std::nullopt;
  return block;
}

}  // namespace tallyup
