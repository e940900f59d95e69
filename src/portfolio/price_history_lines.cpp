#include "portfolio/price_history_lines.h"

#include <algorithm>

#include "runtime/number_text.h"

namespace tallyup::history {

namespace {

constexpr char kEndOfFile = 26;  // what DOS editors put at the end of a text file

bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Past the line end at `at` (CR LF, or a lone CR or LF).
std::size_t afterLineEnd(std::string_view text, std::size_t at) {
  if (at < text.size() && text[at] == '\r') ++at;
  if (at < text.size() && text[at] == '\n') ++at;
  return at;
}

// Where the header's line ends when `tail` follows at `at` and the line ends
// there; nothing otherwise.
std::optional<std::size_t> headerEnd(std::string_view text, std::size_t at, std::string_view tail) {
  if (at > text.size() || text.substr(at).substr(0, tail.size()) != tail) return std::nullopt;
  const std::size_t end = at + tail.size();
  if (end < text.size() && !isLineEnd(text[end])) return std::nullopt;
  return afterLineEnd(text, end);
}

std::string repeated(std::string_view piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// What follows the key in the two header forms.
struct HeaderTails {
  std::string quoted;
  std::string plain;
};

// One header at `at`, with the position after its line.
std::optional<std::pair<Line, std::size_t>> readHeader(std::string_view text, std::size_t at,
                                                       std::size_t numbersPerLine,
                                                       const HeaderTails& tails) {
  const std::string& quotedTail = tails.quoted;
  const std::string& plainTail = tails.plain;
  Line line{true, {}, std::vector<double>(numbersPerLine, 0.0)};
  const std::size_t left = text.size() - at;
  if (left >= 4 && text[at] == '"' && text[at + 3] == '"') {
    if (auto end = headerEnd(text, at + 4, quotedTail)) {
      line.key = std::string(text.substr(at + 1, 2));
      return std::pair{line, *end};
    }
  }
  if (left >= 3 && text[at] == '"' && text[at + 2] == '"') {
    if (auto end = headerEnd(text, at + 3, quotedTail)) {
      line.key = std::string(1, text[at + 1]) + '\0';
      return std::pair{line, *end};
    }
  }
  if (left >= 2) {
    if (auto end = headerEnd(text, at + 2, plainTail)) {
      line.key = std::string(text.substr(at, 2));
      return std::pair{line, *end};
    }
  }
  return std::nullopt;
}

// One item as the original's INPUT # read it: a quoted text up to its closing
// quote, anything else up to the comma without its surrounding blanks.
std::string readItem(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
  std::string item;
  if (at < text.size() && text[at] == '"') {
    ++at;
    while (at < text.size() && text[at] != '"' && !isLineEnd(text[at])) item += text[at++];
    while (at < text.size() && text[at] != ',' && !isLineEnd(text[at])) ++at;
  } else {
    while (at < text.size() && text[at] != ',' && !isLineEnd(text[at])) item += text[at++];
    item.erase(item.find_last_not_of(' ') + 1);
  }
  if (at < text.size() && text[at] == ',') ++at;
  return item;
}

// Where a data line's quoted key ends when the key holds a double quote of
// its own (THE "A" FUND): numbers hold neither quotes nor commas, so the key
// is everything before the line's last numbersPerLine items, and it ends at
// the last quote there. Nothing for a line that has no quote inside its key.
std::optional<std::size_t> innerQuotedKeyEnd(std::string_view line, std::size_t numbersPerLine) {
  const std::size_t open = line.find_first_not_of(' ');
  if (open == std::string_view::npos || line[open] != '"') return std::nullopt;
  std::size_t keyEnd = line.size();
  for (std::size_t n = 0; n < numbersPerLine; ++n) {
    keyEnd = keyEnd == 0 ? std::string_view::npos : line.rfind(',', keyEnd - 1);
    if (keyEnd == std::string_view::npos || keyEnd <= open) return std::nullopt;
  }
  const std::size_t close = line.rfind('"', keyEnd);
  if (close == open || line.find('"', open + 1) == close) return std::nullopt;
  return close;
}

Line readDataLine(std::string_view text, std::size_t& at, std::size_t numbersPerLine) {
  Line line;
  std::size_t end = at;
  while (end < text.size() && !isLineEnd(text[end])) ++end;
  if (const auto close = innerQuotedKeyEnd(text.substr(at, end - at), numbersPerLine)) {
    const std::size_t open = text.find('"', at);
    line.key = std::string(text.substr(open + 1, at + *close - open - 1));
    at += *close;
    while (at < end && text[at] != ',') ++at;
    if (at < end) ++at;
  } else {
    line.key = readItem(text, at);
  }
  while (at < text.size() && !isLineEnd(text[at])) {
    const std::string item = readItem(text, at);
    if (line.numbers.size() < numbersPerLine) line.numbers.push_back(val(item));
  }
  line.numbers.resize(numbersPerLine, 0.0);
  at = afterLineEnd(text, at);
  return line;
}

// Past a data line without reading its items.
std::size_t skipDataLine(std::string_view text, std::size_t at) {
  while (at < text.size() && !isLineEnd(text[at])) ++at;
  return afterLineEnd(text, at);
}

HeaderTails tailsFor(std::size_t numbersPerLine) {
  return {repeated(",0", numbersPerLine), repeated(", 0 ", numbersPerLine)};
}

// Whether nothing more can be read at `at`: the end of the text or the DOS
// end-of-file byte where a line would start.
bool endsAt(std::string_view text, std::size_t at) {
  return at >= text.size() || text[at] == kEndOfFile;
}

}  // namespace

std::vector<Line> readLines(std::string_view text, std::size_t numbersPerLine) {
  const HeaderTails tails = tailsFor(numbersPerLine);
  std::vector<Line> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    if (auto header = readHeader(text, at, numbersPerLine, tails)) {
      lines.push_back(std::move(header->first));
      at = header->second;
    } else if (endsAt(text, at)) {
      break;
    } else if (isLineEnd(text[at])) {
      at = afterLineEnd(text, at);  // an empty line holds nothing
    } else {
      lines.push_back(readDataLine(text, at, numbersPerLine));
    }
  }
  return lines;
}

bool endsCut(std::string_view text) {
  while (!text.empty() && text.back() == kEndOfFile) text.remove_suffix(1);
  return !text.empty() && !isLineEnd(text.back());
}

namespace {
// Whether a cut line is the start of a header: then the blocks before it are
// whole, and only the header is lost.
bool startsHeader(std::string_view line, const HeaderTails& tails) {
  const auto startsTail = [](std::string_view tail, std::string_view rest) {
    return tail.substr(0, rest.size()) == rest;
  };
  if (line.size() >= 4 && line[0] == '"' && line[3] == '"')
    return startsTail(tails.quoted, line.substr(4));
  return line.size() >= 3 && startsTail(tails.plain, line.substr(2));
}
}  // namespace

std::string_view withoutCutBlock(std::string_view text, std::size_t numbersPerLine) {
  if (!endsCut(text)) return text;
  std::size_t cutLine = text.find_last_of("\r\n");
  cutLine = cutLine == std::string_view::npos ? 0 : cutLine + 1;
  const HeaderTails tails = tailsFor(numbersPerLine);
  std::string_view line = text.substr(cutLine);
  while (!line.empty() && line.back() == kEndOfFile) line.remove_suffix(1);
  if (startsHeader(line, tails)) return text.substr(0, cutLine);
  std::size_t blockStart = cutLine;
  for (std::size_t at = 0; at < cutLine;) {
    if (auto header = readHeader(text, at, numbersPerLine, tails)) {
      blockStart = at;
      at = header->second;
    } else {
      at = skipDataLine(text, at);
    }
  }
  return text.substr(0, blockStart);
}

std::vector<std::vector<Line>> blocksOfDate(std::string_view text, std::size_t numbersPerLine,
                                            const PackedDate& date) {
  // Only the blocks asked for are read item by item: a history grows by a
  // block with every save.
  const HeaderTails tails = tailsFor(numbersPerLine);
  const std::string key = dateKey(date);
  std::vector<std::vector<Line>> blocks;
  std::vector<Line>* block = nullptr;  // the block of the date being read
  std::size_t at = 0;
  while (true) {
    // A header may start with the end-of-file byte, so it is looked for first.
    if (auto header = readHeader(text, at, numbersPerLine, tails)) {
      at = header->second;
      block = header->first.key == key ? &blocks.emplace_back() : nullptr;
    } else if (endsAt(text, at)) {
      return blocks;
    } else if (block == nullptr) {
      at = skipDataLine(text, at);
    } else if (isLineEnd(text[at])) {
      at = afterLineEnd(text, at);
    } else {
      block->push_back(readDataLine(text, at, numbersPerLine));
    }
  }
}

std::optional<std::vector<Line>> blockLines(std::string_view text, std::size_t numbersPerLine,
                                            const PackedDate& date) {
  std::vector<std::vector<Line>> blocks = blocksOfDate(text, numbersPerLine, date);
  if (blocks.empty()) return std::nullopt;
  return std::move(blocks.front());
}

std::string copyLines(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) {
    text += quoted(line.key);
    for (double number : line.numbers) text += "," + singleText(static_cast<float>(number));
    text += kLineEnd;
  }
  return text;
}

std::string copyOtherBlocks(const std::vector<Line>& lines, const PackedDate& date) {
  const std::string key = dateKey(date);
  std::vector<Line> kept;
  bool skipping = false;
  for (const Line& line : lines) {
    if (line.header) skipping = line.key == key;
    if (!skipping) kept.push_back(line);
  }
  return copyLines(kept);
}

std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string dateKey(const PackedDate& date) {
  return {static_cast<char>(date[0]), static_cast<char>(date[1])};
}

std::string singleText(float x) {
  return plainNumber(x);
}

std::string doubleText(double x) {
  std::string text = strDouble(x);
  if (text.front() == ' ') text.erase(0, 1);
  return text;
}

}  // namespace tallyup::history
